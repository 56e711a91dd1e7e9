#include "filedialog.h"

#include "boxfocusreturn.h"
#include "displayserver.h"
#include "focusreturn.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace test {

FileDialog::FileDialog(QWidget *window, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                       const QString &defaultSuffix)
    : QObject(window)
    , m_window(window)
    , m_mode(mode)
    , m_title(title)
    , m_filter(filter)
    , m_defaultSuffix(defaultSuffix)
{ }

void FileDialog::setFileName(const QString &path)
{
    // As the text it is: QFileInfo would take a name that is not UTF-8 to
    // bytes and back, and lose what was not.
    m_fileName = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path));
}

void FileDialog::ShowDialog()
{
    const FocusReturn keyboard;
    // Qt's dialog is made afresh for every use: one that is shown again
    // and confirmed by Enter while its name's completion list is up
    // leaves that list on screen, holding the keyboard. Making it also
    // costs as much as the rest of the window, which is not spent at start.
    QFileDialog dialog(m_window, m_title);
    dialog.setObjectName(objectName());
    // Windows' own dialog where the system has the program use it; Qt's,
    // the same on every desktop, elsewhere. Both add the default extension
    // and ask before replacing a file.
    if (!displayServer().usesSystemFileDialogs())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_mode);
    dialog.setFileMode(m_mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(m_filter);
    dialog.setDefaultSuffix(m_defaultSuffix);
    // Its own boxes hand the keyboard back to it, as it does to the window.
    new BoxFocusReturn(&dialog);
    // The folder and the name last confirmed, each given on its own: Windows'
    // dialog takes only a name from selectFile(). Until a name is confirmed,
    // where the system's dialogs start, never the program's current folder.
    if (m_fileName.isEmpty()) {
        dialog.setDirectory(firstDialogFolder());
    } else {
        const QFileInfo last(m_fileName);
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    }
    // QFileDialog announces the confirmed name while it is still open,
    // and closes once every receiver has returned.
    connect(&dialog, &QFileDialog::fileSelected, this, [this, &dialog](const QString &path) {
        m_fileName = path;
        // The name is confirmed: the dialog completes nothing more. Its
        // completion list would come back for a file the command writes,
        // over an error report the command shows, and take its keys.
        const QList<QLineEdit *> fields = dialog.findChildren<QLineEdit *>();
        for (QLineEdit *field : fields)
            field->setCompleter(nullptr);
        Q_EMIT FileOk();
    });
    dialog.exec();
}

} // namespace test
