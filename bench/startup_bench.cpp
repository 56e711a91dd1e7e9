// Time and peak memory from process start to the main window shown and
// painted, for Quorvane and for a bare Qt program with an empty main window of
// the same size: the floor. All run offscreen, one process per iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

struct Run
{
    double seconds;
    long peakkib;
};

Run startonce(const char *program)
{
    char *argv[] = {const_cast<char *>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto stop = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " failed");
    return {std::chrono::duration<double>(stop - start).count(), usage.ru_maxrss};
}

void measure(benchmark::State &state, const char *program)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    long peak = 0;
    for (auto _ : state) {
        const Run run = startonce(program);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakkib);
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}

void BM_startup_quorvane(benchmark::State &state)
{
    measure(state, STARTUP_QUORVANE);
}
BENCHMARK(BM_startup_quorvane)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_startup_floor(benchmark::State &state)
{
    measure(state, STARTUP_FLOOR);
}
BENCHMARK(BM_startup_floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The same bare window showing one line of text: the part of the gap that is
// the system's font set-up, which any window with text pays.
void BM_startup_floor_with_text(benchmark::State &state)
{
    measure(state, STARTUP_FLOOR_TEXT);
}
BENCHMARK(BM_startup_floor_with_text)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
