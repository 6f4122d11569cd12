#include "C_AlteraEscalaAbate.h"

#include <QApplication>
#include <QStyle>

TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(QObject *owner) : TF_EntryGrid5(owner)
{
    inheritDesign(static_cast<Ui::TCF_AlteraEscalaAbate &>(*this), Panel_Client);
    resize(1080, 520);
    // Changing a lot goes through the sequence buttons; the register's change and listing
    // buttons have nothing to do here.
    B_Altera->setVisible(false);
    B_Print->setVisible(false);
    QStyle *estilo = QApplication::style();
    SpeedButton3->setIcon(estilo->standardIcon(QStyle::SP_ArrowUp));
    SpeedButton1->setIcon(estilo->standardIcon(QStyle::SP_ArrowDown));
}
