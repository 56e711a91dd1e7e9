// What a test on Linux asks of Wine's desktop about the windows on it, where
// the X server sees only the one window that Wine draws its desktop in:
//
//   desktopwindows list        a line for each visible window with a title:
//                              ID PID FOREGROUND LEFT TOP WIDTH HEIGHT TITLE,
//                              tab-separated, FOREGROUND 1 for the window
//                              that has the keyboard, WIDTH and HEIGHT those
//                              of its contents, TITLE in UTF-8
//   desktopwindows close ID    what the window's close box does
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring textOf(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::vector<wchar_t> text(size_t(length) + 1);
    ::GetWindowTextW(window, text.data(), length + 1);
    return std::wstring(text.data(), size_t(length));
}

// Whether the window has a button with that caption.
bool hasButton(HWND window, const wchar_t *caption)
{
    struct Search
    {
        const wchar_t *caption;
        bool found;
    } search{caption, false};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) {
            auto *looked = reinterpret_cast<Search *>(data);
            wchar_t kind[16] = {};
            ::GetClassNameW(child, kind, 16);
            if (std::wcscmp(kind, L"Button") == 0 && textOf(child) == looked->caption)
                looked->found = true;
            return looked->found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The title a user sees: a file dialog that a program gives no title of its
// own has the one Windows gives its kind ("Save As", "Open"), and so has the
// question of a save dialog whether to replace a file ("Confirm Save As"),
// which Wine leaves out.
std::wstring titleOf(HWND window)
{
    const std::wstring title = textOf(window);
    wchar_t kind[16] = {};
    ::GetClassNameW(window, kind, 16);
    if (!title.empty() || std::wcscmp(kind, L"#32770") != 0)
        return title;
    if (hasButton(window, L"Save"))
        return L"Save As";
    if (hasButton(window, L"Open"))
        return L"Open";
    if (hasButton(window, L"&Yes") && hasButton(window, L"&No"))
        return L"Confirm Save As";
    return title;
}

BOOL CALLBACK listed(HWND window, LPARAM)
{
    const std::wstring title = titleOf(window);
    const int length = int(title.size());
    if (!::IsWindowVisible(window) || length == 0)
        return TRUE;
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    RECT contents = {};
    ::GetClientRect(window, &contents);
    POINT origin = {0, 0};
    ::ClientToScreen(window, &origin);
    std::printf("%llx\t%lu\t%d\t%ld\t%ld\t%ld\t%ld\t%s\n",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)), process,
                window == ::GetForegroundWindow() ? 1 : 0, origin.x, origin.y, contents.right, contents.bottom,
                utf8(title).c_str());
    return TRUE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        ::EnumWindows(listed, 0);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        const HWND window = reinterpret_cast<HWND>(std::strtoull(argv[2], nullptr, 16));
        return ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: desktopwindows list | close ID\n");
    return 2;
}
