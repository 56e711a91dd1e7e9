// quorvane-code making one button code file per row of a CSV file, against
// two floors that write the same bytes to the same number of files with bare
// system calls and the same promise, that no file takes its name before its
// bytes are durable: all written under names of their own, one sync of the
// file system, all renamed, one sync (the least such a batch can cost); and
// each replaced as a single save is (temporary file, fdatasync, rename).
//
// The program runs as a user runs it, as a process of its own, so that its
// peak memory is measured too: quorvane-code's memory must stay flat as the
// rows grow. BM_batch_memory runs 10,000 and 1,000,000 rows.
// BM_batch_on_a_terminal runs it with its standard error on a terminal, where
// it shows its progress, so that what the progress costs shows beside
// BM_batch.
#include "batchproducts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

enum class Messages { discarded, onTerminal };

// Runs quorvane-code on the list into `folder`; its peak memory in KiB.
long runBatch(const Products &list, const QString &folder, Messages messages = Messages::discarded)
{
    const std::string program = QUORVANE_CODE;
    const std::string csv = list.csv.toStdString();
    const std::string base = list.base.toStdString();
    const std::string out = folder.toStdString();
    int terminal = -1;
    int side = -1;
    if (messages == Messages::onTerminal)
        check(openpty(&terminal, &side, nullptr, nullptr, nullptr) == 0, "openpty");
    const pid_t child = fork();
    check(child >= 0, "fork");
    if (child == 0) {
        const int err = side >= 0 ? side : open("/dev/null", O_WRONLY);
        dup2(err, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--batch", csv.c_str(), "--template", base.c_str(), "--out-dir",
              out.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    // What the terminal shows is read as a terminal would read it, until the
    // program has gone (EIO).
    std::thread reader;
    if (terminal >= 0) {
        ::close(side);
        reader = std::thread([terminal] {
            char shown[4096];
            while (::read(terminal, shown, sizeof shown) > 0) { }
        });
    }
    int status = 0;
    rusage usage = {};
    check(wait4(child, &status, 0, &usage) == child, "wait4");
    if (reader.joinable()) {
        reader.join();
        ::close(terminal);
    }
    check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the batch failed");
    return usage.ru_maxrss;
}

void removeFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    sync();
}

void batches(benchmark::State &state, Messages messages)
{
    const Products &list = Products::of(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = list.freshFolder("batch");
        sync();
        state.ResumeTiming();
        runBatch(list, folder, messages);
        state.PauseTiming();
        removeFolder(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * list.rows);
}

void BM_batch(benchmark::State &state)
{
    batches(state, Messages::discarded);
}

void BM_batch_on_a_terminal(benchmark::State &state)
{
    batches(state, Messages::onTerminal);
}

void BM_floor_write_sync_rename_sync(benchmark::State &state)
{
    const Products &list = Products::of(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = list.freshFolder("syncfs");
        const auto files = list.files(folder);
        sync();
        state.ResumeTiming();
        for (const auto &[path, bytes] : files) {
            const std::string temporary = path.toStdString() + ".tmp";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            check(fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::close(fd) == 0,
                  "write");
        }
        const int dirfd = ::open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        check(dirfd >= 0 && ::syncfs(dirfd) == 0, "syncfs");
        for (const auto &[path, bytes] : files)
            check(::rename((path.toStdString() + ".tmp").c_str(), path.toStdString().c_str()) == 0, "rename");
        check(::syncfs(dirfd) == 0 && ::close(dirfd) == 0, "syncfs");
        state.PauseTiming();
        removeFolder(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * list.rows);
}

void BM_floor_fdatasync_rename_each(benchmark::State &state)
{
    const Products &list = Products::of(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = list.freshFolder("each");
        const auto files = list.files(folder);
        sync();
        state.ResumeTiming();
        for (const auto &[path, bytes] : files) {
            const std::string temporary = path.toStdString() + ".tmp";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            check(fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()
                      && ::fdatasync(fd) == 0 && ::close(fd) == 0
                      && ::rename(temporary.c_str(), path.toStdString().c_str()) == 0,
                  "write");
        }
        state.PauseTiming();
        removeFolder(folder);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * list.rows);
}

void BM_batch_memory(benchmark::State &state)
{
    const Products &list = Products::of(int(state.range(0)));
    long peak = 0;
    for (auto _ : state) {
        const QString folder = list.freshFolder("memory");
        peak = runBatch(list, folder);
        state.PauseTiming();
        removeFolder(folder);
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.SetItemsProcessed(state.iterations() * list.rows);
}

// Run with --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// so that the machine's moods fall on the batch and its floors alike.
BENCHMARK(BM_batch)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_batch_on_a_terminal)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_floor_write_sync_rename_sync)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_floor_fdatasync_rename_each)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_batch_memory)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
