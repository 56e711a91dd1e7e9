#pragma once

// A shop's product list for the batch benchmarks, and the button code files
// a batch writes for it: a CSV file of `rows` rows and its template, in a
// folder of their own.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class Products
{
public:
    explicit Products(int rows);

    QTemporaryDir dir;
    QString csv = dir.filePath(QStringLiteral("products.csv"));
    QString base = dir.filePath(QStringLiteral("base.vok"));
    int rows;

    // The same files the program writes into `folder`: each path and its
    // bytes.
    std::vector<std::pair<QString, QByteArray>> files(const QString &folder) const;

    // The list of that many rows, made once for every benchmark.
    static Products &of(int rows);
    // A folder of its own in the list's folder, for one run of `kind`.
    QString freshFolder(const char *kind) const;
};
