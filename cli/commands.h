#pragma once

#include "options.h"

#include <cstdio>

namespace test {

// The exit statuses of quorvane-code.
enum ExitStatus { allwritten = 0, somethingfound = 1, failed = 2 };

// Runs the command the options ask for. The button code of a single button
// goes to `out` when there is no -o; findings and errors go to `err`.
int runcommand(const Options &options, std::FILE *out, std::FILE *err);

} // namespace test
