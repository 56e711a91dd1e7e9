// Adds the program's folder to the path that every new console starts with,
// or takes it out again: the installer's and the uninstaller's helper, for a
// path of any length (the installer's own strings end at 1,024 characters,
// and many developers' paths are longer).
//
//   quorvane-path add|remove FOLDER user|machine
//
// add puts FOLDER at the end of the path, unless an entry names that folder
// already (in any letter case, with or without a closing backslash): then it
// changes nothing and exits 3, and the entry stays the user's. remove takes
// out the entries that are FOLDER exactly as add put it there, and no other:
// the uninstaller asks only for what the installer added.
//
// The user's path is HKCU\Environment's; the machine's,
// HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment's. The
// value keeps its type (an expandable string where it is one), every other
// entry stays as it was, and running programs are told that the environment
// changed. Exits 0, 3 (add: named already), or 1 saying why.
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include <windows.h>

namespace {

const wchar_t *const userKey = L"Environment";
const wchar_t *const machineKey = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The folder as a path's entry compares: letter case, blanks around it and
// a closing backslash do not count.
std::wstring comparable(std::wstring entry)
{
    while (!entry.empty() && (entry.back() == L' ' || entry.back() == L'\\'))
        entry.pop_back();
    while (!entry.empty() && entry.front() == L' ')
        entry.erase(entry.begin());
    for (wchar_t &character : entry)
        character = wchar_t(std::towlower(character));
    return entry;
}

// The path's entries as they stand, empty ones too.
std::vector<std::wstring> entriesOf(const std::wstring &path)
{
    std::vector<std::wstring> entries;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find(L';', start);
        entries.push_back(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return entries;
        start = end + 1;
    }
}

int fail(const char *what, LSTATUS error)
{
    std::fprintf(stderr, "quorvane-path: %s (Windows error %ld)\n", what, long(error));
    return 1;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 4 || (std::wcscmp(argv[1], L"add") != 0 && std::wcscmp(argv[1], L"remove") != 0)
        || (std::wcscmp(argv[3], L"user") != 0 && std::wcscmp(argv[3], L"machine") != 0)) {
        std::fprintf(stderr, "usage: quorvane-path add|remove FOLDER user|machine\n");
        return 2;
    }
    const bool adding = std::wcscmp(argv[1], L"add") == 0;
    const std::wstring folder = argv[2];
    const bool machine = std::wcscmp(argv[3], L"machine") == 0;

    HKEY key = nullptr;
    LSTATUS status = ::RegOpenKeyExW(machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, machine ? machineKey : userKey,
                                     0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key);
    if (status != ERROR_SUCCESS)
        return fail("the path's key cannot be opened", status);
    DWORD type = REG_EXPAND_SZ;
    DWORD size = 0;
    status = ::RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &size);
    std::wstring path;
    if (status == ERROR_SUCCESS && size > 0) {
        std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
        status = ::RegQueryValueExW(key, L"Path", nullptr, &type, reinterpret_cast<BYTE *>(value.data()), &size);
        if (status != ERROR_SUCCESS) {
            ::RegCloseKey(key);
            return fail("the path cannot be read", status);
        }
        path = value.data();
    } else if (status != ERROR_FILE_NOT_FOUND && status != ERROR_SUCCESS) {
        ::RegCloseKey(key);
        return fail("the path cannot be read", status);
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        type = REG_EXPAND_SZ;

    const std::vector<std::wstring> entries = entriesOf(path);
    bool present = false;
    for (const std::wstring &entry : entries)
        present = present || comparable(entry) == comparable(folder);
    // Every other entry stays as it stands.
    std::wstring changed;
    if (adding && !present) {
        changed = path.empty() ? folder : path + (path.back() == L';' ? L"" : L";") + folder;
    } else if (!adding) {
        bool first = true;
        for (const std::wstring &entry : entries) {
            if (entry == folder)
                continue;
            changed += (first ? L"" : L";") + entry;
            first = false;
        }
    } else {
        changed = path;
    }
    if (changed != path) {
        // A path that held the folder alone goes with it, as it came.
        status = changed.empty()
            ? ::RegDeleteValueW(key, L"Path")
            : ::RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE *>(changed.c_str()),
                               DWORD((changed.size() + 1) * sizeof(wchar_t)));
        if (status != ERROR_SUCCESS) {
            ::RegCloseKey(key);
            return fail("the path cannot be written", status);
        }
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"),
                              SMTO_ABORTIFHUNG, 5000, &answer);
    }
    ::RegCloseKey(key);
    return adding && present ? 3 : 0;
}
