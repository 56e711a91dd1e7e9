// quorvane-code.exe on Windows making one button code file per row of a CSV
// file, against a floor that writes the same bytes to the same number of
// files with Windows' own calls and the same promise as the batch: every file
// written and flushed (FlushFileBuffers) under a name of its own, by as many
// threads at once as the batch writes with, none renamed before every one is
// flushed; then each renamed in order, and the folder flushed.
//
// The program runs as a user runs it, as a process of its own; its peak
// working set is reported beside its time, and must stay flat as the rows
// grow. Run under Wine with the interleaving below (scripts/bench-windows).
#include "batchproducts.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include <psapi.h>

namespace {

// As many as the batch writes with at once (platform/batch/windows).
constexpr int floorThreads = 8;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The program, as Windows names it: under Wine the build folder is on Z:.
std::wstring program()
{
    const QString built = QStringLiteral(QUORVANE_CODE);
    return native(built.startsWith(u'/') ? QStringLiteral("Z:") + built : built);
}

// Runs quorvane-code on the list into `folder`; its peak working set in KiB.
qint64 runBatch(const Products &list, const QString &folder)
{
    std::wstring command = L"\"" + program() + L"\" --batch \"" + native(list.csv) + L"\" --template \""
        + native(list.base) + L"\" --out-dir \"" + native(folder) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    check(::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                           &startup, &process),
          "CreateProcess");
    // Its working set, looked at while it runs: an ended process has none
    // to tell under Wine.
    SIZE_T peak = 0;
    while (::WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
        PROCESS_MEMORY_COUNTERS memory = {};
        memory.cb = sizeof memory;
        if (::GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
            peak = std::max({peak, memory.PeakWorkingSetSize, memory.WorkingSetSize});
    }
    DWORD status = 1;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    check(status == 0, "the batch failed");
    return qint64(peak / 1024);
}

void BM_batch(benchmark::State &state)
{
    const Products &list = Products::of(int(state.range(0)));
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = list.freshFolder("batch");
        state.ResumeTiming();
        peak = runBatch(list, folder);
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.SetItemsProcessed(state.iterations() * list.rows);
}

// Writes and flushes `files` under their temporary names, `floorThreads` at
// a time.
void writeAndFlush(const std::vector<std::pair<std::wstring, QByteArray>> &files)
{
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < floorThreads; ++thread) {
        threads.emplace_back([&] {
            for (size_t at = next++; at < files.size(); at = next++) {
                const auto &[temporary, bytes] = files[at];
                const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr);
                DWORD written = 0;
                if (file == INVALID_HANDLE_VALUE
                    || !::WriteFile(file, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
                    || written != DWORD(bytes.size()) || !::FlushFileBuffers(file))
                    failed = true;
                if (file != INVALID_HANDLE_VALUE)
                    ::CloseHandle(file);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    check(!failed, "write");
}

void BM_floor_flush_together_then_rename(benchmark::State &state)
{
    const Products &list = Products::of(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = list.freshFolder("floor");
        const QString own = folder + QStringLiteral("/.own");
        QDir().mkpath(own);
        std::vector<std::pair<std::wstring, QByteArray>> files;
        std::vector<std::wstring> names;
        int counter = 0;
        for (const auto &[path, bytes] : list.files(folder)) {
            files.emplace_back(native(own + QStringLiteral("/%1.tmp").arg(++counter, 8, 10, QLatin1Char('0'))), bytes);
            names.push_back(native(path));
        }
        state.ResumeTiming();
        writeAndFlush(files);
        for (size_t at = 0; at < files.size(); ++at)
            check(::MoveFileExW(files[at].first.c_str(), names[at].c_str(), 0), "rename");
        const HANDLE handle = ::CreateFileW(native(folder).c_str(), GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        check(handle != INVALID_HANDLE_VALUE, "open the folder");
        ::FlushFileBuffers(handle);
        ::CloseHandle(handle);
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * list.rows);
}

// Run with --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// so that the machine's moods fall on the batch and its floor alike.
BENCHMARK(BM_batch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_floor_flush_together_then_rename)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
