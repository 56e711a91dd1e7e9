#pragma once

#include "options.h"

#include <cstdio>

namespace test {

// The exit statuses of quorvane-code: everything was written (or a check
// found nothing); a check found something or a row was skipped; nothing was
// written; something was written, but not all of it, or not made durable.
enum ExitStatus { allWritten = 0, somethingFound = 1, failed = 2, partlyWritten = 3 };

// Runs the command the options ask for. The button code of a single button
// goes to `out` when there is no -o; findings and errors go to `err`.
int runCommand(const Options &options, std::FILE *out, std::FILE *err);

} // namespace test
