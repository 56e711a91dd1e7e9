// The promise of a single save (-o, and the window's saves, which share its
// writer), tested on the built program: a failure of any file call leaves the
// earlier file whole and says so; the new name is synced; and a path that
// names one of the program's open descriptors is written through it, so that
// standard output redirected to a file keeps what the file held.
#include "buttoncode.h"
#include "examples.h"
#include "hold.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace test;
using namespace testsupport;

namespace {

using SaveSafety = ProgramTest;

// Each kind of file call fails, in turn, at one of its first calls, while
// -o makes a new file and while it replaces one. What the message says is
// what is on disk: "Could not save" leaves the earlier file whole; a failure
// after the new file took its name says that it was saved, but that a power
// loss may still undo it, and the new file is there.
TEST_F(SaveSafety, AFailingFileCallIsReportedAsTheDiskHasIt)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QByteArray code = buttonCode(oneItemExample());
    const QString out = path(QStringLiteral("code.txt"));
    const char *const kinds[]
        = {"open", "write", "close", "fsync", "linkat", "rename", "unlink", "fchmod", "fchown", "faccessat"};
    int failures = 0;
    int saved = 0;
    for (const bool replacing : {false, true}) {
        for (const bool unnamed : {true, false}) {
            for (const char *kind : kinds) {
                for (int position = 1; position <= 3; ++position) {
                    const std::string where = std::string(kind) + ':' + std::to_string(position)
                        + (replacing ? ", replacing" : ", new") + (unnamed ? "" : ", without unnamed files");
                    QFile::remove(out);
                    if (replacing)
                        writeBytes(out, "earlier");
                    QStringList settings{
                        QStringLiteral("FILECALLS_FAIL=%1:%2").arg(QString::fromUtf8(kind)).arg(position)};
                    if (!unnamed)
                        settings.append(QStringLiteral("FILECALLS_NO_TMPFILE=1"));

                    const Outcome result = run({button, QStringLiteral("-o"), QStringLiteral("code.txt")},
                                               RunOptions().environment(withFileCalls(settings)));

                    const QByteArray now = QFile::exists(out) ? readBytes(out) : QByteArray("(none)");
                    const QByteArray before = replacing ? QByteArray("earlier") : QByteArray("(none)");
                    // Nothing is left beside it.
                    QStringList expectedEntries{QStringLiteral("mug.vok")};
                    if (QFile::exists(out))
                        expectedEntries.prepend(QStringLiteral("code.txt"));
                    EXPECT_EQ(entries(dir.path()), expectedEntries) << where;
                    if (result.status == 0) {
                        EXPECT_EQ(now, code) << where;
                        continue;
                    }
                    ++failures;
                    const std::string told = where + ": " + result.err.toStdString();
                    if (result.err.startsWith(QStringLiteral("quorvane-code: Could not save the file “code.txt”: "))) {
                        EXPECT_EQ(result.status, 2) << told;
                        EXPECT_EQ(now, before) << told;
                    } else {
                        ++saved;
                        EXPECT_TRUE(result.err.startsWith(QStringLiteral(
                            "quorvane-code: The file “code.txt” was saved, but a power loss may still undo it: ")))
                            << told;
                        EXPECT_EQ(now, code) << told;
                    }
                }
            }
        }
    }
    EXPECT_GT(failures, 0);
    // The folder's sync after the new name failed somewhere in the table.
    EXPECT_GT(saved, 0);
}

// A file that keeps its set-user-ID or set-group-ID bit keeps it when it is
// replaced: its owner is given back before its permissions.
TEST_F(SaveSafety, AReplacedFileKeepsItsSetIdBits)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QString out = path(QStringLiteral("code.txt"));
    for (const mode_t mode : {mode_t(04755), mode_t(02755), mode_t(06750)}) {
        writeBytes(out, "earlier");
        ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), mode), 0);
        const Outcome result = run({button, QStringLiteral("-o"), QStringLiteral("code.txt")});
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(readBytes(out), buttonCode(oneItemExample()));
    }
}

// Where a file system has no unnamed files (NFS, SMB, sshfs), the new contents
// of a file only its owner may read stand for a moment under a temporary name
// beside it: nobody else may open that one either, from the moment it is
// made, since a descriptor opened then would read the final file.
TEST_F(SaveSafety, ThePrivateFileIsPrivateWhileItIsWritten)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QString out = path(QStringLiteral("code.txt"));
    writeBytes(out, "earlier");
    ASSERT_EQ(::chmod(QFile::encodeName(out).constData(), 0600), 0);

    Hold made(path(QStringLiteral("made")));
    QProcess save;
    save.setWorkingDirectory(dir.path());
    save.setEnvironment(QProcess::systemEnvironment()
                        + withFileCalls({QStringLiteral("FILECALLS_NO_TMPFILE=1"),
                                         QStringLiteral("FILECALLS_STALL=.code.txt.quorvane-:") + made.wait()}));
    save.start(quorvanecode(), {button, QStringLiteral("-o"), QStringLiteral("code.txt")});
    ASSERT_TRUE(made.reached()) << "the save made no temporary file";
    const QStringList temporary
        = QDir(dir.path()).entryList({QStringLiteral(".code.txt.quorvane-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(temporary.size(), 1);
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path(temporary.first())).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u) << std::oct << (status.st_mode & 07777);
    made.release();
    ASSERT_TRUE(save.waitForFinished(60000));
    EXPECT_EQ(save.exitCode(), 0) << save.readAllStandardError().toStdString();
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(readBytes(out), buttonCode(oneItemExample()));
}

// The calls of one save, recorded: after the new file takes its name, the
// folder is synced, so that a power loss keeps the new file and not the old.
TEST_F(SaveSafety, TheSavedNameIsSynced)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QString log = path(QStringLiteral("calls.log"));
    for (const bool replacing : {false, true}) {
        QFile::remove(log);
        const Outcome result = run({button, QStringLiteral("-o"), QStringLiteral("code.txt")},
                                   RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_LOG=") + log})));
        ASSERT_EQ(result.status, 0) << result.err.toStdString();

        // "linkat OLDDIRFD OLDNAME NEWDIRFD NAME FLAGS", "rename OLDDIRFD OLDNAME NEWDIRFD NAME"
        QByteArray folder;
        bool synced = false;
        for (const QByteArray &line : readBytes(log).split('\n')) {
            const QList<QByteArray> word = line.split(' ');
            if ((word.first() == "linkat" || word.first() == "rename") && word.size() >= 5
                && word.at(4) == "code.txt") {
                folder = word.at(3);
                synced = false;
            } else if (word.first() == "fsync" && word.size() == 2 && word.at(1) == folder) {
                synced = true;
            }
        }
        EXPECT_FALSE(folder.isEmpty()) << (replacing ? "replacing" : "new");
        EXPECT_TRUE(synced) << (replacing ? "replacing" : "new");
    }
}

// A path that names one of the program's open descriptors, as a shell hands
// it standard output: written at the descriptor's position and in its mode,
// never replaced.
TEST_F(SaveSafety, StandardOutputRedirectedToAFileKeepsWhatTheFileHeld)
{
    saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QByteArray code = buttonCode(oneItemExample());
    const std::pair<const char *, const char *> cases[] = {
        {"between two commands", "{ echo header; \"$QC\" mug.vok -o /dev/stdout; echo end; } > out.txt"},
        {"appended", "echo header > out.txt; \"$QC\" mug.vok -o /dev/stdout >> out.txt"},
        {"/dev/fd/1", "echo header > out.txt; \"$QC\" mug.vok -o /dev/fd/1 >> out.txt"},
        {"/proc/self/fd/1", "echo header > out.txt; \"$QC\" mug.vok -o /proc/self/fd/1 >> out.txt"},
        {"-", "echo header > out.txt; \"$QC\" mug.vok -o - >> out.txt"},
        {"/dev/stderr", "echo header > out.txt; \"$QC\" mug.vok -o /dev/stderr 2>> out.txt"},
        {"a link to /dev/stdout",
         "ln -s /dev/stdout link.txt; echo header > out.txt; \"$QC\" mug.vok -o link.txt >> out.txt"},
    };
    for (const auto &[what, script] : cases) {
        QFile::remove(path(QStringLiteral("out.txt")));
        QFile::remove(path(QStringLiteral("link.txt")));
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("QC=") + quorvanecode());
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-ec"), QString::fromUtf8(script)});
        ASSERT_TRUE(shell.waitForFinished(60000)) << what;
        EXPECT_EQ(shell.exitCode(), 0) << what << ": " << shell.readAllStandardError().toStdString();

        const QByteArray expected = "header\n" + code + (QByteArray(what) == "between two commands" ? "end\n" : "");
        EXPECT_EQ(readBytes(path(QStringLiteral("out.txt"))), expected) << what;
    }
}

// A descriptor that is not open is named in the message.
TEST_F(SaveSafety, ADescriptorThatIsNotOpenIsAnError)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const Outcome result = run({button, QStringLiteral("-o"), QStringLiteral("/dev/fd/9")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, QStringLiteral("quorvane-code: Could not save the file “/dev/fd/9”: Bad file descriptor.\n"));
}

} // namespace
