#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>

namespace test {

// Writes `bytes` to standard output, `out`, and flushes them. Where that
// fails (a full disk, a pipe whose reader has gone), says why in `err`,
// naming `what` was written ("the button code"), and returns false.
bool writeOut(std::FILE *out, QByteArrayView bytes, const QString &what, std::FILE *err);

// Closes standard output at the end of the program, as coreutils' tools do,
// so that a write that fails only then is not taken for success. Returns
// `status`, or where the close failed, the status of a failure, having said
// why in `err`.
int closeout(std::FILE *out, std::FILE *err, int status);

} // namespace test
