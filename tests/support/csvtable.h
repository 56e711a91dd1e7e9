#pragma once

// What the tests and the fuzzer read and write CSV texts with: bytes in
// memory, a given number at a time, a line, a record and a whole text.
#include "csvreader.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace testsupport {

// A source of bytes already in memory, given at most `piece` at a time.
test::ByteSource memorySource(const QByteArray &bytes, qsizetype piece = test::maxRecordLength);

// A whole CSV text: the first record is the header, and every other record
// must have as many fields as the header.
struct CsvTable
{
    QStringList header;
    QList<test::CsvRecord> records;
};

// One CSV line of these fields, each quoted, ended by CR LF.
QByteArray csvLine(const QStringList &fields);

// The record that a CSV line of these texts reads as, given the row number.
test::CsvRecord recordOf(qint64 row, const QStringList &texts);

// Reads a whole CSV text in memory, as a batch reads its list. Throws
// CsvError, also for a text with no header row.
CsvTable readCsv(const QByteArray &bytes);

} // namespace testsupport
