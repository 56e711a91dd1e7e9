// quorvane-code against what a hostile or careless user hands it: devices,
// pipes and standard output as its output, names a file system refuses,
// links that lead out of the out-dir, text that is not what it seems, and
// what a run that was killed leaves behind.
#include "buttonfile.h"
#include "examples.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

// Runs the program in the test's own folder: the tests write files through path() and then pass
// the same files by relative name, which the messages repeat as given.
class HostileInput : public ProgramTest
{
protected:
    // The file type bits of the name itself. lstat does not follow a link, so a link is never
    // taken for the regular file it points to. If the name does not exist, the zeroed status gives
    // 0, which equals no file type, and the comparison fails.
    mode_t kind(const QString &file) const
    {
        struct stat status = {};
        lstat(QFile::encodeName(file).constData(), &status);
        return status.st_mode & S_IFMT;
    }

    QStringList batch(const QString &csv, const QString &base, const QString &outDir) const
    {
        return {QStringLiteral("--batch"),   csv,   QStringLiteral("--template"), base,
                QStringLiteral("--out-dir"), outDir};
    }
};

TEST_F(HostileInput, OutputOntoDevicesPipesAndStandardOutputIsWrittenThrough)
{
    const QString button = saveButton(QStringLiteral("mug.vok"), oneItemExample());
    const QByteArray code = golden("one-item.txt");

    // Saving by renaming a finished file over the name would turn the device into a regular file,
    // so the type is checked as well as the exit status.
    const Outcome null = run({button, QStringLiteral("-o"), QStringLiteral("/dev/null")});
    EXPECT_EQ(null.status, 0) << null.err.toStdString();
    EXPECT_EQ(kind(QStringLiteral("/dev/null")), mode_t(S_IFCHR));

    // /dev/full can be opened, but each write to it fails for lack of space, so this reaches the
    // error path of writing rather than that of opening.
    const Outcome full = run({button, QStringLiteral("-o"), QStringLiteral("/dev/full")});
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err,
              QStringLiteral("quorvane-code: Could not save the file “/dev/full”: No space left on device.\n"));

    const Outcome stdout = run({button, QStringLiteral("-o"), QStringLiteral("/dev/stdout")});
    EXPECT_EQ(stdout.status, 0) << stdout.err.toStdString();
    // Standard output must hold the button code and nothing else; a status message mixed in would
    // break a pipeline that reads it.
    EXPECT_EQ(stdout.out, code);

    const QString fifo = path(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A blocking open of a pipe for writing waits until someone reads it. The run has to come back
    // with an error instead of hanging, and must leave the pipe in place.
    const Outcome unread = run({button, QStringLiteral("-o"), fifo});
    EXPECT_EQ(unread.status, 2);
    EXPECT_EQ(unread.err,
              QStringLiteral("quorvane-code: Could not save the file “%1”: nothing is reading from it.\n").arg(fifo));
    EXPECT_EQ(kind(fifo), mode_t(S_IFIFO));

    // A socket cannot be opened as a file at all; it is left as it is.
    const QString socketFile = path(QStringLiteral("socket.txt"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(socketFile);
    // sun_path is a small fixed array, and the path depends on where the temporary folder lies.
    // Strictly less keeps one byte of the zeroed address as the terminator.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket file; nothing has to listen on it for the test.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const Outcome socketed = run({button, QStringLiteral("-o"), socketFile});
    ::close(listener);
    EXPECT_EQ(socketed.status, 2);
    // Linux gives this same error for a non-blocking open of a pipe without a reader, yet the two
    // messages differ, so the program has to tell the two kinds of file apart.
    EXPECT_EQ(
        socketed.err,
        QStringLiteral("quorvane-code: Could not save the file “%1”: No such device or address.\n").arg(socketFile));
    EXPECT_EQ(kind(socketFile), mode_t(S_IFSOCK));

    // A device node of the user's own stays one.
    const QString node = path(QStringLiteral("null.txt"));
    // Making a device node needs privileges. Where mknod is refused, this part is skipped and the
    // test still passes.
    if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        EXPECT_EQ(run({button, QStringLiteral("-o"), node}).status, 0);
        EXPECT_EQ(kind(node), mode_t(S_IFCHR));
    }
    // No temporary file may stay behind, neither from the runs that failed nor from those that
    // succeeded.
    EXPECT_TRUE(entries(dir.path()).filter(QStringLiteral(".quorvane-")).isEmpty());
}

// A row whose file cannot be made is reported with its row and skipped; the
// rows after it are written.
TEST_F(HostileInput, ABatchGoesOnPastARowItCannotWrite)
{
    // 300 characters, 304 with .txt, is more than the 255 bytes a name may have on common file
    // systems.
    const QString longName = QString(300, u'n');
    writeBytes(path(QStringLiteral("products.csv")),
               "Product_ID,price\r\nA1,1.00\r\n" + longName.toUtf8() + ",2.00\r\nA3,3.00\r\nA4,4.00\r\nA5,5.00\r\n");
    const QString out = path(QStringLiteral("out"));
    // Creates out as well, which the mkfifo below needs. The header is row 1, so the long name is
    // row 3, this folder blocks row 4 and the pipe blocks row 5.
    QDir().mkpath(out + QStringLiteral("/A3.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(out + QStringLiteral("/A4.txt")).constData(), 0600), 0);

    const Outcome result = run(batch(QStringLiteral("products.csv"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")));

    // 1 stands for a batch that ran to its end but skipped rows; a batch that had to stop gives 2,
    // as the file size test shows.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.err.toStdString(),
        "quorvane-code: products.csv:3: could not save the file " + longName.toStdString()
            + ".txt: the name is longer than the folder's file system allows (255 bytes); skipped\n"
              "quorvane-code: products.csv:4: could not save the file A3.txt: a folder has that name; skipped\n"
              "quorvane-code: products.csv:5: could not save the file A4.txt: something that is not a regular file has "
              "that name, and is left as it is; skipped\n");
    EXPECT_EQ(entries(out), (QStringList{"A1.txt", "A3.txt", "A4.txt", "A5.txt"}));
    // A pipe named with -o is written through, but one that merely sits in the out-dir under a
    // row's name is not touched.
    EXPECT_EQ(kind(out + QStringLiteral("/A4.txt")), mode_t(S_IFIFO));
    EXPECT_TRUE(readBytes(out + QStringLiteral("/A5.txt")).startsWith("&cmd=_xclick\r\n&amount=5.00\r\n"));
}

// A group's files stay open until they take their names; a tight limit on
// open files makes the groups smaller, never a failure.
TEST_F(HostileInput, ATightOpenFileLimitStillWritesEveryRow)
{
    QByteArray csv = "Product_ID,price\r\n";
    for (int row = 1; row <= 300; ++row)
        csv += "P" + QByteArray::number(row) + ",1.00\r\n";
    writeBytes(path(QStringLiteral("products.csv")), csv);

    // 300 files cannot all be open under a limit of 100, so the run has to finish and name several
    // groups on the way.
    const Outcome result = run(batch(QStringLiteral("products.csv"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")),
                               RunOptions().openFileLimit(100));

    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))).size(), 300);
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/P300.txt"))).startsWith("&cmd=_xclick\r\n&amount=1.00\r\n"));
}

// A file-size limit fails the writes and is reported; the batch stops saying
// what was written, and earlier files stay as they were.
TEST_F(HostileInput, AFileSizeLimitStopsTheBatchAndSaysSo)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nA1,1.00\r\nA2,2.00\r\n");
    QDir().mkpath(path(QStringLiteral("out")));
    writeBytes(path(QStringLiteral("out/A1.txt")), "earlier");

    const Outcome result = run(batch(QStringLiteral("products.csv"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")),
                               RunOptions().fileSizeLimit(100));

    // Passing a file size limit raises SIGXFSZ on POSIX systems, which ends a process that does
    // not handle or ignore it. A normal exit with 2 and a message means the write failed with an
    // error the program could report.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.toStdString(),
              "quorvane-code: products.csv:2: Could not save the file “out/A1.txt”: File too large.\n"
              "quorvane-code: the batch stopped: 0 files were written; row 2 and the rows after it were not "
              "written\n");
    // The old content survives because a new file takes the name only once it is complete. The
    // listing below shows that the unfinished one was removed too.
    EXPECT_EQ(readBytes(path(QStringLiteral("out/A1.txt"))), QByteArray("earlier"));
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("A1.txt")});
}

TEST_F(HostileInput, ALinkInTheOutDirIsReplacedNeverFollowed)
{
    writeBytes(path(QStringLiteral("elsewhere.txt")), "not the batch's");
    QDir().mkpath(path(QStringLiteral("out")));
    // A relative link target counts from the link's own folder, so both point out of out. The
    // first leads to an existing file, which following would overwrite; the second dangles, and
    // following it would create nowhere.txt.
    ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere.txt"), path(QStringLiteral("out/P1.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../nowhere.txt"), path(QStringLiteral("out/P2.txt"))));
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID\r\nP1\r\nP2\r\n");

    const Outcome result = run(batch(QStringLiteral("products.csv"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")));

    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("elsewhere.txt"))), QByteArray("not the batch's"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nowhere.txt"))));
    for (const char *name : {"out/P1.txt", "out/P2.txt"}) {
        EXPECT_EQ(kind(path(QString::fromUtf8(name))), mode_t(S_IFREG)) << name;
        EXPECT_TRUE(readBytes(path(QString::fromUtf8(name))).startsWith("&cmd=_xclick\r\n")) << name;
    }
}

// What a killed run left is removed by the next run only where its mark and
// its free lock prove it was a stopped run's own.
TEST_F(HostileInput, OnlyProvablyOwnLeftoversAreRemoved)
{
    const QString out = path(QStringLiteral("out"));
    // Builds a folder as a killed run might leave it and returns its path. A null mark means no
    // owner file at all, which differs from an owner file with the wrong text.
    const auto leftover = [&out](const char *name, const QByteArray &mark, const QStringList &files) {
        const QString folder = out + u'/' + QString::fromUtf8(name);
        QDir().mkpath(folder);
        if (!mark.isNull())
            writeBytes(folder + QStringLiteral("/owner"), mark);
        for (const QString &file : files)
            writeBytes(folder + u'/' + file, "&cmd=_cart\r\n");
        return folder;
    };
    const QByteArray signature = "quorvane-code batch writer\n";
    const QString stopped = leftover(".quorvane-batch-aaaaaa", signature,
                                     {QStringLiteral("00000001.tmp"), QStringLiteral("00000002.tmp")});
    // notes.txt is not one of the batch's numbered files. The temporary file and the mark go, but
    // the folder must stay for the sake of the note.
    const QString mixed
        = leftover(".quorvane-batch-bbbbbb", signature, {QStringLiteral("00000001.tmp"), QStringLiteral("notes.txt")});
    const QString unmarked = leftover(".quorvane-batch-cccccc", QByteArray(), {QStringLiteral("00000001.tmp")});
    const QString forged = leftover(".quorvane-batch-dddddd", "something else\n", {QStringLiteral("00000001.tmp")});
    const QString running = leftover(".quorvane-batch-eeeeee", signature, {QStringLiteral("00000001.tmp")});
    // Killed before its mark was made, or while it was being written.
    const QString empty = leftover(".quorvane-batch-ffffff", QByteArray(), {});
    // The mark is only the beginning of the signature, as when writing it was cut short, and still
    // counts as the batch's own. Compare the forged one, whose text differs from the start.
    const QString started = leftover(".quorvane-batch-gggggg", "quorvane-code", {QStringLiteral("00000001.tmp")});
    const int lock = open(QFile::encodeName(running + QStringLiteral("/owner")).constData(), O_RDONLY);
    // Stands in for a batch that is still at work. flock belongs to the open file, so the
    // descriptor has to stay open until the run is over; closing it earlier would make this folder
    // look abandoned.
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID\r\nP1\r\n");

    const Outcome result = run(batch(QStringLiteral("products.csv"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")));
    close(lock);

    EXPECT_EQ(result.status, 0);
    // The folders that may be another program's are left, and named.
    EXPECT_EQ(result.err,
              QStringLiteral("quorvane-code: out: removed 4 temporary files that a stopped run had left\n"
                             "quorvane-code: out/.quorvane-batch-cccccc: left as it is: its mark does not "
                             "show that it is a batch's own folder; remove it yourself once no batch "
                             "writes into out\n"
                             "quorvane-code: out/.quorvane-batch-dddddd: left as it is: its mark does not "
                             "show that it is a batch's own folder; remove it yourself once no batch "
                             "writes into out\n"));
    EXPECT_FALSE(QFileInfo::exists(stopped));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_FALSE(QFileInfo::exists(started));
    EXPECT_EQ(entries(mixed), QStringList{QStringLiteral("notes.txt")});
    EXPECT_EQ(entries(unmarked), QStringList{QStringLiteral("00000001.tmp")});
    EXPECT_EQ(entries(forged), (QStringList{"00000001.tmp", "owner"}));
    EXPECT_EQ(entries(running), (QStringList{"00000001.tmp", "owner"}));
    EXPECT_EQ(entries(out),
              (QStringList{".quorvane-batch-bbbbbb", ".quorvane-batch-cccccc", ".quorvane-batch-dddddd",
                           ".quorvane-batch-eeeeee", "P1.txt"}));
}

// What the button code would carry is a finding: a NUL character, and text
// that was not valid where it was read.
TEST_F(HostileInput, TheCheckFindsNulAndBytesThatWereNotText)
{
    QByteArray file = buttonFile(oneItemExample());
    // The byte FF occurs nowhere in valid UTF-8, so reading turns it into U+FFFD. The literal is
    // split because the a of account would otherwise become part of the hex escape.
    file.replace("shop-account",
                 "shop-\xFF"
                 "account");
    writeBytes(path(QStringLiteral("broken.vok")), file);
    const Outcome single = run({QStringLiteral("--check"), QStringLiteral("broken.vok")});
    EXPECT_EQ(single.status, 1);
    EXPECT_EQ(
        single.err,
        QStringLiteral("quorvane-code: broken.vok:7: email: “shop-\uFFFDaccount” holds U+FFFD, the mark of bytes in "
                       "the button file that were not valid text\n"));

    // The length keeps the bytes after the NUL, where a bare literal would end: 25 for the header
    // line and 13 for the row. It has to change along with the text.
    writeBytes(path(QStringLiteral("products.csv")), QByteArray("Product_ID,Product_Name\r\nA1,Blue\0Mug\r\n", 38));
    saveButton(QStringLiteral("base.vok"), oneItemExample());
    const Outcome batch = run({QStringLiteral("--check"), QStringLiteral("--batch"), QStringLiteral("products.csv"),
                               QStringLiteral("--template"), QStringLiteral("base.vok")});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err,
              QStringLiteral("quorvane-code: products.csv:2: Product_Name: “Blue<U+0000>Mug” holds a NUL character, "
                             "which ends the text early for many programs\n"));
}

// A CSV that comes through a pipe is read as often as the batch needs.
TEST_F(HostileInput, ACsvFromAPipe)
{
    // A pipe can be read only once, yet row 2 is refused because of row 4, so the whole input must
    // be known before the first file is written. Neither of the two rows wins: A1.txt is not made
    // at all, and only A2 is left.
    const Outcome result = run(batch(QStringLiteral("/dev/stdin"),
                                     saveButton(QStringLiteral("base.vok"), oneItemExample()), QStringLiteral("out")),
                               RunOptions().input("Product_ID,price\r\nA1,1.00\r\nA2,2.00\r\nA1,3.00\r\n"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.toStdString(),
              "quorvane-code: /dev/stdin:2: its file A1.txt is also the file of row 4; skipped\n"
              "quorvane-code: /dev/stdin:4: its file A1.txt is also the file of row 2; skipped\n");
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("A2.txt")});
}

} // namespace
