#pragma once

#include <QString>

#include <optional>

namespace test {

// Why Windows refuses `name` as the name of a file, or nothing where it
// takes it: a name it keeps for a device (CON, NUL, COM1, LPT1..., with any
// extension), a character no name may hold (<>:"/\|?* and control
// characters), or a name that ends in a dot or a blank, which Windows would
// quietly drop.
std::optional<QString> refusedName(const QString &name);

} // namespace test
