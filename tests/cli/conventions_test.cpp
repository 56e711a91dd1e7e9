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
#include <sys/wait.h>
#include <unistd.h>

using namespace test;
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
        writebytes(path(QStringLiteral("products.csv")), csv);
        return QStringList{QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                           QStringLiteral("--template"), savebutton(QStringLiteral("base.vok"), oneitemexample()),
                           QStringLiteral("--out-dir"),  QStringLiteral("out")}
        + more;
    }

    // Runs quorvane-code with its standard error on a terminal (a pseudo-
    // terminal this test holds), paused for `pause` milliseconds at each of
    // its two probes of the out-dir, so that it runs for longer than a
    // second. What
    // the terminal showed, and the exit status.
    std::pair<QByteArray, int> onterminal(const QStringList &arguments, int pause) const
    {
        int terminal = -1;
        int side = -1;
        if (openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0)
            return {"no pseudo-terminal", -1};
        const CStringList argv(QStringList{quorvanecode()} + arguments);
        const CStringList envp(withfilecalls({QStringLiteral("FILECALLS_STALL=probe:%1").arg(pause)})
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
    const auto [shown, status] = onterminal(batch(300), 600);

    EXPECT_EQ(status, 0) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\rWriting button code files: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("100% (300/300), done.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: products.csv: 300 rows: 300 files written, 0 rows skipped"))
        << shown.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))).size(), 300);

    // --quiet: nothing at all, where all went well.
    QDir(path(QStringLiteral("out"))).removeRecursively();
    const auto [quiet, quietstatus] = onterminal(batch(300, {QStringLiteral("--quiet")}), 600);
    EXPECT_EQ(quietstatus, 0);
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
}

// A batch that ends within its first second shows no progress, but its
// summary.
TEST_F(Conventions, AShortBatchShowsOnlyItsSummary)
{
    const auto [shown, status] = onterminal(batch(5), 0);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(shown.contains('\r') && shown.contains("Writing")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("quorvane-code: products.csv: 5 rows: 5 files written, 0 rows skipped"))
        << shown.toStdString();
}

// Standard error into a pipe or a file: never a progress line, and the
// summary only when asked for (--verbose).
TEST_F(Conventions, NoProgressReachesAPipeOrAFile)
{
    const QStringList slow = withfilecalls({QStringLiteral("FILECALLS_STALL=probe:600")});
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
    EXPECT_TRUE(readbytes(path(QStringLiteral("log"))).isEmpty());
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
    const QString button = savebutton(QStringLiteral("mug.vok"), oneitemexample());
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
    writebytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nMUG,1.00\r\nmug,2.00\r\n");
    const QString button = savebutton(QStringLiteral("base.vok"), oneitemexample());
    QDir().mkdir(path(QStringLiteral("stick")));
    const QStringList check{QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("products.csv"),
                            QStringLiteral("--template"), button};
    const QStringList vfat = withfilecalls({QStringLiteral("FILECALLS_FOLD=case")});

    const Outcome withfolder = run(check + QStringList{QStringLiteral("--out-dir"), QStringLiteral("stick")},
                                   RunOptions().environment(vfat));
    EXPECT_EQ(withfolder.status, 1);
    EXPECT_EQ(withfolder.err.toStdString(),
              "quorvane-code: products.csv:2: its file MUG.txt is also the file of row 3 (mug.txt) on this folder's "
              "file system, which does not tell letter case apart; skipped\n"
              "quorvane-code: products.csv:3: its file mug.txt is also the file of row 2 (MUG.txt) on this folder's "
              "file system, which does not tell letter case apart; skipped\n");
    EXPECT_TRUE(entries(path(QStringLiteral("stick"))).isEmpty());

    const Outcome without = run(check, RunOptions().environment(vfat));
    EXPECT_EQ(without.status, 0) << without.err.toStdString();
}

// A write to standard output that fails says why.
TEST_F(Conventions, AFailedWriteToStandardOutputSaysWhy)
{
    const QString button = savebutton(QStringLiteral("mug.vok"), oneitemexample());
    const std::pair<const char *, const char *> cases[] = {
        {"a full disk", "\"$QC\" mug.vok > /dev/full 2> err; echo $? > status"},
        // The reader closes its end and goes on: the write meets no reader.
        {"a closed pipe", "{ \"$QC\" mug.vok 2> err; echo $? > status; } | { exec 0<&-; sleep 1; }"},
    };
    const std::pair<const char *, const char *> reasons[]
        = {{"a full disk", "No space left on device"}, {"a closed pipe", "Broken pipe"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto &[what, script] = cases[i];
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("QC=") + quorvanecode());
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(script)});
        ASSERT_TRUE(shell.waitForFinished(60000)) << what;
        EXPECT_EQ(readbytes(path(QStringLiteral("status"))), QByteArray("2\n")) << what;
        EXPECT_EQ(readbytes(path(QStringLiteral("err"))),
                  QByteArray("quorvane-code: could not write the button code to standard output: ") + reasons[i].second
                      + "\n")
            << what;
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
