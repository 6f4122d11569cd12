/*
 * Builds the bank register's SQL from two shared column lists and leaves the editing to a detail
 * window, which is handed the register's own dataset. The select, insert and update go through the
 * same lists, so a column added there is read and written alike. Row-version text in the select,
 * update and delete ties a change to the version of the row that was read. The default account is
 * typed as a number but stored as a key, which a hook looks up before each post. FormCreate has to
 * run before the record buttons are used, since it creates the detail window.
 */
#include "U_Banco.h"

#include "U_BancoDetalhe.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_grid.h"

#include <QScopeGuard>

TF_Banco *F_Banco = nullptr;

namespace {

// The cheque layout columns the register writes, with the value a new bank gets when none is
// typed.
struct ColunaLeiaute {
    // The name serves both as the column and as the parameter of the same name in the generated
    // statements.
    const char *nome;
    int padrao;
};
// One table feeds SelectBancos, InsertBanco and ModifyBanco; the default beside each name is used
// by the insert alone.
constexpr ColunaLeiaute ColunasLeiaute[] = {
    {"QUANTIDADE_LINHAS", 0},       {"LARGURA", 0},
    {"IMPRESSAO_OITAVOS", 0},       {"QUANTIDADE_CHEQUES", 1},
    {"LINHA_VALOR", 0},             {"COLUNA_VALOR", 0},
    {"LINHA_EXTENSO1", 0},          {"COLUNA_EXTENSO1", 0},
    {"LINHA_EXTENSO2", 0},          {"COLUNA_EXTENSO2", 0},
    {"LINHA_NOMINAL", 0},           {"COLUNA_NOMINAL", 0},
    {"LINHA_DATA", 0},              {"COLUNA_DATA", 0},
    {"LINHA_ANO", 0},               {"COLUNA_ANO", 0},
    {"COLUNA_VALOR_CHEQUE2", 0},    {"COLUNA_EXTENSO1_CHEQUE2", 0},
    {"COLUNA_EXTENSO2_CHEQUE2", 0}, {"COLUNA_NOMINAL_CHEQUE2", 0},
    {"COLUNA_DATA_CHEQUE2", 0},     {"COLUNA_ANO_CHEQUE2", 0},
    {"COLUNA_VALOR_CHEQUE3", 0},    {"COLUNA_EXTENSO1_CHEQUE3", 0},
    {"COLUNA_EXTENSO2_CHEQUE3", 0}, {"COLUNA_NOMINAL_CHEQUE3", 0},
    {"COLUNA_DATA_CHEQUE3", 0},     {"COLUNA_ANO_CHEQUE3", 0},
};

// The written columns besides the layout: code, name, web page, default account, slip routine.
constexpr const char *ColunasGravadas[] = {"CODIGO_BANCO", "NOME", "HOME_PAGE",
                                           "SEQUENCIAL_CONTA_CORRENTE", "PROCEDURE_IMPRIME_BOLETO"};

// The account of the bank's own agencies with that number, the first by key: its key and name.
std::pair<QVariant, QVariant> contaDoBanco(const QVariant &codigoBanco, const QVariant &numeroConta)
{
    // Without a bank or a number there is nothing to look for: both values come back null and no
    // query is run.
    if (codigoBanco.isNull() || numeroConta.isNull()
        || numeroConta.toString().trimmed().isEmpty())
        return {};
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({
        QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME"),
        QStringLiteral("  FROM KORVA_FIN.CONTA_CORRENTE C"),
        QStringLiteral("  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE A.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND C.NUMERO_CONTA = :NUMERO_CONTA"),
        QStringLiteral(" ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" LIMIT 1"),
    });
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco);
    q.paramByName(QStringLiteral("NUMERO_CONTA")).setValue(numeroConta);
    q.open();
    if (q.isEmpty())
        return {};
    return {q.field(0)->value(), q.field(1)->value()};
}

} // namespace

TF_Banco::TF_Banco(QObject *owner) : TCF_Banco(owner)
{
    setObjectName(QStringLiteral("F_Banco"));
    MainTable->sql().setLines(SelectBancos());
    UPD_MainTable->insertSql().setLines(InsertBanco());
    UPD_MainTable->modifySql().setLines(ModifyBanco());
    UPD_MainTable->deleteSql().setLines(DeleteBanco());
    // The detail window works on this same dataset, so the hook also covers what is posted from
    // there.
    MainTable->beforePost = [this](korva::DataSet &ds) { MainTableBeforePost(ds); };

    Grid = DBGrid1;
    DBGrid1->setColumns({
        {QStringLiteral("codigo_banco"), tr("Código"), 60},
        {QStringLiteral("nome"), tr("Nome"), 280},
        {QStringLiteral("home_page"), tr("Home Page"), 180},
    });
}

QStringList TF_Banco::SelectBancos()
{
    QStringList colunas;
    for (const char *c : ColunasGravadas)
        colunas << QStringLiteral("B.") + QLatin1String(c);
    for (const ColunaLeiaute &c : ColunasLeiaute)
        colunas << QStringLiteral("B.") + QLatin1String(c.nome);
    // These columns are read but stand in neither written list, so the register's insert and
    // update leave their stored values untouched.
    for (const char *c : {"TAXA", "ENDERECO", "CIDADE", "CEP", "SEQUENCIAL_CONTA_GARANTIDA",
                          "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA"})
        colunas << QStringLiteral("B.") + QLatin1String(c);
    // The account's number and name come through the left join, so a bank without a default
    // account is still listed, with both of them null.
    colunas << QStringLiteral("C.NUMERO_CONTA") << QStringLiteral("C.NOME NOME_CONTA_CORRENTE")
            << korva::RowVersion::column(QStringLiteral("B"));
    // The joined select is wrapped as X so that outer clauses can use plain result names, such as
    // CODIGO_BANCO or NOME_CONTA_CORRENTE, without knowing whether they come from B or C.
    return {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT ") + colunas.join(QStringLiteral(",\n       ")),
        QStringLiteral("  FROM KORVA_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.CONTA_CORRENTE C"),
        QStringLiteral("    ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(") X"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY CODIGO_BANCO"),
    };
}

QStringList TF_Banco::InsertBanco()
{
    QStringList colunas, valores;
    for (const char *c : ColunasGravadas) {
        colunas << QLatin1String(c);
        valores << QLatin1Char(':') + QLatin1String(c);
    }
    for (const ColunaLeiaute &c : ColunasLeiaute) {
        colunas << QLatin1String(c.nome);
        // The insert names every layout column, so a null parameter would be stored as null
        // instead of falling back to a column default. COALESCE supplies the value:
        // QUANTIDADE_CHEQUES becomes COALESCE(:QUANTIDADE_CHEQUES, 1) and gives 1 when nothing was
        // typed.
        valores << QStringLiteral("COALESCE(:%1, %2)").arg(QLatin1String(c.nome)).arg(c.padrao);
    }
    return {
        QStringLiteral("INSERT INTO KORVA_FIN.BANCO (") + colunas.join(QStringLiteral(", ")) + u')',
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')',
        korva::RowVersion::returning(),
    };
}

QStringList TF_Banco::ModifyBanco()
{
    QStringList atribuicoes;
    // A single arg call fills both places, giving for example NOME = :NOME. Unlike the insert, the
    // update applies no defaults, so an emptied layout column is stored as null.
    for (const char *c : ColunasGravadas)
        atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(c));
    for (const ColunaLeiaute &c : ColunasLeiaute)
        atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(c.nome));
    // The bank code is itself among the assigned columns, so the row has to be found by its old
    // value: changing code 10 to 20 sets CODIGO_BANCO to 20 where it is still 10.
    return {
        QStringLiteral("UPDATE KORVA_FIN.BANCO SET ")
            + atribuicoes.join(QStringLiteral(",\n       ")),
        QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO") + korva::RowVersion::check(),
        korva::RowVersion::returning(),
    };
}

QStringList TF_Banco::DeleteBanco()
{
    return {QStringLiteral("DELETE FROM KORVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")
            + korva::RowVersion::check()};
}

// This and NomeContaCorrenteDoBanco take the two halves of the same lookup, so key and name belong
// to the same account even when several share the number. Each call runs its own query.
QVariant TF_Banco::ContaCorrenteDoBanco(const QVariant &codigoBanco, const QVariant &numeroConta)
{
    return contaDoBanco(codigoBanco, numeroConta).first;
}

QVariant TF_Banco::NomeContaCorrenteDoBanco(const QVariant &codigoBanco,
                                            const QVariant &numeroConta)
{
    return contaDoBanco(codigoBanco, numeroConta).second;
}

void TF_Banco::FormCreate(QObject *sender)
{
    TCF_Banco::FormCreate(sender);
    // The register owns the detail window through a global pointer, which the new, change and
    // delete handlers use without testing it.
    korva::createForm(F_BancoDetalhe, static_cast<QObject *>(this));
}

void TF_Banco::FormDestroy(QObject *sender)
{
    TCF_Banco::FormDestroy(sender);
    if (F_BancoDetalhe) {
        F_BancoDetalhe->free();
        // The pointer is cleared because the slip-field editor tests it on closing to decide
        // whether there is a list to reload.
        F_BancoDetalhe = nullptr;
    }
}

void TF_Banco::B_NovoClick(QObject *sender)
{
    TCF_Banco::B_NovoClick(sender);
    F_BancoDetalhe->NovoRegistro(*MainTable);
}

void TF_Banco::B_AlteraClick(QObject *sender)
{
    TCF_Banco::B_AlteraClick(sender);
    // Changing and deleting need a current row, so both do nothing on a closed or empty list; a
    // new record needs none.
    if (MainTable->isActive() && !MainTable->isEmpty())
        F_BancoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Banco::B_ExcluiClick(QObject *sender)
{
    TCF_Banco::B_ExcluiClick(sender);
    if (MainTable->isActive() && !MainTable->isEmpty())
        F_BancoDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_Banco::B_LocalizaClick(QObject *sender)
{
    TCF_Banco::B_LocalizaClick(sender);
    // Closing and opening runs the statement again, once the base handler has done its part.
    MainTable->close();
    MainTable->open();
}

void TF_Banco::B_PrintClick(QObject *sender)
{
    Grid = DBGrid1;
    TCF_Banco::B_PrintClick(sender);
}

void TF_Banco::DBGrid1DblClick(QObject *)
{
    // A double click counts as the change button and is ignored while that button is disabled, so
    // it cannot open a record the button would not.
    if (korva::isEnabled(B_Altera))
        B_AlteraClick(B_Altera);
}

void TF_Banco::DBGrid1TitleClick(int coluna)
{
    CliqueTitulo(DBGrid1, coluna);
}

// The default account follows the number typed, among the bank's own agencies: an emptied number
// leaves the bank without one, a number no account of the bank has keeps the one it had.
void TF_Banco::MainTableBeforePost(korva::DataSet &ds)
{
    // NUMERO_CONTA belongs to the joined account and is not a written column. Only the key set
    // here reaches the insert or update, which is why it has to be settled before the post.
    korva::Field *numero = ds.fieldByName(QStringLiteral("NUMERO_CONTA"));
    korva::Field *sequencial = ds.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"));
    if (numero->isNull() || numero->asString().trimmed().isEmpty()) {
        sequencial->clear();
        return;
    }
    // The search uses the bank code as it stands in the row now, so for a new or recoded bank it
    // looks among the agencies of the code being saved.
    const QVariant conta =
        ContaCorrenteDoBanco(ds.fieldByName(QStringLiteral("CODIGO_BANCO"))->value(),
                             numero->value());
    if (!conta.isNull())
        sequencial->setValue(conta);
}

void AbreCadastroBancos(QObject *owner)
{
    TF_Banco *banco = korva::createForm(F_Banco, owner);
    // The guard releases the register however showModal ends, by return or by exception. F_Banco
    // is cleared only while it still points to this instance, so a register opened meanwhile keeps
    // its pointer.
    const auto libera = qScopeGuard([banco] {
        banco->free();
        if (F_Banco == banco)
            F_Banco = nullptr;
    });
    banco->showModal();
}
