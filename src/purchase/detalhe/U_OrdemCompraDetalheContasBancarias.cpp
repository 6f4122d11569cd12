// The payee bank accounts tab of the order detail window.
#include "U_OrdemCompraDetalheContasBancarias.h"

#include "U_OrdemCompraContaFavorecido.h"
#include "detalhe_dados.h"

#include "janela_registro.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

using namespace DetalheDados;

// Shows the bank accounts linked to a purchase order and runs the adding and deleting of those
// links. The constructor gives the link query its statements and hooks its insert and post events;
// after that the query's own events drive the work. Adding starts an insert, which fills in
// defaults, and then opens the payee window on that same row. Posting the row goes through a
// before-post handler that validates it, finds or creates the owner's account and puts the
// account's key in the link. JanelaFavorecido is the state shared between the click and that
// handler, so it has to be set before the window is shown.
TP_OrdemCompraDetalheContasBancarias::TP_OrdemCompraDetalheContasBancarias(
    QWidget *aba, IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    // The widgets have to exist before defineColunas reaches for DBGridContas at the end of this
    // constructor.
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheContasBancarias &>(*this));
    // Only the id columns and the row version come from the link table; the rest is joined in for
    // display and editing. The bank and entity joins are left joins, so a link still appears when
    // its account has no matching bank or entity, with those names null.
    configura(Q_AcertoContasBancarias, "Q_AcertoContasBancarias", {
        QStringLiteral("select /*PRG# 3362*/ acb.id_acerto_conta_bancaria, acb.id_ordem_compra_gado,"),
        QStringLiteral("       acb.id_conta_corrente_entidade, c.codigo_banco, b.nome descricao, c.agencia,"),
        QStringLiteral("       c.digito_agencia, c.conta, c.digito_conta,"),
        // The number is what the payee window and the supplier copy take; the grid shows the
        // text.
        QStringLiteral("       c.tipo_conta,"),
        QStringLiteral("       case c.tipo_conta when 1 then 'Corrente' else 'Poupança' end desc_tipo_conta,"),
        QStringLiteral("       c.tipo, c.tipo_pessoa_favorecido, c.cnpj_cpf_favorecido, en.nome favorecido, ")
            + korva::RowVersion::column(QStringLiteral("acb")),
        QStringLiteral("  from korva_pec.acerto_conta_bancaria acb"),
        QStringLiteral("  join korva_fin.conta_corrente_entidade c"),
        QStringLiteral("    on c.id_conta_corrente_entidade = acb.id_conta_corrente_entidade"),
        QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = c.codigo_banco"),
        QStringLiteral("  left join korva_ven.entidade en on en.id_entidade = c.id_entidade"),
        QStringLiteral(" where acb.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" order by acb.id_acerto_conta_bancaria"),
    }, &UpdAcertoContasBancarias);
    // Writes the three link columns and nothing of the account. Values typed into the joined
    // fields, such as agencia or conta, reach the database through the before-post handler
    // instead.
    UpdAcertoContasBancarias.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral("  (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade)"),
        QStringLiteral("values (:id_acerto_conta_bancaria, :id_ordem_compra_gado, :id_conta_corrente_entidade)"),
        korva::RowVersion::returning(),
    });
    // The row is found by the OLD_ value of its key, because the statement also assigns the key
    // column and the new value could differ.
    UpdAcertoContasBancarias.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral("   set id_acerto_conta_bancaria = :id_acerto_conta_bancaria,"),
        QStringLiteral("       id_ordem_compra_gado = :id_ordem_compra_gado,"),
        QStringLiteral("       id_conta_corrente_entidade = :id_conta_corrente_entidade"),
        QStringLiteral(" where id_acerto_conta_bancaria = :OLD_id_acerto_conta_bancaria"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UpdAcertoContasBancarias.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral(" where id_acerto_conta_bancaria = :OLD_id_acerto_conta_bancaria"),
        korva::RowVersion::check(),
    });
    // The handlers capture this, which is sound because the query is a member of the page and does
    // not outlive it.
    Q_AcertoContasBancarias.afterInsert = [this](korva::DataSet &ds) {
        Q_AcertoContasBancariasAfterInsert(ds);
    };
    Q_AcertoContasBancarias.beforePost = [this](korva::DataSet &ds) {
        Q_AcertoContasBancariasBeforePost(ds);
    };

    // Configured without an update object, unlike the link list above, since this set is only
    // read. The c.* brings in each column of the account table, so columns added there show up
    // here too.
    configura(Q_AllContasBancarias, "Q_AllContasBancarias", {
        QStringLiteral("select /*PRG# 3362*/ c.*, b.nome desc_banco"),
        QStringLiteral("  from korva_fin.conta_corrente_entidade c"),
        QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = c.codigo_banco"),
        QStringLiteral(" where c.id_entidade = :id_entidade"),
        QStringLiteral(" order by c.id_conta_corrente_entidade"),
    });
    defineColunas();
}

void TP_OrdemCompraDetalheContasBancarias::defineColunas()
{
    // The first item of each entry must match a column name or alias in the link query: descricao
    // is the bank's name, and desc_tipo_conta is the text made from tipo_conta. Renaming an alias
    // there means renaming it here.
    DBGridContas->setColumns({{"codigo_banco", tr("Banco"), 50}, {"descricao", tr("Descrição"), 140},
                              {"agencia", tr("Agência"), 60}, {"digito_agencia", tr("DV"), 30},
                              {"conta", tr("Conta"), 90}, {"digito_conta", tr("DV"), 30},
                              {"desc_tipo_conta", tr("Tipo Conta"), 80}, {"favorecido", tr("Favorecido"), 170},
                              {"cnpj_cpf_favorecido", tr("CNPJ/CPF"), 120}});
}

void TP_OrdemCompraDetalheContasBancarias::Abre()
{
    // Reads the links for the order number current at this moment, so calling it after the window
    // moves to another order brings in that order's links.
    reabre(Q_AcertoContasBancarias, "id_ordem_compra_gado", ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheContasBancarias::HabilitaContasBancarias()
{
    // This only switches the buttons on. Both click handlers test the enabled state again, so a
    // call that does not come from the button itself is also ignored while it is disabled.
    korva::setEnabled(btn_NovoContaBancaria, true);
    korva::setEnabled(btn_ExcluiContaBancaria, true);
}

double TP_OrdemCompraDetalheContasBancarias::proprietario() const
{
    // Read from the order's current row at each call and not cached, so a change of owner on the
    // order is seen by the next insert or save.
    return ordem_.ordem().fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat();
}

// ---------------------------------------------------------------- actions

void TP_OrdemCompraDetalheContasBancarias::btn_NovoContaBancariaClick(QObject *)
{
    // Returns before the guard below is built, so a click on a disabled button does not read the
    // list again.
    if (!btn_NovoContaBancaria->isEnabled())
        return;
    // The list is read again when the window is gone, also after an error.
    struct Reabre
    {
        TP_OrdemCompraDetalheContasBancarias *pagina;
        ~Reabre()
        {
            // A destructor is noexcept by default, so an error leaving Abre here would terminate
            // the program; hence the catch. The pointer is cleared first so that nothing run by
            // the reread finds a window that is already gone.
            pagina->JanelaFavorecido = nullptr;
            try {
                pagina->Abre();
            } catch (...) {
                // the action's own error is the one the user sees
            }
        }
    } reabre{this};
    // A row can only be inserted into an open set, and the list may not have been read yet when
    // the button is first used.
    if (!Q_AcertoContasBancarias.isActive())
        Abre();
    // A row already being edited or inserted is kept and shown in the window. Otherwise insert
    // starts a new one, and its after-insert handler fills the defaults before the window appears.
    if (Q_AcertoContasBancarias.state() != korva::DataSetState::Edit
        && Q_AcertoContasBancarias.state() != korva::DataSetState::Insert)
        Q_AcertoContasBancarias.insert();
    TF_OrdemCompraContaFavorecido *janela = nullptr;
    korva::createForm(janela, static_cast<QObject *>(window()));
    // Set before showModal because the link is saved while the window is open, and the before-post
    // handler reads the supplier row and person type through this pointer.
    JanelaFavorecido = janela;
    janela->MainTable = &Q_AcertoContasBancarias;
    janela->IdEntidadeProprietario = proprietario();
    try {
        // Blocks until the window closes. An error takes the catch below, which frees the window
        // and passes the error on; the normal path frees it after the try. The guard's reread
        // comes after either one.
        janela->showModal();
    } catch (...) {
        JanelaFavorecido = nullptr;
        janela->free();
        throw;
    }
    JanelaFavorecido = nullptr;
    janela->free();
}

void TP_OrdemCompraDetalheContasBancarias::btn_ExcluiContaBancariaClick(QObject *)
{
    // With the set closed or empty there is no current row to delete, so the question is not even
    // asked.
    if (!btn_ExcluiContaBancaria->isEnabled() || !Q_AcertoContasBancarias.isActive()
        || Q_AcertoContasBancarias.isEmpty())
        return;
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja reamlmente excluir a conta bancária do favorecido "
                                    "selecionada?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    // Only the link goes; the account stays registered.
    try {
        ExcluiEmTransacao(Q_AcertoContasBancarias, {});
    } catch (...) {
        // Drops the set's pending changes before the error goes on, so that the failed delete is
        // not left waiting to be applied with a later change.
        Q_AcertoContasBancarias.cancelUpdates();
        throw;
    }
}

// ---------------------------------------------------------------- the list's events

namespace {

// Shared setup for the short-lived queries of the save. Parameters can be bound only after this,
// since their names come from the statement text.
void prepara(korva::Query &q, const QStringList &linhas)
{
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(linhas);
}

// Trimming makes a field holding only blanks count as empty in the checks below: "  " is refused
// just like a missing value. The trimmed text is also what gets searched for and stored.
QString texto(korva::DataSet &ds, const char *campo)
{
    return ds.fieldByName(QString::fromUtf8(campo))->asString().trimmed();
}

// The callers go on as if the check had passed, so this must not return: abortSilently leaves by
// an exception, and the noreturn promise depends on that.
[[noreturn]] void recusa(const QString &mensagem)
{
    korva::dialogs().message(korva::MessageKind::Warning, mensagem);
    korva::abortSilently();
}

} // namespace

// Runs as soon as the row is inserted, before the user types anything. The key and the order
// number are set here because the payee window's save needs them and the user does not enter them.
void TP_OrdemCompraDetalheContasBancarias::Q_AcertoContasBancariasAfterInsert(korva::DataSet &ds)
{
    korva::Query &oc = ordem_.ordem();
    ds.fieldByName(QStringLiteral("id_acerto_conta_bancaria"))
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_ACERTO_CONTA_BANCARIA")));
    ds.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->setAsFloat(ordem_.numeroOrdem());
    ds.fieldByName(QStringLiteral("FAVORECIDO"))->setValue(oc.fieldByName(QStringLiteral("PECUARISTA"))->value());
    // The owner's taxpayer number and person type, as the advance editor proposes them: a
    // natural person's CPF is shown under "CPF" with its mask.
    favorecidoDoDono(ds, oc);
    // Type 1 is what the list's case expression labels "Corrente". That label is computed by the
    // select, so setting the number here does not fill desc_tipo_conta; it appears when the list
    // is read again.
    ds.fieldByName(QStringLiteral("Tipo_Conta"))->setAsFloat(1);
}

void TP_OrdemCompraDetalheContasBancarias::Q_AcertoContasBancariasBeforePost(korva::DataSet &ds)
{
    // Runs inside the payee window's save: what it writes is undone with the link row when
    // either fails.
    const QString banco = texto(ds, "codigo_banco");
    // 1. A registered bank.
    {
        // A missing code and an unknown one end in the same warning. An empty code is bound as
        // null, and "codigo_banco = null" is not true for any row, so the query comes back empty
        // just as it does for an unregistered number.
        korva::Query b;
        prepara(b, {QStringLiteral("select /*PRG# 3362*/ 1 from korva_fin.banco"),
                    QStringLiteral(" where codigo_banco = CAST(:CODIGO_BANCO AS numeric)")});
        korva::Param &p = b.paramByName(QStringLiteral("CODIGO_BANCO"));
        if (banco.isEmpty())
            p.setValue(QVariant());
        else
            p.setAsFloat(ds.fieldByName(QStringLiteral("codigo_banco"))->asFloat());
        b.open();
        if (b.isEmpty())
            recusa(tr("ATENÇÃO: Banco Inexistente ou não informado! "));
    }
    // 2. The payee's name, agency and account.
    if (texto(ds, "Favorecido").isEmpty())
        recusa(tr("ATENÇÃO: Nome do Favorecido não informado! "));
    // The refusals all come before the first write of this handler, so a refused save has changed
    // nothing. Keep any new check above the account lookup.
    if (texto(ds, "agencia").isEmpty())
        recusa(tr("ATENÇÃO: Agência do Favorecido não informada! "));
    if (texto(ds, "conta").isEmpty())
        recusa(tr("ATENÇÃO: Conta Corrente do Favorecido não informada! "));

    // 3. The owner's registered account with this bank, agency and account, or a new one.
    const double dono = proprietario();
    const QString cnpj = texto(ds, "CNPJ_CPF_FAVORECIDO");
    // Zero means that no account has been found yet; the branch below treats only a positive key
    // as an existing account.
    double chave = 0;
    {
        korva::Query conta;
        // The match is on owner, bank, account and agency; the check digits take no part. If
        // several rows match, the order and limit pick the lowest key: of 12 and 40, account 12 is
        // reused each time.
        prepara(conta, {
            QStringLiteral("select /*PRG# 3362*/ id_conta_corrente_entidade"),
            QStringLiteral("  from korva_fin.conta_corrente_entidade"),
            QStringLiteral(" where id_entidade = CAST(:ID_ENTIDADE AS numeric)"),
            QStringLiteral("   and codigo_banco = CAST(:CODIGO_BANCO AS numeric)"),
            QStringLiteral("   and conta = :CONTA and agencia = :AGENCIA"),
            QStringLiteral(" order by id_conta_corrente_entidade"),
            QStringLiteral(" limit 1"),
        });
        conta.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(dono);
        conta.paramByName(QStringLiteral("CODIGO_BANCO"))
            .setAsFloat(ds.fieldByName(QStringLiteral("codigo_banco"))->asFloat());
        conta.paramByName(QStringLiteral("CONTA")).setAsString(texto(ds, "conta"));
        conta.paramByName(QStringLiteral("AGENCIA")).setAsString(texto(ds, "agencia"));
        conta.open();
        if (!conta.isEmpty())
            chave = conta.fieldByName(QStringLiteral("id_conta_corrente_entidade"))->asFloat();
    }
    if (chave > 0) {
        // An empty taxpayer number leaves the stored one alone. For a reused account nothing else
        // is written in this branch: its name, digits and account type stay as registered.
        if (!cnpj.isEmpty()) {
            korva::Query atualiza;
            prepara(atualiza, {
                QStringLiteral("update /*PRG# 3362*/ korva_fin.conta_corrente_entidade"),
                QStringLiteral("   set cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO"),
                QStringLiteral(" where id_conta_corrente_entidade = CAST(:ID AS numeric)"),
            });
            atualiza.paramByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setAsString(cnpj);
            atualiza.paramByName(QStringLiteral("ID")).setAsFloat(chave);
            atualiza.execute();
        }
    } else {
        // The key is drawn before the insert because it is needed three times: in the new account,
        // in the link row, and in the person type update at the end.
        chave = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
        korva::Query insere;
        prepara(insere, {
            QStringLiteral("insert into /*PRG# 3362*/ korva_fin.conta_corrente_entidade"),
            QStringLiteral("  (id_conta_corrente_entidade, codigo_banco, id_entidade, conta, agencia, nome,"),
            QStringLiteral("   ativa, cnpj_cpf_favorecido, tipo_pessoa_favorecido, digito_agencia, digito_conta,"),
            QStringLiteral("   tipo_conta)"),
            QStringLiteral("values (CAST(:ID AS numeric), CAST(:CODIGO_BANCO AS numeric),"),
            QStringLiteral("   CAST(:ID_ENTIDADE AS numeric), :CONTA, :AGENCIA, :NOME, 1,"),
            QStringLiteral("   :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA, :DIGITO_CONTA,"),
            QStringLiteral("   CAST(:TIPO_CONTA AS numeric))"),
        });
        insere.paramByName(QStringLiteral("ID")).setAsFloat(chave);
        insere.paramByName(QStringLiteral("CODIGO_BANCO"))
            .setAsFloat(ds.fieldByName(QStringLiteral("codigo_banco"))->asFloat());
        insere.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(dono);
        insere.paramByName(QStringLiteral("CONTA")).setAsString(texto(ds, "conta"));
        insere.paramByName(QStringLiteral("AGENCIA")).setAsString(texto(ds, "agencia"));
        insere.paramByName(QStringLiteral("NOME")).setAsString(texto(ds, "Favorecido"));
        insere.paramByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setAsString(cnpj);
        insere.paramByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO"))
            .setAsString(texto(ds, "TIPO_PESSOA_FAVORECIDO"));
        insere.paramByName(QStringLiteral("DIGITO_AGENCIA")).setAsString(texto(ds, "digito_agencia"));
        insere.paramByName(QStringLiteral("DIGITO_CONTA")).setAsString(texto(ds, "digito_conta"));
        // The type chosen is the new account's, or the list would show it as a savings account.
        korva::Param &tipoConta = insere.paramByName(QStringLiteral("TIPO_CONTA"));
        // An unset type is stored as null, not as a number. The list would then label it
        // "Poupança", since null does not equal 1 and falls to the else.
        if (ds.fieldByName(QStringLiteral("tipo_conta"))->isNull())
            tipoConta.setValue(QVariant());
        else
            tipoConta.setAsFloat(ds.fieldByName(QStringLiteral("tipo_conta"))->asFloat());
        // The account is inserted before the link row itself is posted, so the key placed in the
        // link already refers to an existing row.
        insere.execute();
    }
    // 4.
    if (chave > 0)
        ds.fieldByName(QStringLiteral("id_conta_corrente_entidade"))->setAsFloat(chave);

    // 5-6. Payee data a payment is sent to: only with the update right (the database refuses
    //      the others too); without it the link is saved alone.
    TF_OrdemCompraContaFavorecido *janela = JanelaFavorecido;
    // Returning here lets the post continue normally, unlike recusa, which stops it. It also
    // covers a post made with no payee window open, where there is no supplier query to write
    // through.
    if (!janela || LeDireitosUsuario().NO_Update)
        return;
    korva::Query &fornecedor = janela->Q_Fornecedor;
    // Any edits pending in the window's supplier set are discarded, then the set is reopened for
    // the owner, so that the applyUpdates below sends only the fields copied here.
    if (fornecedor.isActive())
        fornecedor.cancelUpdates();
    fornecedor.close();
    fornecedor.paramByName(QStringLiteral("id_entidade")).setAsFloat(dono);
    fornecedor.open();
    // An owner without a supplier row is skipped without an error, and the person type update
    // after this block still runs.
    if (!fornecedor.isEmpty()) {
        fornecedor.edit();
        // Copies one field from the link row, turning empty text into null. An old value is
        // therefore wiped and not kept: if digito_conta is blank, DIGITO_CONTA_CORRENTE becomes
        // null even if it held "7".
        auto poe = [&](const char *destino, const char *origem) {
            korva::Field *f = fornecedor.fieldByName(QString::fromUtf8(destino));
            const QString valor = texto(ds, origem);
            if (valor.isEmpty())
                f->clear();
            else
                f->setAsString(valor);
        };
        // Bank, account and agency cannot be empty here, because the checks above refused that;
        // only the digits and the account type can reach the clearing branch.
        poe("CODIGO_BANCO", "codigo_banco");
        poe("CONTA_CORRENTE_FORNECEDOR", "conta");
        poe("CODIGO_AGENCIA", "agencia");
        poe("DIGITO_CONTA_CORRENTE", "digito_conta");
        poe("DIGITO_AGENCIA", "digito_agencia");
        poe("TIPO_CONTA", "tipo_conta");
        fornecedor.post();
        // post only ends the edit in the set; applyUpdates is what sends the supplier row to the
        // database, and it does so before the link's own post goes on.
        fornecedor.applyUpdates();
    }
    // The person type belongs to the account linked here, not to the owner's other accounts.
    korva::Query tipo;
    prepara(tipo, {
        QStringLiteral("update /*PRG# 3362*/ korva_fin.conta_corrente_entidade"),
        QStringLiteral("   set tipo_pessoa_favorecido = :TIPO_PESSOA"),
        QStringLiteral(" where id_conta_corrente_entidade = CAST(:ID AS numeric)"),
    });
    // Taken from the window's choice and not from the link row. On a new account it overwrites the
    // value just inserted; on a reused one this is the only place in the save where the person
    // type changes.
    tipo.paramByName(QStringLiteral("TIPO_PESSOA")).setAsString(janela->TipoFavorecido());
    tipo.paramByName(QStringLiteral("ID")).setAsFloat(chave);
    tipo.execute();
}

// Offers only the link list, with the order key bound, to the page's opening reads.
// Q_AllContasBancarias is left out because it depends on an entity and not on the order.
std::vector<korva::Query *> TP_OrdemCompraDetalheContasBancarias::leiturasAbertura()
{
    return {parametriza(Q_AcertoContasBancarias, "id_ordem_compra_gado", ordem_.numeroOrdem())};
}
