#include "errorreport.h"

#include "failure.h"
#include "focusreturn.h"
#include "modalkeyboard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace test {

using namespace Qt::StringLiterals;

namespace {

// Continue returns to the program as the failed command left it; Quit ends
// the run, with exit status 0 like every end of the program. Escape and the
// close box put the report away as Continue does: only Quit throws away what
// the user has not saved.
void reporterror(const QString &text)
{
    const FocusReturn keyboard;
    QWidget *over = QApplication::activeModalWidget();
    if (!over)
        over = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, u"Quorvane"_s, text, QMessageBox::NoButton, over);
    box.setObjectName(u"errorReport"_s);
    QPushButton *continuebutton = box.addButton(u"&Continue"_s, QMessageBox::AcceptRole);
    QPushButton *quitbutton = box.addButton(u"&Quit"_s, QMessageBox::RejectRole);
    continuebutton->setObjectName(u"continueButton"_s);
    quitbutton->setObjectName(u"quitButton"_s);
    box.setDefaultButton(continuebutton);
    box.setEscapeButton(continuebutton);
    new ModalKeyboard(&box);
    box.exec();
    if (box.clickedButton() == quitbutton)
        QCoreApplication::exit(0);
}

} // namespace

void runhandler(const std::function<void()> &handler)
{
    if (const std::optional<QString> failure = failureof(handler))
        reporterror(*failure);
}

} // namespace test
