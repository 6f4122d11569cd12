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
    // Navy while enabled; a disabled button keeps the style's grey, so it reads as disabled.
    QPalette navy = palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        navy.setColor(grupo, QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(navy);
}

} // namespace korva
