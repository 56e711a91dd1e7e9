/*
 * Gives a window a shortcut, owned by it, that closes it.
 */
#include "closeonescape.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace test {

void closeOnEscape(QWidget *window)
{
    new QShortcut(QKeySequence::Cancel, window, window, &QWidget::close);
}

} // namespace test
