// The window program itself, started as a user starts it and driven through
// the display session's own keyboard, on X and on Wayland: what no test inside
// the program's process can see, such as how it starts and how it ends, and
// where the session sends the keys after each dialog and report.
#include "desktop.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::writeBytes;

class Program : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generateWritesTheNameTypedInItsDialog();
    void saveIntoAMissingFolderIsReportedAndEnterOrEscapeGoesOn();
    void loadShowsTheButtonFile();
    void aButtonFileOnTheCommandLineIsLoaded();
    void aButtonFileWhoseNameIsNotUtf8IsLoaded();
    void everyDialogReopensWithTheFolderAndNameLastChosenInIt();
    void theCommandLineTakesTheHelpTheVersionAndOneFile();
    void theKeysOfEveryDesktopProgramRunTheirCommands();
    void aboutOpensAWindowOfItsOwnAndExitEndsTheProgram();
    void theWindowSpeaksTheUsersLanguage();
    void aFileSizeLimitFailsTheSaveAndTheProgramGoesOn();
    void escapeAndTheCloseBoxPutTheReportAwayAndOnlyQuitEndsTheProgram();
    void quitEndsTheProgramWithItsAboutWindowsFreed();
    void whatTheButtonCodeWindowCopiedGoesWithTheProgram();
    void exitAndTheCloseBoxEndTheProgramEveryTime_data();
    void exitAndTheCloseBoxEndTheProgramEveryTime();
};

namespace {

using testsupport::Desktop;
using testsupport::DesktopWindow;

// The program under test: this build's, or another build's command line
// (QUORVANE_UNDER_TEST), such as the Windows build's under Wine.
void startProgram(QProcess &program, const QStringList &arguments = {})
{
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("QUORVANE_UNDER_TEST"));
    if (command.isEmpty())
        command = {QStringLiteral(QUORVANE)};
    const QString executable = command.takeFirst();
    program.start(executable, command + arguments);
}

// Whether the program under test is a Windows program, which has no
// file-size limit.
bool windowsProgram()
{
    return qEnvironmentVariable("QUORVANE_UNDER_TEST").endsWith(QStringLiteral(".exe"));
}

// A path as a user of the program under test types it: a Windows program
// under Wine finds this machine's files on its drive Z:.
QString typed(const QString &path)
{
    if (!windowsProgram())
        return path;
    QString windows = QStringLiteral("Z:") + path;
    return windows.replace(u'/', u'\\');
}

// Keeps a copy of a file the program wrote as `name` in the folder that
// QUORVANE_WRITTEN_FILES names, if any: the files that two builds write for
// the same keys are compared there, byte for byte.
void keep(const QString &written, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUORVANE_WRITTEN_FILES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile::remove(folder + u'/' + name);
    QVERIFY(QFile::copy(written, folder + u'/' + name));
}

// The newest of the program's windows with that title, once it is shown.
std::optional<DesktopWindow> windowTitled(const QString &title)
{
    std::optional<DesktopWindow> found;
    const bool shown = QTest::qWaitFor(
        [&found, &title] {
            const QList<DesktopWindow> windows = Desktop::current().windows(title);
            found = windows.isEmpty() ? std::nullopt : std::optional(windows.last());
            return found.has_value();
        },
        60000);
    return shown ? found : std::nullopt;
}

bool gone(const QString &title)
{
    return QTest::qWaitFor([&title] { return Desktop::current().windows(title).isEmpty(); }, 10000);
}

// Gives the window the keyboard, as a click on it would, and presses keys.
bool keys(const DesktopWindow &window, const QStringList &pressed)
{
    return Desktop::current().focus(window) && Desktop::current().press(pressed);
}

bool type(const QString &text)
{
    return Desktop::current().type(text);
}

// The program started in a folder of its own, where the desktop knows no
// application for any file type (opening the button code file is reported),
// with the keyboard given to its window once, as a click on it would. After
// that the test presses keys without giving any window the keyboard: each
// key shows where the session sends the keys by itself, as when a dialog or
// a report closes.
class Session
{
public:
    // `files` are put in the program's folder before it starts: a name (as
    // the system's bytes), and what the file holds. Where `shell` is given,
    // it is the program's arguments as a shell reads them, in place of
    // `arguments`, which can give only names that are UTF-8.
    explicit Session(const QStringList &arguments = {}, const QList<std::pair<QByteArray, QByteArray>> &files = {},
                     const QString &shell = {}, const QStringList &settings = {})
    {
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("desktop"));
        for (const auto &[name, bytes] : files) {
            const int fd = ::open((QFile::encodeName(dir.path()) + '/' + name).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
            ::close(fd);
            QVERIFY(written);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            environment.insert(QString::fromLatin1(variable), path(QStringLiteral("desktop")));
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        for (const QString &setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        if (shell.isEmpty())
            startProgram(program, arguments);
        else
            program.start(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + shell, QStringLiteral(QUORVANE)});
        QVERIFY(program.waitForStarted());
        const std::optional<DesktopWindow> shown = windowTitled(QStringLiteral("Quorvane Version 2.0"));
        QVERIFY2(shown, qPrintable(said()));
        window = *shown;
        QVERIFY(Desktop::current().focus(window));
        QVERIFY(keysOn(window.title));
    }

    ~Session()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Waits until the session sends the keys to the program's window of that
    // title, as a user waits to see it before typing.
    bool keysOn(const QString &title)
    {
        const qint64 pid = program.processId();
        if (QTest::qWaitFor(
                [&] {
                    const auto focused = Desktop::current().keyboardWindow();
                    return focused && focused->title == title
                        && (!Desktop::current().knowsProcesses() || focused->pid == pid);
                },
                20000))
            return true;
        qWarning("the keys never went to “%s” (%lld shown); they go to %s", qPrintable(title),
                 static_cast<long long>(Desktop::current().windows(title).size()),
                 qPrintable(Desktop::current().keyboard()));
        return false;
    }

    // Once the window of that title has the keys: presses them.
    bool press(const QString &title, const QStringList &keys)
    {
        return keysOn(title) && Desktop::current().press(keys);
    }

    // In the dialog of that title: the whole name replaced by `name`, and Enter.
    bool confirm(const QString &dialog, const QString &name)
    {
        return press(dialog, {QStringLiteral("ctrl+a")}) && Desktop::current().type(typed(name))
            && Desktop::current().press({QStringLiteral("Return")});
    }

    // The program has ended by itself, with status 0.
    bool ended()
    {
        return program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit
            && program.exitCode() == 0;
    }

    QString said() { return QString::fromLocal8Bit(program.readAllStandardError()); }

    QTemporaryDir dir;
    QProcess program;
    DesktopWindow window;
};

// Line `number` (from 1) of a text file with CR LF line ends.
QByteArray line(const QByteArray &text, int number)
{
    return text.split('\n').value(number - 1).chopped(1);
}

const QString main = QStringLiteral("Quorvane Version 2.0");
const QString report = QStringLiteral("Quorvane");

// File > Save: the path typed into the dialog, and Enter.
bool saveAs(const DesktopWindow &window, const QString &file)
{
    if (!keys(window, {QStringLiteral("alt+f"), QStringLiteral("s")}))
        return false;
    const std::optional<DesktopWindow> dialog = windowTitled(QStringLiteral("Save As"));
    return dialog && keys(*dialog, {QStringLiteral("ctrl+a")}) && type(typed(file))
        && keys(*dialog, {QStringLiteral("Return")});
}

// The question whether to replace a file, asked in the save dialog titled
// `dialog`: Qt's box takes the dialog's title, and is the second window of
// that title, as Wine's is where the dialog has a title; Windows' own is
// titled "Confirm Save As".
std::optional<DesktopWindow> replaceQuestion(const QString &dialog)
{
    std::optional<DesktopWindow> question;
    const bool asked = QTest::qWaitFor(
        [&] {
            const QList<DesktopWindow> confirm = Desktop::current().windows(QStringLiteral("Confirm Save As"));
            const QList<DesktopWindow> titled = Desktop::current().windows(dialog);
            question = !confirm.isEmpty() ? std::optional(confirm.last())
                : titled.size() == 2      ? std::optional(titled.last())
                                          : std::nullopt;
            return question.has_value();
        },
        20000);
    return asked ? question : std::nullopt;
}

} // namespace

// Generate from the keyboard: the name typed without extension gets ".txt";
// opening the file is reported (the desktop here has no application for
// text), and after the report Space on the Generate button, which kept the
// keyboard, opens the dialog again.
void Program::generateWritesTheNameTypedInItsDialog()
{
    Session session;
    const QString dialog = QStringLiteral("Save Button Code");
    const QString written = session.path(QStringLiteral("mug.txt"));
    Desktop &desktop = Desktop::current();
    // From the type of button: the product's name, then its price, then the
    // account, then on to Generate Button.
    QVERIFY(desktop.press({QStringLiteral("Tab")}) && desktop.type(QStringLiteral("Blue Mug")));
    QVERIFY(desktop.press({QStringLiteral("Tab"), QStringLiteral("Tab")}) && desktop.type(QStringLiteral("12.50")));
    QVERIFY(desktop.press(QStringList(4, QStringLiteral("Tab"))) && desktop.type(QStringLiteral("shop-account")));
    QVERIFY(desktop.press(QStringList(6, QStringLiteral("Tab")) + QStringList{QStringLiteral("space")}));

    QVERIFY(session.confirm(dialog, session.path(QStringLiteral("mug"))));
    QVERIFY(session.press(report, {QStringLiteral("Return")}));
    QCOMPARE(readBytes(written),
             QByteArray("&cmd=_xclick\r\n&amount=12.50\r\n&business=shop-account\r\n"
                        "&item_name=Blue Mug\r\n&item_number=\r\n&no_shipping=1\r\n"));
    keep(written, QStringLiteral("generate-mug.txt"));

    QVERIFY(session.press(main, {QStringLiteral("space")}));
    QVERIFY(session.press(dialog, {QStringLiteral("Escape")}));
    QVERIFY(session.keysOn(main));
    QCOMPARE(testsupport::entries(session.dir.path()),
             (QStringList{QStringLiteral("desktop"), QStringLiteral("mug.txt")}));
}

// File > Save into a folder that is not there: the report is put away by
// Enter, then by Escape, and each time the field that had the keyboard
// has it again; the third save, into the folder, holds every key typed.
void Program::saveIntoAMissingFolderIsReportedAndEnterOrEscapeGoesOn()
{
    if (windowsProgram())
        QSKIP("Windows' own file dialog refuses a folder that is not there itself, before the program is given the "
              "name: there is nothing for the program to report.");
    Session session;
    const QString dialog = QStringLiteral("Save As");
    Desktop &desktop = Desktop::current();
    QVERIFY(desktop.press({QStringLiteral("Tab"), QStringLiteral("Tab")}) && desktop.type(QStringLiteral("MUG")));
    for (const QString &away : {QStringLiteral("Return"), QStringLiteral("Escape")}) {
        QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("s")}));
        QVERIFY(session.confirm(dialog, session.path(QStringLiteral("gone/shop"))));
        QVERIFY(session.press(report, {away}));
        QVERIFY2(session.keysOn(main), qPrintable(away));
        QVERIFY(desktop.type(away == u"Return" ? QStringLiteral("-01") : QStringLiteral("-02")));
    }
    QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("s")}));
    QVERIFY(session.confirm(dialog, session.path(QStringLiteral("shop"))));
    QVERIFY(session.keysOn(main));
    QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("shop.vok"))); }, 10000));
    const QByteArray saved = readBytes(session.path(QStringLiteral("shop.vok")));
    QCOMPARE(line(saved, 1), QByteArray());
    QCOMPARE(line(saved, 2), QByteArray("MUG-01-02"));
    keep(session.path(QStringLiteral("shop.vok")), QStringLiteral("save-shop.vok"));
    QVERIFY(!QFileInfo::exists(session.path(QStringLiteral("gone"))));
}

// File > Load shows the file's texts, and the field that had the keyboard
// has it again, at the start of its new text: a save then holds the loaded
// file with that one key more.
void Program::loadShowsTheButtonFile()
{
    Session session;
    const QByteArray garden = testsupport::golden("garden-club.vok");
    writeBytes(session.path(QStringLiteral("garden.vok")), garden);
    Desktop &desktop = Desktop::current();
    QVERIFY(desktop.press({QStringLiteral("Tab"), QStringLiteral("Tab")}));
    QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("l")}));
    QVERIFY(session.confirm(QStringLiteral("Open Tallyx Button"), session.path(QStringLiteral("garden.vok"))));
    QVERIFY(session.keysOn(main));
    QVERIFY(desktop.type(QStringLiteral("Z")));

    QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("s")}));
    QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("copy"))));
    QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("copy.vok"))); }, 10000));
    QByteArray expected = garden;
    expected.replace("\r\nGC-100\r\n", "\r\nZGC-100\r\n");
    QCOMPARE(readBytes(session.path(QStringLiteral("copy.vok"))), expected);
    keep(session.path(QStringLiteral("copy.vok")), QStringLiteral("load-copy.vok"));
}

// A button file given on the command line, as the desktop gives the file a
// user opened, is loaded as File > Load loads it: a save then holds it. One
// that cannot be loaded is reported as Load reports it, naming it, over the
// start texts, and the window goes on.
//
// The window opens with the keyboard on the file's type, a subscription's:
// Space there changes nothing. A name that begins with "-" is given after
// "--", as to every program.
void Program::aButtonFileOnTheCommandLineIsLoaded()
{
    const QByteArray garden = testsupport::golden("garden-club.vok");
    {
        QTemporaryDir files;
        const QString button = files.filePath(QStringLiteral("garden club.vok"));
        writeBytes(button, garden);
        Session session({typed(button)});
        QVERIFY(session.press(main, {QStringLiteral("space")}));
        QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("s")}));
        QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("copy"))));
        QVERIFY(
            QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("copy.vok"))); }, 10000));
        QCOMPARE(readBytes(session.path(QStringLiteral("copy.vok"))), garden);
        keep(session.path(QStringLiteral("copy.vok")), QStringLiteral("argument-copy.vok"));
    }
    {
        Session session({QStringLiteral("--"), QStringLiteral("-garden.vok")}, {{"-garden.vok", garden}});
        QVERIFY(session.press(main, {QStringLiteral("ctrl+s")}));
        QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("dashed"))));
        QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("dashed.vok"))); },
                                10000));
        QCOMPARE(readBytes(session.path(QStringLiteral("dashed.vok"))), garden);
    }

    QProcess program;
    QTemporaryDir dir;
    program.setWorkingDirectory(dir.path());
    const QString missing = dir.filePath(QStringLiteral("gone.vok"));
    startProgram(program, {typed(missing)});
    QVERIFY(program.waitForStarted());
    const std::optional<DesktopWindow> shown = windowTitled(report);
    QVERIFY2(shown, qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    QVERIFY(windowTitled(main));
    QVERIFY(keys(*shown, {QStringLiteral("Return")}));
    QVERIFY(gone(report));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

// A name as the system passes it, in bytes that are not UTF-8 (a file made
// on a system of another encoding) is the file's name: the file is loaded.
void Program::aButtonFileWhoseNameIsNotUtf8IsLoaded()
{
    if (windowsProgram())
        QSKIP("Windows passes names as UTF-16 text, which holds every name.");
    const QByteArray garden = testsupport::golden("garden-club.vok");
    Session session({}, {{"caf\xE9.vok", garden}}, QStringLiteral("\"$(printf 'caf\\351.vok')\""));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+s")}));
    QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("copy"))));
    QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("copy.vok"))); }, 10000));
    QCOMPARE(readBytes(session.path(QStringLiteral("copy.vok"))), garden);
}

// Ctrl+S, Ctrl+O, F1 and Ctrl+N, on the session's keyboard: Save, Load,
// Contents (reported, the help being absent here) and New, whose cleared
// fields a save then holds.
void Program::theKeysOfEveryDesktopProgramRunTheirCommands()
{
    Session session;
    Desktop &desktop = Desktop::current();
    QVERIFY(desktop.press({QStringLiteral("Tab")}) && desktop.type(QStringLiteral("Blue Mug")));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+o")}));
    QVERIFY(session.press(QStringLiteral("Open Tallyx Button"), {QStringLiteral("Escape")}));
    QVERIFY(session.press(main, {QStringLiteral("F1")}));
    QVERIFY(session.press(report, {QStringLiteral("Return")}));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+n")}));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+s")}));
    QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("new"))));
    QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("new.vok"))); }, 10000));
    QCOMPARE(line(readBytes(session.path(QStringLiteral("new.vok"))), 1), QByteArray());
    keep(session.path(QStringLiteral("new.vok")), QStringLiteral("keys-new.vok"));
}

// Help > About opens a window of its own; its close box closes it and the
// keys go back to the field they were in. File > Exit then ends the program
// at once, with status 0, and writes nothing.
void Program::aboutOpensAWindowOfItsOwnAndExitEndsTheProgram()
{
    Session session;
    Desktop &desktop = Desktop::current();
    QVERIFY(desktop.press({QStringLiteral("Tab")}) && desktop.type(QStringLiteral("Blue")));
    QVERIFY(desktop.press({QStringLiteral("alt+h"), QStringLiteral("a")}));
    const std::optional<DesktopWindow> about = windowTitled(QStringLiteral("about"));
    QVERIFY(about);
    if (desktop.knowsProcesses())
        QCOMPARE(about->pid, session.program.processId());
    // A new window gets the keyboard where something manages the windows.
    if (desktop.managed())
        QVERIFY(session.keysOn(QStringLiteral("about")));
    QVERIFY(desktop.closeBox(*about));
    QVERIFY(gone(QStringLiteral("about")));
    QVERIFY(session.keysOn(main));
    QVERIFY(desktop.type(QStringLiteral(" Mug")));

    QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("s")}));
    QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("shop"))));
    QVERIFY(QTest::qWaitFor([&session] { return QFileInfo::exists(session.path(QStringLiteral("shop.vok"))); }, 10000));
    QCOMPARE(line(readBytes(session.path(QStringLiteral("shop.vok"))), 1), QByteArray("Blue Mug"));
    keep(session.path(QStringLiteral("shop.vok")), QStringLiteral("about-shop.vok"));

    QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("x")}));
    QVERIFY2(session.ended(), qPrintable(session.said()));
    QCOMPARE(testsupport::entries(session.dir.path()),
             (QStringList{QStringLiteral("desktop"), QStringLiteral("shop.vok")}));
}

// German as the user's settings ask for it: on Linux in LANGUAGE, on
// Windows as the display language, which Wine takes from LANG. The menus'
// access keys are German ones.
void Program::theWindowSpeaksTheUsersLanguage()
{
    Session session(
        {}, {}, {},
        {QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")});
    Desktop &desktop = Desktop::current();
    QVERIFY(desktop.press({QStringLiteral("alt+h"), QStringLiteral("b")}));
    const std::optional<DesktopWindow> about = windowTitled(QStringLiteral("Über"));
    QVERIFY(about);
    QVERIFY(desktop.closeBox(*about));
    QVERIFY(gone(QStringLiteral("Über")));
    QVERIFY(session.keysOn(main));
    QVERIFY(session.press(main, {QStringLiteral("alt+d"), QStringLiteral("b")}));
    QVERIFY2(session.ended(), qPrintable(session.said()));
}

void Program::aFileSizeLimitFailsTheSaveAndTheProgramGoesOn()
{
    if (Desktop::current().wayland())
        QSKIP("Qt's Wayland platform draws each window into a shared-memory file, which a file-size limit small "
              "enough to fail a save forbids too: no window can be shown under it.");
    if (windowsProgram())
        QSKIP("Windows has no file-size limit.");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.vok"));
    writeBytes(file, "earlier");

    QProcess program;
    program.setWorkingDirectory(dir.path());
    // As a shell leaves it: files may not grow past 64 bytes, and the signal
    // that the limit sends would end the program unless it says otherwise.
    program.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{64, 64};
        setrlimit(RLIMIT_FSIZE, &size);
    });
    startProgram(program);
    QVERIFY(program.waitForStarted());

    const std::optional<DesktopWindow> window = windowTitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY2(window,
             qPrintable(QStringLiteral("no window; the program is %1, said: %2")
                            .arg(program.state() == QProcess::Running
                                     ? QStringLiteral("running")
                                     : QStringLiteral("ended with %1").arg(program.exitCode()),
                                 QString::fromLocal8Bit(program.readAllStandardError()))));
    QVERIFY(saveAs(*window, file));
    // The question whether to replace the file has the dialog's title: it is
    // the second window of that title.
    QVERIFY(QTest::qWaitFor([] { return Desktop::current().windows(QStringLiteral("Save As")).size() == 2; }, 20000));
    QVERIFY(keys(Desktop::current().windows(QStringLiteral("Save As")).last(), {QStringLiteral("alt+y")}));

    const std::optional<DesktopWindow> report = windowTitled(QStringLiteral("Quorvane"));
    QVERIFY2(report,
             qPrintable(QStringLiteral("no report; the program is %1, said: %2")
                            .arg(program.state() == QProcess::Running
                                     ? QStringLiteral("running")
                                     : QStringLiteral("ended with %1").arg(program.exitCode()),
                                 QString::fromLocal8Bit(program.readAllStandardError()))));
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(readBytes(file), QByteArray("earlier"));
    QVERIFY(keys(*report, {QStringLiteral("Return")}));
    QVERIFY(gone(QStringLiteral("Save As")));

    QVERIFY(keys(*window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(readBytes(file), QByteArray("earlier"));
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
    startProgram(program);
    QVERIFY(program.waitForStarted());
    const std::optional<DesktopWindow> window = windowTitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY(window);
    // From the type of button, Tab reaches the product's name.
    QVERIFY(keys(*window, {QStringLiteral("Tab")}));
    QVERIFY(type(QStringLiteral("Blue Mug")));

    const std::pair<const char *, std::function<bool(const DesktopWindow &)>> aways[] = {
        {"Escape", [](const DesktopWindow &report) { return keys(report, {QStringLiteral("Escape")}); }},
        {"the close box", [](const DesktopWindow &report) { return Desktop::current().closeBox(report); }},
    };
    for (const auto &[what, away] : aways) {
        QVERIFY(keys(*window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
        const std::optional<DesktopWindow> report = windowTitled(QStringLiteral("Quorvane"));
        QVERIFY2(report, what);
        QVERIFY2(away(*report), what);
        QVERIFY2(gone(QStringLiteral("Quorvane")),
                 qPrintable(QStringLiteral("%1: the report stayed; the keyboard is with “%2”")
                                .arg(QString::fromUtf8(what), Desktop::current().keyboard())));

        // The next command needs the program too.
        QVERIFY2(program.state() == QProcess::Running, what);
    }

    QVERIFY(saveAs(*window, file));
    QVERIFY(QTest::qWaitFor([&file] { return QFileInfo::exists(file); }, 10000));
    QVERIFY(readBytes(file).startsWith("Blue Mug\r\n"));
    // The file is written while the dialog is still up: keys for the window
    // wait until it has closed.
    QVERIFY(gone(QStringLiteral("Save As")));

    QVERIFY(keys(*window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
    const std::optional<DesktopWindow> report = windowTitled(QStringLiteral("Quorvane"));
    QVERIFY(report);
    QVERIFY(keys(*report, {QStringLiteral("alt+q")}));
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
    startProgram(program);
    QVERIFY(program.waitForStarted());
    const std::optional<DesktopWindow> window = windowTitled(QStringLiteral("Quorvane Version 2.0"));
    QVERIFY(window);
    for (int opened = 1; opened <= 2; ++opened) {
        QVERIFY(keys(*window, {QStringLiteral("alt+h"), QStringLiteral("a")}));
        QVERIFY(QTest::qWaitFor(
            [opened] { return Desktop::current().windows(QStringLiteral("about")).size() == opened; }, 20000));
    }

    QVERIFY(keys(*window, {QStringLiteral("alt+h"), QStringLiteral("c")}));
    const std::optional<DesktopWindow> report = windowTitled(QStringLiteral("Quorvane"));
    QVERIFY(report);
    QVERIFY(keys(*report, {QStringLiteral("alt+q")}));
    QVERIFY(program.waitForFinished(20000));
    const QByteArray said = program.readAllStandardError();
    QVERIFY2(!said.contains("LeakSanitizer"), said.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Text selected and copied in the button code window is the program's to
// give while it runs; File > Exit ends it with status 0 all the same, and
// under AddressSanitizer with nothing of it left unfreed.
void Program::whatTheButtonCodeWindowCopiedGoesWithTheProgram()
{
    Session session;
    QVERIFY(session.press(main, {QStringLiteral("alt+v"), QStringLiteral("b")}));
    const std::optional<DesktopWindow> code = windowTitled(QStringLiteral("Button Code"));
    QVERIFY(code);
    QVERIFY(keys(*code, {QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c"), QStringLiteral("Down")}));
    QVERIFY(keys(session.window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
    QVERIFY(session.program.waitForFinished(20000));
    const QByteArray said = session.program.readAllStandardError();
    QVERIFY2(!said.contains("LeakSanitizer"), said.constData());
    QCOMPARE(session.program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.program.exitCode(), 0);
}

void Program::exitAndTheCloseBoxEndTheProgramEveryTime_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("abouts");
    QTest::newRow("File > Exit") << false << 0;
    QTest::newRow("File > Exit, three About windows open") << false << 3;
    QTest::newRow("the close box") << true << 0;
    QTest::newRow("the close box, three About windows open") << true << 3;
}

// However the main window closes, the process ends at once with status 0.
// Qt's Wayland platform could wait for ever while it disconnected, in some
// runs only (one in five here): there every way is tried many times.
void Program::exitAndTheCloseBoxEndTheProgramEveryTime()
{
    QFETCH(bool, closeBox);
    QFETCH(int, abouts);
    Desktop &desktop = Desktop::current();
    const int runs = desktop.wayland() ? 10 : 1;
    for (int run = 1; run <= runs; ++run) {
        Session session;
        for (int opened = 1; opened <= abouts; ++opened) {
            QVERIFY(session.press(main, {QStringLiteral("alt+h"), QStringLiteral("a")}));
            QVERIFY(QTest::qWaitFor(
                [opened] { return Desktop::current().windows(QStringLiteral("about")).size() == opened; }, 20000));
            QVERIFY(desktop.focus(session.window));
        }
        if (closeBox)
            QVERIFY(desktop.closeBox(session.window));
        else
            QVERIFY(session.press(main, {QStringLiteral("alt+f"), QStringLiteral("x")}));
        const bool ended = session.ended();
        QVERIFY2(ended,
                 qPrintable(QStringLiteral("run %1 of %2: the program is %3; it said: %4")
                                .arg(run)
                                .arg(runs)
                                .arg(session.program.state() == QProcess::NotRunning
                                         ? QStringLiteral("ended with status %1").arg(session.program.exitCode())
                                         : QStringLiteral("still running"),
                                     session.said())));
    }
}

// Each dialog opens in the folder of the file last chosen in it, with its
// name: Load after a button file the desktop opened (loaded again by Enter),
// Save and Generate after a first file (Enter there asks whether to replace
// that file). With Windows' own dialog too, which takes a folder only when
// it is given one.
void Program::everyDialogReopensWithTheFolderAndNameLastChosenInIt()
{
    const QByteArray garden = testsupport::golden("garden-club.vok");
    QTemporaryDir downloads;
    const QString button = downloads.filePath(QStringLiteral("garden.vok"));
    writeBytes(button, garden);
    Session session({typed(button)});
    QDir(session.dir.path()).mkpath(QStringLiteral("X"));
    Desktop &desktop = Desktop::current();

    // From the type, Tab reaches the product's name.
    QVERIFY(session.press(main, {QStringLiteral("Tab")}) && desktop.type(QStringLiteral("Z")));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+o")}));
    QVERIFY(session.press(QStringLiteral("Open Tallyx Button"), {QStringLiteral("Return")}));
    QVERIFY2(gone(QStringLiteral("Open Tallyx Button")), "Enter did not load the file the desktop opened");
    QVERIFY(session.keysOn(main));

    const QString same = session.path(QStringLiteral("X/same.vok"));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+s")}));
    QVERIFY(session.confirm(QStringLiteral("Save As"), session.path(QStringLiteral("X/same"))));
    QVERIFY(QTest::qWaitFor([&same] { return QFileInfo::exists(same); }, 10000));
    QCOMPARE(readBytes(same), garden);
    QVERIFY(gone(QStringLiteral("Save As")));
    QVERIFY(session.keysOn(main));
    QVERIFY(desktop.type(QStringLiteral("Y")));
    QVERIFY(session.press(main, {QStringLiteral("ctrl+s")}));
    QVERIFY(session.press(QStringLiteral("Save As"), {QStringLiteral("Return")}));
    std::optional<DesktopWindow> question = replaceQuestion(QStringLiteral("Save As"));
    QVERIFY2(question, "Enter in Save asked nothing: it did not propose the file saved first");
    QVERIFY(keys(*question, {QStringLiteral("alt+y")}));
    QVERIFY(QTest::qWaitFor([&same] { return line(readBytes(same), 1) == "YGarden Club Membership"; }, 10000));
    QVERIFY(gone(QStringLiteral("Save As")));

    // Generate: Shift+Tab from the type goes round to the Generate button.
    const QString code = session.path(QStringLiteral("X/code.txt"));
    const QString dialog = QStringLiteral("Save Button Code");
    QVERIFY(session.press(main, {QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("space")}));
    QVERIFY(session.confirm(dialog, session.path(QStringLiteral("X/code"))));
    QVERIFY(session.press(report, {QStringLiteral("Return")}));
    QVERIFY(QTest::qWaitFor([&code] { return QFileInfo::exists(code); }, 10000));
    const QByteArray generated = readBytes(code);
    QVERIFY(generated.startsWith("&cmd=_xclick-subscriptions\r\n"));
    writeBytes(code, "earlier");
    QVERIFY(session.press(main, {QStringLiteral("space")}));
    QVERIFY(session.press(dialog, {QStringLiteral("Return")}));
    question = replaceQuestion(dialog);
    QVERIFY2(question, "Enter in Generate asked nothing: it did not propose the file generated first");
    QVERIFY(keys(*question, {QStringLiteral("alt+y")}));
    QVERIFY(session.press(report, {QStringLiteral("Return")}));
    QVERIFY(QTest::qWaitFor([&code, &generated] { return readBytes(code) == generated; }, 10000));
    QCOMPARE(testsupport::entries(session.dir.path()), (QStringList{QStringLiteral("X"), QStringLiteral("desktop")}));
}

// The window program takes its help, its version, "--" and one button file;
// an unknown option, a second file or an empty name is refused with a
// message and status 2, and no window opens. On Windows, where a window
// program has no console, each is said in a message box.
void Program::theCommandLineTakesTheHelpTheVersionAndOneFile()
{
    struct Case
    {
        QStringList arguments;
        int status;
        QString said; // on standard output for 0, standard error otherwise
    };
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: quorvane [options] [BUTTON.vok]\n")},
        {{QStringLiteral("--version")}, 0, QStringLiteral("quorvane (Quorvane) 2.0\n")},
        {{QStringLiteral("--anything")}, 2, QStringLiteral("quorvane: Unknown option 'anything'.\n")},
        {{QStringLiteral("a.vok"), QStringLiteral("b.vok")},
         2,
         QStringLiteral("quorvane: one button file at a time\n")},
        {{QString()}, 2, QStringLiteral("quorvane: an empty file name names no file\n")},
    };
    for (const Case &given : cases) {
        const QString what = given.arguments.join(u' ');
        QTemporaryDir dir;
        QProcess program;
        program.setWorkingDirectory(dir.path());
        startProgram(program, given.arguments);
        QVERIFY2(program.waitForStarted(), qPrintable(what));
        if (windowsProgram()) {
            const std::optional<DesktopWindow> box = windowTitled(QStringLiteral("Quorvane"));
            QVERIFY2(box, qPrintable(what));
            QVERIFY2(keys(*box, {QStringLiteral("Return")}), qPrintable(what));
        }
        QVERIFY2(program.waitForFinished(20000), qPrintable(what));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == given.status, qPrintable(what));
        if (!windowsProgram()) {
            const QString said = QString::fromUtf8(given.status == 0 ? program.readAllStandardOutput()
                                                                     : program.readAllStandardError());
            QVERIFY2(said.startsWith(given.said), qPrintable(what + QStringLiteral(": ") + said));
        }
        QVERIFY2(Desktop::current().windows(main).isEmpty(), qPrintable(what));
        QVERIFY(testsupport::entries(dir.path()).isEmpty());
    }
}

QTEST_GUILESS_MAIN(Program)
#include "tst_program.moc"
