// The stand-in viewer's window: titled "Stand-in viewer", showing the
// document's path, on whatever display the tests run (X or Wayland), until
// it is ended.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.setWindowTitle(QStringLiteral("Stand-in viewer"));
    window.resize(300, 80);
    window.show();
    return QApplication::exec();
}
