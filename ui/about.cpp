/*
 * Builds the About window's labels on a layout scaled to the font, then sizes the window by how
 * far fitting the captions moved their extent.
 */
#include "about.h"

#include "closeonescape.h"
#include "controlbuilder.h"
#include "productversion.h"
#include "toolkitfont.h"

#include <QLabel>

namespace test {

using namespace Qt::StringLiterals;

// Must be created with new, as WA_DeleteOnClose deletes the window once it closes.
about::about()
{
    InitializeComponent();
}

void about::InitializeComponent()
{
    setObjectName(u"about"_s);
    setWindowTitle(tr("about"));
    // Closing releases the window; an open About window never keeps the
    // program running once the main window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Has to come before the scale below, which is taken from font().
    setFont(toolkitFont());
    closeOnEscape(this);

    const LayoutScale scale(font());
    const ControlBuilder build(scale);
    label1 = build.label(this, u"label1"_s, u"Quorvane"_s, {18, 21, 326, 35});
    label1->setFont(toolkitFont(16, QFont::Bold));
    QPalette maroon = label1->palette();
    maroon.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label1->setPalette(maroon);
    label2 = build.label(this, u"label2"_s, tr("Version %1").arg(productVersion), {120, 56, 100, 23});
    label4 = build.label(this, u"label4"_s, tr("Copyright © 2026 The Quorvane developers. MIT License."),
                         {8, 168, 336, 16});

    // Measured before fitCaptions() runs, so that the resize can set the extent as designed
    // against the one the captions need.
    const QSize designed = ControlBuilder::extentOf(this);
    ControlBuilder::fitCaptions(this);
    resize(ControlBuilder::grownBy(scale.size(368, 198), designed, ControlBuilder::extentOf(this)));
}

} // namespace test
