#pragma once

#include "C_DetalheAcertoFormaPagamento.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

// "Itens do Acerto Forma de Pagamento": one payment-form line of the settlement window's list,
// for one add, change or delete. Choosing a form sets its due date (the server's date plus the
// form's days; form 99 takes a typed date) and the default account; a percentage gives the
// value when the line has none; the account must be active and financial.
class TF_AcertoDetalheItem : public TCF_DetalheAcertoFormaPagamento
{
    Q_OBJECT

public:
    explicit TF_AcertoDetalheItem(QObject *owner);

    // The configuration's PLANO_CONTAS_UNIFICADO, read at the show (1: ledger accounts).
    int plano_contas_unificado = 0;
    korva::Query Q_EspecieTitulo;
    korva::DataSourceComponent DS_FormaPagamento{this, "DS_FormaPagamento"};
    korva::DataSourceComponent DS_EspecieTitulo{this, "DS_EspecieTitulo", &Q_EspecieTitulo};

public slots:
    void FormShow(QObject *sender) override;
    void DBEdit1Exit(QObject *sender);
    void DBEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton2Click(QObject *sender);
    void DBEdit3Exit(QObject *sender);
    void DBEdit2Exit(QObject *sender);
    void DBEdit2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject *sender);

private:
    bool editandoLinha() const;
    void habilitaVencimento(bool habilita);
    // The payment form whose due date and account the line took last: leaving the form code
    // unchanged (tabbing through it, or the save's exit run) keeps an account typed since.
    QVariant formaAplicada_;
    // The settlement list's current row: the order's company, transfer flag and net value.
    QVariant valorAcerto(const char *campo) const;
};

extern TF_AcertoDetalheItem *F_AcertoDetalheItem;
