#pragma once

#include "C_DetailGrid5.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_AcertoDetalhe.h"

class QAction;

namespace korva {
class PopupMenu;
} // namespace korva

// "Detalhe Acerto": one settlement of the list (read-only: its values and ICMS statement are
// the settlement process's) with its payment-form lines, which the line editor adds, changes
// and deletes one by one. Created by the settlement list and alive as long as it.
class TF_AcertoDetalhe : public TF_DetailGrid5, public Ui::TF_AcertoDetalhe
{
    Q_OBJECT

public:
    explicit TF_AcertoDetalhe(QObject *owner);

    // The settlement row (the list's current row).
    korva::DataSourceComponent DS_Acerto{this, "DS_Acerto"};
    // Payment-form lines of the settlement, in situation "C".
    korva::Query Q_FormaPagamento;
    korva::UpdateSql Upd_FormaPagamento;
    korva::DataSourceComponent DS_FormaPagamento{this, "DS_FormaPagamento", &Q_FormaPagamento};

    // The line grid's menu: "&Adiciona", "&Modifica", "&Exclui" act as the three buttons.
    korva::PopupMenu *PopupMenuFormaPagamento = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *ExcluiForma1 = nullptr;

    // The lines of the settlement shown, read again.
    void ReabreFormasPagamento();

public slots:
    void FormShow(QObject *sender) override;
    // The three line buttons: include, change, delete (by the sender).
    void SpeedButton1Click(QObject *sender);
    void DBGrid1DblClick(QObject *sender);

private:
    void Q_FormaPagamentoBeforePost(korva::DataSet &ds);
    void Q_FormaPagamentoNewRecord(korva::DataSet &ds);
};

extern TF_AcertoDetalhe *F_AcertoDetalhe;
