/*
 * Sets up a private set of XDG folders in which a shell script is the application for the given
 * file types. The script and this object talk through files: the record says it started, the
 * release file tells it to stop, and the ".ended" file says it has stopped. Call clear() between
 * starts, as it ends the running viewer and removes all three.
 */
#include "standinviewer.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace uitest {

namespace {

const char *const desktopId = "quorvane-test-viewer.desktop";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

StandInViewer::StandInViewer(const QStringList &types)
    : m_record(m_root.filePath(QStringLiteral("record")))
    , m_release(m_root.filePath(QStringLiteral("release")))
{
    const QDir root(m_root.path());
    for (const char *folder : {"share/applications", "config", "nothing"})
        root.mkpath(QString::fromUtf8(folder));
    // The file types themselves are the system's; the applications are ours.
    QFile::link(QStringLiteral("/usr/share/mime"), root.filePath(QStringLiteral("share/mime")));

    const QString viewer = root.filePath(QStringLiteral("viewer"));
    // The paths are written into the script itself, so it needs no variable from its environment.
    // The record appears by renaming, hence complete. The script then polls for the release file
    // up to 100 times, 0.1 s apart, so it ends by itself after about 10 s even if nobody releases
    // it.
    writeFile(viewer,
              "#!/bin/sh\n"
              "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                  + m_record.toUtf8() + ".tmp'\nmv '" + m_record.toUtf8() + ".tmp' '" + m_record.toUtf8()
                  + "'\n"
                    // A window of its own while it runs, as a viewer has.
                    "'" VIEWERWINDOW "' \"$1\" 2>/dev/null &\n"
                    "window=$!\n"
                    "i=0\n"
                    "while [ ! -e '"
                  + m_release.toUtf8()
                  + "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                    "kill $window 2>/dev/null\n"
                    "touch '"
                  + m_record.toUtf8() + ".ended'\n");
    QFile::setPermissions(viewer, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    writeFile(root.filePath(QStringLiteral("share/applications/")) + QString::fromUtf8(desktopId),
              "[Desktop Entry]\nType=Application\nName=Stand-in viewer\nExec=" + viewer.toUtf8()
                  + " %f\nMimeType=" + types.join(u';').toUtf8() + ";\n");
    // The index of types to applications that update-desktop-database keeps.
    QByteArray cache = "[MIME Cache]\n";
    // For image/png this adds the line "image/png=quorvane-test-viewer.desktop;".
    for (const QString &type : types)
        cache += type.toUtf8() + '=' + desktopId + ";\n";
    writeFile(root.filePath(QStringLiteral("share/applications/mimeinfo.cache")), cache);

    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("nothing")).toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("nothing")).toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
}

QStringList StandInViewer::recorded() const
{
    QFile file(m_record);
    if (!QTest::qWaitFor([this] { return QFile::exists(m_record); }, 10000) || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool StandInViewer::started() const
{
    return QFile::exists(m_record);
}

// True from the moment the record appears until the script has killed its window and left the
// ".ended" file.
bool StandInViewer::running() const
{
    return started() && !QFile::exists(m_record + QStringLiteral(".ended"));
}

void StandInViewer::clear()
{
    // The script must have ended before the files go: one still polling would miss the release
    // file and later leave an ".ended" file behind, making the next viewer look finished.
    writeFile(m_release, "");
    if (started() && !QTest::qWaitFor([this] { return !running(); }, 10000))
        qFatal("the stand-in viewer did not end");
    QFile::remove(m_record);
    QFile::remove(m_record + QStringLiteral(".ended"));
    // Left in place, this would make the next viewer stop at its first check.
    QFile::remove(m_release);
}

} // namespace uitest
