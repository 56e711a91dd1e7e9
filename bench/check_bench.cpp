// quorvane-code --check --batch over a product list, against floors that do
// the least such a check can: check_floor, a plain program that reads the
// file in 1 MiB blocks, checks that it is UTF-8 and splits it as RFC 4180
// does; and Python's csv module reading it and touching every field. Each
// runs as a process of its own, as a user runs it, on the same file, at
// 10,000, 100,000 and 1,000,000 rows; quorvane-code's peak memory is counted
// too, and must stay flat as the rows grow.
//
// The list is a shop's: a product code, a name (quoted where it holds a
// comma, one in ten beyond ASCII), a price and tax, a currency, and the
// pages to return to, about 110 bytes a row.
#include "buttonfile.h"
#include "buttonsettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace test;

namespace {

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

struct Products
{
    QTemporaryDir dir;
    QString csv = dir.filePath(QStringLiteral("products.csv"));
    QString base = dir.filePath(QStringLiteral("base.vok"));

    explicit Products(int rows)
    {
        ButtonSettings settings;
        settings.email = QStringLiteral("sales@shop.example");
        settings.Address = QStringLiteral("Yes");
        settings.allownote = QStringLiteral("No");
        settings.Quant = QStringLiteral("No");
        savetofile(settings, base);
        QFile file(csv);
        check(file.open(QIODevice::WriteOnly), "cannot write the CSV file");
        QByteArray bytes = "Product_ID,Product_Name,price,Tax_Amount,currBox1,Suc_Purchase_Url,Can_Pur_Url\r\n";
        for (int row = 0; row < rows; ++row) {
            const QByteArray id = QByteArray::number(row).rightJustified(7, '0');
            const QByteArray name = row % 10 == 3 ? "Grüner Tee Becher " + QByteArray::number(row % 97)
                                                  : "\"Blue Mug, size " + QByteArray::number(row % 50) + "\"";
            bytes += "MUG-" + id + ',' + name + ',' + QByteArray::number(5 + row % 40) + ".50,"
                + QByteArray::number(row % 3) + ".25,USD,https://shop.example/thanks/mug-" + id
                + ",https://shop.example/cart\r\n";
            if (bytes.size() > (1 << 20)) {
                file.write(bytes);
                bytes.clear();
            }
        }
        file.write(bytes);
    }
};

const Products &products(int rows)
{
    static std::map<int, std::unique_ptr<Products>> made;
    auto &entry = made[rows];
    if (!entry)
        entry = std::make_unique<Products>(rows);
    return *entry;
}

// Runs a program with its output discarded; its peak memory in KiB.
long run(const std::vector<std::string> &arguments)
{
    const pid_t child = fork();
    check(child >= 0, "fork");
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char *> argv;
        for (const std::string &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    check(wait4(child, &status, 0, &usage) == child, "wait4");
    check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the program failed");
    return usage.ru_maxrss;
}

void runs(benchmark::State &state, const std::vector<std::string> &arguments)
{
    long peak = 0;
    for (auto _ : state)
        peak = run(arguments);
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * QFile(products(int(state.range(0))).csv).size());
}

void BM_check(benchmark::State &state)
{
    const Products &list = products(int(state.range(0)));
    runs(state, {QUORVANE_CODE, "--check", "--batch", list.csv.toStdString(), "--template", list.base.toStdString()});
}

void BM_floor_check(benchmark::State &state)
{
    runs(state, {CHECK_FLOOR, products(int(state.range(0))).csv.toStdString()});
}

void BM_python_csv(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty()) {
        state.SkipWithError("no python3");
        return;
    }
    runs(state,
         {"python3", "-c",
          "import csv, sys\n"
          "n = 0\n"
          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
          "    for row in csv.reader(f):\n"
          "        for field in row:\n"
          "            n += len(field)\n",
          products(int(state.range(0))).csv.toStdString()});
}

// Run with --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// so that the machine's moods fall on the check and its floors alike.
BENCHMARK(BM_check)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_check)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_python_csv)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
