// The batch's promise, tested on the built program: after a kill at any
// moment every output file holds its old content or its new content, never a
// torn or empty one; no file takes its name before a sync has made its bytes
// durable (the program's file calls recorded by a preloaded library); a
// failure of any file call stops the batch saying exactly which rows have
// their files; the list is read as it was when the batch began; and no file
// the batch wrote is replaced by another of its files, however the file
// system compares names.
#include "buttoncode.h"
#include "examples.h"
#include "hold.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;
using namespace testsupport;

namespace {

class BatchSafety : public ProgramTest
{
protected:
    static QString name(int product) { return QStringLiteral("P%1").arg(product, 5, 10, QLatin1Char('0')); }

    // The list of `count` products at the price of `version`.
    void writeProducts(int count, int version) const
    {
        QByteArray csv = "Product_ID,price\r\n";
        for (int product = 1; product <= count; ++product)
            csv += (name(product) + QStringLiteral(",%1.00\r\n").arg(version)).toUtf8();
        writeBytes(path(QStringLiteral("products.csv")), csv);
    }

    static QByteArray expected(int product, int version)
    {
        ButtonSettings settings = oneItemExample();
        settings.Product_ID = name(product);
        settings.price = QStringLiteral("%1.00").arg(version);
        return buttonCode(settings);
    }

    QStringList arguments() const
    {
        return {QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                QStringLiteral("--template"), saveButton(QStringLiteral("base.vok"), oneItemExample()),
                QStringLiteral("--out-dir"),  QStringLiteral("out")};
    }

    QHash<QString, QByteArray> outputs() const
    {
        QHash<QString, QByteArray> files;
        for (const QString &file : QDir(path(QStringLiteral("out"))).entryList(QDir::Files))
            files.insert(file, readBytes(path(QStringLiteral("out/") + file)));
        return files;
    }
};

// A limit on open files that splits a batch of 1,000 rows into groups, so
// that kills fall between groups as well as inside them.
constexpr rlim_t openFiles = 400;

// Starts the program and kills it after `delay` microseconds; whether it had
// ended by itself by then.
bool killAfter(const QString &folder, const QStringList &arguments, useconds_t delay)
{
    const CStringList argv(QStringList{quorvanecode()} + arguments);
    const QByteArray where = folder.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        const rlimit open{openFiles, openFiles};
        if (chdir(where.constData()) != 0 || setrlimit(RLIMIT_NOFILE, &open) != 0)
            _exit(127);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execv(argv.data()[0], argv.data());
        _exit(127);
    }
    usleep(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status);
}

TEST_F(BatchSafety, AKillAtAnyMomentLeavesEveryFileOldOrNew)
{
    constexpr int products = 1000;
    writeProducts(products, 1);
    const QStringList command = arguments();
    const RunOptions grouped = RunOptions().openFileLimit(long(openFiles));
    ASSERT_EQ(run(command, grouped).status, 0);

    // How long a whole run takes, to spread the kills over it.
    writeProducts(products, 2);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run(command, grouped).status, 0);
    const auto whole
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    int mixed = 0;
    int ended = 0;
    // More for a long run by hand: BATCH_KILLS=2000. The moments of the kills
    // come from a seed that is logged; BATCH_KILL_SEED replays a run.
    const int kills = qEnvironmentVariableIsSet("BATCH_KILLS") ? qEnvironmentVariableIntValue("BATCH_KILLS") : 60;
    const quint64 seed = qEnvironmentVariableIsSet("BATCH_KILL_SEED") ? qgetenv("BATCH_KILL_SEED").toULongLong()
                                                                      : QRandomGenerator::system()->generate64();
    RecordProperty("seed", std::to_string(seed));
    std::cout << "kill moments from BATCH_KILL_SEED=" << seed << std::endl;
    QRandomGenerator moments(seed);
    for (int attempt = 0; attempt < kills; ++attempt) {
        const int version = 3 + attempt;
        writeProducts(products, version);
        const QHash<QString, QByteArray> before = outputs();
        const auto delay = useconds_t(moments.bounded(qint64(whole.count() * 6 / 5) + 1));
        if (killAfter(dir.path(), command, delay))
            ++ended;

        const QHash<QString, QByteArray> after = outputs();
        ASSERT_EQ(after.size(), products) << "kill " << attempt << ", seed " << seed;
        int renewed = 0;
        for (int product = 1; product <= products; ++product) {
            const QString file = name(product) + QStringLiteral(".txt");
            const QByteArray now = after.value(file);
            const bool isNew = now == expected(product, version);
            ASSERT_TRUE(isNew || now == before.value(file))
                << "kill " << attempt << ", seed " << seed << ", " << file.toStdString();
            renewed += isNew;
        }
        mixed += renewed > 0 && renewed < products;
        // Nothing but the files and, at worst, the writer's own folder.
        for (const QString &entry : entries(path(QStringLiteral("out"))))
            ASSERT_TRUE(entry.endsWith(QStringLiteral(".txt")) || entry.startsWith(QStringLiteral(".quorvane-batch-")))
                << entry.toStdString() << ", seed " << seed;
        writeProducts(products, version); // the next attempt starts from these files
    }
    // The kills fell in the middle of the writing, not only around it.
    EXPECT_GT(mixed, 0) << "seed " << seed;
    EXPECT_LT(ended, kills) << "seed " << seed;
    RecordProperty("kills", kills);
    RecordProperty("kills_with_old_and_new_files", mixed);
    RecordProperty("runs_ended_before_the_kill", ended);

    // A whole run afterwards takes away what the killed ones left.
    writeProducts(products, 1000);
    const Outcome last = run(command, grouped);
    EXPECT_EQ(last.status, 0);
    for (const QString &entry : entries(path(QStringLiteral("out"))))
        EXPECT_TRUE(entry.endsWith(QStringLiteral(".txt"))) << entry.toStdString();
    EXPECT_EQ(outputs().value(name(products) + QStringLiteral(".txt")), expected(products, 1000));
}

// The file calls of one run, checked against the promise: a file's bytes,
// and the permissions and owner it keeps from the file it replaces, are made
// durable (by a sync of the file system or of the file) after they were last
// changed and before it takes its name in the out-dir.
struct SyncOrder
{
    int placed = 0; // files that took their names
    int barriers = 0; // syncs of the file system
    int fileSyncs = 0; // syncs of one file or folder
    QStringList violations;
};

SyncOrder checkSyncOrder(const QByteArray &log)
{
    SyncOrder order;
    std::map<int, int> fileOfFd; // descriptor -> file
    std::map<std::pair<int, QByteArray>, int> fileOfName; // (folder, name) -> file
    std::map<int, bool> dirty;
    int files = 0;
    const auto source = [&](int dirfd, const QByteArray &name) {
        if (name == "-")
            return fileOfFd.count(dirfd) ? fileOfFd[dirfd] : -1;
        if (name.startsWith("/proc/self/fd/")) {
            const int fd = name.mid(14).toInt();
            return fileOfFd.count(fd) ? fileOfFd[fd] : -1;
        }
        const auto at = fileOfName.find({dirfd, name});
        return at == fileOfName.end() ? -1 : at->second;
    };
    const auto takesName = [&](int file, int dirfd, const QByteArray &name) {
        if (name.endsWith(".txt")) {
            ++order.placed;
            if (file < 0)
                order.violations.append(QStringLiteral("%1 took its name from a file never written").arg(name));
            else if (dirty[file])
                order.violations.append(
                    QStringLiteral("%1 took its name before its bytes or permissions were synced").arg(name));
        }
        fileOfName[{dirfd, name}] = file;
    };
    for (const QByteArray &line : log.split('\n')) {
        const QList<QByteArray> word = line.split(' ');
        if (word.first() == "open" && word.size() >= 5) {
            const int file = ++files;
            fileOfFd[word.at(1).toInt()] = file;
            if (!(word.at(3).toInt(nullptr, 16) & 0x400000)) // a named file, not O_TMPFILE
                fileOfName[{word.at(2).toInt(), word.at(4)}] = file;
        } else if (word.first() == "write" || word.first() == "fchmod" || word.first() == "fchown") {
            dirty[fileOfFd[word.at(1).toInt()]] = true;
        } else if (word.first() == "fchmodat" || word.first() == "fchownat") {
            dirty[source(word.at(1).toInt(), word.at(2))] = true;
        } else if (word.first() == "syncfs") {
            ++order.barriers;
            for (auto &[file, unsynced] : dirty)
                unsynced = false;
        } else if (word.first() == "fsync" || word.first() == "fdatasync") {
            ++order.fileSyncs;
            if (fileOfFd.count(word.at(1).toInt()))
                dirty[fileOfFd[word.at(1).toInt()]] = false;
        } else if (word.first() == "linkat") {
            takesName(source(word.at(1).toInt(), word.at(2)), word.at(3).toInt(), word.at(4));
        } else if (word.first() == "rename") {
            takesName(source(word.at(1).toInt(), word.at(2)), word.at(3).toInt(), word.at(4));
        }
    }
    return order;
}

TEST_F(BatchSafety, NoFileTakesItsNameBeforeASyncCoversIt)
{
    constexpr int products = 300;
    const QStringList command = arguments();
    const QString log = path(QStringLiteral("calls.log"));
    // Few open files make several groups, each with its own barrier.
    const auto recorded = [&](const QStringList &environment) {
        QFile::remove(log);
        const Outcome result = run(command,
                                   RunOptions().openFileLimit(100).environment(withFileCalls(
                                       QStringList{QStringLiteral("FILECALLS_LOG=") + log} + environment)));
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        return checkSyncOrder(readBytes(log));
    };

    // New files, unnamed until they take their names; then the same files
    // replaced; then where the file system has no unnamed files.
    const std::pair<const char *, QStringList> runs[] = {
        {"new files", {}},
        {"replaced files", {}},
        {"no unnamed files", {QStringLiteral("FILECALLS_NO_TMPFILE=1")}},
    };
    int version = 1;
    for (const auto &[what, environment] : runs) {
        writeProducts(products, version);
        const SyncOrder order = recorded(environment);
        EXPECT_EQ(order.placed, products) << what;
        EXPECT_GT(order.barriers, 1) << what;
        // One sync for a group, not one for each file: beside the groups',
        // only the mark's and the folders'.
        EXPECT_LT(order.fileSyncs, 10) << what;
        EXPECT_TRUE(order.violations.isEmpty())
            << what << ": " << order.violations.join(QStringLiteral("; ")).toStdString();
        for (int product = 1; product <= products; ++product)
            ASSERT_EQ(outputs().value(name(product) + QStringLiteral(".txt")), expected(product, version)) << what;
        ++version;
    }

    // The checker sees a rename that comes too early, and permissions given
    // after the sync.
    const SyncOrder early = checkSyncOrder("open 5 4 400041 .\nwrite 5 180\nlinkat 5 - 4 P00001.txt 1000\n");
    EXPECT_EQ(early.violations.size(), 1);
    const SyncOrder chmodded = checkSyncOrder(
        "open 5 4 400041 .\nwrite 5 180\nsyncfs 4\nfchmod 5 600\nlinkat 5 - 4 .x 1000\nrename 4 .x 3 P00001.txt\n");
    EXPECT_EQ(chmodded.violations.size(), 1);
}

// A replaced file keeps its permissions and owner as they are when it is
// replaced: the batch gives them before the group's sync, and again where
// the old file changed in the meantime. A file that goes in the meantime
// leaves its name free for the new one.
TEST_F(BatchSafety, AReplacedFileKeepsThePermissionsItHasWhenReplaced)
{
    writeProducts(4, 2);
    const QString out = path(QStringLiteral("out"));
    QDir().mkpath(out);
    const QByteArray first = QFile::encodeName(out + QStringLiteral("/P00001.txt"));
    const QByteArray second = QFile::encodeName(out + QStringLiteral("/P00002.txt"));
    const QString third = out + QStringLiteral("/P00003.txt");
    writeBytes(QString::fromLocal8Bit(first), expected(1, 1));
    writeBytes(QString::fromLocal8Bit(second), expected(2, 1));
    writeBytes(third, expected(3, 1));
    ASSERT_EQ(::chmod(first.constData(), 0644), 0);
    ASSERT_EQ(::chmod(second.constData(), 0640), 0);

    // The batch is held as it makes its fourth file, the first three added;
    // the first file becomes private meanwhile, and the third goes.
    Hold fourth(path(QStringLiteral("fourth")));
    QProcess batch;
    batch.setWorkingDirectory(dir.path());
    batch.setEnvironment(QProcess::systemEnvironment()
                         + withFileCalls({QStringLiteral("FILECALLS_NO_TMPFILE=1"),
                                          QStringLiteral("FILECALLS_STALL=00000004:") + fourth.wait()}));
    batch.start(quorvanecode(), arguments());
    ASSERT_TRUE(fourth.reached()) << "the batch did not reach its fourth file";
    ASSERT_EQ(::chmod(first.constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(third));
    fourth.release();
    ASSERT_TRUE(batch.waitForFinished(60000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();

    struct stat status = {};
    ASSERT_EQ(::stat(first.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(second.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(outputs().value(QStringLiteral("P00001.txt")), expected(1, 2));
    EXPECT_EQ(outputs().value(QStringLiteral("P00002.txt")), expected(2, 2));
    EXPECT_EQ(outputs().value(QStringLiteral("P00003.txt")), expected(3, 2));
    EXPECT_EQ(outputs().value(QStringLiteral("P00004.txt")), expected(4, 2));
}

// What a stopped batch said, read back from its messages.
struct Stopped
{
    int row = 0; // the row of the failure's first line, 0 when it names none
    QString file; // the file that line names
    int written = -1; // -1 when no line says how many files were written
    int firstUnwritten = 0; // 0 when every row was written
    QList<int> skipped; // the rows skipped, each with a line of its own
};

Stopped readStopped(const QString &err)
{
    Stopped said;
    static const QRegularExpression failure(
        QStringLiteral("^quorvane-code: products.csv:(\\d+): Could not save the file “out/([^”]+)”: .+\\.$"));
    static const QRegularExpression stopped(QStringLiteral(
        "^quorvane-code: the batch stopped: (\\d+) (?:file was|files were) written; row (\\d+) and the rows after it "
        "were not "
        "written$"));
    static const QRegularExpression unsynced(
        QStringLiteral("^quorvane-code: the batch stopped: (\\d+) (?:file was|files were) written, but a power loss "
                       "may still undo (?:it|them)$"));
    static const QRegularExpression skipped(QStringLiteral("^quorvane-code: products.csv:(\\d+): .*; skipped$"));
    for (const QString &line : err.split(u'\n', Qt::SkipEmptyParts)) {
        if (const QRegularExpressionMatch named = failure.match(line); named.hasMatch()) {
            said.row = named.captured(1).toInt();
            said.file = named.captured(2);
        } else if (const QRegularExpressionMatch counted = stopped.match(line); counted.hasMatch()) {
            said.written = counted.captured(1).toInt();
            said.firstUnwritten = counted.captured(2).toInt();
        } else if (const QRegularExpressionMatch all = unsynced.match(line); all.hasMatch()) {
            said.written = all.captured(1).toInt();
        } else if (const QRegularExpressionMatch row = skipped.match(line); row.hasMatch()) {
            said.skipped.append(row.captured(1).toInt());
        }
    }
    return said;
}

// Each kind of file call the writer makes fails, in turn, at one of its
// calls, over a batch of several groups that writes new files and replaces
// old ones. Whatever fails, every file is its old or its new content, and
// what the messages say is exactly what is on disk: as many new files as
// they count, every row before the first unwritten one written but those
// skipped, none from it on, and the failing row the row of the file it
// names. A replaced file that cannot be given its permissions is not put in
// place, and that stops the batch as any failing call does; giving a replaced
// file's owner back may fail by design, for other users' files, and never
// stops it.
TEST_F(BatchSafety, AFailingFileCallStopsTheBatchSayingExactlyWhatIsOnDisk)
{
    constexpr int products = 100;
    const char *const kinds[] = {"open",   "write",  "close", "fsync",  "syncfs", "linkat",
                                 "rename", "unlink", "mkdir", "fchmod", "fchown", "faccessat"};
    const int positions[] = {1, 2, 3, 10, 37, 40, 60, 90, 101};
    writeProducts(products, 2);
    const QStringList command = arguments();
    const QString out = path(QStringLiteral("out"));
    std::map<std::string, int> stops;
    int runs = 0;
    for (const bool unnamed : {true, false}) {
        for (const char *kind : kinds) {
            for (const int position : positions) {
                const std::string where
                    = std::string(kind) + ':' + std::to_string(position) + (unnamed ? "" : ", without unnamed files");
                // The even products have files from an earlier run.
                QDir(out).removeRecursively();
                QDir().mkpath(out);
                for (int product = 2; product <= products; product += 2)
                    writeBytes(out + u'/' + name(product) + QStringLiteral(".txt"), expected(product, 1));

                QStringList settings{QStringLiteral("FILECALLS_FAIL=%1:%2").arg(QString::fromUtf8(kind)).arg(position)};
                if (!unnamed)
                    settings.append(QStringLiteral("FILECALLS_NO_TMPFILE=1"));
                const Outcome result
                    = run(command, RunOptions().openFileLimit(100).environment(withFileCalls(settings)));
                ++runs;

                const QHash<QString, QByteArray> files = outputs();
                int renewed = 0;
                std::vector<bool> isNew(products + 1);
                for (int product = 1; product <= products; ++product) {
                    const QByteArray now = files.value(name(product) + QStringLiteral(".txt"));
                    isNew[size_t(product)] = now == expected(product, 2);
                    const QByteArray old = product % 2 == 0 ? expected(product, 1) : QByteArray();
                    ASSERT_TRUE(isNew[size_t(product)] || now == old) << where << ": " << name(product).toStdString();
                    renewed += isNew[size_t(product)];
                }
                for (const QString &entry : entries(out))
                    ASSERT_TRUE(entry.endsWith(QStringLiteral(".txt"))
                                || entry.startsWith(QStringLiteral(".quorvane-batch-")))
                        << where << ": " << entry.toStdString();

                ASSERT_TRUE(result.status >= 0 && result.status <= 3) << where << ": " << result.err.toStdString();
                const Stopped said = readStopped(result.err);
                const std::string told = where + ": " + result.err.toStdString();
                // Each of the 50 replaced files is given its permissions
                // once, and its owner once.
                if (std::string(kind) == "fchmod") {
                    ASSERT_EQ(result.status >= 2, position <= products / 2) << told;
                }
                if (std::string(kind) == "fchown") {
                    ASSERT_EQ(result.status, 0) << told;
                }
                if (result.status < 2) {
                    ASSERT_EQ(result.status == 1, !said.skipped.isEmpty()) << told;
                    for (int product = 1; product <= products; ++product)
                        ASSERT_EQ(isNew[size_t(product)], !said.skipped.contains(product + 1)) << told << product;
                    stops[kind] += result.status;
                    continue;
                }
                ++stops[kind];
                if (said.written < 0) {
                    // Stopped before any file: nothing is new.
                    EXPECT_EQ(renewed, 0) << told;
                    EXPECT_EQ(result.status, 2) << told;
                    continue;
                }
                EXPECT_EQ(said.written, renewed) << told;
                // Some files written: a status of its own; none: nothing was.
                EXPECT_EQ(result.status, said.written > 0 ? 3 : 2) << told;
                // The product of row R is R - 1: the header is row 1.
                const int first = said.firstUnwritten ? said.firstUnwritten : products + 2;
                for (int product = 1; product <= products; ++product)
                    ASSERT_EQ(isNew[size_t(product)], product + 1 < first && !said.skipped.contains(product + 1))
                        << told << "product " << product;
                if (said.row) {
                    EXPECT_EQ(said.file, name(said.row - 1) + QStringLiteral(".txt")) << told;
                    EXPECT_GE(said.row, first) << told;
                }
            }
        }
    }
    // The table reached into the batch: every kind of call but unlink, which
    // the writer makes only to clear up, and fchown, stopped it or skipped a
    // row somewhere.
    int stopped = 0;
    for (const char *kind : kinds) {
        if (std::string(kind) != "unlink" && std::string(kind) != "fchown") {
            EXPECT_GT(stops[kind], 0) << kind;
        }
        stopped += stops[kind];
        std::cout << kind << ": stopped " << stops[kind] << " of " << runs / int(std::size(kinds)) << " runs\n";
    }
    RecordProperty("runs", runs);
    RecordProperty("stopped", stopped);
}

// A full disk in the middle of a batch: the message says so, names the row
// of the file it met, and what was put in place stays; an earlier file keeps
// its bytes.
TEST_F(BatchSafety, AFullDiskStopsTheBatchSayingWhatWasWritten)
{
    constexpr int products = 600;
    writeProducts(products, 1);
    QDir().mkpath(path(QStringLiteral("out")));
    writeBytes(path(QStringLiteral("out/P00599.txt")), "earlier");

    const Outcome result = run(arguments(),
                               RunOptions().openFileLimit(200).environment(
                                   withFileCalls({QStringLiteral("FILECALLS_FAIL=write:500:ENOSPC")})));

    // Files were written before the disk filled: the batch wrote part of its files.
    EXPECT_EQ(result.status, 3);
    const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << result.err.toStdString();
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral(": No space left on device."))) << lines.at(0).toStdString();
    const Stopped said = readStopped(result.err);
    EXPECT_GT(said.row, 400);
    EXPECT_EQ(said.file, name(said.row - 1) + QStringLiteral(".txt"));
    EXPECT_GT(said.written, 0);
    EXPECT_LT(said.written, said.row - 1);
    EXPECT_EQ(said.firstUnwritten, said.written + 2);

    const QHash<QString, QByteArray> files = outputs();
    EXPECT_EQ(files.size(), said.written + 1);
    for (int product = 1; product <= said.written; ++product)
        ASSERT_EQ(files.value(name(product) + QStringLiteral(".txt")), expected(product, 1)) << product;
    EXPECT_EQ(files.value(QStringLiteral("P00599.txt")), QByteArray("earlier"));
    EXPECT_TRUE(entries(path(QStringLiteral("out"))).filter(QStringLiteral(".quorvane-batch-")).isEmpty());
}

// Another program saves the list while the batch runs: rows added after the
// batch first read it to its end are never written, however they read.
TEST_F(BatchSafety, RowsAddedToTheListWhileTheBatchRunsAreNotWritten)
{
    constexpr int products = 100;
    const std::pair<const char *, const char *> added[] = {
        {"a row repeating the first one's name", "P00001,99.00\r\n"},
        {"a malformed row", "P00101,\"99.00\r\n"},
    };
    for (const auto &[what, row] : added) {
        writeProducts(products, 1);
        QDir(path(QStringLiteral("out"))).removeRecursively();
        const Outcome result = run(
            arguments(),
            RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_GROW=products.csv"),
                                                    QStringLiteral("FILECALLS_GROW_BY=") + QString::fromUtf8(row)})));

        EXPECT_EQ(result.status, 0) << what << ": " << result.err.toStdString();
        EXPECT_TRUE(readBytes(path(QStringLiteral("products.csv"))).endsWith(row)) << what << ": the list did not grow";
        const QHash<QString, QByteArray> files = outputs();
        EXPECT_EQ(files.size(), products) << what;
        for (int product = 1; product <= products; ++product)
            ASSERT_EQ(files.value(name(product) + QStringLiteral(".txt")), expected(product, 1)) << what;
    }
}

// A folder whose file system does not tell letter case apart (vfat, exFAT):
// names that differ only in case are one file, and clash as equal names do.
TEST_F(BatchSafety, NamesThatDifferOnlyInCaseClashWhereTheFileSystemFoldsCase)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nMUG-01,1.00\r\nTEA,2.00\r\nmug-01,3.00\r\n");
    const QStringList command = arguments();

    const Outcome folded
        = run(command, RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_FOLD=case")})));

    EXPECT_EQ(folded.status, 1);
    EXPECT_EQ(folded.err.toStdString(),
              "quorvane-code: products.csv:2: its file MUG-01.txt is also the file of row 4 (mug-01.txt) on this "
              "folder's file "
              "system, which does not tell letter case apart; skipped\n"
              "quorvane-code: products.csv:4: its file mug-01.txt is also the file of row 2 (MUG-01.txt) on this "
              "folder's file "
              "system, which does not tell letter case apart; skipped\n");
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("tea.txt")});

    // Where it does tell case apart, the two are files of their own.
    QDir(path(QStringLiteral("out"))).removeRecursively();
    const Outcome plain = run(command);
    EXPECT_EQ(plain.status, 0) << plain.err.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))), (QStringList{"MUG-01.txt", "TEA.txt", "mug-01.txt"}));
}

// A file system that takes names for one by a rule the batch does not know
// (here the ligature "ﬁ" for "fi", as one that folds compatibility forms):
// the later row does not replace the file of the earlier one.
TEST_F(BatchSafety, AFileTheBatchWroteIsNeverReplacedByAnotherOfItsFiles)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nfig,1.00\r\n\xEF\xAC\x81g,2.00\r\n");

    const Outcome result
        = run(arguments(), RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_FOLD=ligature")})));

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.toStdString(),
              "quorvane-code: products.csv:3: its file \xEF\xAC\x81g.txt is, on this folder's file system, the file of "
              "row 2, "
              "which was written; skipped\n");
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("fig.txt")});
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/fig.txt"))).startsWith("&cmd=_xclick\r\n&amount=1.00\r\n"));
}

// The same, on a file system that gives a file a new inode number once it
// has left the cache (vfat, exFAT): the batch does not know its files by
// their numbers alone.
TEST_F(BatchSafety, AFileTheBatchWroteIsRecognisedWhereInodeNumbersChange)
{
    writeBytes(path(QStringLiteral("products.csv")), "Product_ID,price\r\nfig,1.00\r\n\xEF\xAC\x81g,2.00\r\n");

    const Outcome result = run(arguments(),
                               RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_FOLD=ligature"),
                                                                       QStringLiteral("FILECALLS_NEW_INODES=1")})));

    EXPECT_EQ(result.status, 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("the file of row 2, which was written")))
        << result.err.toStdString();
    EXPECT_EQ(entries(path(QStringLiteral("out"))), QStringList{QStringLiteral("fig.txt")});
    EXPECT_TRUE(readBytes(path(QStringLiteral("out/fig.txt"))).startsWith("&cmd=_xclick\r\n&amount=1.00\r\n"));
}

// Two batches start together in one folder, one of them paused for a moment
// (as a busy machine pauses it) right after it has made the first file of
// its own folder: the mark, or where the file system has no unnamed files,
// the mark's first form. The other does not take it for a stopped run's
// folder, and both write every file.
TEST_F(BatchSafety, TwoBatchesStartingTogetherBothWriteEveryFile)
{
    writeProducts(50, 1);
    QByteArray other = "Product_ID,price\r\n";
    for (int product = 1; product <= 50; ++product)
        other += QStringLiteral("Q%1,2.00\r\n").arg(product).toUtf8();
    writeBytes(path(QStringLiteral("other.csv")), other);
    for (const bool unnamed : {true, false}) {
        const std::string what = unnamed ? "with unnamed files" : "without unnamed files";
        QDir(path(QStringLiteral("out"))).removeRecursively();
        // With unnamed files the mark has its name at once; the first is
        // held after the next file of the folder, the writer's probe, until
        // the other has run.
        Hold held(path(QStringLiteral("held")));
        QStringList paused{
            (unnamed ? QStringLiteral("FILECALLS_STALL=probe:") : QStringLiteral("FILECALLS_STALL=owner:"))
            + held.wait()};
        QStringList plain;
        if (!unnamed) {
            paused.append(QStringLiteral("FILECALLS_NO_TMPFILE=1"));
            plain.append(QStringLiteral("FILECALLS_NO_TMPFILE=1"));
        }
        QProcess first;
        first.setWorkingDirectory(dir.path());
        first.setEnvironment(QProcess::systemEnvironment() + withFileCalls(paused));
        first.start(quorvanecode(), arguments());
        ASSERT_TRUE(held.reached()) << what;

        QStringList second = arguments();
        second[1] = QStringLiteral("other.csv");
        const Outcome together = run(second, RunOptions().environment(withFileCalls(plain)));
        held.release();
        ASSERT_TRUE(first.waitForFinished(60000)) << what;

        EXPECT_EQ(together.status, 0) << what << ": " << together.err.toStdString();
        EXPECT_EQ(first.exitCode(), 0) << what << ": " << first.readAllStandardError().toStdString();
        const QHash<QString, QByteArray> files = outputs();
        EXPECT_EQ(files.size(), 100) << what;
        for (int product = 1; product <= 50; ++product)
            ASSERT_EQ(files.value(name(product) + QStringLiteral(".txt")), expected(product, 1)) << what;
        for (const QString &entry : entries(path(QStringLiteral("out"))))
            EXPECT_TRUE(entry.endsWith(QStringLiteral(".txt"))) << what << ": " << entry.toStdString();
    }
}

// A batch that starts while another clears what stopped runs left: the
// starting batch's folder has no mark yet when the other looks, and has its
// mark named before the other removes the folder. The other looks again, and
// leaves a folder that a running batch holds without a word.
TEST_F(BatchSafety, AFolderWhoseMarkIsNamedWhileItIsClearedIsLeftToItsBatch)
{
    writeProducts(20, 1);
    QByteArray other = "Product_ID,price\r\n";
    for (int product = 1; product <= 20; ++product)
        other += QStringLiteral("Q%1,2.00\r\n").arg(product).toUtf8();
    writeBytes(path(QStringLiteral("other.csv")), other);
    const QString out = path(QStringLiteral("out"));
    QDir().mkpath(out);

    // The first batch is held with its folder made and its mark unnamed...
    Hold unnamedMark(path(QStringLiteral("unnamed-mark")));
    Hold namedMark(path(QStringLiteral("named-mark")));
    QProcess first;
    first.setWorkingDirectory(dir.path());
    first.setEnvironment(QProcess::systemEnvironment()
                         + withFileCalls({QStringLiteral("FILECALLS_PAUSE=linkat:") + unnamedMark.wait(),
                                          QStringLiteral("FILECALLS_STALL=probe:") + namedMark.wait()}));
    first.start(quorvanecode(), arguments());
    ASSERT_TRUE(unnamedMark.reached()) << "the first batch did not come to name its mark";

    // ...while the second finds that folder without a mark, and is held
    // before it removes it...
    Hold removal(path(QStringLiteral("removal")));
    QStringList arguments2 = arguments();
    arguments2[1] = QStringLiteral("other.csv");
    QProcess second;
    second.setWorkingDirectory(dir.path());
    second.setEnvironment(QProcess::systemEnvironment()
                          + withFileCalls({QStringLiteral("FILECALLS_PAUSE=unlink:") + removal.wait()}));
    second.start(quorvanecode(), arguments2);
    ASSERT_TRUE(removal.reached()) << "the second batch did not come to remove a folder";

    // ...until the first has named its mark; the second then goes on, and
    // ends before the first does.
    unnamedMark.release();
    ASSERT_TRUE(namedMark.reached()) << "the first batch did not name its mark";
    removal.release();
    ASSERT_TRUE(second.waitForFinished(60000));
    namedMark.release();
    ASSERT_TRUE(first.waitForFinished(60000));

    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(outputs().size(), 40);
    for (const QString &entry : entries(out))
        EXPECT_TRUE(entry.endsWith(QStringLiteral(".txt"))) << entry.toStdString();
}

// The mark that says a folder is a batch's own is on the disk before it has
// its name: after a power loss, any folder left behind is recognised as one.
TEST_F(BatchSafety, TheMarkIsDurableBeforeItHasItsName)
{
    writeProducts(10, 1);
    const QString log = path(QStringLiteral("calls.log"));
    for (const bool unnamed : {true, false}) {
        QFile::remove(log);
        QStringList settings{QStringLiteral("FILECALLS_LOG=") + log};
        if (!unnamed)
            settings.append(QStringLiteral("FILECALLS_NO_TMPFILE=1"));
        const Outcome result = run(arguments(), RunOptions().environment(withFileCalls(settings)));
        ASSERT_EQ(result.status, 0) << result.err.toStdString();

        // The mark's descriptor, written, then synced, before a link or a
        // rename gives it the name "owner".
        QByteArray mark;
        bool written = false;
        bool synced = false;
        bool named = false;
        for (const QByteArray &line : readBytes(log).split('\n')) {
            const QList<QByteArray> word = line.split(' ');
            if (word.first() == "write" && !mark.isEmpty() && word.at(1) == mark) {
                written = true;
            } else if ((word.first() == "fsync" || word.first() == "fdatasync") && word.at(1) == mark) {
                synced = written;
            } else if ((word.first() == "linkat" || word.first() == "rename") && word.size() >= 5
                       && word.at(4) == "owner") {
                named = true;
                EXPECT_TRUE(synced) << (unnamed ? "unnamed" : "named") << ": " << line.toStdString();
            } else if (word.first() == "open" && word.size() >= 5 && !named) {
                // The writer's folder's first file is its mark.
                const bool inOwn = word.at(4) == "." || word.at(4).startsWith("owner");
                if (inOwn && mark.isEmpty())
                    mark = word.at(1);
            }
        }
        EXPECT_TRUE(named) << (unnamed ? "unnamed" : "named");
    }
}

// A folder of the batch's kind whose mark cannot be read as one (power lost
// before an earlier version made its mark durable; another program's) is
// left as it is, and the batch says so, with its name.
TEST_F(BatchSafety, AFolderWhoseMarkCannotBeReadIsLeftAndNamed)
{
    writeProducts(3, 1);
    const QString left = path(QStringLiteral("out/.quorvane-batch-Ab12Cd"));
    QDir().mkpath(left);
    writeBytes(left + QStringLiteral("/owner"), QByteArray(27, '\0'));
    writeBytes(left + QStringLiteral("/00000001.tmp"), "a complete copy");

    const Outcome result = run(arguments());

    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral(".quorvane-batch-Ab12Cd"))
                && result.err.contains(QStringLiteral("left as it is")))
        << result.err.toStdString();
    EXPECT_EQ(readBytes(left + QStringLiteral("/00000001.tmp")), QByteArray("a complete copy"));
    EXPECT_EQ(outputs().size(), 3);
}

// The batch keeps its copy of a list read from a pipe on the file system of
// its files, not in the temporary folder, which is often kept in memory: the
// copy is opened, unnamed, in the folder the out-dir is made in, and no file
// is opened for writing in the temporary folder (the shim records every such
// open).
TEST_F(BatchSafety, AListFromAPipeIsNotCopiedIntoTheTemporaryFolder)
{
    writeProducts(20, 1);
    const QString temporary = path(QStringLiteral("temporary"));
    QDir().mkpath(temporary);
    const QString log = path(QStringLiteral("calls.log"));
    QStringList command = arguments();
    command[1] = QStringLiteral("/dev/stdin");
    const Outcome result = run(command,
                               RunOptions()
                                   .input(readBytes(path(QStringLiteral("products.csv"))))
                                   .environment(withFileCalls({QStringLiteral("FILECALLS_LOG=") + log,
                                                               QStringLiteral("TMPDIR=") + temporary})));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(outputs().size(), 20);
    int copies = 0;
    for (const QByteArray &line : readBytes(log).split('\n')) {
        const QList<QByteArray> word = line.split(' ');
        if (word.first() == "open" && word.size() >= 5) {
            EXPECT_FALSE(word.at(4).startsWith(temporary.toLocal8Bit())) << line.toStdString();
            // An unnamed file, opened by the folder's path.
            if ((word.at(3).toInt(nullptr, 16) & O_TMPFILE) == O_TMPFILE && word.at(4) == QFile::encodeName(dir.path()))
                ++copies;
        }
    }
    EXPECT_EQ(copies, 1) << readBytes(log).left(400).toStdString();
}

// A folder read through a descriptor of its own: a program the batch might
// start does not inherit it.
TEST_F(BatchSafety, DescriptorsTheBatchMakesAreNotInherited)
{
    writeProducts(10, 1);
    const QString log = path(QStringLiteral("calls.log"));
    QDir().mkpath(path(QStringLiteral("out/.quorvane-batch-Zz99Yy")));
    const Outcome result
        = run(arguments(), RunOptions().environment(withFileCalls({QStringLiteral("FILECALLS_LOG=") + log})));
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    int read = 0;
    for (const QByteArray &line : readBytes(log).split('\n')) {
        if (line.startsWith("fdopendir ")) {
            ++read;
            EXPECT_TRUE(line.endsWith(" cloexec")) << line.toStdString();
        }
    }
    EXPECT_GT(read, 0);
}

} // namespace
