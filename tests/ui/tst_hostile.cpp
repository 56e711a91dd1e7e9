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
using testsupport::readBytes;

namespace {

// Not owned: main points it at a local object before any test runs, and the tests and cleanup read
// what it recorded.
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
    void fillRequired();
    void generateInto(const QString &folder, const QString &name);

    // Declared before form, so that the window is destroyed before its folder if cleanup did not
    // get to either.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    QString savedCwd;
};

// Text that a shell would act on, quotes, the button code's own separators,
// and characters beyond ASCII.
const QString hostile = QStringLiteral("Tea & Cake = \"100%\" 'x' $(touch pwned) `touch pwned` ; | > Grüner 绿茶");

void Hostile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    savedCwd = QDir::currentPath();
    // The touch commands in the test texts name a relative file, so it would land in this folder,
    // where cleanup looks.
    QDir::setCurrent(dir->path());
    form = std::make_unique<Form1>(openDocument);
    QVERIFY(showActive(form.get()));
}

void Hostile::cleanup()
{
    form.reset();
    // This has to come before dir.reset(), which deletes the folder and the evidence with it.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("pwned"))));
    QDir::setCurrent(savedCwd);
    dir.reset();
    // One viewer serves the whole run; without this the next test would also see the arguments of
    // this one.
    viewer->clear();
    const QString missed = missedModal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void Hostile::fillRequired()
{
    type(control<QLineEdit>(form.get(), "Product_Name"), hostile);
    type(control<QLineEdit>(form.get(), "price"), QStringLiteral("12.50"));
    // The address holds the separators & and = and a percent escape, so any encoding or decoding
    // on the way to the file would change it.
    type(control<QLineEdit>(form.get(), "email"), QStringLiteral("a&b=c%20"));
}

void Hostile::generateInto(const QString &folder, const QString &name)
{
    // Set up before the click, because the click is what opens the dialog. The lambda holds copies
    // of both strings.
    whenModal<QFileDialog>([folder, name](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        typeFileName(dialog, name);
    });
    QTest::mouseClick(control<QPushButton>(form.get(), "button4"), Qt::LeftButton);
}

void Hostile::valuesAreWrittenVerbatim()
{
    fillRequired();
    type(control<QComboBox>(form.get(), "currBox1"), QStringLiteral("$(id)"));
    generateInto(dir->path(), QStringLiteral("code.txt"));

    const QByteArray code = readBytes(dir->filePath(QStringLiteral("code.txt")));
    // The line breaks on both sides make this match a whole line: an added quote or backslash at
    // either end fails it.
    QVERIFY(code.contains("\r\n&item_name=" + hostile.toUtf8() + "\r\n"));
    QVERIFY(code.contains("\r\n&business=a&b=c%20\r\n"));
    QVERIFY(code.contains("\r\n&currency_code=$(id)\r\n"));
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), dir->filePath(QStringLiteral("code.txt"))}));
}

void Hostile::fileNamesReachTheOpenerAsOneArgument_data()
{
    // The typed names have no extension; the written ones show the .txt that the dialog adds.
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
    fillRequired();
    generateInto(dir->path(), typed);

    const QString file = dir->filePath(written);
    // On failure the message lists what the folder holds instead, joined by bars.
    QVERIFY2(QFileInfo::exists(file), qPrintable(entries(dir->path()).join(u'|')));
    QVERIFY(readBytes(file).startsWith("&cmd=_xclick\r\n&amount=12.50\r\n"));
    QCOMPARE(viewer->recorded(), (QStringList{QStringLiteral("1"), file}));
}

void Hostile::aFolderWithALineBreakInItsName()
{
    const QString folder = dir->filePath(QStringLiteral("new\nline"));
    QVERIFY(QDir().mkdir(folder));
    fillRequired();
    // Here too the name is typed without its extension, so "code" becomes "code.txt" inside the
    // odd folder.
    generateInto(folder, QStringLiteral("code"));

    const QString file = folder + QStringLiteral("/code.txt");
    QVERIFY(QFileInfo::exists(file));
    // The stand-in writes one line per argument: the path's own line break
    // splits it in two lines, but it stays one argument.
    QCOMPARE(viewer->recorded(),
             (QStringList{QStringLiteral("1"), dir->filePath(QStringLiteral("new")), QStringLiteral("line/code.txt")}));
}

void Hostile::hostileNamesSaveAndLoad()
{
    fillRequired();
    // Taken before saving, as the reference for what loading has to bring back.
    const ButtonSettings saved = form->buttonSettings();
    whenModal<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(dir->path());
        typeFileName(dialog, QStringLiteral("-shop 'x' $(touch pwned) ü"));
    });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    const QString file = dir->filePath(QStringLiteral("-shop 'x' $(touch pwned) ü.vok"));
    QVERIFY(QFileInfo::exists(file));

    // New clears the form first; otherwise the comparison below would pass even if Load did
    // nothing.
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);
    whenModal<QFileDialog>([file](QFileDialog *dialog) { typeFileName(dialog, file); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_L);
    QCOMPARE(form->buttonSettings(), saved);
    // Reads the box itself as well, so the text is checked on screen and not just in the settings.
    QCOMPARE(control<QLineEdit>(form.get(), "Product_Name")->text(), hostile);
}

int main(int argc, char *argv[])
{
    // Locals go in reverse order: the suite, and any window it still holds, before the
    // application, and the viewer last, so the pointer stays valid throughout.
    StandInViewer standIn({QStringLiteral("text/plain")});
    viewer = &standIn;
    QApplication application(argc, argv);
    Hostile suite;
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_hostile.moc"
