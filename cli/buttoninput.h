#pragma once

#include "buttonsettings.h"

#include <QString>

namespace test {

// The settings of the button file at `path`, with `stop`, which button files
// do not hold. Throws FileError.
ButtonSettings loadButton(const QString &path, const QString &stop);

} // namespace test
