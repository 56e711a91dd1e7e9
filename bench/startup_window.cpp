// Starts like the program does and quits once the main window has been shown
// and painted, first printing when that was: the monotonic clock, in
// nanoseconds. STARTUP_FLOOR builds the floor: a Qt program that shows the
// same widgets built straight (buildSameWidgets, written by startup_describe)
// and nothing of the program's own.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef STARTUP_FLOOR
void buildSameWidgets(QMainWindow &window);
#else
#include "displayserver.h"
#include "form1.h"
#include "opendocument.h"
#include "processsetup.h"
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
#ifdef STARTUP_FLOOR
    // As the program does: the menu bar stays in the window.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#else
    test::prepareToolkit();
#endif
    QApplication application(argc, argv);

    {
#ifdef STARTUP_FLOOR
        QMainWindow window;
        buildSameWidgets(window);
#else
        test::Form1 window(test::openDocument);
#endif
        QuitWhenPainted quit;
        window.installEventFilter(&quit);
        window.show();
        QApplication::exec();
    }
    // Both end as the program does: where Qt's teardown of its connection to
    // a Wayland compositor can wait for ever, without it.
#ifdef STARTUP_FLOOR
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
#else
    if (test::displayServer().teardownMayHang())
        test::endProcess(0);
#endif
    return 0;
}
