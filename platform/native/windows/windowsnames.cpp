/*
 * Checks a name in order for emptiness, forbidden characters, a bad ending and device names, and
 * returns the reason for the first that applies. It looks at the text alone and never asks the
 * system.
 */
#include "windowsnames.h"

#include <QStringList>

namespace test {

using namespace Qt::StringLiterals;

std::optional<QString> refusedName(const QString &name)
{
    if (name.isEmpty())
        return u"a file needs a name"_s;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return c.unicode() < 0x20 ? u"Windows does not allow control characters in a name"_s
                                      : u"Windows does not allow “%1” in a name"_s.arg(c);
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return u"Windows does not allow a name that ends in a dot or a blank"_s;
    // The devices' names, whatever follows the first dot, and whatever the
    // letters' case: "nul.txt" is the device too.
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices = {u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s, u"CONIN$"_s, u"CONOUT$"_s};
    // The base must be exactly four characters long: "com1.txt" gives "COM1" and is refused, while
    // "COM10" and "COM0" pass. The size test also keeps at(3) within the text.
    const bool numbered = base.size() == 4 && (base.startsWith(u"COM"_s) || base.startsWith(u"LPT"_s))
        && (base.at(3).isDigit() || QStringView(u"¹²³").contains(base.at(3))) && base.at(3) != u'0';
    if (devices.contains(base) || numbered)
        return u"Windows keeps the name “%1” for a device"_s.arg(name.section(u'.', 0, 0).trimmed());
    return std::nullopt;
}

} // namespace test
