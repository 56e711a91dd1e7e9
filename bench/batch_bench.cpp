// quorvane-code making 10,000 button code files from a CSV file, against the
// floor of writing the same bytes to the same files with bare system calls,
// each replaced as safely (written beside, synced, renamed).
#include "batch.h"
#include "buttoncode.h"
#include "buttonfile.h"
#include "commands.h"
#include "csvreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

using namespace test;

namespace {

constexpr int rows = 10000;

struct Batch
{
    QTemporaryDir dir;
    Options options;

    Batch()
    {
        ButtonSettings base;
        base.email = QStringLiteral("shop-account");
        base.currBox1 = QStringLiteral("USD");
        base.Address = QStringLiteral("Yes");
        options.buttontemplate = dir.filePath(QStringLiteral("base.vok"));
        savetofile(base, options.buttontemplate);

        QByteArray csv = "Product_ID,Product_Name,price,Suc_Purchase_Url\r\n";
        for (int row = 0; row < rows; ++row)
            csv += QStringLiteral("MUG-%1,\"Blue Mug, size %1\",12.50,shop-thanks-page\r\n").arg(row).toUtf8();
        options.batch = dir.filePath(QStringLiteral("products.csv"));
        QFile file(options.batch);
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
            throw std::runtime_error("cannot write the CSV file");
        options.outdir = dir.filePath(QStringLiteral("out"));
    }
};

Batch &batch()
{
    static Batch shared;
    return shared;
}

void BM_batch_10000_rows(benchmark::State &state)
{
    std::FILE *quiet = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (runcommand(batch().options, stdout, quiet) != allwritten)
            state.SkipWithError("the batch failed");
    }
    std::fclose(quiet);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_batch_10000_rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_batch_10000_rows_floor(benchmark::State &state)
{
    // The files and their bytes, made outside the measured loop.
    QFile csv(batch().options.batch);
    if (!csv.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the CSV file");
    ButtonSettings base;
    openfromfile(batch().options.buttontemplate, base);
    const BatchPlan plan = planbatch(readcsv(csv.readAll()), base, QStringLiteral("Product_ID"));
    QDir().mkpath(batch().options.outdir + QStringLiteral("-floor"));
    std::vector<std::pair<std::string, QByteArray>> files;
    for (const BatchButton &button : plan.buttons)
        files.emplace_back((batch().options.outdir + QStringLiteral("-floor/") + button.filename).toStdString(),
                           buttoncode(button.settings));

    for (auto _ : state) {
        for (const auto &[path, bytes] : files) {
            const std::string temporary = path + ".tmp";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() || ::fdatasync(fd) != 0
                || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
                state.SkipWithError("a write failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_batch_10000_rows_floor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
