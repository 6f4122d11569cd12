/*
 * Gives the frame a white background by filling it from its own palette.
 */
#include "tool_bar.h"

namespace korva {

ToolBar::ToolBar(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

} // namespace korva
