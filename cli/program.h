#pragma once

#include <QStringList>

#include <cstdio>

namespace test {

// quorvane-code from its command line (`arguments`, the program's name
// first) to its exit status: what it writes goes to `out`, what it tells to
// `err`. Nothing that goes wrong ends it any other way: every failure is a
// message and a status.
int quorvanecode(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace test
