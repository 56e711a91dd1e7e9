#include "programfixture.h"

#include "buttonfile.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

QString quorvanecode()
{
    return QStringLiteral(QUORVANE_CODE);
}

Outcome ProgramTest::run(const QStringList &arguments, const RunOptions &options) const
{
    QProcess process;
    process.setWorkingDirectory(dir.path());
    if (!options.variables.isEmpty())
        process.setEnvironment(QProcess::systemEnvironment() + options.variables);
    const long limit = options.limit;
    const long files = options.files;
    process.setChildProcessModifier([limit, files] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit > 0) {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        if (files > 0) {
            const rlimit open{rlim_t(files), rlim_t(files)};
            setrlimit(RLIMIT_NOFILE, &open);
        }
    });
    process.start(quorvanecode(), arguments);
    if (!process.waitForStarted())
        return {-1, {}, QStringLiteral("did not start")};
    process.write(options.stdinput);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

QString ProgramTest::savebutton(const QString &name, const test::ButtonSettings &settings) const
{
    const QString file = path(name);
    test::savetofile(settings, file);
    return file;
}

} // namespace testsupport
