#pragma once

#include <QWidget>

class QLabel;

namespace test {

// The About window: the product's name, its version and the copyright notice.
// Modeless and without owner; any number may be open at once.
class about : public QWidget
{
    Q_OBJECT

public:
    about();

private:
    void InitializeComponent();

    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *label4 = nullptr;
};

} // namespace test
