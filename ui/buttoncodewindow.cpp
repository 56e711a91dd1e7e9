/*
 * Stacks a read-only code view, a note and a list of findings in one window, and fills all three
 * from settings held by reference. The constructor makes the widgets, sizes them by their fonts
 * and ends with refresh(), which reads the settings afresh at each call and has to be called again
 * after a change. placeBeside() reckons with the window's current size, so it comes after any
 * resizing.
 */
#include "buttoncodewindow.h"

#include "buttoncode.h"
#include "buttoncodeview.h"
#include "closeonescape.h"
#include "toolkitfont.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace test {

using namespace Qt::StringLiterals;

namespace {

QLabel *caption(QWidget *window, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, window);
    label->setBuddy(buddy);
    return label;
}

// The room for `lines` lines of the text of `view`, and `columns` columns,
// without scrolling.
QSize textRoom(const QPlainTextEdit *view, int columns, int lines)
{
    const QFontMetrics metrics(view->font());
    const int margins = 2 * (view->frameWidth() + int(view->document()->documentMargin()));
    return {metrics.horizontalAdvance(u'M') * columns + margins, metrics.lineSpacing() * lines + margins};
}

} // namespace

ButtonCodeWindow::ButtonCodeWindow(const ButtonSettings &settings, FieldNames names)
    : m_settings(settings)
    , m_names(std::move(names))
{
    setObjectName(u"buttonCodeWindow"_s);
    setWindowTitle(tr("Button Code"));
    // Closing deletes the window, so a plain pointer to it dangles from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(toolkitFont());
    closeOnEscape(this);

    m_code = new ButtonCodeView(this);
    m_code->setObjectName(u"codeView"_s);
    // Set before textRoom() measures the view, since the minimum size is counted in this font's
    // characters and lines.
    m_code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_required = new QLabel(this);
    m_required->setObjectName(u"requiredNote"_s);
    m_required->setWordWrap(true);
    m_findings = new QPlainTextEdit(this);
    m_findings->setObjectName(u"findingsView"_s);
    m_findings->setReadOnly(true);
    m_findings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The longest button's lines whole, each as wide as most are; what the
    // check finds, a few lines of it at a time.
    m_code->setMinimumSize(textRoom(m_code, 40, longestButtonCode) + QSize(0, 4));
    m_findings->setMinimumHeight(textRoom(m_findings, 0, 4).height());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(this, tr("&Lines that Generate Button writes:"), m_code));
    layout->addWidget(m_code, 3);
    layout->addWidget(m_required);
    layout->addWidget(caption(this, tr("&What the check finds:"), m_findings));
    layout->addWidget(m_findings, 1);
    refresh();
    resize(sizeHint().expandedTo(QSize(textRoom(m_code, 56, 1).width(), 0)));
}

void ButtonCodeWindow::refresh()
{
    // "A\r\nB\r\n" splits into "A", "B" and an empty string. An empty text still gives one empty
    // string, so there is always an element to remove.
    QStringList lines = QString::fromUtf8(buttonCode(m_settings)).split(u"\r\n"_s);
    lines.removeLast(); // after the last line end
    m_code->showLines(lines);

    QStringList empty;
    for (QString ButtonSettings::*required : requiredFields) {
        if (!isnotblank(m_settings.*required))
            empty.append(m_names.name(fieldIndex(required)));
    }
    //: Separates the names of a list: "Product Name, Price".
    const QString separator = tr(", ");
    // The count only selects the plural form; tr() leaves %1 in place for the names that arg()
    // puts in.
    m_required->setText(empty.isEmpty()
                            ? QString()
                            : tr("Generate Button writes nothing while %1 is empty.", nullptr, int(empty.size()))
                                  .arg(empty.join(separator)));
    m_required->setVisible(!empty.isEmpty());

    QStringList found;
    for (const Finding &finding : checkButton(m_settings, m_names))
        found.append(u"%1: %2"_s.arg(finding.field, finding.message));
    const QString findings = found.isEmpty() ? tr("Nothing: the button is sound.") : found.join(u'\n');
    // Setting even the same text again would drop the user's selection and scroll position, so an
    // unchanged result leaves the view alone.
    if (m_findings->toPlainText() != findings)
        m_findings->setPlainText(findings);
}

void ButtonCodeWindow::placeBeside(const QWidget *main)
{
    const QRect beside = main->frameGeometry();
    const QScreen *screen = main->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The frame the display server will draw around the window, as the main
    // window's.
    const QSize frame = main->frameGeometry().size() - main->geometry().size();
    const QSize outer = size() + frame;
    constexpr int gap = 8;
    // QRect::right() is the last column inside, hence the + 1: a main window at 700 and 800 wide
    // has right() 1499, so x is 1508. For an outer width of 600 on a screen of columns 0 to 1919,
    // that would end at 2108, so x becomes 700 - 8 - 600 = 92.
    int x = beside.right() + 1 + gap;
    if (x + outer.width() > room.right() + 1)
        x = beside.left() - gap - outer.width() >= room.left() ? beside.left() - gap - outer.width()
                                                               : room.right() + 1 - outer.width();
    // std::clamp needs its upper bound no lower than its lower one; the inner std::max ensures
    // that for a window taller than the screen, which then starts at the top.
    const int y = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(std::max(x, room.left()), y);
}

} // namespace test
