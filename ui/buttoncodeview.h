#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <vector>

namespace test {

// The lines of a button code file as they are written, one line each, read
// only. A character that shows nothing, or shows as what it is not (a
// no-break space, a line separator), is shown by its name ("<U+00A0>"),
// marked apart from the text; a copy of the view, or of any part of it, is
// the text as written, each line ended by CR LF as in the file.
class ButtonCodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ButtonCodeView(QWidget *parent = nullptr);

    // Shows `lines`, the file's lines without their line ends.
    void showLines(const QStringList &lines);

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    // The text as written of the document from `from` to `to`.
    QString writtenBetween(int from, int to) const;

    QStringList m_lines;
    // For each line, where each position of the line as shown falls in the
    // line as written (one more than the shown line is long).
    std::vector<std::vector<int>> m_written;
};

} // namespace test
