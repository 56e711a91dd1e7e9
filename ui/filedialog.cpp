#include "filedialog.h"

#include <QDir>

namespace test {

FileDialog::FileDialog(QWidget *window, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                       const QString &defaultsuffix)
    : QObject(window)
    , m_window(window)
    , m_mode(mode)
    , m_title(title)
    , m_filter(filter)
    , m_defaultsuffix(defaultsuffix)
{ }

QFileDialog *FileDialog::dialog()
{
    if (m_dialog)
        return m_dialog;
    m_dialog = new QFileDialog(m_window, m_title);
    m_dialog->setObjectName(objectName());
    // Until a name is confirmed, start in the user's home folder: the desktop
    // starts the program in the folder of its help file, which the user cannot
    // write to.
    m_dialog->setDirectory(QDir::homePath());
    // Qt's own dialog behaves the same on every desktop: it adds the default
    // extension and confirms replacing in one place.
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setAcceptMode(m_mode);
    m_dialog->setFileMode(m_mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    m_dialog->setNameFilter(m_filter);
    m_dialog->setDefaultSuffix(m_defaultsuffix);
    // QFileDialog announces the confirmed name while it is still open, and
    // closes once every receiver has returned.
    connect(m_dialog, &QFileDialog::fileSelected, this, [this](const QString &path) {
        m_filename = path;
        Q_EMIT FileOk();
    });
    return m_dialog;
}

void FileDialog::ShowDialog()
{
    QFileDialog *shown = dialog();
    if (!m_filename.isEmpty())
        shown->selectFile(m_filename);
    shown->exec();
}

} // namespace test
