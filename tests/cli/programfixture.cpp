#include "programfixture.h"

#include "buttonfile.h"

#include <QProcess>

namespace testsupport {

// Another build of the program (and of the library preloaded into it) may
// stand in for this one, as for a 32-bit build: QUORVANE_CODE_UNDER_TEST and
// FILECALLSHIM_UNDER_TEST.
QString quorvanecode()
{
    return qEnvironmentVariable("QUORVANE_CODE_UNDER_TEST", QStringLiteral(QUORVANE_CODE));
}

QStringList withFileCalls(const QStringList &settings)
{
    // The sanitizers' runtime wants to come first; the library only passes
    // calls on to it.
    return QStringList{QStringLiteral("LD_PRELOAD=")
                           + qEnvironmentVariable("FILECALLSHIM_UNDER_TEST", QStringLiteral(FILECALLSHIM)),
                       QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")}
    + settings;
}

Outcome ProgramTest::run(const QStringList &arguments, const RunOptions &options) const
{
    QProcess process;
    process.setWorkingDirectory(dir.path());
    if (!options.variables.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &variable : options.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        process.setProcessEnvironment(environment);
    }
    setupChild(process, options);
    process.start(quorvanecode(), arguments);
    if (!process.waitForStarted())
        return {-1, {}, QStringLiteral("did not start")};
    process.write(options.standardInput);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

QString ProgramTest::saveButton(const QString &name, const test::ButtonSettings &settings) const
{
    const QString file = path(name);
    test::savetofile(settings, file);
    return file;
}

} // namespace testsupport
