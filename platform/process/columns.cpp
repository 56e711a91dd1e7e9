#include "columns.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace test {

namespace {

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

constexpr QStringView noLineStart = u"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";

} // namespace

int columnsOf(QStringView text)
{
    int columns = 0;
    const QList<uint> characters = text.toUcs4();
    for (const char32_t c : characters) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        columns += isWide(c) ? 2 : 1;
    }
    return columns;
}

QString wrapped(const QString &lead, const QString &paragraph, int width)
{
    const QString indent(columnsOf(lead), u' ');
    QString lines;
    QString line = lead;
    int used = columnsOf(lead);
    bool empty = true; // nothing of the paragraph on the line yet
    const auto endLine = [&] {
        while (line.endsWith(u' '))
            line.chop(1);
        lines += line + u'\n';
        line = indent;
        used = indent.size();
        empty = true;
    };

    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    qsizetype start = 0;
    while (start < paragraph.size()) {
        qsizetype next = finder.toNextBoundary();
        // Never after a hyphen: an option ("--check") stays whole; nor
        // before a Japanese prolonged sound mark or small kana, which no
        // line begins with.
        while (next > 0 && next < paragraph.size()
               && (paragraph.at(next - 1) == u'-' || noLineStart.contains(paragraph.at(next))))
            next = finder.toNextBoundary();
        if (next < 0)
            next = paragraph.size();
        QStringView piece = QStringView(paragraph).mid(start, next - start);
        const bool hardBreak = piece.endsWith(u'\n');
        if (hardBreak)
            piece.chop(1);
        // What the piece needs on the line: its trailing blanks may hang
        // past the end.
        QStringView shown = piece;
        while (shown.endsWith(u' '))
            shown.chop(1);
        const int needed = columnsOf(shown);
        if (!empty && used + needed > width)
            endLine();
        line += piece;
        used += columnsOf(piece);
        empty = false;
        if (hardBreak)
            endLine();
        start = next;
    }
    if (!empty || lines.isEmpty())
        endLine();
    return lines;
}

} // namespace test
