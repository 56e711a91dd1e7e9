// The desktop's opening of a document: the application set up for the
// document's type starts with the path as one argument and is not waited
// for; a missing document is an error that the window reports. A stand-in
// viewer is the desktop's one application, set up for text and help files.
#include "desktop.h"
#include "fileerror.h"
#include "focusreturn.h"
#include "form1.h"
#include "opendocument.h"
#include "standinviewer.h"
#include "testfiles.h"
#include "uitest.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;
using namespace uitest;
using testsupport::writeBytes;

namespace {

const QString textType = QStringLiteral("text/plain");
const QString helpType = QStringLiteral("application/vnd.ms-htmlhelp");

StandInViewer *viewer = nullptr;

} // namespace

class OpenDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsTheApplicationWithTheAbsolutePathAsOneArgumentAndDoesNotWait();
    void aMissingDocumentIsAnError();
    void contentsOpensTheHelpFileOfTheCurrentFolder();
    void contentsWithoutAHelpFileReportsAndKeepsEveryField();
    void theViewersNewWindowKeepsTheKeyboard();

private:
    QTemporaryDir work;
    QString savedCwd;
    std::unique_ptr<Form1> form;
};

void OpenDocument::initTestCase()
{
    savedCwd = QDir::currentPath();
}

void OpenDocument::init()
{
    QDir::setCurrent(work.path());
    form = std::make_unique<Form1>(openDocument);
    QVERIFY(showActive(form.get()));
}

void OpenDocument::cleanup()
{
    form.reset();
    QDir::setCurrent(savedCwd);
    viewer->clear();
    const QString missed = missedModal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void OpenDocument::startsTheApplicationWithTheAbsolutePathAsOneArgumentAndDoesNotWait()
{
    const QString document = work.filePath(QStringLiteral("my button; $(touch x) 'q' -rf.txt"));
    writeBytes(document, "&cmd=_cart\r\n");

    openDocument(QStringLiteral("my button; $(touch x) 'q' -rf.txt"));

    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), document}));
    // The viewer is still open: the call came back without waiting for it.
    QVERIFY(viewer->running());
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("x"))));
}

void OpenDocument::aMissingDocumentIsAnError()
{
    try {
        openDocument(QStringLiteral("absent.txt"));
        QFAIL("no error");
    } catch (const FileError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Could not open “%1”: No such file or directory.").arg(work.filePath("absent.txt")));
    }
    QTest::qWait(100);
    QVERIFY(!viewer->started());
}

void OpenDocument::contentsOpensTheHelpFileOfTheCurrentFolder()
{
    writeBytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_C);
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), work.filePath(QStringLiteral("zarn.chm"))}));
    QFile::remove(work.filePath(QStringLiteral("zarn.chm")));
}

void OpenDocument::contentsWithoutAHelpFileReportsAndKeepsEveryField()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    const ButtonSettings before = form->buttonSettings();

    const QString report = errorReportOf([this] { chooseMenu(form.get(), Qt::Key_H, Qt::Key_C); });

    QCOMPARE(report, QStringLiteral("Could not open “%1”: No such file or directory.").arg(work.filePath("zarn.chm")));
    QVERIFY(form->isVisible());
    QCOMPARE(form->buttonSettings(), before);
    QCOMPARE(control<QLineEdit>(form.get(), "Product_Name")->text(), QStringLiteral("Blue Mug"));
}

// Generate opens the code in the viewer, whose window opens as the file
// dialog closes: the window manager or the compositor gives it the keyboard,
// and the program does not take it back (nor raise its window over it).
void OpenDocument::theViewersNewWindowKeepsTheKeyboard()
{
    testsupport::Desktop &desktop = testsupport::Desktop::current();
    if (!desktop.managed())
        QSKIP("Without a window manager a new window gets no keyboard, so there is none to keep.");
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    type(control<QLineEdit>(form.get(), "email"), QStringLiteral("shop-account"));
    const QString file = work.filePath(QStringLiteral("mug.txt"));
    whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileName(dialog, file); });
    QTest::mouseClick(control<QPushButton>(form.get(), "button4"), Qt::LeftButton);

    const auto activeTitle = [&desktop] {
        const auto window = desktop.keyboardWindow();
        return window ? window->title : QString();
    };
    QVERIFY2(QTest::qWaitFor([&activeTitle] { return activeTitle() == QStringLiteral("Stand-in viewer"); }, 10000),
             qPrintable(QStringLiteral("the active window is “%1”").arg(activeTitle())));
    // Once the program has looked whether the keyboard needs handing back,
    // and has heard that its window lost it.
    QVERIFY(QTest::qWaitFor([] { return FocusReturn::lateLooksPending() == 0 && !QApplication::activeWindow(); },
                            patience));
    QCOMPARE(activeTitle(), QStringLiteral("Stand-in viewer"));
}

int main(int argc, char *argv[])
{
    StandInViewer standIn({textType, helpType});
    viewer = &standIn;
    QApplication application(argc, argv);
    OpenDocument suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_opendocument.moc"
