/*
 * Shows the code for a button's settings, the required fields still empty, and the findings of the
 * check. The constructor builds the three views and fills them through refresh(), which Form1 also
 * runs on every settingsChanged. The settings are held by reference, so each refresh reads their
 * present values.
 */
#include "buttoncodewindow.h"

#include "buttoncheck.h"
#include "buttoncode.h"
#include "toolkitfont.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace test {

using namespace Qt::StringLiterals;

namespace {

QPlainTextEdit *readOnlyText(QWidget *window, const QString &name)
{
    auto *text = new QPlainTextEdit(window);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Follows setReadOnly, which resets these flags to mouse selection; this adds selection by
    // keyboard.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return text;
}

QLabel *caption(QWidget *window, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, window);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ButtonCodeWindow::ButtonCodeWindow(const ButtonSettings &settings)
    : m_settings(settings)
{
    setObjectName(u"buttonCodeWindow"_s);
    setWindowTitle(u"Button Code"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(toolkitFont());

    m_code = readOnlyText(this, u"codeView"_s);
    m_code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_required = new QLabel(this);
    m_required->setObjectName(u"requiredNote"_s);
    m_required->setWordWrap(true);
    m_findings = readOnlyText(this, u"findingsView"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(this, u"&Lines that Generate Button writes:"_s, m_code));
    layout->addWidget(m_code, 3);
    layout->addWidget(m_required);
    layout->addWidget(caption(this, u"&What the check finds:"_s, m_findings));
    layout->addWidget(m_findings, 1);
    resize(560, 440);
    refresh();
}

void ButtonCodeWindow::refresh()
{
    QString code = QString::fromUtf8(buttonCode(m_settings));
    // The view gives its lines back with a bare \n, so text that kept \r\n would differ from it on
    // every refresh. One closing newline goes too, which would show as an empty last line.
    code.replace(u"\r\n"_s, u"\n"_s);
    if (code.endsWith(u'\n'))
        code.chop(1);
    // Setting the text drops the selection and the scroll position, so an edit that leaves the
    // code unchanged must not touch the view.
    if (m_code->toPlainText() != code)
        m_code->setPlainText(code);

    QStringList empty;
    for (QString ButtonSettings::*required : requiredFields) {
        if (!isnotblank(m_settings.*required))
            empty.append(fieldName(required).toString());
    }
    // One empty field gives its name and "is"; two give both names, joined by a comma, and "are".
    m_required->setText(empty.isEmpty() ? QString()
                                        : u"Generate Button writes nothing while %1 %2 empty."_s.arg(
                                            empty.join(u", "_s), empty.size() == 1 ? u"is"_s : u"are"_s));
    m_required->setVisible(!empty.isEmpty());

    QStringList found;
    for (const Finding &finding : checkButton(m_settings))
        found.append(u"%1: %2"_s.arg(finding.field, finding.message));
    const QString findings = found.isEmpty() ? u"Nothing: the button is sound."_s : found.join(u'\n');
    if (m_findings->toPlainText() != findings)
        m_findings->setPlainText(findings);
}

} // namespace test
