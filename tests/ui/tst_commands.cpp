// The main window's commands, driven through the real window: typed input,
// clicks, menus by their access keys, and the real file dialogs.
#include "buttonfile.h"
#include "fileerror.h"
#include "form1.h"
#include "testfiles.h"
#include "uitest.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace test;
using namespace uitest;
using testsupport::golden;
using testsupport::readbytes;
using testsupport::writebytes;

class Commands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void generatesTheOneItemExample();
    void generatesTheSubscriptionExample();
    void generatesTheCartExample();
    void generateWithARequiredFieldEmptyWritesNothing();
    void generateAsksBeforeReplacing();
    void cancelChangesNothing();
    void saveThenLoadRestoresEverything();
    void loadArrangesTheSectionsWithoutCopyingThePrice();
    void newResetsAndHidesTheSubscription();
    void pickingATrialCountRunsTheRule();
    void typingATrialCountRunsNothing();
    void arrowKeysChooseTheType();
    void failingSaveIsReportedAndNothingIsLost();
    void failingLoadIsReportedAndChangesNothing();
    void failingOpenOfTheButtonCodeKeepsTheFile();
    void quitInTheErrorReportEndsTheRun();

private:
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }
    QString path(const QString &name) const { return dir->filePath(name); }
    void typein(const char *field, const QString &text) { type(find<QWidget>(field), text); }
    void pickin(const char *field, const QString &item) { pick(find<QComboBox>(field), item); }
    void generate(const QString &name);
    void save(const QString &name);
    void load(const QString &name);

    std::unique_ptr<QTemporaryDir> dir;
    QStringList opened;
    bool openfails = false;
    std::unique_ptr<Form1> form;
};

void Commands::init()
{
    dir = std::make_unique<QTemporaryDir>();
    opened.clear();
    openfails = false;
    form = std::make_unique<Form1>([this](const QString &document) {
        opened.append(document);
        if (openfails)
            throw FileError(QStringLiteral("No application can open “%1”.").arg(document), document,
                            QStringLiteral("none"));
    });
    QVERIFY(showactive(form.get()));
}

void Commands::cleanup()
{
    const QString missed = missedmodal();
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    QVERIFY(!QApplication::activeModalWidget());
    form.reset();
    dir.reset();
}

void Commands::generate(const QString &name)
{
    whenmodal<QFileDialog>([name](QFileDialog *dialog) { typefilename(dialog, name); });
    QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton);
}

void Commands::save(const QString &name)
{
    whenmodal<QFileDialog>([name](QFileDialog *dialog) { typefilename(dialog, name); });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_S);
}

void Commands::load(const QString &name)
{
    whenmodal<QFileDialog>([name](QFileDialog *dialog) { typefilename(dialog, name); });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_L);
}

void Commands::generatesTheOneItemExample()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    typein("Product_ID", QStringLiteral("MUG-01"));
    typein("price", QStringLiteral("12.50"));
    pickin("currBox1", QStringLiteral("USD"));
    pickin("Quant", QStringLiteral("No"));
    typein("email", QStringLiteral("shop-account"));
    typein("Suc_Purchase_Url", QStringLiteral("shop-thanks-page"));
    pickin("Address", QStringLiteral("Yes"));

    // Typed without extension: the dialog adds ".txt".
    generate(path(QStringLiteral("mybutton")));

    const QString written = path(QStringLiteral("mybutton.txt"));
    QCOMPARE(readbytes(written), golden("one-item.txt"));
    QCOMPARE(opened, QStringList{written});
}

void Commands::generatesTheSubscriptionExample()
{
    choosemenu(form.get(), Qt::Key_F, Qt::Key_N);
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typein("Product_Name", QStringLiteral("Club Membership"));
    typein("Product_ID", QStringLiteral("CLUB"));
    typein("price", QStringLiteral("9.95"));
    pickin("currBox1", QStringLiteral("EUR"));
    typein("email", QStringLiteral("shop-account"));
    typein("Can_Pur_Url", QStringLiteral("shop-cancel-page"));
    pickin("Style_of_Page", QStringLiteral("Primary"));
    pickin("Address", QStringLiteral("No"));
    pickin("allownote", QStringLiteral("No"));
    pickin("listBox2", QStringLiteral("1"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("9.95"));
    typein("t1p", QStringLiteral("0.00"));
    typein("t1d", QStringLiteral("7"));
    pickin("t1dwy", QStringLiteral("D"));
    typein("t2d", QStringLiteral("1"));
    pickin("t2dwy", QStringLiteral("M"));
    pickin("recur", QStringLiteral("Yes"));
    pickin("stop", QStringLiteral("Yes"));
    typein("end", QStringLiteral("12"));
    pickin("retry", QStringLiteral("No"));

    generate(path(QStringLiteral("club.txt")));

    QCOMPARE(readbytes(path(QStringLiteral("club.txt"))), golden("subscription.txt"));
}

void Commands::generatesTheCartExample()
{
    choosemenu(form.get(), Qt::Key_F, Qt::Key_N);
    QTest::mouseClick(find<QRadioButton>("cart_radio"), Qt::LeftButton);
    typein("Product_Name", QStringLiteral("Tea Sampler"));
    typein("price", QStringLiteral("20.00"));
    typein("Tax_Amount", QStringLiteral("1.60"));
    pickin("Quant", QStringLiteral("Yes"));
    typein("email", QStringLiteral("shop-account"));
    pickin("allownote", QStringLiteral("Yes"));

    generate(path(QStringLiteral("tea.txt")));

    QCOMPARE(readbytes(path(QStringLiteral("tea.txt"))), golden("cart.txt"));
}

void Commands::generateWithARequiredFieldEmptyWritesNothing()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    typein("email", QStringLiteral("shop-account"));

    generate(path(QStringLiteral("nothing.txt")));

    QVERIFY(!QFileInfo::exists(path(QStringLiteral("nothing.txt"))));
    QVERIFY(opened.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void Commands::generateAsksBeforeReplacing()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    typein("price", QStringLiteral("12.50"));
    typein("email", QStringLiteral("shop-account"));
    const QString target = path(QStringLiteral("old.txt"));
    writebytes(target, "old");

    // Declining leaves the dialog open, for another name: then cancel it.
    whenmodal<QMessageBox>([](QMessageBox *question) {
        answer(question, false);
        whenmodal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    });
    generate(target);
    QCOMPARE(readbytes(target), QByteArray("old"));
    QVERIFY(opened.isEmpty());

    whenmodal<QMessageBox>([](QMessageBox *question) { answer(question, true); });
    generate(target);
    QVERIFY(readbytes(target).startsWith("&cmd=_xclick\r\n&amount=12.50\r\n"));
}

void Commands::cancelChangesNothing()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    typein("price", QStringLiteral("12.50"));
    typein("email", QStringLiteral("shop-account"));
    const ButtonSettings before = form->buttonsettings();

    whenmodal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton);
    whenmodal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_S);
    whenmodal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    choosemenu(form.get(), Qt::Key_F, Qt::Key_L);

    QVERIFY(opened.isEmpty());
    QCOMPARE(form->buttonsettings(), before);
    QVERIFY(QDir(dir->path()).isEmpty());
}

void Commands::saveThenLoadRestoresEverything()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typein("Product_Name", QStringLiteral("  Grüner Tee & Kuchen = 100% "));
    typein("Product_ID", QStringLiteral("GT-1"));
    typein("price", QStringLiteral("4.20"));
    typein("Tax_Amount", QStringLiteral(" "));
    typein("currBox1", QStringLiteral("Euro"));
    pickin("Quant", QStringLiteral("Yes"));
    typein("email", QStringLiteral("shop-account"));
    typein("Suc_Purchase_Url", QStringLiteral("thanks"));
    typein("Can_Pur_Url", QStringLiteral("cancel"));
    pickin("Style_of_Page", QStringLiteral("Tallyx"));
    pickin("Address", QStringLiteral("No"));
    pickin("allownote", QStringLiteral("Yes"));
    pickin("listBox2", QStringLiteral("2"));
    pickin("recur", QStringLiteral("No"));
    pickin("retry", QStringLiteral("Yes"));
    pickin("stop", QStringLiteral("Yes"));
    typein("end", QStringLiteral("6"));
    typein("t1p", QStringLiteral("1"));
    typein("t1d", QStringLiteral("2"));
    pickin("t1dwy", QStringLiteral("W"));
    typein("t2p", QStringLiteral("3"));
    typein("t2d", QStringLiteral("4"));
    typein("t2dwy", QStringLiteral("fortnight"));
    typein("t3d", QStringLiteral("5"));
    pickin("t3dwy", QStringLiteral("Y"));
    const ButtonSettings saved = form->buttonsettings();
    QCOMPARE(saved.t3p, QStringLiteral("4.20"));

    save(path(QStringLiteral("shop")));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("shop.vok"))));

    choosemenu(form.get(), Qt::Key_F, Qt::Key_N);
    pickin("stop", QStringLiteral("No"));
    QVERIFY(form->buttonsettings() != saved);

    load(path(QStringLiteral("shop.vok")));

    ButtonSettings expected = saved;
    expected.stop = QStringLiteral("No"); // not stored: it keeps its own text
    QCOMPARE(form->buttonsettings(), expected);
    QVERIFY(find<QRadioButton>("sub_radio")->isChecked());
    QCOMPARE(find<QLineEdit>("Product_Name")->text(), expected.Product_Name);
    QCOMPARE(find<QComboBox>("t2dwy")->currentText(), QStringLiteral("fortnight"));
    QVERIFY(find<QGroupBox>("t3")->isVisible());
}

void Commands::loadArrangesTheSectionsWithoutCopyingThePrice()
{
    writebytes(path(QStringLiteral("garden.vok")), golden("garden-club.vok"));
    typein("price", QStringLiteral("99.00"));

    load(path(QStringLiteral("garden.vok")));

    QVERIFY(find<QRadioButton>("sub_radio")->isChecked());
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());
    QVERIFY(find<QGroupBox>("t1")->isVisible());
    QVERIFY(find<QGroupBox>("t2")->isVisible());
    QVERIFY(!find<QGroupBox>("t3")->isVisible());
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Subscription Period"));
    QCOMPARE(find<QLineEdit>("t1p")->text(), QStringLiteral("1.00"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QString());
    QCOMPARE(find<QLineEdit>("price")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QComboBox>("listBox2")->currentText(), QStringLiteral("1"));
}

void Commands::newResetsAndHidesTheSubscription()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typein("price", QStringLiteral("5.00"));
    pickin("allownote", QStringLiteral("No"));
    pickin("listBox2", QStringLiteral("1"));
    pickin("stop", QStringLiteral("Yes"));

    choosemenu(form.get(), Qt::Key_F, Qt::Key_N);

    QVERIFY(find<QRadioButton>("one_item_radio")->isChecked());
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
    QCOMPARE(find<QLineEdit>("price")->text(), QString());
    QCOMPARE(find<QComboBox>("Style_of_Page")->currentText(), QStringLiteral("Select"));
    QCOMPARE(find<QComboBox>("Quant")->currentText(), QString());
    QCOMPARE(find<QComboBox>("allownote")->currentText(), QStringLiteral("No"));
    QCOMPARE(form->buttonsettings().But_Name, QStringLiteral("Select Button"));

    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("t1")->isVisible());
    QVERIFY(find<QGroupBox>("t2")->isVisible());
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QComboBox>("listBox2")->currentText(), QStringLiteral("Select"));
    QCOMPARE(find<QComboBox>("stop")->currentText(), QStringLiteral("Yes"));
}

void Commands::pickingATrialCountRunsTheRule()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());
    QVERIFY(!find<QGroupBox>("t1")->isVisible());
    typein("price", QStringLiteral("12.00"));

    pickwithmouse(find<QComboBox>("listBox2"), QStringLiteral("1"));
    QCOMPARE(find<QGroupBox>("t1")->title(), QStringLiteral("Trial Period"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QStringLiteral("12.00"));
    QVERIFY(!find<QGroupBox>("t3")->isVisible());

    // The arrow keys on the closed list pick the next item.
    typein("t1d", QStringLiteral("7"));
    QTest::keyClick(find<QComboBox>("listBox2"), Qt::Key_Down);
    QCOMPARE(form->buttonsettings().listBox2, QStringLiteral("2"));
    QVERIFY(find<QGroupBox>("t3")->isVisible());
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Second Trial Period"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QStringLiteral("12.00"));
    QCOMPARE(find<QLineEdit>("t2p")->text(), QString());
    QCOMPARE(find<QLineEdit>("t1d")->text(), QStringLiteral("7"));

    // The copy is taken at the pick; a later price does not reach it.
    typein("price", QStringLiteral("15.00"));
    QCOMPARE(find<QLineEdit>("t3p")->text(), QStringLiteral("12.00"));

    pickin("listBox2", QStringLiteral("0"));
    QVERIFY(!find<QGroupBox>("t2")->isVisible());
    QCOMPARE(find<QGroupBox>("t2")->title(), QStringLiteral("Second Trial Period"));
    QCOMPARE(find<QLineEdit>("t1p")->text(), QStringLiteral("15.00"));
}

void Commands::typingATrialCountRunsNothing()
{
    QTest::mouseClick(find<QRadioButton>("sub_radio"), Qt::LeftButton);
    typein("price", QStringLiteral("12.00"));
    typein("listBox2", QStringLiteral("1"));
    QTest::keyClick(find<QComboBox>("listBox2"), Qt::Key_Return);

    QCOMPARE(form->buttonsettings().listBox2, QStringLiteral("1"));
    QVERIFY(!find<QGroupBox>("t1")->isVisible());
    QCOMPARE(form->buttonsettings().t2p, QString());
    QCOMPARE(find<QComboBox>("listBox2")->count(), 3);
}

void Commands::arrowKeysChooseTheType()
{
    auto *one = find<QRadioButton>("one_item_radio");
    QCOMPARE(QApplication::focusWidget(), one);
    QTest::keyClick(one, Qt::Key_Right);
    QVERIFY(find<QRadioButton>("cart_radio")->isChecked());
    QCOMPARE(form->buttonsettings().type, ButtonType::cart);
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form->buttonsettings().type, ButtonType::sub);
    QVERIFY(find<QGroupBox>("groupBox2")->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(form->buttonsettings().type, ButtonType::cart);
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
}

void Commands::failingSaveIsReportedAndNothingIsLost()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    const ButtonSettings before = form->buttonsettings();
    writebytes(path(QStringLiteral("plain")), "x");
    const QString target = path(QStringLiteral("plain/shop.vok"));

    const QString report = errorreportof([this, target] { save(target); });

    QCOMPARE(report, QStringLiteral("Could not save the file “%1”: Not a directory.").arg(target));
    QVERIFY(form->isVisible());
    QCOMPARE(form->buttonsettings(), before);
    QCOMPARE(find<QLineEdit>("Product_Name")->text(), QStringLiteral("Blue Mug"));
    QCOMPARE(readbytes(path(QStringLiteral("plain"))), QByteArray("x"));
}

void Commands::failingLoadIsReportedAndChangesNothing()
{
    const QString file = path(QStringLiteral("vanishing.vok"));
    writebytes(file, golden("garden-club.vok"));
    typein("Product_Name", QStringLiteral("Blue Mug"));
    const ButtonSettings before = form->buttonsettings();

    // The file goes away between the confirmation and the load.
    whenmodal<QFileDialog>([file](QFileDialog *dialog) {
        QObject::connect(dialog, &QFileDialog::filesSelected, dialog, [file] { QFile::remove(file); });
        typefilename(dialog, file);
    });
    const QString report = errorreportof([this] { choosemenu(form.get(), Qt::Key_F, Qt::Key_L); });

    QCOMPARE(report, QStringLiteral("Could not read the file “%1”: No such file or directory.").arg(file));
    QCOMPARE(form->buttonsettings(), before);
    QVERIFY(find<QRadioButton>("one_item_radio")->isChecked());
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
}

void Commands::failingOpenOfTheButtonCodeKeepsTheFile()
{
    typein("Product_Name", QStringLiteral("Blue Mug"));
    typein("price", QStringLiteral("12.50"));
    typein("email", QStringLiteral("shop-account"));
    openfails = true;

    const QString report = errorreportof([this] { generate(path(QStringLiteral("mug.txt"))); });

    QVERIFY(report.startsWith(QStringLiteral("No application can open")));
    QVERIFY(readbytes(path(QStringLiteral("mug.txt"))).endsWith("&no_shipping=1\r\n"));
}

void Commands::quitInTheErrorReportEndsTheRun()
{
    writebytes(path(QStringLiteral("plain")), "x");
    const QString target = path(QStringLiteral("plain/shop.vok"));
    whenmodal<QMessageBox>([](QMessageBox *box) { clickbutton(box, "quitButton"); });

    // The run's own event loop: Quit ends it with status 0.
    QEventLoop run;
    QTimer::singleShot(0, this, [this, target] { save(target); });
    QTimer::singleShot(10000, &run, [&run] { run.exit(99); });
    QCOMPARE(run.exec(), 0);
}

QTEST_MAIN(Commands)
#include "tst_commands.moc"
