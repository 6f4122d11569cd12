/*
 * Builds a consult window on top of the single window by adding its own tool-bar buttons, and
 * hands title clicks to OrdenaPorTitulo, by query and field name or by grid and column number.
 */
#include "C_Consult_Form5.h"

#include "base_design.h"


TF_Consult_Form5::TF_Consult_Form5(QObject *owner) : TF_Single_Form5(owner)
{
    extendDesign(static_cast<Ui::TF_Consult_Form5 &>(*this));
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    addRetranslation([this] { B_Sair->setToolTip(tr("Fechar a janela")); });
    B_Sair->setToolTip(tr("Fechar a janela"));
    PrintDialog1 = new QObject(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    // Needed a second time: extendDesign registered the components before PrintDialog1 existed.
    registerComponents();
}

void TF_Consult_Form5::B_LocalizaClick(QObject *)
{
    setActiveControl(nullptr); // the focused edit writes its value before the search
}

void TF_Consult_Form5::CliqueTitulo(korva::Query &query, const QString &campo)
{
    OrdenaPorTitulo(query, campo);
}

void TF_Consult_Form5::CliqueTitulo(korva::DBGrid *grade, int coluna)
{
    OrdenaPorTitulo(grade, coluna);
}
