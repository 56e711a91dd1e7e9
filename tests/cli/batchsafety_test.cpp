// The batch's promise, tested on the built program: after a kill at any
// moment every output file holds its old content or its new content, never a
// torn or empty one; no file takes its name before a sync has made its bytes
// durable (the program's file calls recorded by a preloaded library); and a
// full disk stops the batch saying what was written.
#include "buttoncode.h"
#include "examples.h"
#include "programfixture.h"
#include "qtprinters.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/resource.h>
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
    void writeproducts(int count, int version) const
    {
        QByteArray csv = "Product_ID,price\r\n";
        for (int product = 1; product <= count; ++product)
            csv += (name(product) + QStringLiteral(",%1.00\r\n").arg(version)).toUtf8();
        writebytes(path(QStringLiteral("products.csv")), csv);
    }

    static QByteArray expected(int product, int version)
    {
        ButtonSettings settings = oneitemexample();
        settings.Product_ID = name(product);
        settings.price = QStringLiteral("%1.00").arg(version);
        return buttoncode(settings);
    }

    QStringList arguments() const
    {
        return {QStringLiteral("--batch"),    QStringLiteral("products.csv"),
                QStringLiteral("--template"), savebutton(QStringLiteral("base.vok"), oneitemexample()),
                QStringLiteral("--out-dir"),  QStringLiteral("out")};
    }

    QHash<QString, QByteArray> outputs() const
    {
        QHash<QString, QByteArray> files;
        for (const QString &file : QDir(path(QStringLiteral("out"))).entryList(QDir::Files))
            files.insert(file, readbytes(path(QStringLiteral("out/") + file)));
        return files;
    }
};

// A limit on open files that splits a batch of 1,000 rows into groups, so
// that kills fall between groups as well as inside them.
constexpr rlim_t openfiles = 400;

// Starts the program and kills it after `delay` microseconds; whether it had
// ended by itself by then.
bool killafter(const QString &folder, const QStringList &arguments, useconds_t delay)
{
    QList<QByteArray> held{quorvanecode().toLocal8Bit()};
    for (const QString &argument : arguments)
        held.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : held)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray where = folder.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0) {
        const rlimit open{openfiles, openfiles};
        if (chdir(where.constData()) != 0 || setrlimit(RLIMIT_NOFILE, &open) != 0)
            _exit(127);
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execv(argv.front(), argv.data());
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
    writeproducts(products, 1);
    const QStringList command = arguments();
    const RunOptions grouped = RunOptions().openfilelimit(long(openfiles));
    ASSERT_EQ(run(command, grouped).status, 0);

    // How long a whole run takes, to spread the kills over it.
    writeproducts(products, 2);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run(command, grouped).status, 0);
    const auto whole
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    int mixed = 0;
    int ended = 0;
    // More for a long run by hand: BATCH_KILLS=2000.
    const int kills = qEnvironmentVariableIsSet("BATCH_KILLS") ? qEnvironmentVariableIntValue("BATCH_KILLS") : 60;
    for (int attempt = 0; attempt < kills; ++attempt) {
        const int version = 3 + attempt;
        writeproducts(products, version);
        const QHash<QString, QByteArray> before = outputs();
        const auto delay = useconds_t(QRandomGenerator::global()->bounded(qint64(whole.count() * 6 / 5) + 1));
        if (killafter(dir.path(), command, delay))
            ++ended;

        const QHash<QString, QByteArray> after = outputs();
        ASSERT_EQ(after.size(), products) << "kill " << attempt;
        int renewed = 0;
        for (int product = 1; product <= products; ++product) {
            const QString file = name(product) + QStringLiteral(".txt");
            const QByteArray now = after.value(file);
            const bool isnew = now == expected(product, version);
            ASSERT_TRUE(isnew || now == before.value(file)) << "kill " << attempt << ", " << file.toStdString();
            renewed += isnew;
        }
        mixed += renewed > 0 && renewed < products;
        // Nothing but the files and, at worst, the writer's own folder.
        for (const QString &entry : entries(path(QStringLiteral("out"))))
            ASSERT_TRUE(entry.endsWith(QStringLiteral(".txt")) || entry.startsWith(QStringLiteral(".quorvane-batch-")))
                << entry.toStdString();
        writeproducts(products, version); // the next attempt starts from these files
    }
    // The kills fell in the middle of the writing, not only around it.
    EXPECT_GT(mixed, 0);
    EXPECT_LT(ended, kills);
    RecordProperty("kills", kills);
    RecordProperty("kills_with_old_and_new_files", mixed);
    RecordProperty("runs_ended_before_the_kill", ended);

    // A whole run afterwards takes away what the killed ones left.
    writeproducts(products, 1000);
    const Outcome last = run(command, grouped);
    EXPECT_EQ(last.status, 0);
    for (const QString &entry : entries(path(QStringLiteral("out"))))
        EXPECT_TRUE(entry.endsWith(QStringLiteral(".txt"))) << entry.toStdString();
    EXPECT_EQ(outputs().value(name(products) + QStringLiteral(".txt")), expected(products, 1000));
}

// The file calls of one run, checked against the promise: a file's bytes
// are made durable (by a sync of the file system or of the file) after it was
// last written and before it takes its name in the out-dir.
struct SyncOrder
{
    int placed = 0; // files that took their names
    int barriers = 0;
    QStringList violations;
};

SyncOrder checksyncorder(const QByteArray &log)
{
    SyncOrder order;
    std::map<int, int> fileoffd; // descriptor -> file
    std::map<std::pair<int, QByteArray>, int> fileofname; // (folder, name) -> file
    std::map<int, bool> dirty;
    int files = 0;
    const auto source = [&](int dirfd, const QByteArray &name) {
        if (name == "-")
            return fileoffd.count(dirfd) ? fileoffd[dirfd] : -1;
        if (name.startsWith("/proc/self/fd/")) {
            const int fd = name.mid(14).toInt();
            return fileoffd.count(fd) ? fileoffd[fd] : -1;
        }
        const auto at = fileofname.find({dirfd, name});
        return at == fileofname.end() ? -1 : at->second;
    };
    const auto takesname = [&](int file, int dirfd, const QByteArray &name) {
        if (name.endsWith(".txt")) {
            ++order.placed;
            if (file < 0)
                order.violations.append(QStringLiteral("%1 took its name from a file never written").arg(name));
            else if (dirty[file])
                order.violations.append(QStringLiteral("%1 took its name before its bytes were synced").arg(name));
        }
        fileofname[{dirfd, name}] = file;
    };
    for (const QByteArray &line : log.split('\n')) {
        const QList<QByteArray> word = line.split(' ');
        if (word.first() == "open" && word.size() >= 5) {
            const int file = ++files;
            fileoffd[word.at(1).toInt()] = file;
            if (!(word.at(3).toInt(nullptr, 16) & 0x400000)) // a named file, not O_TMPFILE
                fileofname[{word.at(2).toInt(), word.at(4)}] = file;
        } else if (word.first() == "write") {
            dirty[fileoffd[word.at(1).toInt()]] = true;
        } else if (word.first() == "syncfs") {
            ++order.barriers;
            for (auto &[file, unsynced] : dirty)
                unsynced = false;
        } else if (word.first() == "fsync" || word.first() == "fdatasync") {
            if (fileoffd.count(word.at(1).toInt()))
                dirty[fileoffd[word.at(1).toInt()]] = false;
        } else if (word.first() == "linkat") {
            takesname(source(word.at(1).toInt(), word.at(2)), word.at(3).toInt(), word.at(4));
        } else if (word.first() == "rename") {
            takesname(source(word.at(1).toInt(), word.at(2)), word.at(3).toInt(), word.at(4));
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
        const Outcome result
            = run(command,
                  RunOptions().openfilelimit(100).environment(
                      QStringList{QStringLiteral("LD_PRELOAD=" FILECALLSHIM), QStringLiteral("FILECALLS_LOG=") + log,
                                  QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")}
                      + environment));
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        return checksyncorder(readbytes(log));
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
        writeproducts(products, version);
        const SyncOrder order = recorded(environment);
        EXPECT_EQ(order.placed, products) << what;
        EXPECT_GT(order.barriers, 1) << what;
        EXPECT_TRUE(order.violations.isEmpty())
            << what << ": " << order.violations.join(QStringLiteral("; ")).toStdString();
        for (int product = 1; product <= products; ++product)
            ASSERT_EQ(outputs().value(name(product) + QStringLiteral(".txt")), expected(product, version)) << what;
        ++version;
    }

    // The checker sees a rename that comes too early.
    const SyncOrder early = checksyncorder("open 5 4 400041 .\nwrite 5 180\nlinkat 5 - 4 P00001.txt 1000\n");
    EXPECT_EQ(early.violations.size(), 1);
}

// A full disk in the middle of a batch: what was put in place stays and is
// counted; the rest is not written, and an earlier file keeps its bytes. A
// limit on open files keeps the groups small, so that several groups are in
// place before the disk fills.
TEST_F(BatchSafety, AFullDiskStopsTheBatchSayingWhatWasWritten)
{
    constexpr int products = 600;
    writeproducts(products, 1);
    QDir().mkpath(path(QStringLiteral("out")));
    writebytes(path(QStringLiteral("out/P00599.txt")), "earlier");

    const Outcome result
        = run(arguments(),
              RunOptions().openfilelimit(200).environment(
                  QStringList{QStringLiteral("LD_PRELOAD=" FILECALLSHIM), QStringLiteral("FILECALLS_ENOSPC_AFTER=500"),
                              QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")}));

    EXPECT_EQ(result.status, 2);
    const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << result.err.toStdString();
    // The 500th write is the writer's own mark and 499 files: row 501 fails.
    EXPECT_EQ(lines.at(0),
              QStringLiteral("quorvane-code: products.csv: row 501: Could not save the file "
                             "“out/P00500.txt”: No space left on device."));
    const QRegularExpressionMatch stopped
        = QRegularExpression(QStringLiteral("^quorvane-code: the batch stopped: (\\d+) files were written; row (\\d+) "
                                            "and the rows after it were not written$"))
              .match(lines.at(1));
    ASSERT_TRUE(stopped.hasMatch()) << lines.at(1).toStdString();
    const int written = stopped.captured(1).toInt();
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 499);
    EXPECT_EQ(stopped.captured(2).toInt(), written + 2);

    const QHash<QString, QByteArray> files = outputs();
    EXPECT_EQ(files.size(), written + 1);
    for (int product = 1; product <= written; ++product)
        ASSERT_EQ(files.value(name(product) + QStringLiteral(".txt")), expected(product, 1)) << product;
    EXPECT_EQ(files.value(QStringLiteral("P00599.txt")), QByteArray("earlier"));
    EXPECT_TRUE(entries(path(QStringLiteral("out"))).filter(QStringLiteral(".quorvane-batch-")).isEmpty());
}

} // namespace
