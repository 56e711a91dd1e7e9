#pragma once

#include "tsfile.h"

#include <QStringList>

namespace test {

// What a translator still has to do, one line for each fault: a text not
// finished or empty, a placeholder ("%1", "%n") or a line break of the
// source lost or added, a control's access key ("&File") lost or doubled.
QStringList faultsIn(const QList<TsMessage> &translation);

// The texts of `sources` (as lupdate reads them from the program) that
// `translation` does not hold.
QStringList missingFrom(const QList<TsMessage> &translation, const QList<TsMessage> &sources);

} // namespace test
