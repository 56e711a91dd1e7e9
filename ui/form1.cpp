#include "form1.h"

#include "about.h"
#include "buttoncode.h"
#include "buttoncodewindow.h"
#include "buttonfile.h"
#include "clipboardcare.h"
#include "errorreport.h"
#include "filedialog.h"
#include "helpfile.h"
#include "listwords.h"
#include "startshown.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace test {

using namespace Qt::StringLiterals;

Form1::Form1(DocumentOpener documentOpener)
    : opener(std::move(documentOpener))
{
    InitializeComponent();
    new ClipboardCare(this);
}

namespace {

// The windows that are independent of the main window but do not outlive
// it: About windows and button code views.
QWidgetList ownWindows()
{
    QWidgetList windows;
    const QWidgetList topLevel = QApplication::topLevelWidgets();
    for (QWidget *window : topLevel) {
        if (qobject_cast<about *>(window) || qobject_cast<ButtonCodeWindow *>(window))
            windows.append(window);
    }
    return windows;
}

} // namespace

Form1::~Form1()
{
    // The controls outlive this class's own members by a moment; a signal
    // they give while they are torn down (a field losing the focus) must not
    // reach a handler.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
    // About windows do not outlive the main window, whichever way the run
    // ends: Quit in an error report ends the event loop with them open, and
    // one that was closed waits for an event loop that no longer runs to be
    // freed.
    qDeleteAll(ownWindows());
}

// Generate Button: the dialog first; the work runs when a name is confirmed.
void Form1::button4_Click()
{
    saveFileDialog1->ShowDialog();
}

void Form1::saveFileDialog1_FileOk()
{
    if (!hasrequiredfields(settings))
        return;
    createmovie(settings, saveFileDialog1->FileName(), opener);
}

// File > New
void Form1::menuItem7_Click()
{
    NewButton(settings);
    arrangesections(settings, view);
    showSettings();
}

// File > Load
void Form1::menuItem4_Click()
{
    openFileDialog2->ShowDialog();
}

void Form1::openFileDialog2_FileOk()
{
    openfromfile(openFileDialog2->FileName(), settings);
    arrangesections(settings, view);
    showSettings();
}

void Form1::loadAtStart(const QString &path)
{
    openFileDialog2->setFileName(path);
    runHandler([this] { openFileDialog2_FileOk(); });
    // The window opens with the keyboard on the selected type: the file's.
    for (QRadioButton *radio : {one_item_radio, cart_radio, sub_radio}) {
        if (radio->isChecked())
            radio->setFocus();
    }
}

// File > Save
void Form1::menuItem5_Click()
{
    saveFileDialog2->ShowDialog();
}

void Form1::saveFileDialog2_FileOk()
{
    savetofile(settings, saveFileDialog2->FileName());
}

// File > Exit
void Form1::menuItem3_Click()
{
    close();
}

// Help > About
void Form1::menuItem6_Click()
{
    (new about)->show();
}

// View > Button Code: what Generate Button would write, as the fields change.
void Form1::buttonCodeItem_Click()
{
    if (!codeWindow) {
        codeWindow = new ButtonCodeWindow(settings, {[this](qsizetype field) { return labelOf(field); }, shownWord});
        connect(this, &Form1::settingsChanged, codeWindow, &ButtonCodeWindow::refresh);
        // The keys of the main window's commands work in it too.
        codeWindow->addActions({menuItem7, menuItem4, menuItem5, menuItem9});
        codeWindow->placeBeside(this);
    }
    codeWindow->show();
    codeWindow->raise();
    codeWindow->activateWindow();
}

// Help > Contents
void Form1::menuItem9_Click()
{
    opener(helpFile());
}

void Form1::sub_radio_CheckedChanged()
{
    showsubscription(settings, view);
    showSettings();
}

void Form1::listBox2_SelectedIndexChanged()
{
    choosetrials(settings, view);
    showSettings();
}

// About windows are independent of the main window, but do not outlive it.
void Form1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    const QWidgetList windows = ownWindows();
    for (QWidget *window : windows)
        window->close();
}

void Form1::showSettings()
{
    for (const FieldControl &control : fieldControls) {
        const QString &text = settings.*control.field;
        // Each box shows the start of its text.
        if (control.textBox) {
            control.textBox->setText(text);
            control.textBox->setCursorPosition(0);
            continue;
        }
        // A text that is one of the items selects it, so the arrow keys move
        // on from there; any other text stands alone in the box.
        const QSignalBlocker quiet(control.comboBox);
        control.comboBox->setCurrentIndex(
            control.comboBox->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        control.comboBox->setEditText(shownWord(text));
        control.comboBox->lineEdit()->setCursorPosition(0);
    }

    {
        const QSignalBlocker quietOne(one_item_radio);
        const QSignalBlocker quietCart(cart_radio);
        const QSignalBlocker quietSub(sub_radio);
        one_item_radio->setChecked(settings.type == ButtonType::one);
        cart_radio->setChecked(settings.type == ButtonType::cart);
        sub_radio->setChecked(settings.type == ButtonType::sub);
    }
    tabToSelectedType();

    groupBox2->setVisible(view.groupBox2);
    const std::pair<QGroupBox *, const PeriodSection *> periods[] = {{t1, &view.t1}, {t2, &view.t2}, {t3, &view.t3}};
    for (const auto &[section, shown] : periods) {
        section->setVisible(shown->shown);
        section->setTitle(shown->title);
    }
    Q_EMIT settingsChanged();
}

QString Form1::labelOf(qsizetype field) const
{
    const QString ButtonSettings::*text = settingsFields[size_t(field)].text;
    for (const FieldControl &control : fieldControls) {
        if (control.field != text)
            continue;
        QWidget *shown = control.textBox ? static_cast<QWidget *>(control.textBox) : control.comboBox;
        // Each period section has a price, a duration and a unit: its title
        // tells which.
        if (auto *section = qobject_cast<QGroupBox *>(shown->parentWidget());
            section == t1 || section == t2 || section == t3)
            return u"%1: %2"_s.arg(section->title(), shown->accessibleName());
        return shown->accessibleName();
    }
    return settingsFields[size_t(field)].name.toString();
}

void Form1::tabToSelectedType()
{
    for (QRadioButton *radio : {one_item_radio, cart_radio, sub_radio})
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form1::bind(QLineEdit *textBox, QString ButtonSettings::*field)
{
    fieldControls.push_back({textBox, nullptr, field});
    new StartShown(textBox);
    connect(textBox, &QLineEdit::textEdited, this, [this, field](const QString &text) {
        settings.*field = text;
        Q_EMIT settingsChanged();
    });
}

void Form1::bind(QComboBox *comboBox, QString ButtonSettings::*field)
{
    fieldControls.push_back({nullptr, comboBox, field});
    new StartShown(comboBox->lineEdit(), comboBox);
    // A typed text is its value; the translation of a list's word stands for
    // the word.
    connect(comboBox->lineEdit(), &QLineEdit::textEdited, this, [this, field](const QString &text) {
        settings.*field = valueOfShown(text);
        Q_EMIT settingsChanged();
    });
    // A pick from the list. Connected before any handler of the same signal,
    // so that a handler finds the picked text already in the field.
    connect(comboBox, &QComboBox::activated, this, [this, field, comboBox](int index) {
        settings.*field = comboBox->itemData(index).toString();
        Q_EMIT settingsChanged();
    });
}

} // namespace test
