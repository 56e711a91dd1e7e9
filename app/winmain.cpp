#include "winmain.h"

#include "form1.h"
#include "opendocument.h"
#include "toolkitsetup.h"

#include <QApplication>

#include <csignal>

namespace test {

int WinMain()
{
    // A write past the file-size limit fails with "File too large" and is
    // reported like any other failed save, instead of ending the program with
    // the user's work; likewise a write into a pipe whose reader has gone.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    // Qt would take options such as -style from the command line; the program
    // reads none, so the toolkit gets only the program's name. Every widget
    // lives on this, the main thread.
    static int argc = 1;
    static char name[] = "quorvane";
    static char *argv[] = {name, nullptr};
    preparetoolkit();
    QApplication application(argc, argv);
    // Ties the window to the desktop's menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));

    Form1 form(opendocument);
    form.show();
    QApplication::exec();
    return 0;
}

} // namespace test
