#pragma once

#include "C_Banco.h"

#include <QStringList>

class TF_BancoDetalhe;

// "Banco": the banks of the suite with their code, name and web page. A bank is created, changed
// and deleted in the detail window the register owns (TF_BancoDetalhe), which edits the
// register's current row. Opened modally by the payment-modality window's "Cadastrar Bancos"
// buttons and released when it closes.
class TF_Banco : public TCF_Banco
{
    Q_OBJECT

public:
    explicit TF_Banco(QObject *owner);

    // The register's statement and its update object's statements.
    static QStringList SelectBancos();
    static QStringList InsertBanco();
    static QStringList ModifyBanco();
    static QStringList DeleteBanco();

    // The key of the default account the bank's own agencies hold under the number (the first by
    // key when two have it); Null when none does.
    static QVariant ContaCorrenteDoBanco(const QVariant &codigoBanco, const QVariant &numeroConta);
    // The name of that account; Null when none.
    static QVariant NomeContaCorrenteDoBanco(const QVariant &codigoBanco,
                                             const QVariant &numeroConta);

public slots:
    void FormCreate(QObject *sender) override;
    void FormDestroy(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;
    void B_ExcluiClick(QObject *sender) override;
    void B_LocalizaClick(QObject *sender) override;
    void B_PrintClick(QObject *sender) override;
    void DBGrid1DblClick(QObject *sender);
    void DBGrid1TitleClick(int coluna);

private:
    void MainTableBeforePost(korva::DataSet &ds);
};

extern TF_Banco *F_Banco;

// What the "Cadastrar Bancos" buttons do: the register, shown modally and released.
void AbreCadastroBancos(QObject *owner);
