#pragma once

#include <QFileDialog>
#include <QObject>

namespace test {

// A file dialog of the window, used again by every run of its command. It
// reopens in the folder and with the name last confirmed in it, and raises
// FileOk only when the user confirms a name, never on cancel; FileName() then
// holds the full path, with the default extension added where none was typed.
// Save dialogs ask before replacing a file; open dialogs take only an existing
// one. When it closes, the window and the control that had the keyboard have
// it again.
class FileDialog : public QObject
{
    Q_OBJECT

public:
    FileDialog(QWidget *window, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
               const QString &defaultSuffix);

    // Modal; returns once the dialog has closed.
    void ShowDialog();
    QString FileName() const { return m_fileName; }
    // As if `path` had been confirmed in the dialog.
    void setFileName(const QString &path);

Q_SIGNALS:
    void FileOk();

private:
    QWidget *m_window;
    QFileDialog::AcceptMode m_mode;
    QString m_title;
    QString m_filter;
    QString m_defaultSuffix;
    QString m_fileName;
};

} // namespace test
