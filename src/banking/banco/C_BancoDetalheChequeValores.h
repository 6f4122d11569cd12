#pragma once

#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include "ui_C_BancoDetalheChequeValores.h"

// The line and column dialog of one cheque item, on the plain form: "Linha" and "Coluna" spin
// edits on two fields of the bank row (DS_Banco, pointed at the row by the mock-up window),
// "&Ok" and "&Cancela". The values go into the row as they are typed; both buttons only end the
// dialog, with the result OK or Cancel. Each item's dialog gives its caption and its fields.
class TCF_BancoDetalheChequeValores : public korva::Form, public Ui::TCF_BancoDetalheChequeValores
{
    Q_OBJECT

public:
    korva::DataSourceComponent DS_Banco{this, "DS_Banco"};

public slots:
    void FormShow(QObject *sender);
    void B_OkClick(QObject *sender);
    void B_CancelClick(QObject *sender);

protected:
    // The dialog's form name, its caption (in the active language) and the fields of the item's
    // line and column.
    TCF_BancoDetalheChequeValores(QObject *owner, const QString &nome,
                                  std::function<QString()> titulo, const QString &campoLinha,
                                  const QString &campoColuna);
};
