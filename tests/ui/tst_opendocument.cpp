// The desktop's opening of a document, through a stand-in xdg-open placed
// first on PATH that records the arguments it was given.
#include "fileerror.h"
#include "form1.h"
#include "opendocument.h"
#include "standinopener.h"
#include "testfiles.h"
#include "uitest.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;
using namespace uitest;
using testsupport::readbytes;
using testsupport::writebytes;

class OpenDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsXdgOpenWithTheAbsolutePathAsOneArgument();
    void aMissingDocumentIsAnError();
    void noXdgOpenIsAnError();
    void contentsOpensTheHelpFileOfTheCurrentFolder();
    void contentsWithoutAHelpFileReportsAndKeepsEveryField();

private:
    QStringList recorded() const { return opener->recorded(); }

    std::unique_ptr<StandInOpener> opener;
    QTemporaryDir work;
    QString savedcwd;
};

void OpenDocument::initTestCase()
{
    savedcwd = QDir::currentPath();
}

void OpenDocument::init()
{
    opener = std::make_unique<StandInOpener>();
    QDir::setCurrent(work.path());
}

void OpenDocument::cleanup()
{
    QDir::setCurrent(savedcwd);
    opener.reset();
    const QString missed = missedmodal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void OpenDocument::startsXdgOpenWithTheAbsolutePathAsOneArgument()
{
    const QString document = work.filePath(QStringLiteral("my button; $(touch x) 'q'.txt"));
    writebytes(document, "&cmd=_cart\r\n");
    opendocument(QStringLiteral("my button; $(touch x) 'q'.txt"));
    QCOMPARE(recorded(), (QStringList{QStringLiteral("1"), document}));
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
    QVERIFY(!opener->started());
}

void OpenDocument::noXdgOpenIsAnError()
{
    writebytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", work.path().toUtf8());
    QVERIFY_THROWS_EXCEPTION(FileError, opendocument(QStringLiteral("zarn.chm")));
    qputenv("PATH", path);
}

void OpenDocument::contentsOpensTheHelpFileOfTheCurrentFolder()
{
    writebytes(work.filePath(QStringLiteral("zarn.chm")), "ITSF");
    Form1 form(opendocument);
    QVERIFY(showactive(&form));
    choosemenu(&form, Qt::Key_H, Qt::Key_C);
    QCOMPARE(recorded(), (QStringList{QStringLiteral("1"), work.filePath(QStringLiteral("zarn.chm"))}));
    QFile::remove(work.filePath(QStringLiteral("zarn.chm")));
}

void OpenDocument::contentsWithoutAHelpFileReportsAndKeepsEveryField()
{
    Form1 form(opendocument);
    QVERIFY(showactive(&form));
    type(control<QLineEdit>(&form, "Product_Name"), QStringLiteral("Blue Mug"));
    type(control<QLineEdit>(&form, "price"), QStringLiteral("12.50"));
    const ButtonSettings before = form.buttonsettings();

    QString report;
    whenmodal<QMessageBox>([&report](QMessageBox *box) {
        report = box->text();
        clickbutton(box, "continueButton");
    });
    choosemenu(&form, Qt::Key_H, Qt::Key_C);

    QCOMPARE(report, QStringLiteral("Could not open “%1”: No such file or directory.").arg(work.filePath("zarn.chm")));
    QVERIFY(form.isVisible());
    QCOMPARE(form.buttonsettings(), before);
    QCOMPARE(control<QLineEdit>(&form, "Product_Name")->text(), QStringLiteral("Blue Mug"));
}

QTEST_MAIN(OpenDocument)
#include "tst_opendocument.moc"
