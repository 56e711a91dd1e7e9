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

// The texts of the error report, in the user's language.
struct ReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

// Continue returns to the program as the failed command left it; Quit ends
// the run, with exit status 0 like every end of the program. Escape and the
// close box put the report away as Continue does: only Quit throws away what
// the user has not saved.
void reportError(const QString &text)
{
    const FocusReturn keyboard;
    QWidget *over = QApplication::activeModalWidget();
    if (!over)
        over = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, u"Quorvane"_s, text, QMessageBox::NoButton, over);
    box.setObjectName(u"errorReport"_s);
    QPushButton *continueButton = box.addButton(ReportTexts::tr("&Continue"), QMessageBox::AcceptRole);
    QPushButton *quitButton = box.addButton(ReportTexts::tr("&Quit"), QMessageBox::RejectRole);
    continueButton->setObjectName(u"continueButton"_s);
    quitButton->setObjectName(u"quitButton"_s);
    box.setDefaultButton(continueButton);
    box.setEscapeButton(continueButton);
    new ModalKeyboard(&box);
    box.exec();
    if (box.clickedButton() == quitButton)
        QCoreApplication::exit(0);
}

} // namespace

void runHandler(const std::function<void()> &handler)
{
    if (const std::optional<QString> failure = failureOf(handler))
        reportError(*failure);
}

} // namespace test
