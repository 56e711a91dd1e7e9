#include "desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace testsupport {

namespace {

// What a command printed, or nothing when it failed.
std::optional<QByteArray> output(const QString &program, const QStringList &arguments)
{
    QProcess run;
    // Windows' titles as UTF-8, whatever locale the tests run in: xdotool
    // gives them in the locale's encoding.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    run.setProcessEnvironment(environment);
    run.start(program, arguments);
    if (!run.waitForFinished(20000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return std::nullopt;
    return run.readAllStandardOutput().trimmed();
}

// The title as a POSIX extended regular expression that xdotool matches
// with it: the expression's own characters escaped, and each run of
// characters beyond ASCII as any bytes, since xdotool compares names in the
// C locale (the caller compares the names it finds).
QString extendedRegexOf(const QString &title)
{
    QString regex;
    for (const QChar c : title) {
        if (c.unicode() > 0x7f) {
            if (!regex.endsWith(u".+"))
                regex += u".+";
            continue;
        }
        if (QStringView(u".[]()*+?{}|^$\\").contains(c))
            regex += u'\\';
        regex += c;
    }
    return regex;
}

// A command that prints nothing succeeds too: only the presence of a value counts.
bool succeeds(const QString &program, const QStringList &arguments)
{
    return output(program, arguments).has_value();
}

class X11Desktop : public Desktop
{
public:
    bool wayland() const override { return false; }

    // A window manager names a window of its own on the root window.
    bool managed() const override
    {
        const auto said
            = output(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        // xprop also exits normally when the property is not set, so its text has to decide.
        return said && said->contains("window id");
    }

    bool press(const QStringList &keys) override
    {
        // Each entry is one key or chord, such as "ctrl+s", sent in order. No window is named, so
        // the keys go to whichever has the keyboard: call focus() first.
        return succeeds(QStringLiteral("xdotool"),
                        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
    }

    bool type(const QString &text) override
    {
        // The "--" ends the options, so that text beginning with '-' is typed and not parsed.
        return succeeds(
            QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("--"), text});
    }

    QList<DesktopWindow> windows(const QString &title) override
    {
        // --classname leaves out a window manager's frame around a window;
        // xdotool's own search ignores letter case.
        const auto ids
            = output(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                      QStringLiteral("--name"), u'^' + extendedRegexOf(title) + u'$'});
        QList<DesktopWindow> found;
        if (!ids)
            return found;
        for (const QByteArray &id : ids->split('\n')) {
            if (const auto window = described(id); window && window->title == title)
                found.append(*window);
        }
        return found;
    }

    std::optional<DesktopWindow> keyboardWindow() override
    {
        const auto id = output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return id ? described(*id) : std::nullopt;
    }

    // With a window manager, as a click would ask it; without one, the X
    // server is told to focus the window.
    bool focus(const DesktopWindow &window) override
    {
        // With --sync, xdotool returns only once the focus has changed, so that keys sent next
        // reach this window.
        return succeeds(QStringLiteral("xdotool"),
                        {managed() ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus"),
                         QStringLiteral("--sync"), QString::fromLatin1(window.id)});
    }

    // A window manager's close key (openbox's Alt+F4), or where none runs,
    // the request the close box would send: the ICCCM's WM_DELETE_WINDOW.
    bool closeBox(const DesktopWindow &window) override
    {
        // The key closes whatever window is focused, so it is not pressed when focusing failed.
        if (managed())
            return focus(window) && press({QStringLiteral("alt+F4")});
        // The id is text in decimal, as xdotool prints it.
        return deleteWindow(xcb_window_t(window.id.toULong()));
    }

private:
    // Only an empty id gives nothing. A title or process that xdotool cannot tell becomes an empty
    // string or 0, so a result does not prove that the window still exists.
    static std::optional<DesktopWindow> described(const QByteArray &id)
    {
        if (id.isEmpty())
            return std::nullopt;
        const auto title
            = output(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(id)});
        const auto pid = output(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::fromLatin1(id)});
        DesktopWindow window{id, title ? QString::fromUtf8(*title) : QString(), pid ? pid->toLongLong() : 0};
        // "WIDTH=776" and "HEIGHT=545" among its lines.
        const auto geometry
            = output(QStringLiteral("xdotool"),
                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(id)});
        for (const QByteArray &line : geometry ? geometry->split('\n') : QList<QByteArray>()) {
            if (line.startsWith("WIDTH="))
                window.width = line.mid(6).toInt();
            else if (line.startsWith("HEIGHT="))
                window.height = line.mid(7).toInt();
        }
        return window;
    }

    // True means that the request was sent, not that the window has closed: the program may still
    // ask its user or refuse.
    static bool deleteWindow(xcb_window_t window)
    {
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even on failure, and that object has to be released as
        // well.
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return false;
        }
        // Atoms are numbers the server assigns to names, so they are asked for on this connection.
        // The reply is allocated by xcb and freed here; a missing one gives XCB_ATOM_NONE.
        const auto atom = [connection](const char *name) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
            const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return found;
        };
        // Zeroed first, because the whole 32-byte event is sent, including the data words not set
        // below.
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask, the server delivers the event to the client that created the
        // window, whatever events that client selected.
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        // A round trip, so that the server has taken the message before this
        // connection closes.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        xcb_disconnect(connection);
        return true;
    }
};

// Wine's virtual desktop, where Wine manages a Windows program's windows as
// Windows does: the X server sees only the one window Wine draws its desktop
// in, and takes the keys for it; Wine tells of the windows on it through a
// program of the test's own run there (QUORVANE_WINE_DESKTOP, the command
// that runs it).
class WineDesktop : public X11Desktop
{
public:
    // Splitting respects quotes: wine "my helper.exe" becomes two entries, the program and one
    // argument. The object is also built when the variable is unset, but current() does not hand
    // it out then.
    explicit WineDesktop(const QString &helper)
        : m_helper(QProcess::splitCommand(helper))
    { }

    // Fixed, because xprop would answer for the X server's root window and not for Wine's desktop.
    bool managed() const override { return true; }
    bool knowsProcesses() const override { return false; }

    QList<DesktopWindow> windows(const QString &title) override
    {
        QList<DesktopWindow> found;
        for (const Listed &listed : list()) {
            if (listed.window.title == title)
                found.append(listed.window);
        }
        return found;
    }

    std::optional<DesktopWindow> keyboardWindow() override
    {
        for (const Listed &listed : list()) {
            if (listed.foreground)
                return listed.window;
        }
        return std::nullopt;
    }

    // A click on the middle of its title bar.
    bool focus(const DesktopWindow &window) override
    {
        // The list is read anew, since the window may have moved after the caller got it. One that
        // is gone gets no click, and the result is false.
        for (const Listed &listed : list()) {
            if (listed.window.id != window.id)
                continue;
            // The position is that of the contents, so 8 pixels above it lies the title bar: left
            // 100, top 50 and width 600 give a click at 400, 42. The numbers are used as X screen
            // coordinates without an offset.
            return succeeds(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(listed.left + listed.window.width / 2),
                             QString::number(listed.top - 8), QStringLiteral("click"), QStringLiteral("1")});
        }
        return false;
    }

    bool closeBox(const DesktopWindow &window) override
    {
        // True means that the helper reported success; the window may take longer to go.
        return helper({QStringLiteral("close"), QString::fromLatin1(window.id)}).has_value();
    }

private:
    struct Listed
    {
        DesktopWindow window;
        bool foreground;
        int left;
        int top;
    };

    // The first word is the program; the remaining words go before the arguments given here.
    std::optional<QByteArray> helper(const QStringList &arguments) const
    {
        return output(m_helper.first(), m_helper.mid(1) + arguments);
    }

    QList<Listed> list() const
    {
        QList<Listed> windows;
        const auto said = helper({QStringLiteral("list")});
        for (QByteArray line : said ? said->split('\n') : QList<QByteArray>()) {
            // Windows' console programs end their lines with CR LF.
            if (line.endsWith('\r'))
                line.chop(1);
            // The fields are id, process, foreground, left, top, width, height and title. The
            // title comes last so that it may hold tabs itself: a line of nine fields has its last
            // two joined again. Shorter lines, such as the single empty one from empty output, are
            // skipped.
            const QList<QByteArray> field = line.split('\t');
            if (field.size() < 8)
                continue;
            windows.append({{field.at(0), QString::fromUtf8(field.mid(7).join('\t')), field.at(1).toLongLong(),
                             field.at(5).toInt(), field.at(6).toInt()},
                            field.at(2) == "1",
                            field.at(3).toInt(),
                            field.at(4).toInt()});
        }
        return windows;
    }

    QStringList m_helper;
};

class WaylandDesktop : public Desktop
{
public:
    bool wayland() const override { return true; }
    bool managed() const override { return true; }

    bool press(const QStringList &keys) override
    {
        QStringList arguments{QStringLiteral("-d"), QStringLiteral("30")};
        for (const QString &key : keys) {
            // "ctrl+shift+s" becomes -M ctrl -M shift -k s -m ctrl -m shift. wtype holds a
            // modifier from -M until -m, so without the releases it would also apply to the next
            // chord.
            QStringList parts = key.split(u'+');
            const QString last = parts.takeLast();
            for (const QString &modifier : std::as_const(parts))
                arguments << QStringLiteral("-M") << wtypeModifier(modifier);
            arguments << QStringLiteral("-k") << last;
            for (const QString &modifier : std::as_const(parts))
                arguments << QStringLiteral("-m") << wtypeModifier(modifier);
        }
        return succeeds(QStringLiteral("wtype"), arguments);
    }

    bool type(const QString &text) override
    {
        return succeeds(QStringLiteral("wtype"),
                        {QStringLiteral("-d"), QStringLiteral("20"), QStringLiteral("--"), text});
    }

    QList<DesktopWindow> windows(const QString &title) override
    {
        QList<DesktopWindow> found;
        eachWindow([&](const QJsonObject &node) {
            if (node.value(QStringLiteral("name")).toString() == title
                && node.value(QStringLiteral("visible")).toBool())
                found.append(described(node));
        });
        // Ordered by id and not by place in the tree, which changes with the layout. Ids compare
        // as numbers, since as text "10" would come before "9".
        std::sort(found.begin(), found.end(),
                  [](const DesktopWindow &a, const DesktopWindow &b) { return a.id.toLongLong() < b.id.toLongLong(); });
        return found;
    }

    std::optional<DesktopWindow> keyboardWindow() override
    {
        std::optional<DesktopWindow> focused;
        // Only windows are visited, so the result is nothing when the focus is on something else,
        // such as an empty workspace.
        eachWindow([&](const QJsonObject &node) {
            if (node.value(QStringLiteral("focused")).toBool())
                focused = described(node);
        });
        return focused;
    }

    bool focus(const DesktopWindow &window) override { return command(window, QStringLiteral("focus")); }
    // The compositor asks the window to close, as its close box does.
    bool closeBox(const DesktopWindow &window) override { return command(window, QStringLiteral("kill")); }

private:
    // wtype calls this key "logo"; other modifier names pass through unchanged.
    static QString wtypeModifier(const QString &xdotool)
    {
        return xdotool == u"super" ? QStringLiteral("logo") : xdotool;
    }

    // window_rect covers the contents without the compositor's decorations.
    static DesktopWindow described(const QJsonObject &node)
    {
        const QJsonObject contents = node.value(QStringLiteral("window_rect")).toObject();
        return {QByteArray::number(node.value(QStringLiteral("id")).toInteger()),
                node.value(QStringLiteral("name")).toString(), node.value(QStringLiteral("pid")).toInteger(),
                contents.value(QStringLiteral("width")).toInt(), contents.value(QStringLiteral("height")).toInt()};
    }

    // The criterion picks the window by id, as in "[con_id=12] focus", so the command does not
    // depend on what is focused.
    static bool command(const DesktopWindow &window, const QString &what)
    {
        return succeeds(QStringLiteral("swaymsg"),
                        {QStringLiteral("[con_id=%1]").arg(QString::fromLatin1(window.id)), what});
    }

    // Every application window of the compositor's tree.
    static void eachWindow(const std::function<void(const QJsonObject &)> &visit)
    {
        const auto tree = output(QStringLiteral("swaymsg"),
                                 {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
        if (!tree)
            return;
        // Only nodes that are windows carry a pid; outputs, workspaces and split containers are
        // just descended into. Floating windows hang in a list of their own, so both lists are
        // walked. The function is a named std::function so that it can call itself.
        const std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
            if (node.contains(QStringLiteral("pid")))
                visit(node);
            for (const char *children : {"nodes", "floating_nodes"}) {
                const QJsonArray inner = node.value(QString::fromLatin1(children)).toArray();
                for (const QJsonValue &child : inner)
                    walk(child.toObject());
            }
        };
        // Output that is not valid JSON gives an empty object, and nothing is visited.
        walk(QJsonDocument::fromJson(*tree).object());
    }
};

} // namespace

Desktop &Desktop::current()
{
    static X11Desktop x11;
    static WaylandDesktop wayland;
    static WineDesktop wine(qEnvironmentVariable("QUORVANE_WINE_DESKTOP"));
    if (qEnvironmentVariableIsSet("QUORVANE_WINE_DESKTOP"))
        return wine;
    if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland"))
        return wayland;
    return x11;
}

// Text for a test's failure message, such as “Notes” (65, process 12).
QString Desktop::keyboard()
{
    const std::optional<DesktopWindow> window = keyboardWindow();
    if (!window)
        return QStringLiteral("no window");
    return QStringLiteral("“%1” (%2, process %3)").arg(window->title, QString::fromLatin1(window->id)).arg(window->pid);
}

} // namespace testsupport
