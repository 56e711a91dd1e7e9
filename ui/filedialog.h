#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>

namespace test {

// A file dialog of the window, used again by every run of its command. It
// reopens with the path last confirmed in it, and raises FileOk only when the
// user confirms a name, never on cancel; FileName() then holds the full path,
// with the default extension added where none was typed. Save dialogs ask
// before replacing a file; open dialogs take only an existing one.
//
// Qt's dialog behind it is built when first shown: building one costs as much
// as the rest of the window, and many runs never open all three.
class FileDialog : public QObject
{
    Q_OBJECT

public:
    FileDialog(QWidget *window, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
               const QString &defaultsuffix);

    // Modal; returns once the dialog has closed.
    void ShowDialog();
    QString FileName() const { return m_filename; }

    // Qt's dialog, built on first use.
    QFileDialog *dialog();

Q_SIGNALS:
    void FileOk();

private:
    QWidget *m_window;
    QFileDialog::AcceptMode m_mode;
    QString m_title;
    QString m_filter;
    QString m_defaultsuffix;
    QString m_filename;
    QPointer<QFileDialog> m_dialog;
};

} // namespace test
