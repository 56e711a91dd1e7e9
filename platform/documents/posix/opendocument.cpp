#include "opendocument.h"

#include "fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <gio/gio.h>

#include <cerrno>
#include <dlfcn.h>
#include <memory>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of opening a document, in the user's language.
struct DocumentTexts
{
    Q_DECLARE_TR_FUNCTIONS(OpenDocument)
};

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    failFile(FileTask::openDocument, path, reason);
}

// The desktop's library, GIO, loaded when a document is first opened: it and
// the libraries it brings cost every start of the program several
// milliseconds, and most runs open nothing. Its calls keep their own types.
struct Gio
{
    decltype(&g_file_new_for_path) file_new_for_path;
    decltype(&g_file_query_info) file_query_info;
    decltype(&g_file_info_get_content_type) file_info_get_content_type;
    decltype(&g_app_info_get_default_for_type) app_info_get_default_for_type;
    decltype(&g_app_info_launch) app_info_launch;
    decltype(&g_app_info_get_name) app_info_get_name;
    decltype(&g_object_unref) object_unref;
    decltype(&g_error_free) error_free;
};

template<class Function> bool find(void *library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(::dlsym(library, name));
    return into != nullptr;
}

// GIO's calls once it is loaded; otherwise null, and the loader's reason.
struct LoadedGio
{
    const Gio *calls = nullptr;
    QString why;
};

const LoadedGio &gio()
{
    // Loaded, or found missing, once: the loader says why only right after
    // the failure, so the reason is kept for every later document.
    static const LoadedGio loaded = [] {
        static Gio calls;
        // Never unloaded: GLib's type system does not allow it.
        void *library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        const bool found = library && find(library, "g_file_new_for_path", calls.file_new_for_path)
            && find(library, "g_file_query_info", calls.file_query_info)
            && find(library, "g_file_info_get_content_type", calls.file_info_get_content_type)
            && find(library, "g_app_info_get_default_for_type", calls.app_info_get_default_for_type)
            && find(library, "g_app_info_launch", calls.app_info_launch)
            && find(library, "g_app_info_get_name", calls.app_info_get_name)
            && find(library, "g_object_unref", calls.object_unref) && find(library, "g_error_free", calls.error_free);
        if (found)
            return LoadedGio{&calls, QString()};
        const char *why = ::dlerror();
        return LoadedGio{nullptr, why ? QString::fromLocal8Bit(why) : DocumentTexts::tr("the library is missing")};
    }();
    return loaded;
}

} // namespace

// The desktop's own answer, through GIO: it reads the same associations as
// the desktop's file manager (mimeapps.list and the applications' .desktop
// files), says at once when there is no application for a type, and starts
// the application without waiting for it. The path reaches the application as
// one argument; no shell is involved.
void openDocument(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(absolute))
        fail(absolute, reasonFor(ENOENT));
    const LoadedGio &loaded = gio();
    const Gio *g = loaded.calls;
    if (!g)
        fail(absolute,
             DocumentTexts::tr("the desktop's library for opening documents (GIO) could not be loaded: %1")
                 .arg(loaded.why));

    const auto unref = [g](gpointer object) { g->object_unref(object); };
    const auto errorFree = [g](GError *error) { g->error_free(error); };
    const std::unique_ptr<GFile, decltype(unref)> file(g->file_new_for_path(QFile::encodeName(absolute).constData()),
                                                       unref);
    GError *error = nullptr;
    const std::unique_ptr<GFileInfo, decltype(unref)> info(
        g->file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, &error),
        unref);
    if (!info) {
        const std::unique_ptr<GError, decltype(errorFree)> owned(error, errorFree);
        fail(absolute, QString::fromUtf8(owned->message));
    }
    const char *type = g->file_info_get_content_type(info.get());
    const std::unique_ptr<GAppInfo, decltype(unref)> application(
        type ? g->app_info_get_default_for_type(type, FALSE) : nullptr, unref);
    if (!application) {
        // The type's name as the desktop shows it, from the same database.
        const QString name = QString::fromUtf8(type ? type : "application/octet-stream");
        fail(absolute,
             DocumentTexts::tr("no application is set up to open files of its type, %1 (%2)")
                 .arg(QMimeDatabase().mimeTypeForName(name).comment(), name));
    }

    GList files{file.get(), nullptr, nullptr};
    if (!g->app_info_launch(application.get(), &files, nullptr, &error)) {
        const std::unique_ptr<GError, decltype(errorFree)> owned(error, errorFree);
        fail(absolute,
             DocumentTexts::tr("%1 could not be started: %2")
                 .arg(QString::fromUtf8(g->app_info_get_name(application.get())), QString::fromUtf8(owned->message)));
    }
}

} // namespace test
