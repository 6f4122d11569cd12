#pragma once

#include "C_DetailGrid5.h"

#include "ui_C_DetalheAcertoFormaPagamento.h"

// The layout of the payment-form line editor on the record base: form, species, due date,
// percentage, value and account. Layout only: the handlers its design names belong to
// TF_AcertoDetalheItem.
class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5,
                                        public Ui::TCF_DetalheAcertoFormaPagamento
{
    Q_OBJECT

public:
    explicit TCF_DetalheAcertoFormaPagamento(QObject *owner);
};
