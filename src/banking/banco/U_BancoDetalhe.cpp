/*
 * Drives the window for one bank row and the slip-field rows that hang from its code. The
 * constructor pairs the slip-field query with its own write statements, and FormShow binds
 * MainTable and then loads the rows for its code. The handlers for the slip fields, the copy, the
 * cheque and the slip routine go through MantemBancoGravado first, so they start from a saved
 * bank. F_BancoConfigBoleto lives from FormCreate to FormDestroy, while the copy, cheque and
 * routine windows are made and released within one click.
 */
#include "U_BancoDetalhe.h"

#include "U_Banco.h"
#include "U_BancoConfigBoleto.h"
#include "U_BancoCopiaConfigBoleto.h"
#include "U_BancoDetalheCheque.h"
#include "U_BancoNomeProcedureBoleto.h"
#include "banco_comum.h"

#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"

#include <QScopeGuard>

TF_BancoDetalhe *F_BancoDetalhe = nullptr;

namespace {

// Shows a window made for one click modally and releases it, also on error.
template <typename Janela>
void MostraEFecha(Janela *janela)
{
    // The guard is set before the modal loop starts, so the window is released whether showModal
    // returns or throws. The caller may compare the pointer afterwards but must not use the
    // window.
    const auto libera = qScopeGuard([janela] { janela->free(); });
    janela->showModal();
}

} // namespace

TF_BancoDetalhe::TF_BancoDetalhe(QObject *owner) : TCF_BancoDetalhe(owner)
{
    setObjectName(QStringLiteral("F_BancoDetalhe"));
    Q_Config_Boleto.setName(QStringLiteral("Q_Config_Boleto"));
    Q_Config_Boleto.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Config_Boleto.sql().setLines(SelectConfigBoleto());
    // The rows come from a view joined to its table inside a subselect, so the writes are spelled
    // out in the three statements set below.
    Q_Config_Boleto.setUpdateObject(&Upd_Config_Boleto);
    Q_Config_Boleto.setCachedUpdates(true);
    Upd_Config_Boleto.insertSql().setLines(InsertConfigBoleto());
    Upd_Config_Boleto.modifySql().setLines(ModifyConfigBoleto());
    Upd_Config_Boleto.deleteSql().setLines(DeleteConfigBoleto());
    Q_Config_Boleto.afterInsert = [this](korva::DataSet &ds) { Q_Config_BoletoAfterInsert(ds); };

    DBGrid1->setColumns({
        {QStringLiteral("ordem"), tr("Ordem"), 45},
        {QStringLiteral("descricao"), tr("Descrição"), 150},
        {QStringLiteral("nome_campo"), tr("Campo"), 140},
        {QStringLiteral("posicao"), tr("Posição"), 55},
        {QStringLiteral("tamanho"), tr("Tamanho"), 60},
        {QStringLiteral("tipo"), tr("Tipo"), 35},
    });
}

QStringList TF_BancoDetalhe::SelectConfigBoleto()
{
    // Wrapping the select as X lets a condition or order at the marker comments name the output
    // columns without the V or C prefix. The join to CONFIG_BOLETO is there for the row version,
    // which has to come from the table that the statements below write to.
    return {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT V.SEQUENCIAL_CONFIG_BOLETO, V.ORDEM, V.CODIGO_BANCO, V.NOME_CAMPO,"),
        QStringLiteral("       V.POSICAO, V.TAMANHO, V.DESCRICAO, V.TIPO, ")
            + korva::RowVersion::column(QStringLiteral("C")),
        QStringLiteral("  FROM KORVA_FIN.V_CONFIG_BOLETO V"),
        QStringLiteral("  JOIN KORVA_FIN.CONFIG_BOLETO C"),
        QStringLiteral("    ON C.SEQUENCIAL_CONFIG_BOLETO = V.SEQUENCIAL_CONFIG_BOLETO"),
        QStringLiteral(" WHERE V.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral(") X"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY TIPO, ORDEM"),
    };
}

QStringList TF_BancoDetalhe::InsertConfigBoleto()
{
    return {
        QStringLiteral("INSERT INTO KORVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ORDEM,"),
        QStringLiteral("       CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO,"),
        QStringLiteral("        :POSICAO, :TAMANHO, :DESCRICAO, :TIPO)"),
        korva::RowVersion::returning(),
    };
}

QStringList TF_BancoDetalhe::ModifyConfigBoleto()
{
    // The key itself is among the columns set, so the WHERE must use its OLD_ value: if 7 were
    // changed to 9, looking for 9 would not find the stored row. The row-version check extends
    // that same condition, so it has to stay joined to the WHERE line.
    return {
        QStringLiteral("UPDATE KORVA_FIN.CONFIG_BOLETO"),
        QStringLiteral("   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO,"),
        QStringLiteral("       ORDEM = :ORDEM,"),
        QStringLiteral("       CODIGO_BANCO = :CODIGO_BANCO, NOME_CAMPO = :NOME_CAMPO,"),
        QStringLiteral("       POSICAO = :POSICAO, TAMANHO = :TAMANHO, DESCRICAO = :DESCRICAO,"),
        QStringLiteral("       TIPO = :TIPO"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")
            + korva::RowVersion::check(),
        korva::RowVersion::returning(),
    };
}

QStringList TF_BancoDetalhe::DeleteConfigBoleto()
{
    return {QStringLiteral("DELETE FROM KORVA_FIN.CONFIG_BOLETO"),
            QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")
                + korva::RowVersion::check()};
}

QVariant TF_BancoDetalhe::codigoBanco() const
{
    // Without an open table the result is an invalid QVariant, so callers need no check of their
    // own before asking for the code.
    if (!MainTable || !MainTable->isActive())
        return {};
    return MainTable->fieldByName(QStringLiteral("CODIGO_BANCO"))->value();
}

void TF_BancoDetalhe::ReabreConfigBoleto()
{
    // The query is closed before its parameter changes, so the rows of the former code are dropped
    // and open() runs with the new one.
    Q_Config_Boleto.close();
    Q_Config_Boleto.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco());
    Q_Config_Boleto.open();
}

void TF_BancoDetalhe::MantemBancoGravado()
{
    // A row that is not being edited has nothing to save and is not put into editing either.
    // Otherwise the save comes first and editing resumes after it. An exception from Grava skips
    // Altera and also ends the calling handler, so no child window opens on an unsaved bank.
    if (!EmEdicao(MainTable))
        return;
    Grava();
    Altera();
}

void TF_BancoDetalhe::FormCreate(QObject *sender)
{
    TCF_BancoDetalhe::FormCreate(sender);
    // The slip-field handlers use this window without testing the pointer, so it has to exist
    // before the first click.
    korva::createForm(F_BancoConfigBoleto, static_cast<QObject *>(this));
}

void TF_BancoDetalhe::FormDestroy(QObject *)
{
    // The global is reset along with the release, so a second call finds null and does nothing.
    if (F_BancoConfigBoleto) {
        F_BancoConfigBoleto->free();
        F_BancoConfigBoleto = nullptr;
    }
}

void TF_BancoDetalhe::FormShow(QObject *sender)
{
    DS_Banco.setDataSet(MainTable); // the register's row, given by NovoRegistro & co.
    TCF_BancoDetalhe::FormShow(sender);
    // This needs MainTable in place, since the query takes its parameter from the current row's
    // code.
    ReabreConfigBoleto();
    PageControl1->setCurrentWidget(TabSheet1);
}

// The accounts of the bank's own agencies; the code is bound as the number the field holds.
void TF_BancoDetalhe::b_contaClick(QObject *)
{
    setActiveControl(DBEdit4);
    const korva::Field *codigo = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO"));
    // The code goes in as a floating number and is cast to numeric for the comparison in SQL. A
    // bank whose code is still null searches for code 0.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT C.NOME \"Conta Corrente\", C.NUMERO_CONTA \"Número Conta\""
                       "  FROM KORVA_FIN.CONTA_CORRENTE C"
                       "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                       " WHERE A.CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric)"),
        {{QStringLiteral("CODIGO_BANCO"), codigo->isNull() ? 0.0 : codigo->asFloat()}}, 2, 1, 1,
        pgWordSearch);
    // A search closed without a choice ends here, before the row is put into editing, so
    // cancelling changes nothing.
    if (escolha.isNull())
        return;
    if (!EmEdicao(MainTable))
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NUMERO_CONTA"))->setValue(escolha);
    // The account was set by code and not typed, so the exit handler is called directly to bring
    // the account name in line with the new number.
    DBEdit4Exit(DBEdit4);
}

void TF_BancoDetalhe::DBEdit4Exit(QObject *)
{
    // The name is a field of the row, so it can be refreshed only while the row is being edited;
    // merely passing through the control leaves a browsed row alone.
    if (!EmEdicao(MainTable))
        return;
    MainTable->fieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        ->setValue(TF_Banco::NomeContaCorrenteDoBanco(
            codigoBanco(), MainTable->fieldByName(QStringLiteral("NUMERO_CONTA"))->value()));
}

void TF_BancoDetalhe::DBEdit4KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(b_conta);
}

void TF_BancoDetalhe::SpeedButton2Click(QObject *)
{
    MantemBancoGravado();
    try {
        F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
    } catch (...) {
        // A row that could not take its defaults (a missing sequence) is not left half made.
        if (EmEdicao(&Q_Config_Boleto))
            Q_Config_Boleto.cancel();
        // Rethrown so that the caller still learns of the failure. The cancel undoes just the new
        // slip-field row; the bank saved at the start of the click stays saved.
        throw;
    }
}

void TF_BancoDetalhe::SpeedButton3Click(QObject *)
{
    MantemBancoGravado();
    // An empty or closed list opens no dialog, but the bank has already been saved by then.
    if (Q_Config_Boleto.isActive() && !Q_Config_Boleto.isEmpty())
        F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton4Click(QObject *)
{
    MantemBancoGravado();
    if (Q_Config_Boleto.isActive() && !Q_Config_Boleto.isEmpty())
        F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto, true, 0);
}

void TF_BancoDetalhe::SpeedButton6Click(QObject *)
{
    MantemBancoGravado(); // the origin is the stored bank
    TF_BancoCopiaConfigBoleto *copia =
        korva::createForm(F_BancoCopiaConfigBoleto, static_cast<QObject *>(this));
    // This guard is declared before MostraEFecha runs, so it acts after the window has been
    // released. It compares addresses without touching the window, and leaves the global alone if
    // it has come to point to another one.
    const auto limpa = qScopeGuard([copia] {
        if (F_BancoCopiaConfigBoleto == copia)
            F_BancoCopiaConfigBoleto = nullptr;
    });
    copia->L_BancoOrigem->setText(
        MainTable->fieldByName(QStringLiteral("CODIGO_BANCO"))->asString());
    copia->L_NomeBancoOrigem->setText(MainTable->fieldByName(QStringLiteral("NOME"))->asString());
    MostraEFecha(copia);
}

void TF_BancoDetalhe::B_ChequeClick(QObject *)
{
    MantemBancoGravado();
    TF_BancoDetalheCheque *cheque =
        korva::createForm(F_BancoDetalheCheque, static_cast<QObject *>(this));
    const auto limpa = qScopeGuard([cheque] {
        if (F_BancoDetalheCheque == cheque)
            F_BancoDetalheCheque = nullptr;
    });
    // Has to be set before the window is shown, because its FormShow binds the controls to this
    // row.
    cheque->Banco = MainTable;
    MostraEFecha(cheque);
}

void TF_BancoDetalhe::B_BoletoClick(QObject *)
{
    MantemBancoGravado();
    TF_BancoNomeProcedureBoleto *procedimento =
        korva::createForm(F_BancoNomeProcedureBoleto, static_cast<QObject *>(this));
    const auto limpa = qScopeGuard([procedimento] {
        if (F_BancoNomeProcedureBoleto == procedimento)
            F_BancoNomeProcedureBoleto = nullptr;
    });
    // Besides binding the controls in FormShow, the dialog posts and reopens the row through this
    // pointer when it is confirmed.
    procedimento->Banco = MainTable;
    MostraEFecha(procedimento);
}

void TF_BancoDetalhe::DBGrid1DblClick(QObject *sender)
{
    // A double click takes the path of the alter button, including the save of the bank and the
    // test for an empty list.
    SpeedButton3Click(sender);
}

void TF_BancoDetalhe::DBGrid1TitleClick(int coluna)
{
    CliqueTitulo(DBGrid1, coluna);
}

// A new slip-field row: its key, the barcode type, the bank, and an order above every row of
// every bank.
void TF_BancoDetalhe::Q_Config_BoletoAfterInsert(korva::DataSet &ds)
{
    ds.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CONFIG_BOLETO")));
    ds.fieldByName(QStringLiteral("TIPO"))->setAsInteger(0);
    ds.fieldByName(QStringLiteral("CODIGO_BANCO"))->setValue(codigoBanco());
    korva::Query ordem;
    ordem.setDatabaseName(QStringLiteral("Data_Base"));
    // With a highest order of 12 the new row gets 13. On an empty table MAX gives null, null plus
    // 1 stays null, and COALESCE turns it into 0.
    ordem.sql().setLines(
        {QStringLiteral("SELECT COALESCE(MAX(ORDEM) + 1, 0) FROM KORVA_FIN.CONFIG_BOLETO")});
    ordem.open();
    ds.fieldByName(QStringLiteral("ORDEM"))->setValue(ordem.field(0)->value());
}
