// The desktop's opening of a document: the application set up for the
// document's type starts with the path as one argument and is not waited
// for; no application for the type, or no document, is an error that the
// window reports. A stand-in viewer is the desktop's one application.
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
using testsupport::readbytes;
using testsupport::writebytes;

namespace {

const QString texttype = QStringLiteral("text/plain");
const QString helptype = QStringLiteral("application/vnd.ms-htmlhelp");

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
    void noApplicationForTheTypeIsAnError();
    void contentsOpensTheHelpFileOfTheCurrentFolder();
    void contentsWithoutAHelpFileReportsAndKeepsEveryField();
    void contentsWithoutAHelpViewerReports();
    void generateWithoutATextApplicationReportsAndKeepsTheFile();

private:
    // The error the window reports while `command` runs; the user continues.
    QString reportof(const std::function<void()> &command);

    QTemporaryDir work;
    QString savedcwd;
    std::unique_ptr<Form1> form;
};

void OpenDocument::initTestCase()
{
    savedcwd = QDir::currentPath();
}

void OpenDocument::init()
{
    QDir::setCurrent(work.path());
    viewer->setopens(texttype, true);
    viewer->setopens(helptype, true);
    form = std::make_unique<Form1>(opendocument);
    QVERIFY(showactive(form.get()));
}

void OpenDocument::cleanup()
{
    form.reset();
    QDir::setCurrent(savedcwd);
    viewer->clear();
    const QString missed = missedmodal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

QString OpenDocument::reportof(const std::function<void()> &command)
{
    QString report;
    whenmodal<QMessageBox>([&report](QMessageBox *box) {
        report = box->text();
        clickbutton(box, "continueButton");
    });
    command();
    return report;
}

void OpenDocument::startsTheApplicationWithTheAbsolutePathAsOneArgumentAndDoesNotWait()
{
    const QString document = work.filePath(QStringLiteral("my button; $(touch x) 'q' -rf.txt"));
    writebytes(document, "&cmd=_cart\r\n");

    opendocument(QStringLiteral("my button; $(touch x) 'q' -rf.txt"));

    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), document}));
    // The viewer is still open: the call came back without waiting for it.
    QVERIFY(viewer->running());
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("x"))));
}

void OpenDocument::aMissingDocumentIsAnError()
{
    try {
        opendocument(QStringLiteral("absent.txt"));
        QFAIL("no error");
    } catch (const FileError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Could not open “%1”: No such file or directory.").arg(work.filePath("absent.txt")));
    }
    QTest::qWait(100);
    QVERIFY(!viewer->started());
}

void OpenDocument::noApplicationForTheTypeIsAnError()
{
    const QString document = work.filePath(QStringLiteral("code.txt"));
    writebytes(document, "&cmd=_cart\r\n");
    viewer->setopens(texttype, false);
    try {
        opendocument(document);
        QFAIL("no error");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), document);
        QCOMPARE(error.message(),
                 QStringLiteral("Could not open “%1”: no application is set up to open files of its "
                                "type, plain text document (text/plain).")
                     .arg(document));
    }
    QTest::qWait(100);
    QVERIFY(!viewer->started());
}

void OpenDocument::contentsOpensTheHelpFileOfTheCurrentFolder()
{
    writebytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    choosemenu(form.get(), Qt::Key_H, Qt::Key_C);
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), work.filePath(QStringLiteral("zarn.chm"))}));
    QFile::remove(work.filePath(QStringLiteral("zarn.chm")));
}

void OpenDocument::contentsWithoutAHelpFileReportsAndKeepsEveryField()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    const ButtonSettings before = form->buttonsettings();

    const QString report = reportof([this] { choosemenu(form.get(), Qt::Key_H, Qt::Key_C); });

    QCOMPARE(report, QStringLiteral("Could not open “%1”: No such file or directory.").arg(work.filePath("zarn.chm")));
    QVERIFY(form->isVisible());
    QCOMPARE(form->buttonsettings(), before);
    QCOMPARE(control<QLineEdit>(form.get(), "Product_Name")->text(), QStringLiteral("Blue Mug"));
}

void OpenDocument::contentsWithoutAHelpViewerReports()
{
    writebytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    viewer->setopens(helptype, false);

    const QString report = reportof([this] { choosemenu(form.get(), Qt::Key_H, Qt::Key_C); });

    QCOMPARE(report,
             QStringLiteral("Could not open “%1”: no application is set up to open files of its type, CHM "
                            "document (application/vnd.ms-htmlhelp).")
                 .arg(work.filePath("zarn.chm")));
    QVERIFY(!viewer->started());
    QFile::remove(work.filePath(QStringLiteral("zarn.chm")));
}

void OpenDocument::generateWithoutATextApplicationReportsAndKeepsTheFile()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    type(control<QLineEdit>(form.get(), "email"), QStringLiteral("shop-account"));
    viewer->setopens(texttype, false);
    const QString file = work.filePath(QStringLiteral("mug.txt"));

    const QString report = reportof([this, file] {
        whenmodal<QFileDialog>([file](QFileDialog *dialog) { typefilename(dialog, file); });
        QTest::mouseClick(control<QPushButton>(form.get(), "button4"), Qt::LeftButton);
    });

    QVERIFY2(report.startsWith(QStringLiteral("Could not open “%1”: no application is set up").arg(file)),
             qPrintable(report));
    QVERIFY(readbytes(file).startsWith("&cmd=_xclick\r\n&amount=12.50\r\n"));
    QVERIFY(!viewer->started());
}

int main(int argc, char *argv[])
{
    StandInViewer standin({texttype, helptype});
    viewer = &standin;
    QApplication application(argc, argv);
    OpenDocument suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_opendocument.moc"
