#pragma once

#include "C_BancoNomeProcedureBoleto.h"

#include "platform/ui/data/data_source_component.h"

namespace korva {
class DataSet;
} // namespace korva

// "Impressão de Boletos": the name of the database routine that prints the bank's slips, kept in
// the bank row being edited (Banco, the register's row, given by the detail window); it reaches
// the database with the bank's save. Other programs run the routine by that name, so only a
// routine name is taken. Made for one click of the detail window's "Boleto".
class TF_BancoNomeProcedureBoleto : public TCF_BancoNomeProcedureBoleto
{
    Q_OBJECT

public:
    explicit TF_BancoNomeProcedureBoleto(QObject *owner);

    korva::DataSet *Banco = nullptr;
    korva::DataSourceComponent DS_Banco{this, "DS_Banco"};

    // Empty, or identifiers joined by dots ("pkg_boleto.imprime").
    static bool NomeProcedimentoValido(const QString &nome);

public slots:
    void FormShow(QObject *sender);
    void B_OkClick(QObject *sender);
    void B_CancelClick(QObject *sender);
};

extern TF_BancoNomeProcedureBoleto *F_BancoNomeProcedureBoleto;
