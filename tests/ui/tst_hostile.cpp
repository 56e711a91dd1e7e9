// Hostile values and file names through the real window: values are written
// verbatim, and opening a file never goes through a shell, so nothing that a
// value or a name holds is ever run.
#include "buttonfile.h"
#include "form1.h"
#include "opendocument.h"
#include "standinviewer.h"
#include "testfiles.h"
#include "uitest.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;
using namespace uitest;
using testsupport::entries;
using testsupport::readbytes;

namespace {

StandInViewer *viewer = nullptr;

} // namespace

class Hostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void valuesAreWrittenVerbatim();
    void fileNamesReachTheOpenerAsOneArgument_data();
    void fileNamesReachTheOpenerAsOneArgument();
    void aFolderWithALineBreakInItsName();
    void hostileNamesSaveAndLoad();

private:
    void fillrequired();
    void generateinto(const QString &folder, const QString &name);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    QString savedcwd;
};

// Text that a shell would act on, quotes, the button code's own separators,
// and characters beyond ASCII.
const QString hostile = QStringLiteral("Tea & Cake = \"100%\" 'x' $(touch pwned) `touch pwned` ; | > Grüner 绿茶");

void Hostile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    savedcwd = QDir::currentPath();
    QDir::setCurrent(dir->path());
    form = std::make_unique<Form1>(opendocument);
    QVERIFY(showactive(form.get()));
}

void Hostile::cleanup()
{
    form.reset();
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("pwned"))));
    QDir::setCurrent(savedcwd);
    dir.reset();
    viewer->clear();
    const QString missed = missedmodal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void Hostile::fillrequired()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), hostile);
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    type(control<QLineEdit>(form.get(), "email"), QStringLiteral("a&b=c%20"));
}

void Hostile::generateinto(const QString &folder, const QString &name)
{
    whenmodal<QFileDialog>([folder, name](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        typefilename(dialog, name);
    });
    QTest::mouseClick(control<QPushButton>(form.get(), "button4"), Qt::LeftButton);
}

void Hostile::valuesAreWrittenVerbatim()
{
    fillrequired();
    type(control<QComboBox>(form.get(), "currBox1"), QStringLiteral("$(id)"));
    generateinto(dir->path(), QStringLiteral("code.txt"));

    const QByteArray code = readbytes(dir->filePath(QStringLiteral("code.txt")));
    QVERIFY(code.contains("\r\n&item_name=" + hostile.toUtf8() + "\r\n"));
    QVERIFY(code.contains("\r\n&business=a&b=c%20\r\n"));
    QVERIFY(code.contains("\r\n&currency_code=$(id)\r\n"));
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), dir->filePath(QStringLiteral("code.txt"))}));
}

void Hostile::fileNamesReachTheOpenerAsOneArgument_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("spaces") << "my button"
                            << "my button.txt";
    // Qt's file dialog reads double quotes typed into its name field as a
    // list of names, as desktop file dialogs do; single quotes are a name's own.
    QTest::newRow("quotes") << "it's 'quoted'"
                            << "it's 'quoted'.txt";
    QTest::newRow("leading dash") << "-rf"
                                  << "-rf.txt";
    QTest::newRow("shell") << "$(touch pwned); `touch pwned`"
                           << "$(touch pwned); `touch pwned`.txt";
    QTest::newRow("non-ASCII") << "Grüner Tee 绿茶"
                               << "Grüner Tee 绿茶.txt";
}

void Hostile::fileNamesReachTheOpenerAsOneArgument()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    fillrequired();
    generateinto(dir->path(), typed);

    const QString file = dir->filePath(written);
    QVERIFY2(QFileInfo::exists(file), qPrintable(entries(dir->path()).join(u'|')));
    QVERIFY(readbytes(file).startsWith("&cmd=_xclick\r\n&amount=12.50\r\n"));
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), file}));
}

void Hostile::aFolderWithALineBreakInItsName()
{
    const QString folder = dir->filePath(QStringLiteral("new\nline"));
    QVERIFY(QDir().mkdir(folder));
    fillrequired();
    generateinto(folder, QStringLiteral("code"));

    const QString file = folder + QStringLiteral("/code.txt");
    QVERIFY(QFileInfo::exists(file));
    // The stand-in writes one line per argument: the path's own line break
    // splits it in two lines, but it stays one argument.
    QCOMPARE(viewer->recorded(),
             (QStringList{QStringLiteral("1"), dir->filePath(QStringLiteral("new")), QStringLiteral("line/code.txt")}));
}

void Hostile::hostileNamesSaveAndLoad()
{
    fillrequired();
    const ButtonSettings saved = form->buttonsettings();
    whenmodal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(dir->path());
        typefilename(dialog, QStringLiteral("-shop 'x' $(touch pwned) ü"));
    });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_S);
    const QString file = dir->filePath(QStringLiteral("-shop 'x' $(touch pwned) ü.vok"));
    QVERIFY(QFileInfo::exists(file));

    choosemenu(form.get(), Qt::Key_F, Qt::Key_N);
    whenmodal<QFileDialog>([file](QFileDialog *dialog) { typefilename(dialog, file); });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_L);
    QCOMPARE(form->buttonsettings(), saved);
    QCOMPARE(control<QLineEdit>(form.get(), "Product_Name")->text(), hostile);
}

int main(int argc, char *argv[])
{
    StandInViewer standin({QStringLiteral("text/plain")});
    viewer = &standin;
    QApplication application(argc, argv);
    Hostile suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_hostile.moc"
