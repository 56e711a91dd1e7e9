#include "toolkitsetup.h"

#include <QCoreApplication>

namespace test {

void prepareToolkit()
{
    // The menu bar stays in the window, where the layout puts it, on every
    // desktop; a desktop's global menu bar would take it out. Asking for one
    // would also open a connection to the desktop's message bus at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

} // namespace test
