#include "windowspaths.h"

#include <QCoreApplication>
#include <QStringList>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// The texts of the names Windows refuses, in the user's language.
struct NameTexts
{
    Q_DECLARE_TR_FUNCTIONS(WindowsNames)
};

} // namespace

std::optional<QString> refusedName(const QString &name)
{
    if (name.isEmpty())
        return NameTexts::tr("a file needs a name");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            return c.unicode() < 0x20 ? NameTexts::tr("Windows does not allow control characters in a name")
                                      : NameTexts::tr("Windows does not allow “%1” in a name").arg(c);
    }
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return NameTexts::tr("Windows does not allow a name that ends in a dot or a blank");
    // The devices' names, whatever follows the first dot, and whatever the
    // letters' case: "nul.txt" is the device too.
    const QString base = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList devices = {u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s, u"CONIN$"_s, u"CONOUT$"_s};
    const bool numbered = base.size() == 4 && (base.startsWith(u"COM"_s) || base.startsWith(u"LPT"_s))
        && (base.at(3).isDigit() || QStringView(u"¹²³").contains(base.at(3))) && base.at(3) != u'0';
    if (devices.contains(base) || numbered)
        return NameTexts::tr("Windows keeps the name “%1” for a device").arg(name.section(u'.', 0, 0).trimmed());
    return std::nullopt;
}

bool isLinkTag(DWORD tag)
{
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

// The tag is what a folder's listing tells of the entry, as Go's and Git for
// Windows' look at it, without opening the file (which would fetch a file
// kept in the cloud).
bool isLink(const std::wstring &path, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    WIN32_FIND_DATAW found = {};
    const HANDLE search = ::FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return true; // as before: taken for a link, never written through
    ::FindClose(search);
    return isLinkTag(found.dwReserved0);
}

} // namespace test
