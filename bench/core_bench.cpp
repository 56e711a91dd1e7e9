// The button definition's file operations against the bare system calls that
// do the same work: the floor each one is measured against.
#include "buttoncode.h"
#include "buttonfile.h"
#include "examples.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

using namespace test;

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

std::string pathOf(const char *name)
{
    return folder().filePath(QString::fromUtf8(name)).toStdString();
}

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// What replacing a file safely costs at the least: write a temporary file
// beside it, sync it, rename it over the old one.
void writeFloor(const std::string &path, const QByteArray &bytes)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    check(::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size(), "write");
    check(::fdatasync(fd) == 0, "fdatasync");
    check(::close(fd) == 0, "close");
    check(::rename(temporary.c_str(), path.c_str()) == 0, "rename");
}

// What reading a small file back costs at the least.
void readFloor(const std::string &path)
{
    char buffer[64 * 1024];
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "open");
    while (::read(fd, buffer, sizeof buffer) > 0) { }
    ::close(fd);
    benchmark::DoNotOptimize(buffer);
}

void BM_createmovie(benchmark::State &state)
{
    const ButtonSettings settings = testsupport::oneItemExample();
    const QString path = QString::fromStdString(pathOf("code.txt"));
    const DocumentOpener noop = [](const QString &) {};
    for (auto _ : state)
        createmovie(settings, path, noop);
    state.SetBytesProcessed(state.iterations() * buttonCode(settings).size());
}
BENCHMARK(BM_createmovie);

void BM_createmovie_floor(benchmark::State &state)
{
    const QByteArray bytes = buttonCode(testsupport::oneItemExample());
    const std::string path = pathOf("floor.txt");
    for (auto _ : state)
        writeFloor(path, bytes);
}
BENCHMARK(BM_createmovie_floor);

void BM_savetofile(benchmark::State &state)
{
    const ButtonSettings settings = testsupport::oneItemExample();
    const QString path = QString::fromStdString(pathOf("button.vok"));
    for (auto _ : state)
        savetofile(settings, path);
}
BENCHMARK(BM_savetofile);

void BM_savetofile_floor(benchmark::State &state)
{
    const QByteArray bytes = buttonFile(testsupport::oneItemExample());
    const std::string path = pathOf("floor.vok");
    for (auto _ : state)
        writeFloor(path, bytes);
}
BENCHMARK(BM_savetofile_floor);

void BM_openfromfile(benchmark::State &state)
{
    const QString path = QString::fromStdString(pathOf("read.vok"));
    savetofile(testsupport::oneItemExample(), path);
    ButtonSettings settings;
    for (auto _ : state) {
        openfromfile(path, settings);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_openfromfile);

// A button file followed by 1 GiB of data, held sparse so it costs no disk.
void BM_openfromfile_1GiB_after(benchmark::State &state)
{
    const QString path = QString::fromStdString(pathOf("huge.vok"));
    savetofile(testsupport::oneItemExample(), path);
    QFile file(path);
    check(file.resize(file.size() + (qint64(1) << 30)), "resize");
    ButtonSettings settings;
    for (auto _ : state) {
        openfromfile(path, settings);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_openfromfile_1GiB_after);

void BM_openfromfile_floor(benchmark::State &state)
{
    const std::string path = pathOf("readfloor.vok");
    savetofile(testsupport::oneItemExample(), QString::fromStdString(path));
    for (auto _ : state)
        readFloor(path);
}
BENCHMARK(BM_openfromfile_floor);

} // namespace

BENCHMARK_MAIN();
