// Starts like the program does and quits once the main window has been shown
// and painted, first printing when that was: the monotonic clock, in
// nanoseconds. STARTUP_BARE builds the floor: a bare Qt program that shows an
// empty main window of the same size; with STARTUP_TEXT that window holds one
// line of text, so the floor also starts the system's font machinery.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

#ifndef STARTUP_BARE
#include "form1.h"
#include "opendocument.h"
#include "toolkitsetup.h"
#endif

namespace {

// Once the first paint of the window has been flushed to the screen: says
// when, and quits.
class QuitWhenPainted : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace

int main()
{
    static int argc = 1;
    static char name[] = "startup";
    static char *argv[] = {name, nullptr};
#ifndef STARTUP_BARE
    test::preparetoolkit();
#endif
    QApplication application(argc, argv);

#ifdef STARTUP_BARE
    QMainWindow window;
    window.resize(776, 545);
#ifdef STARTUP_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Quorvane Version 2.0")));
#endif
#else
    test::Form1 window(test::opendocument);
#endif
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
