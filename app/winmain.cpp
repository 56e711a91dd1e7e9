#include "winmain.h"

#include "displayserver.h"
#include "form1.h"
#include "opendocument.h"
#include "processsetup.h"
#include "startarguments.h"
#include "toolkitsetup.h"
#include "translations.h"

#include <QApplication>
#include <QTimer>

namespace test {

int WinMain(const QStringList &arguments)
{
    // A failed save is reported like any other, never the end of the
    // program with the user's work.
    prepareProcess();
    // Qt would take options such as -style from the command line; the program
    // reads none, so the toolkit gets only the program's name. Every widget
    // lives on this, the main thread.
    static int argc = 1;
    static char name[] = "quorvane";
    static char *argv[] = {name, nullptr};
    QString file;
    {
        // What the arguments ask for is told in the user's language, before
        // any display is needed.
        const QCoreApplication beforeWindow(argc, argv);
        const Translations translations;
        const std::variant<StartFile, StartAnswer> start = readStartArguments(arguments);
        if (const auto *answer = std::get_if<StartAnswer>(&start)) {
            tellBeforeWindow(answer->text, answer->status != 0);
            return answer->status;
        }
        file = std::get<StartFile>(start).path;
    }

    prepareToolkit();
    QApplication application(argc, argv);
    settleToolkit();
    const Translations translations;
    // Ties the window to the desktop's menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));

    {
        Form1 form(openDocument);
        form.show();
        if (!file.isEmpty())
            QTimer::singleShot(0, &form, [&form, file] { form.loadAtStart(file); });
        QApplication::exec();
        // Every window is closed, and every file the program wrote was closed
        // when its command ended: nothing is left that the toolkit's teardown
        // would keep, where that teardown can wait for ever. It ends before
        // the windows are destroyed too, which there races with the
        // toolkit's own threads still handling their last events.
        if (displayServer().teardownMayHang())
            endProcess(0);
    }
    return 0;
}

} // namespace test
