#pragma once

#include "buttonsettings.h"

#include <QString>

namespace test {

// The settings of the button file at `path`, with `stop`, which button files
// do not hold. Throws FileError.
ButtonSettings loadbutton(const QString &path, const QString &stop);

// The name of the first empty required field; empty when all are filled in.
QString missingfield(const ButtonSettings &settings);

} // namespace test
