/*
 * Paints a fixed-size light from one flag. Setting the flag to its present value does nothing; a
 * change is stored before mudou is emitted, so slots read the new state.
 */
#include "luz_leitor.h"

#include <QPainter>

TLuzLeitor::TLuzLeitor(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void TLuzLeitor::setAceso(bool aceso)
{
    if (aceso_ == aceso)
        return;
    aceso_ = aceso;
    update();
    emit mudou(aceso);
}

void TLuzLeitor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(aceso_ ? QColor(0, 200, 0) : QColor(160, 160, 160));
    p.drawEllipse(rect().adjusted(2, 2, -2, -2));
}
