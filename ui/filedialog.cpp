#include "filedialog.h"

namespace test {

FileDialog::FileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title, const QString &filter,
                       const QString &defaultsuffix)
    : QFileDialog(parent, title)
{
    // Qt's own dialog behaves the same on every desktop: it adds the default
    // extension and confirms replacing in one place.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(mode);
    setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setNameFilter(filter);
    setDefaultSuffix(defaultsuffix);
    // QFileDialog announces the confirmed name while it is still open, and
    // closes once every receiver has returned.
    connect(this, &QFileDialog::fileSelected, this, [this](const QString &path) {
        m_filename = path;
        Q_EMIT FileOk();
    });
}

void FileDialog::ShowDialog()
{
    if (!m_filename.isEmpty())
        selectFile(m_filename);
    exec();
}

} // namespace test
