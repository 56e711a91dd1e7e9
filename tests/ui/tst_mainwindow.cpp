// The main window as it opens, its keyboard order, its menus and dialogs, and
// the About windows.
#include "about.h"
#include "displayserver.h"
#include "form1.h"
#include "layoutscale.h"
#include "uitest.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace test;
using namespace uitest;

// Tests the main window in English, as a user meets it: mostly through keys, clicks and menus,
// with the result read from the controls or from buttonSettings(). init() builds a new window for
// each test and each data row, so no test sees settings from another. Dialogs are answered by a
// handler that a test sets up before the action that opens them.
class MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every test function and, where there are
    // data rows, every row.
    void init();
    void cleanup();

    void opensWithTheStartTextsAndOnlyTheFixedSections();
    void usesTheBoldPanelFontAndTheSmallButtonFont();
    void keepsItsLayoutWhenWidened();
    void everyTextShowsWholeInItsControl_data();
    void everyTextShowsWholeInItsControl();
    void aBoxShowsTheStartOfItsTextOnceTheKeyboardLeavesIt();
    void tabsThroughTheVisibleControlsInOrder_data();
    void tabsThroughTheVisibleControlsInOrder();
    void tabReachesOnlyTheSelectedType();
    void comboBoxesKeepTypedTexts();
    void inputControlsAreNamedAfterTheirLabels();
    void menusHaveTheirCaptionsAndAccessKeys();
    void dialogsHaveTheirTitlesFiltersAndExtensions();
    void aDialogReopensWithItsLastPath();
    void aboutOpensAWindowEachTime();
    void exitClosesAtOnceWithTheAboutWindows();
    void theEndOfTheRunFreesEveryAboutWindow();
    void theDisplayServerIsTheOneItRunsOn();

private:
    template<class Control> Control *find(const char *name) const { return control<Control>(form.get(), name); }
    // Presses the key steps times and gives steps + 1 names, the control that had the keyboard at
    // first included.
    QStringList tabOrder(int steps, Qt::Key key = Qt::Key_Tab) const;

    std::unique_ptr<Form1> form;
};

void MainWindow::init()
{
    form = std::make_unique<Form1>([](const QString &) {});
    // The tests below send keys to the focus widget, which exists only while a window of the
    // program is active.
    QVERIFY(showActive(form.get()));
}

void MainWindow::cleanup()
{
    const QString missed = missedModal();
    // When this fails, the line after it isn't reached; init() then replaces the old window by
    // assigning the new one.
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
    form.reset();
}

QStringList MainWindow::tabOrder(int steps, Qt::Key key) const
{
    // Needs a control that has the keyboard already; focusWidget() is null without one.
    QStringList names{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < steps; ++step) {
        // The focus widget is asked for again at each step, because the key pressed before has
        // moved it.
        QTest::keyClick(QApplication::focusWidget(), key);
        names.append(QApplication::focusWidget()->objectName());
    }
    return names;
}

void MainWindow::opensWithTheStartTextsAndOnlyTheFixedSections()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Quorvane Version 2.0"));
    QVERIFY(find<QRadioButton>("one_item_radio")->isChecked());
    QCOMPARE(QApplication::focusWidget(), find<QRadioButton>("one_item_radio"));
    for (const char *name : {"groupBox1", "groupBox3", "groupBox4", "groupBox5", "groupBox6"})
        QVERIFY2(find<QGroupBox>(name)->isVisible(), name);
    QVERIFY(find<QPushButton>("button4")->isVisible());
    // The one section among the numbered ones that isn't there at start.
    QVERIFY(!find<QGroupBox>("groupBox2")->isVisible());
    for (const char *name : {"t1", "t2", "t3"}) {
        // isVisibleTo() tells whether a section would show along with the window, so this doesn't
        // depend on the window being on screen.
        QVERIFY(!find<QGroupBox>(name)->isVisibleTo(form.get()));
        QCOMPARE(find<QGroupBox>(name)->title(), QStringLiteral("Subscription Period"));
    }
    // The start texts of these boxes aren't items of their lists: "Select Currency" stands in a
    // box that offers only five currency codes.
    QCOMPARE(find<QComboBox>("currBox1")->currentText(), QStringLiteral("Select Currency"));
    QCOMPARE(find<QComboBox>("Quant")->currentText(), QStringLiteral("Select"));
    QCOMPARE(find<QComboBox>("Style_of_Page")->currentText(), QString());
    QCOMPARE(find<QComboBox>("t3dwy")->currentText(), QStringLiteral("Frequency"));
    QCOMPARE(find<QLineEdit>("price")->text(), QString());
    // The space after the colon belongs to the text and is compared with it.
    QCOMPARE(find<QLabel>("label10")->text(), QStringLiteral("Email Address: "));
    QCOMPARE(find<QLabel>("Duration1lab")->text(), QStringLiteral("Duration: "));
    // A new ButtonSettings holds the same start texts as the window. They have to be changed in
    // both together, or this fails.
    QCOMPARE(form->buttonSettings(), ButtonSettings());
}

void MainWindow::usesTheBoldPanelFontAndTheSmallButtonFont()
{
    // A sample across the kinds of control: sections, a label, text and combo boxes, a radio
    // button. Some of them are hidden at start, and the font is right all the same.
    for (const char *name : {"groupBox3", "label8", "Product_Name", "listBox2", "t2", "t2p", "one_item_radio"}) {
        const QFont font = find<QWidget>(name)->font();
        QVERIFY2(font.bold(), name);
        QCOMPARE(font.pointSizeF(), 8.25);
    }
    const QFont button = find<QPushButton>("button4")->font();
    QVERIFY(button.bold());
    QCOMPARE(button.pointSizeF(), 7.0);
    // The bold face belongs to the controls only. The window's own font stays regular, and it is
    // the one LayoutScale measures below.
    QVERIFY(!form->font().bold());
    // The stand-in face, installed by the set-up, with the same width as the
    // layout's base font.
    QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Liberation Sans"));
    // The size of one character in pixels, 5 by 13, from which the layout is scaled. If it comes
    // out different, look at the installed font before the figures in the other tests.
    QCOMPARE(LayoutScale(form->font()).characterSize(), QSize(5, 13));
    QCOMPARE(form->centralWidget()->size(), QSize(776, 526));
}

void MainWindow::keepsItsLayoutWhenWidened()
{
    auto *panel = find<QWidget>("panel1");
    // Noted before the resize, to show that a section neither moves nor grows with the window.
    const QRect policies = find<QGroupBox>("groupBox5")->geometry();
    form->resize(form->width() + 200, form->height() + 100);
    // The new size reaches the child widgets through events, so this waits for it. Once the width
    // is right, the two checks below can compare at once.
    QTRY_COMPARE(panel->width(), form->centralWidget()->width());
    // The panel follows the window in width only: it stays 545 high although the window has grown
    // by 100.
    QCOMPARE(panel->height(), 545);
    QCOMPARE(find<QGroupBox>("groupBox5")->geometry(), policies);
}

void MainWindow::everyTextShowsWholeInItsControl_data()
{
    QTest::addColumn<bool>("subscription");
    QTest::newRow("at start") << false;
    QTest::newRow("with every section shown") << true;
}

// At the face in use: each caption, each list item and each text a box holds
// at start or after New fits its control, and each control its section.
void MainWindow::everyTextShowsWholeInItsControl()
{
    QFETCH(bool, subscription);
    if (subscription) {
        // Two steps with the arrow key lead from One Item over the cart to Subscription. The
        // second key goes to the focus widget because the first has moved the keyboard to the next
        // radio button.
        QTest::keyClick(find<QRadioButton>("one_item_radio"), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        pick(find<QComboBox>("listBox2"), QStringLiteral("2"));
        QVERIFY(find<QGroupBox>("t3")->isVisible());
    }
    // What File > New puts into the settings, worked out apart from the window, so that those
    // texts can be measured without choosing New.
    ButtonSettings reset;
    NewButton(reset);
    QStringList cut;
    // Notes a text that doesn't fit and goes on, so that one failure names every cut text.
    const auto check = [&cut](const QWidget *control, bool fits, const QString &text) {
        if (!fits)
            cut.append(QStringLiteral("%1 “%2”").arg(control->objectName(), text));
    };
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        // Hidden controls aren't measured, which is why the second row has to bring up every
        // section. Those without a name are left out too, as the message couldn't tell which one
        // is meant.
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
            // The room of the box's line edit, as it is laid out on screen.
            const int room = combo->lineEdit()->width() - 2 * 2 - 1;
            // Everything the box may show without typing: its present text, its list items and
            // what New would put in it.
            QStringList texts{combo->currentText()};
            for (int i = 0; i < combo->count(); ++i)
                texts.append(combo->itemText(i));
            const QString name = combo->objectName();
            // settingsFields ties a field's name to its member in ButtonSettings. The name is also
            // the object name of the control, so the box's reset text is found by it.
            for (const SettingsField &field : settingsFields) {
                if (field.name == name)
                    texts.append(reset.*field.text);
            }
            for (const QString &text : std::as_const(texts))
                check(combo, combo->fontMetrics().horizontalAdvance(text) <= room, text);
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // The height the text needs when wrapped at the label's width must not be more than
            // the label has.
            check(label, label->heightForWidth(label->width()) <= label->height(), label->text());
            // The caption is clear of its section's frame, however far the
            // label reaches.
            if (const auto *section = qobject_cast<const QGroupBox *>(label->parentWidget()))
                check(label, label->y() + label->heightForWidth(label->width()) < section->height() - 1,
                      QStringLiteral("in %1").arg(section->objectName()));
            // Labels end here because one may reach over the frame while its text doesn't; the
            // check above measured the text alone. The other controls go on to the check by their
            // whole rectangle: in a section 200 pixels wide, right() may be 198 at most, which
            // leaves the last column to the frame.
            continue;
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            // The width a button would like to have includes its indicator or border, so this is
            // stricter than measuring the caption.
            check(button, button->sizeHint().width() <= button->width(), button->text());
        } else if (const auto *section = qobject_cast<const QGroupBox *>(control)) {
            check(section, section->fontMetrics().horizontalAdvance(section->title()) < section->width(),
                  section->title());
        }
        // Inside its section, clear of the frame on the right and below.
        if (const auto *section = qobject_cast<const QGroupBox *>(control->parentWidget()))
            check(control,
                  control->geometry().right() < section->width() - 1
                      && control->geometry().bottom() < section->height() - 1,
                  QStringLiteral("in %1").arg(section->objectName()));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut off: ") + cut.join(QStringLiteral(", "))));
}

// A text longer than its box, typed in, is read from its start once the
// keyboard moves on; a menu in between leaves it as it was.
void MainWindow::aBoxShowsTheStartOfItsTextOnceTheKeyboardLeavesIt()
{
    const QString longer = QStringLiteral("A garden club membership, billed every month");
    // A plain text box and the line edit inside a combo box, since both kinds must behave alike.
    for (QLineEdit *box : {find<QLineEdit>("Product_Name"), find<QComboBox>("currBox1")->lineEdit()}) {
        type(box, longer);
        // Typing leaves the cursor at the end, which keeps the start of a long text out of sight.
        QCOMPARE(box->cursorPosition(), longer.size());
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        // With the cursor at 0 the box scrolls back to the first character.
        QCOMPARE(box->cursorPosition(), 0);
    }
    auto *price = find<QLineEdit>("price");
    type(price, longer);
    // The dialog is cancelled, so nothing is saved and the box only loses the keyboard for a
    // while.
    whenModal<QFileDialog>([](QFileDialog *dialog) { cancel(dialog); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    // The keyboard comes back some time after the dialog has closed, so this waits for it.
    QTRY_VERIFY(price->hasFocus());
    // Still at the end: someone who was typing can go on where they stopped.
    QCOMPARE(price->cursorPosition(), longer.size());
}

void MainWindow::tabsThroughTheVisibleControlsInOrder_data()
{
    QTest::addColumn<bool>("subscription");
    QTest::addColumn<QStringList>("order");
    // The three types take one place among the stops, since Tab enters a group of radio buttons
    // only at the one that is selected.
    const QStringList fixed{
        QStringLiteral("one_item_radio"), QStringLiteral("Product_Name"),  QStringLiteral("Product_ID"),
        QStringLiteral("price"),          QStringLiteral("Tax_Amount"),    QStringLiteral("currBox1"),
        QStringLiteral("Quant"),          QStringLiteral("email"),         QStringLiteral("Suc_Purchase_Url"),
        QStringLiteral("Can_Pur_Url"),    QStringLiteral("Style_of_Page"), QStringLiteral("Address"),
        QStringLiteral("allownote"),
    };
    // The first control is repeated at the end because Tab goes round from the last control to the
    // first. The 13 fixed names and these two make 15, which takes 14 key presses.
    QTest::newRow("without subscription")
        << false << fixed + QStringList{QStringLiteral("button4"), QStringLiteral("one_item_radio")};
    // One trial period shows t1 and t2 but not t3, so no control of the third section may turn up
    // in this list.
    QTest::newRow("with two period sections")
        << true
        << fixed + QStringList{QStringLiteral("listBox2"),      QStringLiteral("recur"), QStringLiteral("retry"),
                               QStringLiteral("stop"),          QStringLiteral("end"),   QStringLiteral("t1p"),
                               QStringLiteral("t1d"),           QStringLiteral("t1dwy"), QStringLiteral("t2p"),
                               QStringLiteral("t2d"),           QStringLiteral("t2dwy"), QStringLiteral("button4"),
                               QStringLiteral("one_item_radio")};
}

void MainWindow::tabsThroughTheVisibleControlsInOrder()
{
    QFETCH(bool, subscription);
    QFETCH(QStringList, order);
    if (subscription) {
        // Choose Subscription with the arrow keys and pick one trial period:
        // two period sections show.
        QTest::keyClick(find<QRadioButton>("one_item_radio"), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        pick(find<QComboBox>("listBox2"), QStringLiteral("1"));
        // With Subscription selected, its radio button is the stop of the group, at both ends of
        // the round.
        order.first() = QStringLiteral("sub_radio");
        order.last() = QStringLiteral("sub_radio");
        // Picking the trial periods may leave the keyboard elsewhere, and the round has to begin
        // at its first name.
        find<QRadioButton>("sub_radio")->setFocus();
    }
    // One press fewer than there are names, since the first name is where the round starts.
    QCOMPARE(tabOrder(int(order.size()) - 1), order);
    // The round has ended where it began, so the way back can start from there. Reversed, the list
    // has the same control at both ends.
    std::reverse(order.begin(), order.end());
    QCOMPARE(tabOrder(int(order.size()) - 1, Qt::Key_Backtab), order);
}

void MainWindow::tabReachesOnlyTheSelectedType()
{
    QTest::keyClick(find<QRadioButton>("one_item_radio"), Qt::Key_Right);
    QVERIFY(find<QRadioButton>("cart_radio")->isChecked());
    // From the selected button the next Tab leaves the group; the other two types are not visited.
    QCOMPARE(tabOrder(2),
             (QStringList{QStringLiteral("cart_radio"), QStringLiteral("Product_Name"), QStringLiteral("Product_ID")}));
    // Two steps back from Product_ID must lead to the cart again and not to another button of the
    // group.
    QCOMPARE(tabOrder(2, Qt::Key_Backtab).last(), QStringLiteral("cart_radio"));

    // File > New selects One Item: Tab now reaches that one.
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_N);
    // Starts just behind the group, so a single step back shows which of its buttons Tab would
    // reach.
    find<QLineEdit>("Product_Name")->setFocus();
    QCOMPARE(tabOrder(1, Qt::Key_Backtab).last(), QStringLiteral("one_item_radio"));
}

void MainWindow::comboBoxesKeepTypedTexts()
{
    type(find<QComboBox>("currBox1"), QStringLiteral("Euro"));
    // A currency that isn't in the list is kept as it was typed, not turned into one of the items.
    QCOMPARE(form->buttonSettings().currBox1, QStringLiteral("Euro"));
    QTest::keyClick(find<QComboBox>("currBox1"), Qt::Key_Return);
    // An editable combo box in Qt adds a typed text to its list on Return unless told not to. The
    // count stays at five, so these boxes don't.
    QCOMPARE(find<QComboBox>("currBox1")->count(), 5);
    QCOMPARE(find<QComboBox>("currBox1")->currentText(), QStringLiteral("Euro"));

    // Every combo box's list, in its order.
    const std::pair<const char *, QStringList> lists[] = {
        {"currBox1", {"USD", "CAD", "EUR", "GBP", "JPY"}},
        {"Quant", {"Yes", "No"}},
        {"Style_of_Page", {"Primary", "Tallyx"}},
        {"listBox2", {"0", "1", "2"}},
        {"t1dwy", {"D", "W", "M", "Y"}},
    };
    // A missing, extra or misplaced item fails, since the whole list is compared in its order.
    for (const auto &[name, items] : lists) {
        auto *combo = find<QComboBox>(name);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown.append(combo->itemText(i));
        QCOMPARE(shown, items);
    }
}

// A screen reader finds each control's label: as the name of a text box,
// and for every input control as the label it is "labelled by" (how Qt on
// Linux names a combo box, whose name is its text).
void MainWindow::inputControlsAreNamedAfterTheirLabels()
{
    const std::pair<const char *, QString> names[] = {
        {"Product_Name", "Product Name"},
        {"price", "Price"},
        {"currBox1", "Currency"},
        {"Quant", "Would you like to be able to sell more than one to a customer?"},
        {"email", "Email Address"},
        {"Suc_Purchase_Url", "Successful Purchase URL"},
        {"allownote", "Do you want to allow your customers to include a note?"},
        {"listBox2", "How many trial periods do you want to offer in addition to the main subscription?"},
        {"end", "Using same frequency, how long?"},
        {"t2d", "Duration"},
        {"t3dwy", "Days, Weeks, Years"},
    };
    for (const auto &[control, name] : names) {
        QWidget *input = find<QWidget>(control);
        QCOMPARE(input->accessibleName(), name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(input);
        QVERIFY2(accessible, control);
        // Only a text box is checked by its own name here; a combo box is covered by the relation
        // to its label below.
        if (qobject_cast<QLineEdit *>(input))
            QCOMPARE(accessible->text(QAccessible::Name), name);
        // The label, beside the section that holds the control.
        const auto labels = accessible->relations(QAccessible::Label);
        // The label's text can go on with a colon, as in "Duration: ", so only its beginning is
        // compared. A control with no label at all fails too, because any_of() is false for an
        // empty list.
        QVERIFY2(
            std::any_of(labels.begin(), labels.end(),
                        [&name](const auto &label) { return label.first->text(QAccessible::Name).startsWith(name); }),
            control);
    }
    // Every input control has a name.
    for (QWidget *input : form->findChildren<QWidget *>()) {
        // The inner line edit would otherwise count as an input control without a name of its own.
        if (qobject_cast<QLineEdit *>(input) && qobject_cast<QComboBox *>(input->parentWidget()))
            continue; // the text part of a combo box, named with it
        if (qobject_cast<QLineEdit *>(input) || qobject_cast<QComboBox *>(input))
            QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
    }
}

void MainWindow::menusHaveTheirCaptionsAndAccessKeys()
{
    QStringList captions;
    // Reads each menu's caption and then its items, which gives one flat list in the order the
    // user sees. A separator would turn up in it as an empty text.
    for (QAction *menu : form->menuBar()->actions()) {
        captions.append(menu->text());
        for (QAction *item : menu->menu()->actions())
            captions.append(item->text());
    }
    // The ampersand marks the access key: "E&xit" answers to X. chooseMenu() presses these letters
    // in the other tests, so a changed caption can break more than this one.
    QCOMPARE(captions,
             (QStringList{"&File", "&New", "&Load", "&Save", "E&xit", "&View", "&Button Code", "&Help", "&About",
                          "&Contents"}));
    // The keys every desktop program has, beside the captions; Exit has the
    // window's own close key.
    const std::pair<const char *, QKeySequence> keys[] = {{"menuItem7", QKeySequence(Qt::CTRL | Qt::Key_N)},
                                                          {"menuItem4", QKeySequence(Qt::CTRL | Qt::Key_O)},
                                                          {"menuItem5", QKeySequence(Qt::CTRL | Qt::Key_S)},
                                                          {"menuItem9", QKeySequence(Qt::Key_F1)},
                                                          {"menuItem3", QKeySequence()},
                                                          {"menuItem6", QKeySequence()}};
    // An empty key sequence in the table means that the item must have no shortcut.
    for (const auto &[name, key] : keys)
        QCOMPARE(form->findChild<QAction *>(QString::fromLatin1(name))->shortcut(), key);
}

void MainWindow::dialogsHaveTheirTitlesFiltersAndExtensions()
{
    // What one dialog must look like when it opens.
    struct Expected
    {
        const char *name;
        QString title;
        QString filter;
        QString suffix;
        QFileDialog::AcceptMode mode;
    };
    const Expected dialogs[] = {
        {"saveFileDialog1", "Save Button Code", "txt (*.txt)", "txt", QFileDialog::AcceptSave},
        {"openFileDialog2", "Open Tallyx Button", "Tallyx Button(*.vok)", "vok", QFileDialog::AcceptOpen},
        // No title of its own: Qt's default title of a save dialog.
        {"saveFileDialog2", "Save As", "Tallyx Buttons (*.vok)", "vok", QFileDialog::AcceptSave},
    };
    // Runs parallel to dialogs: entry i here opens the dialog that entry i there describes. The
    // two lists have to keep the same order, and the loop's count has to match both.
    const std::function<void()> open[] = {
        [this] { QTest::mouseClick(find<QPushButton>("button4"), Qt::LeftButton); },
        [this] { chooseMenu(form.get(), Qt::Key_F, Qt::Key_L); },
        [this] { chooseMenu(form.get(), Qt::Key_F, Qt::Key_S); },
    };
    for (int i = 0; i < 3; ++i) {
        const Expected &expected = dialogs[i];
        // Stays false both when no dialog came and when one came with something different, so
        // either case fails below.
        bool seen = false;
        whenModal<QFileDialog>([&seen, &expected](QFileDialog *dialog) {
            // Gathered in one flag instead of checked with QVERIFY, which would return from the
            // handler before cancel() and leave the dialog open. The dialog must also ask before
            // it overwrites, and start in the home folder.
            seen = dialog->objectName() == QString::fromUtf8(expected.name) && dialog->windowTitle() == expected.title
                && dialog->nameFilters() == QStringList{expected.filter} && dialog->defaultSuffix() == expected.suffix
                && dialog->acceptMode() == expected.mode
                && dialog->fileMode()
                    == (expected.mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile)
                && !dialog->testOption(QFileDialog::DontConfirmOverwrite)
                && dialog->directory().absolutePath() == QDir::homePath();
            // Closes the dialog with nothing loaded or written, and lets the call that opened it
            // return.
            cancel(dialog);
        });
        open[i]();
        QVERIFY2(seen, expected.name);
    }
}

void MainWindow::aDialogReopensWithItsLastPath()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vok"));
    whenModal<QFileDialog>([first](QFileDialog *dialog) { typeFileName(dialog, first); });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    // The first save must have gone through, or there would be no last path to come back to.
    QVERIFY(QFileInfo::exists(first));

    QStringList shown;
    // Read while the dialog is open and before anything is typed, so the selection is what the
    // program itself put there.
    whenModal<QFileDialog>([&shown](QFileDialog *dialog) {
        shown = dialog->selectedFiles();
        shown.append(dialog->directory().absolutePath());
        cancel(dialog);
    });
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_S);
    // Both the file and its folder are remembered, in place of the home folder a first dialog
    // starts in.
    QCOMPARE(shown, (QStringList{first, dir.path()}));
}

void MainWindow::aboutOpensAWindowEachTime()
{
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    QList<about *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Closed windows can still be listed, so only those that show are counted.
        if (auto *shown = qobject_cast<about *>(window); shown && shown->isVisible())
            windows.append(shown);
    }
    QCOMPARE(windows.size(), 2);
    for (about *window : windows) {
        QCOMPARE(window->windowTitle(), QStringLiteral("about"));
        // Without a parent each is a window of its own, not tied to the main window on screen.
        QVERIFY(!window->parentWidget());
        QCOMPARE(control<QLabel>(window, "label1")->text(), QStringLiteral("Quorvane"));
        QCOMPARE(control<QLabel>(window, "label2")->text(), QStringLiteral("Version 2.0"));
        QCOMPARE(control<QLabel>(window, "label1")->font().pointSizeF(), 16.0);
        QCOMPARE(control<QLabel>(window, "label1")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
    // Closing one About window must touch neither the other nor the main window.
    windows.first()->close();
    QVERIFY(form->isVisible());
    QVERIFY(windows.last()->isVisible());

    // Escape closes one, as it puts a dialog away.
    windows.last()->close();
    // The pointer turns null when the window is deleted, which is how the test sees that Escape
    // has not merely hidden it. It is made by hand here, with no main window behind it, and
    // nothing else deletes it.
    const QPointer<about> last = new about;
    last->show();
    QVERIFY(QTest::qWaitForWindowExposed(last));
    // It has nothing that takes the keyboard but the window itself.
    if (!displayServer().handsBackKeyboard())
        last->activateWindow();
    // Escape goes to whichever window has the keyboard, so it is pressed only once this one is
    // active and holds it. Where the display server hands the keyboard over itself, the window
    // isn't activated by the test.
    QVERIFY(QTest::qWaitFor([&last] { return last->isActiveWindow() && keyboardIsOn(last); }, patience));
    pressOnKeyboard({QStringLiteral("Escape")});
    // Deletion comes some time after the key press, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&last] { return last.isNull(); }, patience));
    QVERIFY(form->isVisible());
}

void MainWindow::exitClosesAtOnceWithTheAboutWindows()
{
    // A changed field gives Exit something to ask about; the checks below show that it closes
    // without a question.
    type(find<QLineEdit>("Product_Name"), QStringLiteral("unsaved"));
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    chooseMenu(form.get(), Qt::Key_F, Qt::Key_X);
    QVERIFY(!form->isVisible());
    // No dialog may be left open, such as one asking whether to save.
    QVERIFY(!QApplication::activeModalWidget());
    // An About window may be gone or just hidden after Exit; both will do.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<about *>(window) || !window->isVisible(), "an About window stayed open");
}

// Quit in the error report ends the event loop with the main window still
// open; whichever way the run ends, the main window goes at its end, and
// every About window with it, shown or closed.
void MainWindow::theEndOfTheRunFreesEveryAboutWindow()
{
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    chooseMenu(form.get(), Qt::Key_H, Qt::Key_A);
    // Guarded pointers, because the windows are looked at again after they should have been
    // deleted.
    QList<QPointer<about>> windows;
    // Hidden windows are counted as well here, so the three below also prove that no About window
    // is left over from an earlier test.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<about *>(window))
            windows.append(shown);
    }
    QCOMPARE(windows.size(), 3);
    // One of the three is closed first, to cover a window that is no longer shown when the main
    // window goes.
    windows.first()->close();

    // The check follows at once, with no events handled in between, so the About windows have to
    // be deleted along with the main window and not later from the event loop.
    form.reset();
    for (const QPointer<about> &window : std::as_const(windows))
        QVERIFY2(!window, "an About window outlived the main window");
}

// What the program knows of the display server it runs on, which decides who
// hands the keyboard back and how the program ends: a Wayland compositor on
// each of Qt's Wayland plugins, an X server on xcb.
void MainWindow::theDisplayServerIsTheOneItRunsOn()
{
    const QString platform = QGuiApplication::platformName();
    const DisplayServer &server = displayServer();
    // Compared by its beginning because Qt has several Wayland plugins, among them "wayland" and
    // "wayland-egl".
    if (platform.startsWith(QStringLiteral("wayland"))) {
        QVERIFY2(server.handsBackKeyboard(), qPrintable(platform));
        QVERIFY2(!server.showsKeyboard(), qPrintable(platform));
        QVERIFY2(server.teardownMayHang(), qPrintable(platform));
    } else if (platform == QStringLiteral("xcb")) {
        // The opposite of the Wayland answers for these two questions. Who hands back the keyboard
        // isn't checked on X.
        QVERIFY(server.showsKeyboard());
        QVERIFY(!server.teardownMayHang());
    } else {
        // On any other platform plugin, such as "offscreen", there is no expected answer, so the
        // test is skipped and doesn't fail.
        QSKIP("Neither an X server nor a Wayland compositor.");
    }
}

QTEST_MAIN(MainWindow)
#include "tst_mainwindow.moc"
