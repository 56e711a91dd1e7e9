#pragma once

#include <QFileDialog>

namespace test {

// A file dialog created once with its window and used again by every run of
// its command. It reopens with the path last confirmed in it, and raises
// FileOk only when the user confirms a name, never on cancel; FileName() then
// holds the full path, with the default extension added where none was typed.
// Save dialogs ask before replacing a file; open dialogs take only an
// existing one.
class FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    FileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
               const QString &defaultsuffix);

    // Modal; returns once the dialog has closed.
    void ShowDialog();
    QString FileName() const { return m_filename; }

Q_SIGNALS:
    void FileOk();

private:
    QString m_filename;
};

} // namespace test
