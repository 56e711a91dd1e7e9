#pragma once

#include "options.h"

#include <cstdio>

namespace test {

// Makes the button code file of every row of a batch, or with --check lists
// what would make a broken button. Reads the CSV three times, holding one row
// at a time: to check it all and find the rows whose files may clash, to
// confirm those clashes, and to write (or check) the rows. Rows that make no
// button are reported with their row and skipped; a malformed CSV or header
// writes nothing. Returns the exit status. Throws FileError, CsvError and
// BatchError for what stops the batch before anything is written.
int runBatch(const Options &options, std::FILE *err);

} // namespace test
