// The installed form of the window program, started as a user starts it and
// driven through the X server's own keyboard: what no test inside the
// program's process can see, such as how it starts and how it ends.
#include "testfiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using testsupport::readbytes;
using testsupport::writebytes;

class Program : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFileSizeLimitFailsTheSaveAndTheProgramGoesOn();
};

namespace {

QByteArray xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    run.waitForFinished(10000);
    return run.readAllStandardOutput().trimmed();
}

// The id of the newest window on screen with exactly that title, once it is
// shown. (xdotool's own search ignores letter case.)
QByteArray windowtitled(const QString &title)
{
    QByteArray found;
    const bool shown = QTest::qWaitFor(
        [&found, &title] {
            const QList<QByteArray> ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                   QStringLiteral("--name"), u'^' + title + u'$'})
                                              .split('\n');
            for (const QByteArray &id : ids) {
                if (!id.isEmpty()
                    && xdotool({QStringLiteral("getwindowname"), QString::fromLatin1(id)}) == title.toUtf8())
                    found = id;
            }
            return !found.isEmpty();
        },
        60000);
    return shown ? found : QByteArray();
}

// Gives the window the keyboard, as a window manager would, and presses keys.
bool keys(const QByteArray &window, const QStringList &pressed)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)})
        == 0
        && QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")}
                                 + pressed)
        == 0;
}

bool type(const QString &text)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
        == 0;
}

} // namespace

void Program::aFileSizeLimitFailsTheSaveAndTheProgramGoesOn()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.vok"));
    writebytes(file, "earlier");

    QProcess program;
    program.setWorkingDirectory(dir.path());
    // As a shell leaves it: files may not grow past 64 bytes, and the signal
    // that the limit sends would end the program unless it says otherwise.
    program.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{64, 64};
        setrlimit(RLIMIT_FSIZE, &size);
    });
    program.start(QStringLiteral(QUORVANE), {});
    QVERIFY(program.waitForStarted());

    const QByteArray window = windowtitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY2(!window.isEmpty(),
             qPrintable(QStringLiteral("no window; the program is %1, said: %2")
                            .arg(program.state() == QProcess::Running
                                     ? QStringLiteral("running")
                                     : QStringLiteral("ended with %1").arg(program.exitCode()),
                                 QString::fromLocal8Bit(program.readAllStandardError()))));
    QVERIFY(keys(window, {QStringLiteral("alt+f"), QStringLiteral("s")}));
    const QByteArray dialog = windowtitled(QStringLiteral("Save As"));
    QVERIFY(!dialog.isEmpty());
    QVERIFY(keys(dialog, {QStringLiteral("ctrl+a")}));
    QVERIFY(type(file));
    QVERIFY(keys(dialog, {QStringLiteral("Return")}));
    const QByteArray question = windowtitled(QStringLiteral("Save As"));
    QVERIFY(keys(question, {QStringLiteral("alt+y")}));

    const QByteArray report = windowtitled(QStringLiteral("Quorvane"));
    QVERIFY(!report.isEmpty());
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(readbytes(file), QByteArray("earlier"));
    QVERIFY(keys(report, {QStringLiteral("Return")}));

    QVERIFY(keys(window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(readbytes(file), QByteArray("earlier"));
    QCOMPARE(testsupport::entries(dir.path()), QStringList{QStringLiteral("shop.vok")});
}

QTEST_GUILESS_MAIN(Program)
#include "tst_program.moc"
