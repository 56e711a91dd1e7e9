#pragma once

#include <QFont>

namespace test {

// The windows' face, "Microsoft Sans Serif", where the system has it; else
// Liberation Sans, then the system's sans-serif.
QFont toolkitFont(qreal points = 8.25, QFont::Weight weight = QFont::Normal);

} // namespace test
