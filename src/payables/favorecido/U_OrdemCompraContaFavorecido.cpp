/*
 * Fills the payee's bank account in the current row of MainTable, by typing or from a pick list,
 * then checks and posts it. The same SQL text shows the pick list and reads the chosen line back
 * by its Seq, after which the columns are copied into the row. A typed, searched or picked bank
 * code gets its name through the same exit handler. IdEntidadeProprietario must be set before the
 * list or the save is used, as both work on that owner's accounts. Saving closes the window only
 * after a successful post; closing it otherwise cancels a pending row.
 */
#include "U_OrdemCompraContaFavorecido.h"

#include "U_PesquisaGlobal5.h"
#include "base_design.h"
#include "conta_favorecido.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"
#include "janela_registro.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

namespace {

// A null field reads as empty text, so callers need no test of their own.
QString texto(const korva::Field *f)
{
    return f ? f->asString().trimmed() : QString();
}

} // namespace

// Part 1 lists the owner's active accounts. Part 2 adds the account held on the supplier record,
// once for each active account of the owner at that bank, whose id it borrows. It is left out when
// a registered account has the same bank, agency, account and digits; that test ignores the active
// flag, so an inactive account does not come back through the supplier record. Two null digits
// count as equal there.
QString ContasFavorecidoPecuarista()
{
    // Seq identifies a line because the account id may repeat: with active accounts 7 and 9 at the
    // supplier's bank, the ids can run 7, 9, 7, 9 and Seq runs 1 to 4. The query is run again to
    // read the choice, so its ordering must give the same numbers both times. A supplier's account
    // type is cast only when it is all digits; other text becomes null instead of failing the
    // query.
    return QStringLiteral(
        "select /*PRG# 3357*/ x.\"Banco\", x.\"Descrição\", x.\"Agência\", x.\"Dígito Agência\", "
        "x.\"Conta\", x.\"Dígito Conta\", x.\"Favorecido\", x.\"CNPJ/CPF\", x.\"Código Favorecido\", "
        "x.\"Tipo Conta\", x.\"Tipo Pessoa\", x.\"ID Conta Corrente\", "
        "row_number() over (order by x.parte, x.\"ID Conta Corrente\", x.chave) \"Seq\" "
        "from (select 1 parte, c.id_conta_corrente_entidade chave, c.codigo_banco \"Banco\", "
        "b.nome \"Descrição\", c.agencia \"Agência\", c.digito_agencia \"Dígito Agência\", "
        "c.conta \"Conta\", c.digito_conta \"Dígito Conta\", c.nome \"Favorecido\", "
        "c.cnpj_cpf_favorecido \"CNPJ/CPF\", c.id_entidade \"Código Favorecido\", "
        "c.tipo_conta \"Tipo Conta\", c.tipo_pessoa_favorecido \"Tipo Pessoa\", "
        "c.id_conta_corrente_entidade \"ID Conta Corrente\" "
        "from korva_fin.conta_corrente_entidade c "
        "left join korva_fin.banco b on b.codigo_banco = c.codigo_banco "
        "where c.ativa = 1 and c.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
        "union all "
        "select 2, f.codigo_fornecedor, f.codigo_banco, b.nome, "
        "CAST(f.codigo_agencia AS varchar), f.digito_agencia, "
        "CAST(f.conta_corrente_fornecedor AS varchar), f.digito_conta_corrente, f.razao_social, "
        "f.cgc, f.id_entidade, "
        "case when f.tipo_conta ~ '^[0-9]+$' then CAST(f.tipo_conta AS numeric) end, 'J', "
        "c.id_conta_corrente_entidade "
        "from korva_mat.fornecedor f "
        "join korva_fin.conta_corrente_entidade c on c.id_entidade = f.id_entidade "
        "and c.codigo_banco = f.codigo_banco and c.ativa = 1 "
        "left join korva_fin.banco b on b.codigo_banco = f.codigo_banco "
        "where f.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
        "and not exists (select 1 from korva_fin.conta_corrente_entidade r "
        "where r.id_entidade = f.id_entidade and r.codigo_banco = f.codigo_banco "
        "and korva_fin.numero_bancario(r.agencia) = korva_fin.numero_bancario(CAST(f.codigo_agencia AS varchar)) "
        "and r.digito_agencia is not distinct from f.digito_agencia "
        "and korva_fin.numero_bancario(r.conta) = korva_fin.numero_bancario(CAST(f.conta_corrente_fornecedor AS varchar)) "
        "and r.digito_conta is not distinct from f.digito_conta_corrente)) x");
}

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_OrdemCompraContaFavorecido &>(*this));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    // FormCreate keeps the active control as FirstTabField, and FormShow gives it the focus again.
    setActiveControl(DBEdit1);

    DefineFornecedorBancario(Q_Fornecedor, UPD_Fornecedor);

    // The payee's name is kept in upper case as it is typed.
    connect(DBEdit1, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString maiusculo = t.toUpper();
        // Text already in upper case is not set again, as setText would clear the undo history.
        // The setText below does not emit textEdited, so this handler does not call itself.
        if (maiusculo == t)
            return;
        // setText moves the cursor to the end; restoring it lets the user go on typing in the
        // middle of a name.
        const int cursor = DBEdit1->cursorPosition();
        DBEdit1->setText(maiusculo);
        DBEdit1->setCursorPosition(cursor);
    });
}

bool TF_OrdemCompraContaFavorecido::editando() const
{
    return MainTable
           && (MainTable->state() == korva::DataSetState::Edit
               || MainTable->state() == korva::DataSetState::Insert);
}

// Null without a dataset, so callers that dereference the result first test MainTable or
// editando().
korva::Field *TF_OrdemCompraContaFavorecido::campo(const char *nome) const
{
    return MainTable ? MainTable->fieldByName(QString::fromUtf8(nome)) : nullptr;
}

QString TF_OrdemCompraContaFavorecido::TipoFavorecido() const
{
    return TipoPessoaDoItem(rdgTipoFavorecido->itemIndex());
}

// The leading :: reaches the free function of the same name; without it the name would resolve to
// this method, which takes no arguments.
void TF_OrdemCompraContaFavorecido::AjustaTipoFavorecido()
{
    ::AjustaTipoFavorecido(rdgTipoFavorecido->itemIndex(), lblCnpjCpf, DBEdit9);
}

// ---------------------------------------------------------------- create, show, close

void TF_OrdemCompraContaFavorecido::FormCreate(QObject *)
{
    // Empty handlers keep both hooks callable when nobody sets them. A caller's own handlers must
    // be assigned after this runs, or they are overwritten.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = activeControl() ? activeControl() : static_cast<QWidget *>(DBEdit1);
}

void TF_OrdemCompraContaFavorecido::FormShow(QObject *)
{
    DS_AcertoContasBancarias.setDataSet(MainTable);
    if (FirstTabField && korva::canFocus(FirstTabField))
        setActiveControl(FirstTabField);
    OrdenaBotoesBarra(ToolBar1);
    AjustaTipoFavorecido();
}

void TF_OrdemCompraContaFavorecido::cancelaPendente()
{
    if (editando())
        MainTable->cancel();
}

void TF_OrdemCompraContaFavorecido::FormClose(QObject *, korva::CloseAction &)
{
    // After a successful save or B_SairClick the row is no longer pending, so this does nothing
    // then.
    cancelaPendente();
}

void TF_OrdemCompraContaFavorecido::FormKeyPress(QObject *, QChar &key)
{
    TrataEnter(*this, key, ModoEnter::MemoQuebra);
}

void TF_OrdemCompraContaFavorecido::B_SairClick(QObject *)
{
    cancelaPendente();
    close();
}

// ---------------------------------------------------------------- bank

void TF_OrdemCompraContaFavorecido::DBEdit3Exit(QObject *)
{
    if (!editando())
        return;
    PreencheNomeBanco(*campo("CODIGO_BANCO"), *campo("descricao"));
}

void TF_OrdemCompraContaFavorecido::DBEdit3KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(SpeedButton12);
}

void TF_OrdemCompraContaFavorecido::SpeedButton12Click(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal5)
        return;
    if (korva::canFocus(DBEdit3))
        setActiveControl(DBEdit3);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select /*PRG# 3357*/ codigo_banco \"Banco\", nome \"Nome\" "
                       "from korva_fin.banco"),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    // Reached only with a bank chosen, so a cancelled search does not put the row in edit.
    // DBEdit3Exit below needs the edit state to fill the name.
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    campo("CODIGO_BANCO")->setValue(escolha);
    DBEdit3Exit(DBEdit3);
}

// ---------------------------------------------------------------- pick list

void TF_OrdemCompraContaFavorecido::SpeedButton3Click(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal5)
        return;
    const QVariantMap dono{{QStringLiteral("ID_ENTIDADE"), IdEntidadeProprietario}};
    // Seq is the 13th column of the list, and 13 makes it the value returned; a column added
    // before it would change this number.
    const QVariant seq = F_PesquisaGlobal5->Open(ContasFavorecidoPecuarista(), dono, 13, 2, 1,
                                                 pgWordSearch);
    if (seq.isNull())
        return;
    korva::Query conta;
    // The search returns one value, so the full line is read again with the same SQL and owner. If
    // that fails, the row has not been touched yet.
    if (!LeContaEscolhida(conta, ContasFavorecidoPecuarista(), IdEntidadeProprietario, seq))
        return;
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    // Pairs a field of the row with a column alias of the list; the aliases have accents, hence
    // fromUtf8.
    auto copia = [&](const char *destino, const char *origem) {
        CopiaOuLimpa(*campo(destino), *conta.fieldByName(QString::fromUtf8(origem)));
    };
    copia("favorecido", "Favorecido");
    copia("CNPJ_CPF_FAVORECIDO", "CNPJ/CPF");
    copia("CODIGO_BANCO", "Banco");
    // Must follow the copy of the bank code, which it reads from the row to find the name.
    DBEdit3Exit(DBEdit3);
    copia("id_conta_corrente_entidade", "ID Conta Corrente");
    // The agency and account are texts: leading zeros stay.
    copia("AGENCIA", "Agência");
    copia("DIGITO_AGENCIA", "Dígito Agência");
    copia("CONTA", "Conta");
    copia("DIGITO_CONTA", "Dígito Conta");
    copia("TIPO_CONTA", "Tipo Conta");
    // The payee's id is read from the chosen line because it is not among the values copied to the
    // row.
    DBEdit9->setEditMask(
        BuscaMascaraCnpjCpf(conta.fieldByName(QStringLiteral("Código Favorecido"))->value(), true));
    copia("TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa");
    AjustaTipoFavorecido();
}

void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick(QObject *)
{
    AjustaTipoFavorecido();
}

// ---------------------------------------------------------------- save

void TF_OrdemCompraContaFavorecido::B_GravaClick(QObject *)
{
    if (!MainTable)
        return;
    // Comes before the checks, so that what the exit handlers change in the row is checked and
    // posted too.
    ExecutaOnExitDe(*this);
    // 1. An account the owner's registry holds inactive is never paid into.
    if (!ValidaContaFavorecido(IdEntidadeProprietario, campo("CODIGO_BANCO")->asFloat(),
                               texto(campo("AGENCIA")), texto(campo("CONTA")))) {
        korva::dialogs().message(korva::MessageKind::Warning, MensagemContaFavorecidoInativa(),
                                 korva::MessageButtons::Ok, QStringLiteral("Atenção"));
        if (korva::canFocus(DBEdit3))
            setActiveControl(DBEdit3);
        // Leaves before the post and the close, so the window stays open with the typed values.
        korva::abortSilently();
    }
    // 2. The post runs the list's checks and registrations; with the link row they are one
    //    transaction, so a refusal or a failure writes nothing and the row stays in edit.
    if (editando()) {
        try {
            GravaEmTransacao(*MainTable, OnCommit);
        } catch (...) {
            // Drops the supplier changes still held in the cache, so a later attempt does not
            // carry them along. The query may not have been opened, hence the test.
            if (Q_Fornecedor.isActive())
                Q_Fornecedor.cancelUpdates();
            // If the row was posted before the failure, it is back in browse. Returning it to edit
            // matters: otherwise the next save would find editando() false, skip the post and
            // close as if all had been written.
            if (MainTable->state() == korva::DataSetState::Browse)
                MainTable->edit();
            // Rethrown so that close() is not reached and the caller still gets the error.
            throw;
        }
        // The cached changes are marked as applied only once the transaction has succeeded; any
        // earlier, a rollback would leave the cache believing they were stored.
        if (Q_Fornecedor.isActive())
            Q_Fornecedor.commitUpdates();
    }
    // 3.
    close();
}
