#pragma once

#include "buttonsettings.h"
#include "documentopener.h"
#include "sectionrules.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace test {

class ButtonCodeWindow;
class ControlBuilder;
class FileDialog;

// The main window. It holds the run's one ButtonSettings and SectionView;
// every input control shows and edits the field of its own name, and the
// handlers below run the button definition's operations for the user's
// actions, never for the program's own changes.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    // `opener` has the desktop open a document: the generated button code
    // file and the help file.
    explicit Form1(DocumentOpener opener);
    ~Form1() override;

    // Loads the button file at `path` as File > Load loads the file confirmed
    // in its dialog, which then reopens there; a file that cannot be loaded
    // is reported as there, over the texts the window shows. The window,
    // which opens so, has the keyboard on the type the file gives.
    void loadAtStart(const QString &path);

    const ButtonSettings &buttonSettings() const { return settings; }
    const SectionView &sectionView() const { return view; }

Q_SIGNALS:
    // The record or the section view changed, by the user or the program.
    void settingsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void InitializeComponent();
    void createSections(const ControlBuilder &build);
    void createControls(const ControlBuilder &build);
    void nameControls();
    static QString accessibleNameOf(const QString &caption);
    void createMenu();
    void createDialogs();
    void arrangeTabOrder();
    void wireEvents();
    void fitComboBoxes(const ControlBuilder &build);

    // Shows the record and the section view in the controls, as the program's
    // own change: no handler runs for it.
    void showSettings();

    // Tab reaches only the selected one of the three type buttons.
    void tabToSelectedType();

    // The field at that place of settingsFields as its label names it (a
    // period's fields with their section's title); one without a control by
    // its name.
    QString labelOf(qsizetype field) const;

    void button4_Click();
    void saveFileDialog1_FileOk();
    void menuItem7_Click();
    void menuItem4_Click();
    void openFileDialog2_FileOk();
    void menuItem5_Click();
    void saveFileDialog2_FileOk();
    void menuItem3_Click();
    void menuItem6_Click();
    void menuItem9_Click();
    void buttonCodeItem_Click();
    void sub_radio_CheckedChanged();
    void listBox2_SelectedIndexChanged();

    ButtonSettings settings;
    SectionView view;
    DocumentOpener opener;

    // An input control and the field it shows and edits.
    struct FieldControl
    {
        QLineEdit *textBox;
        QComboBox *comboBox;
        QString ButtonSettings::*field;
    };
    std::vector<FieldControl> fieldControls;
    void bind(QLineEdit *textBox, QString ButtonSettings::*field);
    void bind(QComboBox *comboBox, QString ButtonSettings::*field);

    QWidget *panel1 = nullptr;
    QGroupBox *groupBox1 = nullptr;
    QGroupBox *groupBox2 = nullptr;
    QGroupBox *groupBox3 = nullptr;
    QGroupBox *groupBox4 = nullptr;
    QGroupBox *groupBox5 = nullptr;
    QGroupBox *groupBox6 = nullptr;
    QGroupBox *t1 = nullptr;
    QGroupBox *t2 = nullptr;
    QGroupBox *t3 = nullptr;

    QRadioButton *one_item_radio = nullptr;
    QRadioButton *cart_radio = nullptr;
    QRadioButton *sub_radio = nullptr;
    QLineEdit *Product_Name = nullptr;
    QLineEdit *Product_ID = nullptr;
    QLineEdit *price = nullptr;
    QLineEdit *Tax_Amount = nullptr;
    QComboBox *currBox1 = nullptr;
    QComboBox *Quant = nullptr;
    QLineEdit *email = nullptr;
    QLineEdit *Suc_Purchase_Url = nullptr;
    QLineEdit *Can_Pur_Url = nullptr;
    QComboBox *Style_of_Page = nullptr;
    QComboBox *Address = nullptr;
    QComboBox *allownote = nullptr;
    QComboBox *listBox2 = nullptr;
    QComboBox *recur = nullptr;
    QComboBox *retry = nullptr;
    QComboBox *stop = nullptr;
    QLineEdit *end = nullptr;
    QLineEdit *t1p = nullptr;
    QLineEdit *t1d = nullptr;
    QComboBox *t1dwy = nullptr;
    QLineEdit *t2p = nullptr;
    QLineEdit *t2d = nullptr;
    QComboBox *t2dwy = nullptr;
    QLineEdit *t3p = nullptr;
    QLineEdit *t3d = nullptr;
    QComboBox *t3dwy = nullptr;
    QPushButton *button4 = nullptr;

    QMenu *menuItem1 = nullptr;
    QAction *menuItem7 = nullptr;
    QAction *menuItem4 = nullptr;
    QAction *menuItem5 = nullptr;
    QAction *menuItem3 = nullptr;
    QMenu *menuItem2 = nullptr;
    QAction *menuItem6 = nullptr;
    QAction *menuItem9 = nullptr;
    QMenu *viewMenu = nullptr;
    QAction *buttonCodeItem = nullptr;

    // The one button code window, while it is open.
    QPointer<ButtonCodeWindow> codeWindow;

    FileDialog *saveFileDialog1 = nullptr;
    FileDialog *openFileDialog2 = nullptr;
    FileDialog *saveFileDialog2 = nullptr;
};

} // namespace test
