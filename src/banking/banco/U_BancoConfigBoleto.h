#pragma once

#include "C_BancoConfigBoleto.h"

#include "platform/ui/data/data_source_component.h"

// "Detalhes Pagamento Eletrônico": one slip-field row of the bank detail window's list (the
// list's current or new row, which the base's operations give as MainTable): which characters of
// a slip's barcode or linha digitável go into which column of a payment modality. The column
// must be one of the payment-modality row's, the row the slip-field cut writes. Created with the
// bank detail window and alive as long as it; when it closes the detail window reads its list
// again.
class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto
{
    Q_OBJECT

public:
    explicit TF_BancoConfigBoleto(QObject *owner);

    korva::DataSourceComponent DS_Config_Boleto{this, "DS_Config_Boleto"};

    // Whether the name is a column of the payment-modality row, in any letter case.
    static bool CampoValido(const QString &nome);

public slots:
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, korva::CloseAction &action) override;
    void DBEdit2Exit(QObject *sender);
    void DBEdit2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void B_CampoClick(QObject *sender);
};

extern TF_BancoConfigBoleto *F_BancoConfigBoleto;
