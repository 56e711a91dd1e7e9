// A desktop with no application for text files or help files: opening one is
// an error that names the file and says that nothing is set up for its type,
// and the window reports it after the rest of the command has run. A stand-in
// viewer is the desktop's one application, set up for PNG images only.
#include "fileerror.h"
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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;
using namespace uitest;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

StandInViewer *viewer = nullptr;

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test, so each test has a new
// window but shares the one temporary folder. The window under test runs in this process and
// reaches the desktop through the same openDocument that the first test calls directly.
class NoApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void openingIsAnErrorNamingTheFileAndItsType();
    void contentsReportsThatNothingOpensTheHelp();
    void generateReportsThatNothingOpensTheCodeAndKeepsIt();

private:
    // Lives as long as the suite: files one test writes are still there for the next, so the tests
    // use different names.
    QTemporaryDir work;
    QString savedCwd;
    std::unique_ptr<Form1> form;
};

void NoApplication::initTestCase()
{
    savedCwd = QDir::currentPath();
}

void NoApplication::init()
{
    QDir::setCurrent(work.path());
    // The window is given the real openDocument, so its menu and button commands meet the
    // desktop's actual refusal.
    form = std::make_unique<Form1>(openDocument);
    QVERIFY(showActive(form.get()));
}

void NoApplication::cleanup()
{
    form.reset();
    QDir::setCurrent(savedCwd);
    // Checked after each test: a refused file must not be handed to the PNG viewer as a fallback.
    QVERIFY(!viewer->started());
    const QString missed = missedModal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void NoApplication::openingIsAnErrorNamingTheFileAndItsType()
{
    const QString document = work.filePath(QStringLiteral("code.txt"));
    writeBytes(document, "&cmd=_cart\r\n");
    try {
        openDocument(document);
        QFAIL("no error");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), document);
        QCOMPARE(error.message(),
                 QStringLiteral("Could not open “%1”: no application is set up to open files of its "
                                "type, plain text document (text/plain).")
                     .arg(document));
    }
}

void NoApplication::contentsReportsThatNothingOpensTheHelp()
{
    // The help file has to exist, or the report would be "No such file or directory" instead of
    // the missing application.
    writeBytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    const ButtonSettings before = form->buttonSettings();

    const QString report = errorReportOf([this] { chooseMenu(form.get(), Qt::Key_H, Qt::Key_C); });

    QCOMPARE(report,
             QStringLiteral("Could not open “%1”: no application is set up to open files of its type, CHM "
                            "document (application/vnd.ms-htmlhelp).")
                 .arg(work.filePath("zarn.chm")));
    QCOMPARE(form->buttonSettings(), before);
    QFile::remove(work.filePath(QStringLiteral("zarn.chm")));
}

void NoApplication::generateReportsThatNothingOpensTheCodeAndKeepsIt()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    type(control<QLineEdit>(form.get(), "email"), QStringLiteral("shop-account"));
    const QString file = work.filePath(QStringLiteral("mug.txt"));

    const QString report = errorReportOf([this, file] {
        // Set up before the click, because the click is what opens the dialog that needs the file
        // name.
        whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileName(dialog, file); });
        QTest::mouseClick(control<QPushButton>(form.get(), "button4"), Qt::LeftButton);
    });

    QCOMPARE(report,
             QStringLiteral("Could not open “%1”: no application is set up to open files of its type, plain "
                            "text document (text/plain).")
                 .arg(file));
    // The failed opening leaves the written code in place. The untouched item number still gets
    // its line, with nothing after the equals sign.
    QCOMPARE(readBytes(file),
             QByteArray("&cmd=_xclick\r\n&amount=12.50\r\n&business=shop-account\r\n&item_name=Blue "
                        "Mug\r\n&item_number=\r\n&no_shipping=1\r\n"));
}

int main(int argc, char *argv[])
{
    // Built before the QApplication and destroyed after it, so the viewer pointer stays valid
    // through the last cleanup.
    StandInViewer standIn({QStringLiteral("image/png")});
    viewer = &standIn;
    QApplication application(argc, argv);
    NoApplication suite;
    // The exit status is 0 only when no test failed.
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_noapplication.moc"
