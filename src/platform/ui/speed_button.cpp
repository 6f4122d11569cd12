#include "speed_button.h"

namespace korva {

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Navy while it can be clicked; a disabled button keeps the style's grey, so it looks so.
    QPalette navy = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        navy.setColor(g, QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(navy);
}

} // namespace korva
