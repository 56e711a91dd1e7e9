// The installed form of the window program, started as a user starts it and
// driven through the X server's own keyboard: what no test inside the
// program's process can see, such as how it starts and how it ends.
#include "testfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

using testsupport::readbytes;
using testsupport::writebytes;

class Program : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFileSizeLimitFailsTheSaveAndTheProgramGoesOn();
    void escapeAndTheCloseBoxPutTheReportAwayAndOnlyQuitEndsTheProgram();
    void quitEndsTheProgramWithItsAboutWindowsFreed();
};

namespace {

QByteArray xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    run.waitForFinished(10000);
    return run.readAllStandardOutput().trimmed();
}

// Whether a window manager manages the screen: it names a window of its own
// on the root window.
bool windowmanager()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    xprop.waitForFinished(10000);
    return xprop.readAllStandardOutput().contains("window id");
}

// The ids of the program's windows on screen with exactly that title (not a
// window manager's frame around one). xdotool's own search ignores letter
// case.
QList<QByteArray> windowsnamed(const QString &title)
{
    QList<QByteArray> found;
    const QList<QByteArray> ids
        = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                   QStringLiteral("--name"), u'^' + title + u'$'})
              .split('\n');
    for (const QByteArray &id : ids) {
        if (!id.isEmpty() && xdotool({QStringLiteral("getwindowname"), QString::fromLatin1(id)}) == title.toUtf8())
            found.append(id);
    }
    return found;
}

// The id of the newest such window, once it is shown.
QByteArray windowtitled(const QString &title)
{
    QByteArray found;
    const bool shown = QTest::qWaitFor(
        [&found, &title] {
            const QList<QByteArray> ids = windowsnamed(title);
            found = ids.isEmpty() ? QByteArray() : ids.last();
            return !found.isEmpty();
        },
        60000);
    return shown ? found : QByteArray();
}

bool gone(const QString &title)
{
    return QTest::qWaitFor([&title] { return windowsnamed(title).isEmpty(); }, 10000);
}

// Where the keyboard is, for a message when a step fails.
QString keyboard()
{
    return QString::fromUtf8(xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}));
}

// Gives the window the keyboard and presses keys. The one place where the
// two setups differ: a window manager is asked to activate the window, as a
// click on it would; without one, the X server is told to focus it.
bool keys(const QByteArray &window, const QStringList &pressed)
{
    const QString give = windowmanager() ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus");
    return QProcess::execute(QStringLiteral("xdotool"), {give, QStringLiteral("--sync"), QString::fromLatin1(window)})
        == 0
        && QProcess::execute(QStringLiteral("xdotool"),
                             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")}
                                 + pressed)
        == 0;
}

// What a window's close box does: a window manager's close key (openbox's
// Alt+F4), or where none runs, the request the close box would send, the
// ICCCM's WM_DELETE_WINDOW message.
bool closebox(const QByteArray &window)
{
    if (windowmanager())
        return keys(window, {QStringLiteral("alt+F4")});
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.toULong());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // A round trip, so that the server has taken the message before this
    // connection closes.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return true;
}

bool type(const QString &text)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
        == 0;
}

// File > Save: the path typed into the dialog, and Enter.
bool saveas(const QByteArray &window, const QString &file)
{
    if (!keys(window, {QStringLiteral("alt+f"), QStringLiteral("s")}))
        return false;
    const QByteArray dialog = windowtitled(QStringLiteral("Save As"));
    return !dialog.isEmpty() && keys(dialog, {QStringLiteral("ctrl+a")}) && type(file)
        && keys(dialog, {QStringLiteral("Return")});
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
    QVERIFY(saveas(window, file));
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

// The error report of Help > Contents without a help file: Escape and the
// close box put it away and the program goes on with everything typed (a save
// afterwards holds it); only Quit ends the program, with status 0.
void Program::escapeAndTheCloseBoxPutTheReportAwayAndOnlyQuitEndsTheProgram()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.vok"));
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(QUORVANE), {});
    QVERIFY(program.waitForStarted());
    const QByteArray window = windowtitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY(!window.isEmpty());
    // From the type of button, Tab reaches the product's name.
    QVERIFY(keys(window, {QStringLiteral("Tab")}));
    QVERIFY(type(QStringLiteral("Blue Mug")));

    const std::pair<const char *, std::function<bool(const QByteArray &)>> aways[] = {
        {"Escape", [](const QByteArray &report) { return keys(report, {QStringLiteral("Escape")}); }},
        {"the close box", closebox},
    };
    for (const auto &[what, away] : aways) {
        QVERIFY(keys(window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
        const QByteArray report = windowtitled(QStringLiteral("Quorvane"));
        QVERIFY2(!report.isEmpty(), what);
        QVERIFY2(away(report), what);
        QVERIFY2(gone(QStringLiteral("Quorvane")),
                 qPrintable(QStringLiteral("%1: the report stayed; the keyboard is with “%2”")
                                .arg(QString::fromUtf8(what), keyboard())));

        QTest::qWait(300);
        QVERIFY2(program.state() == QProcess::Running, what);
    }

    QVERIFY(saveas(window, file));
    QVERIFY(QTest::qWaitFor([&file] { return QFileInfo::exists(file); }, 10000));
    QVERIFY(readbytes(file).startsWith("Blue Mug\r\n"));

    QVERIFY(keys(window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
    const QByteArray report = windowtitled(QStringLiteral("Quorvane"));
    QVERIFY(!report.isEmpty());
    QVERIFY(keys(report, {QStringLiteral("alt+q")}));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Quit in an error report ends the program with About windows open. Under
// AddressSanitizer, every object of theirs must have been freed (a leak ends
// the program with a failure status and a report).
void Program::quitEndsTheProgramWithItsAboutWindowsFreed()
{
    QTemporaryDir dir;
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(QUORVANE), {});
    QVERIFY(program.waitForStarted());
    const QByteArray window = windowtitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY(!window.isEmpty());
    for (int opened = 1; opened <= 2; ++opened) {
        QVERIFY(keys(window, {QStringLiteral("alt+h"), QStringLiteral("a")}));
        QVERIFY(QTest::qWaitFor([opened] { return windowsnamed(QStringLiteral("about")).size() == opened; }, 20000));
    }

    QVERIFY(keys(window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
    const QByteArray report = windowtitled(QStringLiteral("Quorvane"));
    QVERIFY(!report.isEmpty());
    QVERIFY(keys(report, {QStringLiteral("alt+q")}));
    QVERIFY(program.waitForFinished(20000));
    const QByteArray said = program.readAllStandardError();
    QVERIFY2(!said.contains("LeakSanitizer"), said.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(Program)
#include "tst_program.moc"
