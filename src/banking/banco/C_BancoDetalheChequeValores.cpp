/*
 * Serves different cheque items with one dialog: a derived class passes the form name, a caption
 * function and two field names, and the constructor binds the spin edits to those fields.
 */
#include "C_BancoDetalheChequeValores.h"

#include "banco_comum.h"

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QObject *owner, const QString &nome,
                                                             std::function<QString()> titulo,
                                                             const QString &campoLinha,
                                                             const QString &campoColuna)
    : korva::Form(owner)
{
    RegistraCatalogoBanco();
    setupDesign(static_cast<Ui::TCF_BancoDetalheChequeValores &>(*this));
    setObjectName(nome);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setCaption(titulo());
    // The caption comes as a function, not a text, so that it can be evaluated again in the new
    // language. The lambda keeps its own copy, because the constructor's argument is gone by then.
    addRetranslation([this, titulo] { setCaption(titulo()); });
    SpinEdit1->setDataField(campoLinha);
    SpinEdit2->setDataField(campoColuna);
}

void TCF_BancoDetalheChequeValores::FormShow(QObject *)
{
    setActiveControl(SpinEdit1);
}

void TCF_BancoDetalheChequeValores::B_OkClick(QObject *)
{
    setModalResult(korva::ModalResult::Ok);
}

void TCF_BancoDetalheChequeValores::B_CancelClick(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}
