#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheFormasPagamento.h"

#include <QVariant>

// The order's payment terms ("Forma de &Pagamento", the group beside the transport under the
// items): edited in place in their grid, each term written when its row is posted.
class TP_OrdemCompraDetalheFormasPagamento : public TP_OrdemCompraDetalhePagina,
                                             public Ui::TCP_OrdemCompraDetalheFormasPagamento
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheFormasPagamento(QWidget *grupo, IOrdemCompraDetalhe &ordem);

    korva::Query Q_Forma_Pagamento;
    korva::UpdateSql UpdForma_Pagamento;
    korva::DataSourceComponent DS_Forma_Pagamento{this, "DS_Forma_Pagamento", &Q_Forma_Pagamento};

    // Whether leaving a grid column checks and completes the current term (off while a post
    // from the share column is under way).
    bool forma_pagamento = false;
    // The "Percentual" of the current term when a grid column was entered.
    QVariant percentual_anterior;

public slots:
    // The order's terms, read again.
    void Abre();
    std::vector<korva::Query *> leiturasAbertura() override;
    void SpeedButton15Click(QObject *sender);
    void SpeedButton16Click(QObject *sender);
    void DBGrid14Enter(QObject *sender);
    void DBGrid14ColEnter(QObject *sender);
    void DBGrid14ColExit(QObject *sender);
    void DBGrid14KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBGrid14KeyPress(QObject *sender, QChar &key);

private:
    void Q_Forma_PagamentoBeforeInsert(korva::DataSet &ds);
    void Q_Forma_PagamentoAfterInsert(korva::DataSet &ds);
    void Q_Forma_PagamentoBeforePost(korva::DataSet &ds);
    void Q_Forma_PagamentoAfterPost(korva::DataSet &ds);
    void Q_Forma_PagamentoAfterOpen(korva::DataSet &ds);
    void saiColunaForma(int coluna);
    void focaGrade();
};
