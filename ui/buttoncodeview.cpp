/*
 * Shows lines of text read-only, with hidden characters replaced by their marked names, yet copies
 * the text as it was given. showLines() records for each shown position the index it came from in
 * its line, and writtenBetween() uses that record to turn a selection back into the given text,
 * with line ends added.
 */
#include "buttoncodeview.h"

#include "visible.h"

#include <QMimeData>

#include <QPalette>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

namespace test {

using namespace Qt::StringLiterals;

ButtonCodeView::ButtonCodeView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Set after setReadOnly(), which replaces these flags with its own.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ButtonCodeView::showLines(const QStringList &lines)
{
    // Leaves the reader's selection and scroll position alone when nothing has changed.
    if (lines == m_lines)
        return;
    m_lines = lines;
    m_written.clear();

    QTextCharFormat plain;
    QTextCharFormat marked;
    marked.setForeground(palette().color(QPalette::HighlightedText));
    marked.setBackground(palette().color(QPalette::Highlight));
    clear();
    QTextCursor cursor(document());
    for (qsizetype number = 0; number < lines.size(); ++number) {
        if (number > 0)
            cursor.insertBlock();
        const QString &line = lines.at(number);
        std::vector<int> written;
        for (qsizetype at = 0; at < line.size();) {
            const char32_t point = line.at(at).isHighSurrogate() && at + 1 < line.size()
                ? QChar::surrogateToUcs4(line.at(at), line.at(at + 1))
                : line.at(at).unicode();
            const int units = QChar::requiresSurrogates(point) ? 2 : 1;
            const QString shown = hiddenCharacter(point) ? characterName(point) : line.mid(at, units);
            cursor.insertText(shown, hiddenCharacter(point) ? marked : plain);
            // One entry per shown position. For "a", a hidden character with a five-letter name
            // and "b", the record is 0, 1, 1, 1, 1, 1, 2, and the end added below makes it 3 at
            // last.
            written.insert(written.end(), size_t(shown.size()), int(at));
            at += units;
        }
        written.push_back(int(line.size()));
        m_written.push_back(std::move(written));
    }
    moveCursor(QTextCursor::Start);
}

QString ButtonCodeView::writtenBetween(int from, int to) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const size_t number = size_t(block.blockNumber());
        // After an empty list the document still has one block, but there is no record for it.
        if (number >= m_written.size())
            break;
        const std::vector<int> &written = m_written[number];
        const int length = int(written.size()) - 1; // of the line as shown
        const int begin = written[size_t(std::clamp(from - block.position(), 0, length))];
        // A part of a character's name is the whole character.
        int end = std::clamp(to - block.position(), 0, length);
        // With the record 0, 1, 1, 1, 1, 1, 2, 3, a selection from 2 to 3 has its end moved on to
        // 6, so the character at index 1 is copied whole.
        while (end > 0 && end < length && written[size_t(end)] == written[size_t(end - 1)])
            ++end;
        text += QStringView(m_lines.at(qsizetype(number))).sliced(begin, written[size_t(end)] - begin);
        // Each line of the file ends with CR LF, the last one too, which the
        // selection takes where it reaches the end of the view.
        const bool last = !block.next().isValid();
        // Going past the line's end takes in its break. `to > from` keeps an empty selection at
        // the end of the view from giving a lone CR LF.
        if (to > block.position() + length || (last && to == block.position() + length && to > from))
            text += u"\r\n"_s;
    }
    return text;
}

QMimeData *ButtonCodeView::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto *copied = new QMimeData;
    copied->setText(writtenBetween(selection.selectionStart(), selection.selectionEnd()));
    return copied;
}

} // namespace test
