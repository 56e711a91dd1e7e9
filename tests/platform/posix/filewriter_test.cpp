// The file writer on what it meets on disk: regular files replaced
// atomically, links followed, and devices, pipes and standard output written
// through in place, never replaced.
#include "filewriterfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

// The kind of file at the path, a link not followed.
mode_t kind(const QString &path)
{
    // Zeroed first, so that a path lstat cannot look up gives 0, which equals none of the file
    // kinds compared here.
    struct stat status = {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & S_IFMT;
}

// The bytes live in a temporary when this is called inside an expression, so constData() on the
// result holds only until the end of that full expression.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

TEST_F(FileWriter, AReplacedFileKeepsItsPermissions)
{
    const QString file = path(QStringLiteral("code.txt"));
    writeBytes(file, "old");
    ASSERT_EQ(chmod(native(file).constData(), 0640), 0);
    writeFile(file, code);
    struct stat status = {};
    ASSERT_EQ(stat(native(file).constData(), &status), 0);
    // The mask drops the file kind and keeps the permission bits along with set-user-ID,
    // set-group-ID and sticky, so a stray special bit fails the test as well.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(file), code);
}

TEST_F(FileWriter, ALinkIsFollowedAndStaysALink)
{
    QDir().mkdir(path(QStringLiteral("elsewhere")));
    const QString target = path(QStringLiteral("elsewhere/code.txt"));
    writeBytes(target, "old");
    const QString link = path(QStringLiteral("link.txt"));
    // The link's text is relative and is resolved from the folder that holds the link, not from
    // the working directory. A writer that follows it by hand must do the same.
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/code.txt"), link));
    writeFile(link, code);
    EXPECT_EQ(kind(link), mode_t(S_IFLNK));
    EXPECT_EQ(readBytes(target), code);

    // A link to no file yet makes that file, as a shell's redirection does.
    const QString dangling = path(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/new.txt"), dangling));
    writeFile(dangling, code);
    EXPECT_EQ(kind(dangling), mode_t(S_IFLNK));
    EXPECT_EQ(readBytes(path(QStringLiteral("elsewhere/new.txt"))), code);
    // Listing the target's folder shows that no temporary file stayed beside either target.
    EXPECT_EQ(entries(path(QStringLiteral("elsewhere"))), (QStringList{"code.txt", "new.txt"}));
}

TEST_F(FileWriter, ADeviceIsWrittenThroughAndNeverReplaced)
{
    EXPECT_EQ(failure(QStringLiteral("/dev/null"), code), QString());
    EXPECT_EQ(kind(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    // This device can be opened but fails each write for lack of space, so the error has to be
    // noticed at the write and not at the open.
    EXPECT_EQ(failure(QStringLiteral("/dev/full"), code),
              QStringLiteral("Could not save the file “/dev/full”: No space left on device."));
    EXPECT_EQ(kind(QStringLiteral("/dev/full")), mode_t(S_IFCHR));

    // A device node of the user's own, where the user may make one.
    const QString node = path(QStringLiteral("null"));
    // The checks above have already run, so an ordinary user skips only the part with a private
    // node.
    if (mknod(native(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "only root makes device nodes";
    EXPECT_EQ(failure(node, code), QString());
    EXPECT_EQ(kind(node), mode_t(S_IFCHR));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("null")});
}

TEST_F(FileWriter, APipeIsWrittenThroughOnlyWhileSomethingReadsIt)
{
    const QString fifo = path(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(native(fifo).constData(), 0600), 0);
    // A plain open for writing would wait here until a reader came; the writer must report the
    // missing reader instead of hanging.
    EXPECT_EQ(failure(fifo, code),
              QStringLiteral("Could not save the file “%1”: nothing is reading from it.").arg(fifo));

    QByteArray received;
    // The thread fills the test's own buffer by reference, so the buffer may be looked at only
    // after the join.
    std::thread reader([&received, fifo] {
        const int fd = open(native(fifo).constData(), O_RDONLY);
        char buffer[256];
        // The read returns 0 once the last writer has closed the pipe, which ends the loop.
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            received.append(buffer, got);
        close(fd);
    });
    // The reader opens the pipe when it gets to it; until then nothing reads.
    QString result;
    // Up to 500 tries with 10 milliseconds between them give the reader about five seconds to open
    // the pipe. A refused try sends nothing, so the bytes arrive once.
    for (int attempt = 0; attempt < 500; ++attempt) {
        result = failure(fifo, code);
        if (result.isEmpty())
            break;
        usleep(10000);
    }
    reader.join();
    EXPECT_EQ(result, QString());
    EXPECT_EQ(received, code);
    EXPECT_EQ(kind(fifo), mode_t(S_IFIFO));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("pipe")});
}

TEST_F(FileWriter, StandardOutputIsWrittenThrough)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The child gets a pipe as its standard output, so the test program's own output is left
    // alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // Leaves at once with the result as exit status. A normal return would carry on with the
        // tests in the child and remove the folder the parent still uses.
        _exit(failure(QStringLiteral("/dev/stdout"), code).isEmpty() ? 0 : 1);
    }
    // While the parent keeps this end open, the read loop below never sees the end of the pipe.
    close(fds[1]);
    QByteArray received;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
    close(fds[0]);
    int status = 0;
    // Waited for only after the pipe is drained, since a child blocked on a full pipe would never
    // exit.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(received, code);
}

// A descriptor the program holds, named by its path in /proc or /dev/fd:
// written at its position and in its mode (here appending), and the file it
// is open on is never replaced.
TEST_F(FileWriter, AnOpenDescriptorIsWrittenThroughAndItsFileKept)
{
    const QString file = path(QStringLiteral("log.txt"));
    writeBytes(file, "header\n");
    struct stat before = {};
    ASSERT_EQ(stat(native(file).constData(), &before), 0);
    const int fd = open(native(file).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QString number = QString::number(fd);
    // Both names stand for the same open descriptor, so the code is appended twice, after the
    // header.
    for (const QString &named : {QStringLiteral("/dev/fd/") + number, QStringLiteral("/proc/self/fd/") + number})
        EXPECT_EQ(failure(named, code), QString()) << named.toStdString();
    close(fd);

    struct stat after = {};
    ASSERT_EQ(stat(native(file).constData(), &after), 0);
    // Putting a new file in place by rename would change the inode number, even if the bytes were
    // right.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readBytes(file), "header\n" + code + code);
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("log.txt")});
}

TEST_F(FileWriter, FailuresNameTheFileAndTheReason)
{
    const QString folder = dir.path();
    // With 300 characters the name is past the 255 bytes that common file systems allow for one
    // name.
    const QString tooLong = path(QString(300, u'n'));
    const std::pair<QString, QString> cases[] = {
        {folder, QStringLiteral("Is a directory")},
        {tooLong, QStringLiteral("File name too long")},
        {path(QStringLiteral("gone/code.txt")), QStringLiteral("No such file or directory")},
    };
    for (const auto &[target, reason] : cases)
        EXPECT_EQ(failure(target, code), QStringLiteral("Could not save the file “%1”: %2.").arg(target, reason));
    // The missing folder "gone" must not be created on the way to the error, nor may a temporary
    // file remain.
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

} // namespace
