#pragma once

#include "C_BancoDetalhe.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include <QStringList>

// "Banco Detalhe": one bank of the register (its current row, which the base's operations give
// as MainTable), the company's default account at the bank, the bank's slip-field rows and the
// print models (cheque layout, slip routine). The slip-field rows, the cheque layout and the slip
// routine belong to a stored bank: the bank is saved before any of them is opened. Created by the
// register and alive as long as it.
class TF_BancoDetalhe : public TCF_BancoDetalhe
{
    Q_OBJECT

public:
    explicit TF_BancoDetalhe(QObject *owner);

    // The bank row being edited (the register's current row).
    korva::DataSourceComponent DS_Banco{this, "DS_Banco"};
    // The bank's slip-field rows, listed through the view and written through the table.
    korva::Query Q_Config_Boleto;
    korva::UpdateSql Upd_Config_Boleto;
    korva::DataSourceComponent DS_Config_Boleto{this, "DS_Config_Boleto", &Q_Config_Boleto};

    static QStringList SelectConfigBoleto();
    static QStringList InsertConfigBoleto();
    static QStringList ModifyConfigBoleto();
    static QStringList DeleteConfigBoleto();

    // The slip-field list read again for the bank's current code.
    void ReabreConfigBoleto();
    // Saves the bank being edited or inserted and puts it back into editing.
    void MantemBancoGravado();

public slots:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormDestroy(QObject *sender);
    void b_contaClick(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void DBEdit4KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void SpeedButton6Click(QObject *sender);
    void B_ChequeClick(QObject *sender);
    void B_BoletoClick(QObject *sender);
    void DBGrid1DblClick(QObject *sender);
    void DBGrid1TitleClick(int coluna);

private:
    void Q_Config_BoletoAfterInsert(korva::DataSet &ds);
    QVariant codigoBanco() const;
};

extern TF_BancoDetalhe *F_BancoDetalhe;
