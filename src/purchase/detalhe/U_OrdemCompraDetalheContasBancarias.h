#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheContasBancarias.h"

#include <QPointer>

class TF_OrdemCompraContaFavorecido;
namespace korva {
class DataSet;
}

// The "Contas Bancárias" tab: the payee bank accounts linked to the order. A new link is edited
// in the payee-account window; saving it registers or reuses the owner's account and, with the
// update right, writes the bank data back to the owner's supplier row and the person type to
// the linked account, all in the window's one transaction. Deleting a link keeps the account.
class TP_OrdemCompraDetalheContasBancarias : public TP_OrdemCompraDetalhePagina,
                                             public Ui::TCP_OrdemCompraDetalheContasBancarias
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheContasBancarias(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_AcertoContasBancarias;
    korva::UpdateSql UpdAcertoContasBancarias;
    korva::DataSourceComponent DS_AcertoContasBancarias{this, "DS_AcertoContasBancarias",
                                                        &Q_AcertoContasBancarias};
    // Every bank account of an entity (parameter id_entidade).
    korva::Query Q_AllContasBancarias;
    // The payee-account window while it is shown: its supplier row and person type are what a
    // link's save writes.
    QPointer<TF_OrdemCompraContaFavorecido> JanelaFavorecido;

    // The order's accounts, read again.
    void Abre();
    std::vector<korva::Query *> leiturasAbertura() override;
    // Enables the include and exclude buttons.
    void HabilitaContasBancarias();

    void Q_AcertoContasBancariasAfterInsert(korva::DataSet &ds);
    // Steps of a link's save; each refusal shows its warning and ends the save silently.
    void Q_AcertoContasBancariasBeforePost(korva::DataSet &ds);

public slots:
    void btn_NovoContaBancariaClick(QObject *sender);
    void btn_ExcluiContaBancariaClick(QObject *sender);

private:
    void defineColunas();
    // The order owner's entity (ID_ENTIDADE_PROPRIETARIO).
    double proprietario() const;
};
