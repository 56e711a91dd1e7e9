// Writes the start-up benchmark's floor: C++ that builds the main window's
// widgets straight with Qt (the same classes, places, texts, items, fonts and
// menus) and nothing of the program's own (no document, no handlers, no
// settings, no style of its own, no fitting of texts). Run at build time on
// the offscreen platform, so that the floor follows the window as it changes.
//   startup_describe OUTPUT.cpp
#include "form1.h"
#include "opendocument.h"
#include "toolkitsetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

// A C++ string literal holding the text, every byte outside printable ASCII
// escaped.
QString literal(const QString &text)
{
    QString out = u"QString::fromUtf8(\""_s;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\')
            out += u'\\' + QChar(c);
        else if (c >= 0x20 && c < 0x7F)
            out += QChar(c);
        else
            out += u"\\%1"_s.arg(uint(c), 3, 8, QChar(u'0'));
    }
    return out + u"\")"_s;
}

class Writer
{
public:
    explicit Writer(QTextStream &out)
        : m_out(out)
    { }

    // The widget and what it holds, made in the parent `parent`; false when
    // the window holds a kind of widget this does not know.
    bool add(const QWidget *widget, const QString &parent)
    {
        const char *kind = knownKind(widget);
        if (!kind) {
            std::fprintf(stderr, "startup_describe: no floor for a %s\n", widget->metaObject()->className());
            return false;
        }
        const QString name = u"w%1"_s.arg(++m_count);
        line(u"auto *%1 = new %2(%3);"_s.arg(name, QLatin1StringView(kind), parent));
        line(u"%1->setObjectName(%2);"_s.arg(name, literal(widget->objectName())));
        const QRect place = widget->geometry();
        line(u"%1->setGeometry(%2, %3, %4, %5);"_s.arg(name)
                 .arg(place.x())
                 .arg(place.y())
                 .arg(place.width())
                 .arg(place.height()));
        if (widget->testAttribute(Qt::WA_SetFont))
            setfont(name, widget->font());
        if (!widget->isEnabled())
            line(u"%1->setEnabled(false);"_s.arg(name));
        if (widget->isHidden())
            line(u"%1->hide();"_s.arg(name));
        contents(widget, name);
        if (qstrcmp(kind, "QWidget") != 0 && qstrcmp(kind, "QGroupBox") != 0)
            return true;
        for (const QObject *child : widget->children()) {
            const auto *inner = qobject_cast<const QWidget *>(child);
            if (inner && !inner->isWindow() && !add(inner, name))
                return false;
        }
        return true;
    }

    void menus(const QMenuBar *bar)
    {
        line(u"QMenuBar *bar = window.menuBar();"_s);
        if (bar->testAttribute(Qt::WA_SetFont))
            setfont(u"bar"_s, bar->font());
        for (const QAction *entry : bar->actions()) {
            const QString menu = u"m%1"_s.arg(++m_count);
            line(u"QMenu *%1 = bar->addMenu(%2);"_s.arg(menu, literal(entry->text())));
            for (const QAction *item : entry->menu()->actions()) {
                if (item->isSeparator())
                    line(u"%1->addSeparator();"_s.arg(menu));
                else
                    line(u"%1->addAction(%2);"_s.arg(menu, literal(item->text())));
            }
        }
    }

    void setfont(const QString &name, const QFont &font)
    {
        line(u"{ QFont font; font.fromString(%1); %2->setFont(font); }"_s.arg(literal(font.toString()), name));
    }

    void line(const QString &text) { m_out << "    " << text << '\n'; }

private:
    static const char *knownKind(const QWidget *widget)
    {
        static const char *const kinds[]
            = {"QGroupBox", "QLabel", "QRadioButton", "QCheckBox", "QLineEdit", "QComboBox", "QPushButton", "QWidget"};
        for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
            for (const char *kind : kinds) {
                if (qstrcmp(meta->className(), kind) == 0)
                    return kind;
            }
        }
        return nullptr;
    }

    void contents(const QWidget *widget, const QString &name)
    {
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            line(u"%1->setText(%2);"_s.arg(name, literal(label->text())));
            if (label->wordWrap())
                line(u"%1->setWordWrap(true);"_s.arg(name));
            if (label->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
                line(u"%1->setAlignment(Qt::Alignment(%2));"_s.arg(name).arg(int(label->alignment())));
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            line(u"%1->setText(%2);"_s.arg(name, literal(button->text())));
            if (button->isChecked())
                line(u"%1->setChecked(true);"_s.arg(name));
        } else if (const auto *section = qobject_cast<const QGroupBox *>(widget)) {
            line(u"%1->setTitle(%2);"_s.arg(name, literal(section->title())));
        } else if (const auto *box = qobject_cast<const QLineEdit *>(widget)) {
            if (!box->text().isEmpty())
                line(u"%1->setText(%2);"_s.arg(name, literal(box->text())));
            if (box->maxLength() != QLineEdit().maxLength())
                line(u"%1->setMaxLength(%2);"_s.arg(name).arg(box->maxLength()));
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            if (combo->isEditable())
                line(u"%1->setEditable(true);"_s.arg(name));
            for (int i = 0; i < combo->count(); ++i)
                line(u"%1->addItem(%2);"_s.arg(name, literal(combo->itemText(i))));
            line(u"%1->setCurrentIndex(%2);"_s.arg(name).arg(combo->currentIndex()));
            if (combo->isEditable())
                line(u"%1->setEditText(%2);"_s.arg(name, literal(combo->currentText())));
        }
    }

    QTextStream &m_out;
    int m_count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    test::prepareToolkit();
    QApplication application(argc, argv);
    const test::Form1 window(test::openDocument);

    QSaveFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "startup_describe: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by startup_describe from the main window; do not edit.\n"
           "#include <QComboBox>\n#include <QGroupBox>\n#include <QLabel>\n#include <QLineEdit>\n"
           "#include <QMainWindow>\n#include <QMenu>\n#include <QMenuBar>\n#include <QPushButton>\n"
           "#include <QRadioButton>\n#include <QCheckBox>\n\n"
           "void buildSameWidgets(QMainWindow &window)\n{\n";
    Writer writer(out);
    writer.line(u"window.setWindowTitle(%1);"_s.arg(literal(window.windowTitle())));
    if (window.testAttribute(Qt::WA_SetFont))
        writer.setfont(u"(&window)"_s, window.font());
    if (!writer.add(window.centralWidget(), u"&window"_s))
        return 1;
    writer.line(u"window.setCentralWidget(w1);"_s);
    writer.menus(window.menuBar());
    writer.line(u"window.resize(%1, %2);"_s.arg(window.width()).arg(window.height()));
    out << "}\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        std::fprintf(stderr, "startup_describe: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
