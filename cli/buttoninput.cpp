#include "buttoninput.h"

#include "buttoncode.h"
#include "buttonfile.h"

namespace test {

ButtonSettings loadbutton(const QString &path, const QString &stop)
{
    ButtonSettings settings;
    settings.stop = stop;
    openfromfile(path, settings);
    return settings;
}

QString missingfield(const ButtonSettings &settings)
{
    for (QString ButtonSettings::*required :
         {&ButtonSettings::email, &ButtonSettings::Product_Name, &ButtonSettings::price}) {
        if (!isnotblank(settings.*required))
            return fieldname(required).toString();
    }
    return {};
}

} // namespace test
