#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"

#include "ui_U_TituloPagarFavorecido.h"

namespace korva {
class DBEdit;
}

// The "Favorecido" tab of the payable-title window: the payee of one of the supplier's bank
// accounts, looked up (F3 or "...") and checked on exit, with its bank, agency and account
// written into the title row, and the mask of its taxpayer number.
class TP_TituloPagarFavorecido : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarFavorecido
{
    Q_OBJECT

public:
    TP_TituloPagarFavorecido(QWidget *aba, ITituloPagarDetalhe &titulo);

    // The mask of the payee's CPF or CNPJ (korva.config_korva).
    korva::Query Q_Aux;

    // The tab shown: the caption and mask of the payee's taxpayer number follow its person type.
    void EntraNaAba();

    korva::DBEdit *edtFavorecido() const;
    void btnFavorecidoClick(QObject *sender);
    void edtFavorecidoExit(QObject *sender);

private:
    void defineFavorecido();
    // "CNPJ" or "CPF" and the configured mask of that person type.
    void MascaraCnpjCpf(const QString &tipo);
};
