// quorvane-code as users of command-line tools expect it: progress on a
// terminal and never in a pipe or a file, a summary line, --quiet and
// --verbose, standard input by the name "-", statuses a script can act on,
// help that shows examples, and the reason a write to standard output failed.
#include "buttoncode.h"
#include "examples.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;
using namespace Qt::StringLiterals;
using namespace testsupport;

namespace {

class Conventions : public ProgramTest
{
protected:
    // A list of `rows` products and a template.
    QStringList batch(int rows, const QStringList &more = {}) const
    {
        QByteArray csv = "Product_ID,price\r\n";
        for (int row = 1; row <= rows; ++row)
            csv += QStringLiteral("P%1,1.00\r\n").arg(row).toUtf8();
        writeBytes(path(QStringLiteral("products.csv")), csv);
        return QStringList{QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                           QStringLiteral("--template"), saveButton(QStringLiteral("base.vok"), oneItemExample()),
                           QStringLiteral("--out-dir"),  QStringLiteral("out")}
        + more;
    }

    // Runs quorvane-code with its standard error on a terminal (a pseudo-
    // terminal this test holds), paused for `pause` milliseconds at each of
    // its two probes of the out-dir, so that it runs for longer than a
    // second. What
    // the terminal showed, and the exit status.
    std::pair<QByteArray, int> onTerminal(const QStringList &arguments, int pause,
                                          const QStringList &environment = {}) const
    {
        int terminal = -1;
        int side = -1;
        if (openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0)
            return {"no pseudo-terminal", -1};
        const CStringList argv(QStringList{quorvanecode()} + arguments);
        const CStringList envp(
            withFileCalls(QStringList{QStringLiteral("FILECALLS_STALL=probe:%1").arg(pause)} + environment)
            + QProcess::systemEnvironment());
        const QByteArray folder = dir.path().toLocal8Bit();

        const pid_t child = fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (chdir(folder.constData()) != 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(side, STDERR_FILENO) < 0)
                _exit(127);
            execve(argv.data()[0], argv.data(), envp.data());
            _exit(127);
        }
        close(side);
        QByteArray shown;
        char buffer[4096];
        // The terminal's reading side ends (EIO) once the program has gone.
        for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR);) {
            if (got > 0)
                shown.append(buffer, got);
        }
        close(terminal);
        int status = 0;
        waitpid(child, &status, 0);
        return {shown, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
};

// A batch that runs for more than a second shows its progress on a terminal,
// rewriting one line, ended with ", done.", and its summary.
TEST_F(Conventions, ALongBatchShowsItsProgressOnATerminal)
{
    const auto [shown, status] = onTerminal(batch(300), 600);

    EXPECT_EQ(status, 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\rWriting button code files: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("100% (300/300), done.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: products.csv: 300 rows: 300 files written, 0 rows skipped"))
        << shown.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))).size(), 300);

    // --quiet: nothing at all, where all went well.
    QDir(path(QStringLiteral("out"))).removeRecursively();
    const auto [quiet, quietStatus] = onTerminal(batch(300, {QStringLiteral("--quiet")}), 600);
    EXPECT_EQ(quietStatus, 0);
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
}

// A batch that stops partway says how far it got, on its progress line as
// in its messages, and counts in words that fit the count.
TEST_F(Conventions, AStoppedBatchSaysHowFarItGot)
{
    // The batch's mark takes the first name given by linking; the second
    // row's file fails to take the third.
    const auto [shown, status] = onTerminal(batch(300), 600, {QStringLiteral("FILECALLS_FAIL=linkat:3")});

    EXPECT_EQ(status, 3) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Writing button code files:   0% (1/300), stopped.")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("done.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: the batch stopped: 1 file was written; row 3 and the rows after it "
                               "were not written"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: products.csv: 300 rows: 1 file written, 0 rows skipped, the rows from "
                               "3 on not written"))
        << shown.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("P1.txt")});
}

// A dumb terminal (TERM=dumb: Emacs shells, some CI logs) shows the progress
// redrawn by a carriage return alone: no escape code reaches it.
TEST_F(Conventions, ADumbTerminalGetsNoEscapeCodes)
{
    const auto [shown, status] = onTerminal(batch(300), 600, {QStringLiteral("TERM=dumb")});
    EXPECT_EQ(status, 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\rWriting button code files: 100% (300/300), done.")) << shown.toStdString();
    EXPECT_FALSE(shown.contains('\033')) << shown.toStdString();
}

// Options as getopt takes them, and as coreutils name them: -v is
// --verbose, never --version, so that a script that asks for more words is
// not told that all went well when nothing was done; -V is the version; a
// short option's value may be attached ("-oFILE").
TEST_F(Conventions, ShortOptionsAreTakenAsEveryToolTakesThem)
{
    const Outcome verbose = run(batch(2, {QStringLiteral("-v")}));
    EXPECT_EQ(verbose.status, 0) << verbose.err.toStdString();
    EXPECT_EQ(verbose.err, QStringLiteral("quorvane-code: products.csv: 2 rows: 2 files written, 0 rows skipped\n"));
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"P1.txt", "P2.txt"}));

    const Outcome version = run({QStringLiteral("-V")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("quorvane-code (Quorvane) ")) << version.out.toStdString();

    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const Outcome attached = run({button, QStringLiteral("-omug.txt")});
    EXPECT_EQ(attached.status, 0) << attached.err.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("mug.txt"))), buttonCode(oneItemExample()));

    const Outcome both = run(batch(2, {QStringLiteral("-qv")}));
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(both.err.startsWith(QStringLiteral("quorvane-code: --quiet and --verbose ask for opposite things\n")))
        << both.err.toStdString();
}

// A relative path from a working folder that was removed: a message that
// names the folder and the reason, never an abort.
TEST_F(Conventions, ARemovedWorkingFolderIsAMessage)
{
    const QStringList command = batch(2);
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("QC=") + quorvanecode());
    const QString script = QStringLiteral("mkdir gone && cd gone && rmdir ../gone && exec \"$QC\" --batch %1 "
                                          "--template %2 --out-dir out")
                               .arg(path(command[1]), command[3]);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()),
              QStringLiteral("quorvane-code: Could not find the folder “out”: the working folder no longer exists (No "
                             "such file or directory).\n"));
}

// The list from standard input when that is a socket, as a program started
// by Node.js or another libuv program gets it: read from descriptor 0
// itself, which has no path that can be opened again.
TEST_F(Conventions, StandardInputMayBeASocket)
{
    QStringList command = batch(0);
    command[1] = QStringLiteral("-");
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const QByteArray list = "Product_ID,price\r\nA1,1.00\r\nA2,2.00\r\n";
    ASSERT_EQ(write(pair[1], list.constData(), size_t(list.size())), ssize_t(list.size()));
    close(pair[1]);

    const CStringList argv(QStringList{quorvanecode()} + command);
    const CStringList envp(QProcess::systemEnvironment());
    const QByteArray folder = dir.path().toLocal8Bit();
    const int log = ::open(path(QStringLiteral("log")).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.constData()) != 0 || dup2(pair[0], STDIN_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0)
            _exit(127);
        execve(argv.data()[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pair[0]);
    close(log);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readBytes(path(QStringLiteral("log"))).data();
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"A1.txt", "A2.txt"}));
}

// A standard output that the shell closed (">&-") is not handed to a file or
// a descriptor the program opens: the write fails, as it would have.
TEST_F(Conventions, AClosedStandardOutputIsNoOtherFile)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("QC=") + quorvanecode());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$QC\" mug.vok >&-")});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()),
              QStringLiteral("quorvane-code: could not write the button code to standard output: Bad file "
                             "descriptor\n"));
}

// A batch that ends within its first second shows no progress, but its
// summary.
TEST_F(Conventions, AShortBatchShowsOnlyItsSummary)
{
    const auto [shown, status] = onTerminal(batch(5), 0);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(shown.contains('\r') && shown.contains("Writing")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: products.csv: 5 rows: 5 files written, 0 rows skipped"))
        << shown.toStdString();
}

// Standard error into a pipe or a file: never a progress line, and the
// summary only when asked for (--verbose).
TEST_F(Conventions, NoProgressReachesAPipeOrAFile)
{
    const QStringList slow = withFileCalls({QStringLiteral("FILECALLS_STALL=probe:600")});
    const Outcome piped = run(batch(300), RunOptions().environment(slow));
    EXPECT_EQ(piped.status, 0);
    EXPECT_TRUE(piped.err.isEmpty()) << piped.err.toStdString();

    QDir(path(QStringLiteral("out"))).removeRecursively();
    const Outcome verbose = run(batch(300, {QStringLiteral("--verbose")}), RunOptions().environment(slow));
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(verbose.err,
              QStringLiteral("quorvane-code: products.csv: 300 rows: 300 files written, 0 rows skipped\n"));

    // Into a file, as `2> log` makes it.
    QDir(path(QStringLiteral("out"))).removeRecursively();
    QProcess logged;
    logged.setWorkingDirectory(dir.path());
    logged.setEnvironment(QProcess::systemEnvironment() + slow);
    logged.setStandardErrorFile(path(QStringLiteral("log")));
    logged.start(quorvanecode(), batch(300));
    ASSERT_TRUE(logged.waitForFinished(60000));
    EXPECT_EQ(logged.exitCode(), 0);
    EXPECT_TRUE(readBytes(path(QStringLiteral("log"))).isEmpty());
}

// The list from standard input by the name "-", as most tools take it; the
// messages name it so.
TEST_F(Conventions, DashIsStandardInputForTheList)
{
    QStringList command = batch(0);
    command[1] = QStringLiteral("-");
    const Outcome result = run(command, RunOptions().input("Product_ID,type\r\nA1,one\r\nA2,s\xE2\x80\x8Bub\r\n"));
    EXPECT_EQ(result.status, 1);
    // The type word shows its invisible character.
    EXPECT_EQ(result.err,
              QStringLiteral("quorvane-code: -:3: type “s<U+200B>ub” is none of one, cart, sub; skipped\n"));
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("A1.txt")});
}

// A value given empty is a mistake, not a default: -o "" is no standard
// output.
TEST_F(Conventions, AnEmptyValueIsAnError)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const Outcome result = run({button, QStringLiteral("-o"), QString()});
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("quorvane-code: --output needs a value (- is standard output)\n")))
        << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());

    const Outcome batched = run(batch(1, {QStringLiteral("--name-column"), QString()}));
    EXPECT_EQ(batched.status, 2);
    EXPECT_TRUE(batched.err.startsWith(QStringLiteral("quorvane-code: --name-column needs a value\n")));
}

// With --out-dir, the check finds the names that the folder's file system
// takes for one where it does not tell letter case apart (here vfat, as the
// preloaded library says); without, only a batch that writes finds them.
TEST_F(Conventions, TheCheckFindsNamesTheOutDirWouldTakeForOne)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nMUG,1.00\r\nmug,2.00\r\n");
    const QString button = saveButton(QStringLiteral("base.vok"), oneItemExample());
    QDir().mkdir(path(QStringLiteral("stick")));
    const QStringList check{QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("products.csv"),
                            QStringLiteral("--template"), button};
    const QStringList vfat = withFileCalls({QStringLiteral("FILECALLS_FOLD=case")});

    const Outcome withFolder = run(check + QStringList{QStringLiteral("--out-dir"), QStringLiteral("stick")},
                                   RunOptions().environment(vfat));
    EXPECT_EQ(withFolder.status, 1);
    EXPECT_EQ(withFolder.err.toStdString(),
              "quorvane-code: products.csv:2: its file MUG.txt is also the file of row 3 (mug.txt) on this folder's "
              "file system, which does not tell letter case apart; skipped\n"
              "quorvane-code: products.csv:3: its file mug.txt is also the file of row 2 (MUG.txt) on this folder's "
              "file system, which does not tell letter case apart; skipped\n");
    EXPECT_TRUE(entries(path(QStringLiteral("stick"))).isEmpty());

    const Outcome without = run(check, RunOptions().environment(vfat));
    EXPECT_EQ(without.status, 0) << without.err.toStdString();
}

// A check keeps what it finds until the list has been read; where that
// cannot be kept (a full disk), it says so, names the folder, and says
// nothing of the rows.
TEST_F(Conventions, ACheckThatCannotKeepItsFindingsSaysWhereAndWhy)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nA1,x\r\nA2,y\r\n");
    const QString button = saveButton(QStringLiteral("base.vok"), oneItemExample());
    QDir().mkdir(path(QStringLiteral("out")));
    const QStringList check{QStringLiteral("--check"),
                            QStringLiteral("--batch"),
                            QStringLiteral("products.csv"),
                            QStringLiteral("--template"),
                            button,
                            QStringLiteral("--out-dir"),
                            QStringLiteral("out")};
    EXPECT_EQ(run(check).status, 1);
    // The first write keeps the list's copy; the second, what was found.
    const Outcome full
        = run(check, RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_FAIL=write:2:ENOSPC")})));
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err,
              QStringLiteral("quorvane-code: Could not keep what the check found in “%1”: No space left on device.\n")
                  .arg(QDir(dir.path()).canonicalPath() + QStringLiteral("/out")));
}

// A long list's fingerprints wait in a file, a block at a time, until it has
// been read; where they cannot (a full disk), the batch says so, names the
// folder, says nothing of the rows and writes nothing.
TEST_F(Conventions, ABatchThatCannotKeepItsFingerprintsSaysWhereAndWhy)
{
    // Enough rows to fill a block of one top byte's fingerprints.
    QByteArray list = "Product_ID,price\r\n";
    for (int row = 0; row < 150000; ++row)
        list += "A" + QByteArray::number(row) + ",1\r\n";
    writeBytes(path(QStringLiteral("products.csv")), list);
    const QString button = saveButton(QStringLiteral("base.vok"), oneItemExample());
    const QString out = path(QStringLiteral("out"));
    QDir().mkdir(out);
    const QStringList batch{QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                            QStringLiteral("--template"), button,
                            QStringLiteral("--out-dir"),  QStringLiteral("out")};
    const QStringList check = QStringList{QStringLiteral("--check")} + batch;

    // The first write of 4 KiB is the first block of fingerprints; before
    // it, checking or writing, only the list's copy is written.
    const QString log = path(QStringLiteral("calls.log"));
    ASSERT_EQ(run(check, RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_LOG=") + log}))).status, 0);
    int writes = 0;
    int firstBlock = 0;
    for (const QByteArray &line : readBytes(log).split('\n')) {
        const QList<QByteArray> word = line.split(' ');
        if (word.first() != "write")
            continue;
        ++writes;
        if (word.size() == 3 && word.at(2) == "4096") {
            firstBlock = writes;
            break;
        }
    }
    ASSERT_GT(firstBlock, 0);

    for (const QStringList &arguments : {check, batch}) {
        const Outcome full = run(arguments,
                                 RunOptions().environment(withFileCalls(
                                     {QStringLiteral("FILECALLS_FAIL=write:%1:ENOSPC").arg(firstBlock)})));
        EXPECT_EQ(full.status, 2) << arguments.first().toStdString();
        EXPECT_EQ(full.err,
                  QStringLiteral("quorvane-code: Could not keep the fingerprints of the rows' file names in "
                                 "“%1”: No space left on device.\n")
                      .arg(QDir(out).canonicalPath()))
            << arguments.first().toStdString();
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

// A long list's fingerprints wait in a file: names that clash are found
// however far apart their rows are, and only they.
TEST_F(Conventions, TheCheckFindsClashesFarApartInALongList)
{
    QByteArray list = "Product_ID,price\r\n";
    for (int row = 0; row < 150000; ++row)
        list += "A" + QByteArray::number(row) + ",1\r\n";
    list += "A7,1\r\n";
    writeBytes(path(QStringLiteral("products.csv")), list);
    const QString button = saveButton(QStringLiteral("base.vok"), oneItemExample());
    const Outcome found = run({QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("products.csv"),
                               QStringLiteral("--template"), button});
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(found.err,
              QStringLiteral("quorvane-code: products.csv:9: its file A7.txt is also the file of row 150002; "
                             "skipped\n"
                             "quorvane-code: products.csv:150002: its file A7.txt is also the file of row 9; "
                             "skipped\n"));
}

// A write to standard output that fails says why.
TEST_F(Conventions, AFailedWriteToStandardOutputSaysWhy)
{
    saveButton(QStringLiteral("mug.vok"), oneItemExample());
    // Every output: the button code, the help, the version.
    const std::pair<const char *, const char *> outputs[]
        = {{"mug.vok", "the button code"}, {"--help", "the help"}, {"--version", "the version"}};
    const std::pair<const char *, const char *> cases[] = {
        {"\"$QC\" ARGS > /dev/full 2> err; echo $? > status", "No space left on device"},
        // The reader closes its end and goes on; the program starts only
        // then, so that its write meets no reader.
        {"rm -f closed; { while [ ! -e closed ]; do sleep 0.01; done; \"$QC\" ARGS 2> err; echo $? > status; } | "
         "{ exec 0<&-; : > closed; }",
         "Broken pipe"},
    };
    for (const auto &[arguments, what] : outputs) {
        for (const auto &[script, reason] : cases) {
            QProcess shell;
            shell.setWorkingDirectory(dir.path());
            shell.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("QC=") + quorvanecode());
            shell.start(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QString::fromUtf8(script).replace(u"ARGS"_s, QString::fromUtf8(arguments))});
            ASSERT_TRUE(shell.waitForFinished(60000)) << arguments << ", " << reason;
            EXPECT_EQ(readBytes(path(QStringLiteral("status"))), QByteArray("2\n")) << arguments << ", " << reason;
            EXPECT_EQ(readBytes(path(QStringLiteral("err"))),
                      QByteArray("quorvane-code: could not write ") + what + " to standard output: " + reason + "\n")
                << arguments << ", " << reason;
        }
    }
}

// The help shows how the forms are used, each with every option it takes.
TEST_F(Conventions, TheHelpTeachesByExample)
{
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    const QByteArray usage = help.out.left(help.out.indexOf("\n\n"));
    for (const char *option :
         {"--name-column COLUMN", "--stop TEXT", "--quiet | --verbose", "-o OUT", "[--out-dir DIR]"})
        EXPECT_TRUE(usage.contains(option)) << option << " in: " << usage.toStdString();
    const qsizetype examples = help.out.indexOf("\nExamples:\n");
    ASSERT_GT(examples, 0);
    EXPECT_GT(help.out.indexOf("quorvane-code --batch products.csv", examples), examples);
    EXPECT_GT(help.out.indexOf("quorvane-code --check --batch", examples), examples);
    EXPECT_TRUE(help.out.contains("\n  3  a batch stopped after writing some of its files"));
}

} // namespace
