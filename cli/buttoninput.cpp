/*
 * Fills a new settings object from a button file, with stop set beforehand by the caller.
 */
#include "buttoninput.h"

#include "buttonfile.h"

namespace test {

ButtonSettings loadButton(const QString &path, const QString &stop)
{
    ButtonSettings settings;
    settings.stop = stop;
    openfromfile(path, settings);
    return settings;
}

} // namespace test
