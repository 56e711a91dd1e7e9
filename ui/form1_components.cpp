// The main window's construction: every section, label, input control, the
// menu and the dialogs, at their places for a 5 x 13 base font.
#include "form1.h"

#include "controlbuilder.h"
#include "errorreport.h"
#include "filedialog.h"
#include "listwords.h"
#include "productversion.h"
#include "toolkitfont.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace test {

using namespace Qt::StringLiterals;

namespace {

const QStringList yesNo{u"Yes"_s, u"No"_s}; // the design's words: see listwords.h
const QStringList units{u"D"_s, u"W"_s, u"M"_s, u"Y"_s};

// Keeps the panel docked to the top of the client area: as wide as the client
// area, with its own height.
class DockTop : public QObject
{
public:
    // The client area owns this object, so the creator need not keep the pointer, and the filter
    // lasts as long as the widget it watches.
    DockTop(QWidget *client, QWidget *panel)
        : QObject(client)
        , m_panel(panel)
    {
        client->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends Resize after the new size is set, so width() already gives the new width. A
        // panel of 776 x 545 in a client area that grows to 900 wide becomes 900 x 545.
        if (event->type() == QEvent::Resize)
            m_panel->resize(static_cast<QWidget *>(watched)->width(), m_panel->height());
        // False passes the event on, so the client area still handles its own resize.
        return false;
    }

private:
    // Not owned here: the panel is a child of the client area, like this object.
    QWidget *m_panel;
};

} // namespace

void Form1::InitializeComponent()
{
    setObjectName(u"Form1"_s);
    setWindowTitle(tr("Quorvane Version %1").arg(productVersion));
    setFont(toolkitFont());

    // The window's one scale, measured on its font.
    const ControlBuilder build{LayoutScale(font())};
    createSections(build);
    createControls(build);
    nameControls();
    createMenu();
    createDialogs();
    arrangeTabOrder();
    wireEvents();
    showSettings();
    // The room that longer texts need, as the window's wider or taller.
    const QSize designed = ControlBuilder::extentOf(panel1);
    ControlBuilder::fitCaptions(this);
    fitComboBoxes(build);
    resize(ControlBuilder::grownBy(build.scale().size(776, 526), designed, ControlBuilder::extentOf(panel1))
           + QSize(0, menuBar()->sizeHint().height()));
    one_item_radio->setFocus();
}

void Form1::createSections(const ControlBuilder &build)
{
    const LayoutScale &scale = build.scale();

    auto *client = new QWidget(this);
    client->setObjectName(u"clientArea"_s);
    setCentralWidget(client);
    panel1 = new QWidget(client);
    panel1->setObjectName(u"panel1"_s);
    panel1->setGeometry(scale.rect({0, 0, 776, 545}));
    new DockTop(client, panel1);

    const QFont bold = toolkitFont(8.25, QFont::Bold);
    groupBox1 = build.section(panel1, u"groupBox1"_s, tr("Type of Button"), {72, 8, 304, 48});
    groupBox3 = build.section(panel1, u"groupBox3"_s, tr("Product Information"), {8, 56, 224, 200});
    groupBox4 = build.section(panel1, u"groupBox4"_s, tr("Your Site Information"), {288, 56, 224, 176});
    groupBox5 = build.section(panel1, u"groupBox5"_s, tr("Your Policies"), {544, 56, 168, 192});
    groupBox2 = build.section(panel1, u"groupBox2"_s, tr("Subscription Information"), {16, 256, 536, 256});
    groupBox6 = build.section(panel1, u"groupBox6"_s, tr("Last Step"), {568, 264, 168, 104});
    for (QGroupBox *section : {groupBox1, groupBox3, groupBox4, groupBox5, groupBox2, groupBox6})
        section->setFont(bold);

    // The period sections take their font from the subscription section.
    t1 = build.section(groupBox2, u"t1"_s, tr("Subscription Period"), {0, 48, 144, 120});
    t2 = build.section(groupBox2, u"t2"_s, tr("Subscription Period"), {144, 48, 144, 128});
    t3 = build.section(groupBox2, u"t3"_s, tr("Subscription Period"), {288, 48, 144, 128});
}

void Form1::createControls(const ControlBuilder &build)
{
    const QFont bold = toolkitFont(8.25, QFont::Bold);
    const auto ownFont = [&bold](QLabel *label) { label->setFont(bold); };
    const auto textBoxAt = ControlBuilder::textBoxAt;

    one_item_radio = build.radio(groupBox1, u"one_item_radio"_s, tr("One Item"), {8, 16, 72, 24});
    cart_radio = build.radio(groupBox1, u"cart_radio"_s, tr("Cart"), {112, 16, 48, 24});
    sub_radio = build.radio(groupBox1, u"sub_radio"_s, tr("Subscription"), {184, 16, 96, 24});

    ownFont(build.label(groupBox3, u"label1"_s, tr("Product Name:"), {8, 24, 88, 23}));
    ownFont(build.label(groupBox3, u"label2"_s, tr("Product ID:"), {8, 48, 72, 23}));
    ownFont(build.label(groupBox3, u"label4"_s, tr("Price:"), {8, 72, 64, 23}));
    ownFont(build.label(groupBox3, u"label13"_s, tr("Amount of Tax:"), {8, 96, 88, 23}));
    ownFont(build.label(groupBox3, u"label3"_s, tr("Currency:"), {8, 120, 80, 23}));
    ownFont(build.label(groupBox3, u"label8"_s, tr("Would you like to be able to sell more than one to a customer?"),
                        {8, 144, 96, 48}));
    Product_Name = build.textBox(groupBox3, u"Product_Name"_s, textBoxAt(112, 24));
    Product_ID = build.textBox(groupBox3, u"Product_ID"_s, textBoxAt(112, 48));
    price = build.textBox(groupBox3, u"price"_s, textBoxAt(112, 72));
    Tax_Amount = build.textBox(groupBox3, u"Tax_Amount"_s, textBoxAt(112, 96));
    currBox1 = build.comboBox(groupBox3, u"currBox1"_s, {112, 120, 104, 21},
                              {u"USD"_s, u"CAD"_s, u"EUR"_s, u"GBP"_s, u"JPY"_s});
    Quant = build.comboBox(groupBox3, u"Quant"_s, {112, 152, 72, 21}, yesNo);

    ownFont(build.label(groupBox4, u"label10"_s, tr("Email Address: "), {8, 24, 88, 23}));
    ownFont(build.label(groupBox4, u"label6"_s, tr("Successful Purchase URL: "), {8, 48, 88, 24}));
    ownFont(build.label(groupBox4, u"label7"_s, tr("Cancelled Purchase URL:"), {8, 88, 88, 40}));
    ownFont(build.label(groupBox4, u"label5"_s, tr("Page Style:"), {8, 136, 72, 23}));
    email = build.textBox(groupBox4, u"email"_s, textBoxAt(104, 16));
    Suc_Purchase_Url = build.textBox(groupBox4, u"Suc_Purchase_Url"_s, textBoxAt(104, 48));
    Can_Pur_Url = build.textBox(groupBox4, u"Can_Pur_Url"_s, textBoxAt(104, 88));
    Style_of_Page = build.comboBox(groupBox4, u"Style_of_Page"_s, {104, 136, 96, 21}, {u"Primary"_s, u"Tallyx"_s});

    ownFont(build.label(groupBox5, u"label9"_s, tr("Do you want to collect shipping Addresses?"), {8, 24, 152, 32}));
    ownFont(build.label(groupBox5, u"label27"_s, tr("Do you want to allow your customers to include a note?"),
                        {16, 104, 136, 40}));
    Address = build.comboBox(groupBox5, u"Address"_s, {88, 64, 72, 21}, yesNo);
    allownote = build.comboBox(groupBox5, u"allownote"_s, {88, 152, 72, 21}, yesNo);

    build.label(groupBox2, u"label15"_s,
                tr("How many trial periods do you want to offer in addition to the main subscription?"),
                {8, 24, 424, 24});
    build.label(groupBox2, u"label23"_s, tr("Do you want a recurring payment?"), {8, 184, 192, 23});
    build.label(groupBox2, u"label24"_s, tr("If payment fails, should Tallyx try the charge again?"),
                {8, 208, 192, 32});
    build.label(groupBox2, u"label25"_s, tr("Should payment stop after set time?"), {280, 184, 168, 24});
    build.label(groupBox2, u"label26"_s, tr("Using same frequency, how long?"), {280, 216, 152, 32});
    listBox2 = build.comboBox(groupBox2, u"listBox2"_s, {440, 24, 72, 21}, {u"0"_s, u"1"_s, u"2"_s});
    recur = build.comboBox(groupBox2, u"recur"_s, {200, 184, 72, 21}, yesNo);
    retry = build.comboBox(groupBox2, u"retry"_s, {200, 216, 72, 21}, yesNo);
    stop = build.comboBox(groupBox2, u"stop"_s, {448, 192, 56, 21}, yesNo);
    end = build.textBox(groupBox2, u"end"_s, {448, 224, 48, 20});

    const auto periodLabels = [&build](QGroupBox *section, const QString &priceLabel, const QString &durationLabel,
                                       const QString &unitLabel) {
        build.label(section, priceLabel, tr("Price:"), {8, 24, 56, 23});
        build.label(section, durationLabel, tr("Duration: "), {8, 48, 64, 23});
        build.label(section, unitLabel, tr("Days, Weeks, Years"), {8, 72, 56, 48});
    };
    periodLabels(t1, u"label12"_s, u"Duration1lab"_s, u"label16"_s);
    periodLabels(t2, u"label19"_s, u"label18"_s, u"label17"_s);
    periodLabels(t3, u"label22"_s, u"label21"_s, u"label20"_s);
    t1p = build.textBox(t1, u"t1p"_s, {72, 24, 64, 20});
    t1d = build.textBox(t1, u"t1d"_s, {72, 48, 64, 20});
    t1dwy = build.comboBox(t1, u"t1dwy"_s, {72, 72, 64, 21}, units);
    t2p = build.textBox(t2, u"t2p"_s, {72, 24, 64, 20});
    t2d = build.textBox(t2, u"t2d"_s, {72, 48, 64, 20});
    t2dwy = build.comboBox(t2, u"t2dwy"_s, {72, 72, 64, 21}, units);
    t3p = build.textBox(t3, u"t3p"_s, {72, 24, 64, 20});
    t3d = build.textBox(t3, u"t3d"_s, {72, 48, 64, 20});
    t3dwy = build.comboBox(t3, u"t3dwy"_s, {72, 72, 64, 21}, units);

    button4 = build.button(groupBox6, u"button4"_s, tr("Generate Button"), {16, 24, 80, 32});
    button4->setFont(toolkitFont(7, QFont::Bold));

    bind(Product_Name, &ButtonSettings::Product_Name);
    bind(Product_ID, &ButtonSettings::Product_ID);
    bind(price, &ButtonSettings::price);
    bind(Tax_Amount, &ButtonSettings::Tax_Amount);
    bind(currBox1, &ButtonSettings::currBox1);
    bind(Quant, &ButtonSettings::Quant);
    bind(email, &ButtonSettings::email);
    bind(Suc_Purchase_Url, &ButtonSettings::Suc_Purchase_Url);
    bind(Can_Pur_Url, &ButtonSettings::Can_Pur_Url);
    bind(Style_of_Page, &ButtonSettings::Style_of_Page);
    bind(Address, &ButtonSettings::Address);
    bind(allownote, &ButtonSettings::allownote);
    bind(listBox2, &ButtonSettings::listBox2);
    bind(recur, &ButtonSettings::recur);
    bind(retry, &ButtonSettings::retry);
    bind(stop, &ButtonSettings::stop);
    bind(end, &ButtonSettings::end);
    bind(t1p, &ButtonSettings::t1p);
    bind(t1d, &ButtonSettings::t1d);
    bind(t1dwy, &ButtonSettings::t1dwy);
    bind(t2p, &ButtonSettings::t2p);
    bind(t2d, &ButtonSettings::t2d);
    bind(t2dwy, &ButtonSettings::t2dwy);
    bind(t3p, &ButtonSettings::t3p);
    bind(t3d, &ButtonSettings::t3d);
    bind(t3dwy, &ButtonSettings::t3dwy);
}

// Every text that a combo box holds at start or after New, and each item of
// its list, shows whole in it at the face in use; a box widens where one
// does not, and its section with it where it would reach the section's edge.
void Form1::fitComboBoxes(const ControlBuilder &build)
{
    ButtonSettings reset;
    NewButton(reset);
    for (const FieldControl &control : std::as_const(fieldControls)) {
        if (!control.comboBox)
            continue;
        QStringList texts{shownWord(settings.*control.field), shownWord(reset.*control.field)};
        for (int i = 0; i < control.comboBox->count(); ++i)
            texts.append(control.comboBox->itemText(i));
        ControlBuilder::fitTexts(control.comboBox, texts);
    }
    build.fitSections(panel1);
}

// A label's caption as a screen reader says it for its control: without the
// colon that ends it ("Price:", French "Prix :", Japanese "価格：").
QString Form1::accessibleNameOf(const QString &caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(u':') || name.endsWith(u'\uFF1A'))
        name.chop(1);
    return name.trimmed();
}

// Each input control is named after its label's caption, without the colon:
// a screen reader says "Product Name", not "edit".
void Form1::nameControls()
{
    const std::pair<QWidget *, QString> labelled[] = {
        {Product_Name, u"label1"_s}, {Product_ID, u"label2"_s},
        {price, u"label4"_s},        {Tax_Amount, u"label13"_s},
        {currBox1, u"label3"_s},     {Quant, u"label8"_s},
        {email, u"label10"_s},       {Suc_Purchase_Url, u"label6"_s},
        {Can_Pur_Url, u"label7"_s},  {Style_of_Page, u"label5"_s},
        {Address, u"label9"_s},      {allownote, u"label27"_s},
        {listBox2, u"label15"_s},    {recur, u"label23"_s},
        {retry, u"label24"_s},       {stop, u"label25"_s},
        {end, u"label26"_s},         {t1p, u"label12"_s},
        {t1d, u"Duration1lab"_s},    {t1dwy, u"label16"_s},
        {t2p, u"label19"_s},         {t2d, u"label18"_s},
        {t2dwy, u"label17"_s},       {t3p, u"label22"_s},
        {t3d, u"label21"_s},         {t3dwy, u"label20"_s},
    };
    for (const auto &[control, labelName] : labelled) {
        auto *label = findChild<QLabel *>(labelName);
        label->setBuddy(control);
        control->setAccessibleName(accessibleNameOf(label->text()));
    }
}

void Form1::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"mainMenu1"_s);
    bar->setFont(QApplication::font(bar));

    menuItem1 = bar->addMenu(tr("&File"));
    menuItem1->setObjectName(u"menuItem1"_s);
    menuItem7 = menuItem1->addAction(tr("&New"));
    menuItem4 = menuItem1->addAction(tr("&Load"));
    menuItem5 = menuItem1->addAction(tr("&Save"));
    menuItem3 = menuItem1->addAction(tr("E&xit"));

    // Beyond the layout: a view of the button code as the fields change.
    viewMenu = bar->addMenu(tr("&View"));
    viewMenu->setObjectName(u"viewMenu"_s);
    buttonCodeItem = viewMenu->addAction(tr("&Button Code"));
    buttonCodeItem->setObjectName(u"buttonCodeItem"_s);

    menuItem2 = bar->addMenu(tr("&Help"));
    menuItem2->setObjectName(u"menuItem2"_s);
    menuItem6 = menuItem2->addAction(tr("&About"));
    menuItem9 = menuItem2->addAction(tr("&Contents"));

    // The keys every desktop program has, shown beside the captions; the
    // window's own close key (Alt+F4) closes it.
    menuItem7->setShortcut(QKeySequence::New);
    menuItem4->setShortcut(QKeySequence::Open);
    menuItem5->setShortcut(QKeySequence::Save);
    menuItem9->setShortcut(QKeySequence::HelpContents);

    menuItem7->setObjectName(u"menuItem7"_s);
    menuItem4->setObjectName(u"menuItem4"_s);
    menuItem5->setObjectName(u"menuItem5"_s);
    menuItem3->setObjectName(u"menuItem3"_s);
    menuItem6->setObjectName(u"menuItem6"_s);
    menuItem9->setObjectName(u"menuItem9"_s);
}

void Form1::createDialogs()
{
    saveFileDialog1
        = new FileDialog(this, QFileDialog::AcceptSave, tr("Save Button Code"), tr("txt (*.txt)"), u"txt"_s);
    saveFileDialog1->setObjectName(u"saveFileDialog1"_s);
    openFileDialog2
        = new FileDialog(this, QFileDialog::AcceptOpen, tr("Open Tallyx Button"), tr("Tallyx Button(*.vok)"), u"vok"_s);
    openFileDialog2->setObjectName(u"openFileDialog2"_s);
    // No title of its own: Qt's default title of a save dialog shows.
    saveFileDialog2 = new FileDialog(this, QFileDialog::AcceptSave, QString(), tr("Tallyx Buttons (*.vok)"), u"vok"_s);
    saveFileDialog2->setObjectName(u"saveFileDialog2"_s);
}

// Section by section, each section's controls in their own order; Qt skips
// hidden controls, and the order wraps around.
void Form1::arrangeTabOrder()
{
    // Each control stands here once. In the subscription section, recur to end come before the
    // period sections' controls, although they stand lower on the form.
    const QList<QWidget *> order{
        one_item_radio,
        cart_radio,
        sub_radio,
        Product_Name,
        Product_ID,
        price,
        Tax_Amount,
        currBox1,
        Quant,
        email,
        Suc_Purchase_Url,
        Can_Pur_Url,
        Style_of_Page,
        Address,
        allownote,
        listBox2,
        recur,
        retry,
        stop,
        end,
        t1p,
        t1d,
        t1dwy,
        t2p,
        t2d,
        t2dwy,
        t3p,
        t3d,
        t3dwy,
        button4,
    };
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back. The first call joins one_item_radio to cart_radio, and the 30 entries take 29 calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void Form1::wireEvents()
{
    // Reads the buttons and not the signal's argument, because one pick toggles two buttons and so
    // runs this twice. Going from One Item to Cart stores ButtonType::cart both times, as the new
    // button is already checked when the old one reports, and settingsChanged goes out twice.
    const auto showType = [this] {
        // One Item is what remains when neither of the others is checked. The record is updated
        // before settingsChanged, so a receiver that reads buttonSettings() finds the new type.
        settings.type = sub_radio->isChecked() ? ButtonType::sub
            : cart_radio->isChecked()          ? ButtonType::cart
                                               : ButtonType::one;
        tabToSelectedType();
        Q_EMIT settingsChanged();
    };
    // Qt runs a signal's slots in the order they were connected. This loop therefore has to stay
    // above the second connection of sub_radio, so that the new type is stored before
    // sub_radio_CheckedChanged runs.
    for (QRadioButton *radio : {one_item_radio, cart_radio, sub_radio})
        connect(radio, &QRadioButton::toggled, this, showType);

    // clicked and triggered carry a checked flag, which the handlers, having no parameters, do not
    // receive.
    connect(button4, &QPushButton::clicked, this, handler(this, &Form1::button4_Click));
    connect(saveFileDialog1, &FileDialog::FileOk, this, handler(this, &Form1::saveFileDialog1_FileOk));
    connect(menuItem7, &QAction::triggered, this, handler(this, &Form1::menuItem7_Click));
    connect(menuItem4, &QAction::triggered, this, handler(this, &Form1::menuItem4_Click));
    connect(openFileDialog2, &FileDialog::FileOk, this, handler(this, &Form1::openFileDialog2_FileOk));
    connect(menuItem5, &QAction::triggered, this, handler(this, &Form1::menuItem5_Click));
    connect(saveFileDialog2, &FileDialog::FileOk, this, handler(this, &Form1::saveFileDialog2_FileOk));
    connect(menuItem3, &QAction::triggered, this, handler(this, &Form1::menuItem3_Click));
    connect(menuItem6, &QAction::triggered, this, handler(this, &Form1::menuItem6_Click));
    connect(menuItem9, &QAction::triggered, this, handler(this, &Form1::menuItem9_Click));
    connect(buttonCodeItem, &QAction::triggered, this, handler(this, &Form1::buttonCodeItem_Click));
    // toggled, unlike clicked, also reports sub_radio losing the selection;
    // the program's own changes are silenced where it makes them.
    connect(sub_radio, &QRadioButton::toggled, this, handler(this, &Form1::sub_radio_CheckedChanged));
    // activated reports only the user's pick from the list, by mouse or keys;
    // the field already holds the item's text by then.
    connect(listBox2, &QComboBox::activated, this, handler(this, &Form1::listBox2_SelectedIndexChanged));
}

} // namespace test
