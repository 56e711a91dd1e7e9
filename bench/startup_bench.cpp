// Start-up of the program's window against its floor: a Qt program that
// builds the same widgets straight, with nothing of the program's own. Each
// iteration starts the floor and then the program, one process each, so that
// a machine that slows down or speeds up meanwhile weighs on both alike; the
// ratios are the medians of the pairs' ratios. Two moments are measured:
//   shown   from the start of the process to its window shown and painted,
//           what a user waits for
//   ended   to the end of the process, which quits at once once painted
// Both end as the program does, on Wayland without Qt's teardown of its
// display connection, which can wait for ever there. A pair in which a
// process has not ended 20 s after it started is still killed, left out and
// counted in `hung`, so that any such wait shows instead of holding the run.
// Runs on the display session it is started in (scripts/with-display sets
// one); without any, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

long long monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run
{
    double shown; // seconds
    double ended;
    long peakKib;
    bool hung;
};

constexpr long long patience = 20000000000LL; // ns

// Reads what the program says until it closes its output or the deadline
// passes; whether it closed it.
bool readAll(int fd, std::string &said, long long deadline)
{
    pollfd ready{fd, POLLIN, 0};
    for (;;) {
        const long long left = (deadline - monotonicNow()) / 1000000;
        if (left <= 0)
            return false;
        if (poll(&ready, 1, int(std::min(left, 1000LL))) <= 0)
            continue;
        char buffer[64];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return true;
        said.append(buffer, size_t(got));
    }
}

// Starts the program with its standard output on a pipe, where it says when
// its window was painted.
Run startOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    const long long start = monotonicNow();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    std::string said;
    const bool closed = readAll(out[0], said, start + patience);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (!closed) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
        return {0, 0, 0, true};
    }
    wait4(child, &status, 0, &usage);
    const long long end = monotonicNow();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || said.empty())
        throw std::runtime_error(std::string(program) + " failed");
    const long long painted = std::stoll(said);
    return {double(painted - start) / 1e9, double(end - start) / 1e9, usage.ru_maxrss, false};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program against one floor, in alternating pairs; the iteration time
// is the program's time to its window shown.
void against(benchmark::State &state, const char *floor)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<double> shown, ended, floorShown, floorEnded, shownRatio, endedRatio;
    long peak = 0;
    long floorPeak = 0;
    int hung = 0;
    for (auto _ : state) {
        const Run base = startOnce(floor);
        const Run program = startOnce(STARTUP_QUORVANE);
        if (base.hung || program.hung) {
            ++hung;
            state.SetIterationTime(0);
            continue;
        }
        state.SetIterationTime(program.shown);
        shown.push_back(program.shown);
        ended.push_back(program.ended);
        floorShown.push_back(base.shown);
        floorEnded.push_back(base.ended);
        shownRatio.push_back(program.shown / base.shown);
        endedRatio.push_back(program.ended / base.ended);
        peak = std::max(peak, program.peakKib);
        floorPeak = std::max(floorPeak, base.peakKib);
    }
    state.counters["shown_ms"] = median(shown) * 1e3;
    state.counters["floor_shown_ms"] = median(floorShown) * 1e3;
    state.counters["shown_ratio"] = median(shownRatio);
    state.counters["ended_ms"] = median(ended) * 1e3;
    state.counters["floor_ended_ms"] = median(floorEnded) * 1e3;
    state.counters["ended_ratio"] = median(endedRatio);
    state.counters["peak_MiB"] = double(peak) / 1024.0;
    state.counters["memory_ratio"] = floorPeak ? double(peak) / double(floorPeak) : 0;
    state.counters["hung"] = hung;
}

// STARTUP_ITERATIONS pairs each (30 without it).
int iterations()
{
    const char *set = std::getenv("STARTUP_ITERATIONS");
    return set ? std::max(1, std::atoi(set)) : 30;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("BM_startup_against_same_widgets",
                                 [](benchmark::State &state) { against(state, STARTUP_FLOOR); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
