#include "opendocument.h"

#include "fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <gio/gio.h>

#include <memory>

namespace test {

using namespace Qt::StringLiterals;

namespace {

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
template<class T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw FileError(u"Could not open “%1”: %2."_s.arg(QDir::toNativeSeparators(path), reason), path, reason);
}

} // namespace

// The desktop's own answer, through GIO: it reads the same associations as
// the desktop's file manager (mimeapps.list and the applications' .desktop
// files), says at once when there is no application for a type, and starts
// the application without waiting for it. The path reaches the application as
// one argument; no shell is involved.
void opendocument(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(absolute))
        fail(absolute, u"No such file or directory"_s);

    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(absolute).constData()));
    GError *error = nullptr;
    const GObjectPtr<GFileInfo> info(
        g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &error));
    if (!info) {
        const std::unique_ptr<GError, GErrorFree> owned(error);
        fail(absolute, QString::fromUtf8(owned->message));
    }
    const char *type = g_file_info_get_content_type(info.get());
    const GObjectPtr<GAppInfo> application(type ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
    if (!application) {
        // The type's name as the desktop shows it, from the same database.
        const QString name = QString::fromUtf8(type ? type : "application/octet-stream");
        fail(absolute,
             u"no application is set up to open files of its type, %1 (%2)"_s.arg(
                 QMimeDatabase().mimeTypeForName(name).comment(), name));
    }

    GList files{file.get(), nullptr, nullptr};
    if (!g_app_info_launch(application.get(), &files, nullptr, &error)) {
        const std::unique_ptr<GError, GErrorFree> owned(error);
        fail(absolute,
             u"%1 could not be started: %2"_s.arg(QString::fromUtf8(g_app_info_get_name(application.get())),
                                                  QString::fromUtf8(owned->message)));
    }
}

} // namespace test
