/*
 * Writes a CSV list and its template to a temporary folder, and builds in memory the button code
 * for the same rows. The constructor and files() must change together: a price or name altered in
 * one alone makes their contents differ.
 */
#include "batchproducts.h"

#include "buttoncode.h"
#include "buttonfile.h"
#include "buttonsettings.h"

#include <QDir>
#include <QFile>

#include <map>
#include <memory>
#include <stdexcept>

using namespace test;

namespace {

ButtonSettings buttonTemplate()
{
    ButtonSettings base;
    base.email = QStringLiteral("shop-account");
    base.currBox1 = QStringLiteral("USD");
    base.Address = QStringLiteral("Yes");
    base.Suc_Purchase_Url = QStringLiteral("shop-thanks-page");
    return base;
}

// Row 42 gives MUG-0000042; zeros pad to seven digits, and longer numbers are kept whole.
QString productId(int row)
{
    return QStringLiteral("MUG-%1").arg(row, 7, 10, QLatin1Char('0'));
}

} // namespace

Products::Products(int count)
    : rows(count)
{
    savetofile(buttonTemplate(), base);
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the CSV file");
    file.write("Product_ID,Product_Name,price\r\n");
    // The name is quoted because it holds a comma; files() sets it without the quotes.
    for (int row = 0; row < rows; ++row)
        file.write(QStringLiteral("%1,\"Blue Mug, size %2\",12.50\r\n").arg(productId(row)).arg(row).toUtf8());
}

std::vector<std::pair<QString, QByteArray>> Products::files(const QString &folder) const
{
    std::vector<std::pair<QString, QByteArray>> all;
    ButtonSettings settings = buttonTemplate();
    settings.price = QStringLiteral("12.50");
    for (int row = 0; row < rows; ++row) {
        settings.Product_ID = productId(row);
        settings.Product_Name = QStringLiteral("Blue Mug, size %1").arg(row);
        all.emplace_back(folder + u'/' + productId(row) + QStringLiteral(".txt"), buttonCode(settings));
    }
    return all;
}

Products &Products::of(int rows)
{
    static std::map<int, std::unique_ptr<Products>> made;
    // A constructor that throws leaves this entry null, so the next call tries again.
    auto &entry = made[rows];
    if (!entry)
        entry = std::make_unique<Products>(rows);
    return *entry;
}

QString Products::freshFolder(const char *kind) const
{
    // One count serves every list and kind, so batch-1 may be followed by syncfs-2.
    static int count = 0;
    const QString folder = dir.filePath(QStringLiteral("%1-%2").arg(QString::fromUtf8(kind)).arg(++count));
    QDir().mkpath(folder);
    return folder;
}
