// The order workflow: close, cancel, calculate and approve an order, each undoing itself when
// the order already is in its state, from the register's state buttons (on a detail window
// made for the purpose and never shown) and from the detail window's own toolbar; the
// services of the register the close and the approval share; and "&Modificar".
#include "U_JustificativaOrdemCompraGado.h"
#include "U_LoginOrdemCompra.h"
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"
#include "U_OrdemCompraJustificativaPreco.h"
#include "U_Datamodule_Library.h"
#include "Webhooks_API_OrdemCompraAnimais.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

namespace {

using K = korva::MessageKind;

const QString Situacao = QStringLiteral("Situação");
const QString DescricaoSituacao = QStringLiteral("Descrição Situação");
const QString NumeroOrdem = QStringLiteral("Número Ordem Compra");

// A statement on the session database, made for one use.
std::unique_ptr<korva::Query> comando(const QStringList &linhas)
{
    // The caller owns the query and binds its parameters before opening or executing it; the query
    // goes away with the returned pointer.
    auto q = std::make_unique<korva::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines(linhas);
    return q;
}

// A closed or empty dataset, an unknown field and a null all give 0. Callers compare the result
// with 1, so a missing parameter reads as switched off, but a stored 0 cannot be told from no
// value.
int valorInteiro(const korva::DataSet &ds, const char *campo)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const korva::Field *f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// A row already being edited or inserted keeps its state, so a new row stays an insert and the
// changes pending on it are kept.
void editaSeNecessario(korva::DataSet &ordem)
{
    const korva::DataSetState s = ordem.state();
    if (s != korva::DataSetState::Edit && s != korva::DataSetState::Insert)
        ordem.edit();
}

// Sets the code and its description together, since the shown text is a separate field that does
// not follow the code. The row is left in edit: the register's buttons post it themselves, while
// the detail toolbar leaves it pending.
void defineSituacao(korva::DataSet &ordem, const char *codigo, const QString &descricao)
{
    editaSeNecessario(ordem);
    ordem.fieldByName(Situacao)->setAsString(QString::fromLatin1(codigo));
    ordem.fieldByName(DescricaoSituacao)->setAsString(descricao);
}

// Needs the row in edit already, which is why callers run defineSituacao first.
void limpaFechamento(korva::DataSet &ordem)
{
    ordem.fieldByName(QStringLiteral("DATA_FECHAMENTO"))->clear();
    ordem.fieldByName(QStringLiteral("USUARIO_FECHAMENTO"))->clear();
}

// Stores the server's day with the time at midnight, so a close at 14:35 is kept as 00:00 of that
// day, and names the database user. Like limpaFechamento, it expects the row to be in edit.
void marcaFechamento(korva::DataSet &ordem)
{
    ordem.fieldByName(QStringLiteral("DATA_FECHAMENTO"))
        ->setValue(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
    ordem.fieldByName(QStringLiteral("USUARIO_FECHAMENTO"))->setAsString(UsuarioBanco());
}

// A reopened order's futures negotiation goes back to pending.
void reabreNegociacaoFutura(korva::DataSet &ordem, int aceiteNegociacaoFutura)
{
    // Both the company parameter and the order's own flag must be 1; otherwise the negotiation
    // fields are left untouched. The earlier answer and refusal text are cleared with the state,
    // so a pending negotiation does not carry an old reply.
    const korva::Field *futuro = ordem.fieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO"));
    if (aceiteNegociacaoFutura != 1 || futuro->isNull() || futuro->asInteger() != 1)
        return;
    ordem.fieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO"))
        ->setAsString(QStringLiteral("P"));
    ordem.fieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"))
        ->setAsString(QStringLiteral("Pendente"));
    ordem.fieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO"))->clear();
    ordem.fieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"))->clear();
}

// The same double condition reabreNegociacaoFutura uses, here to decide whether a closed order
// also gets its acceptance PDF. A null flag counts as no.
bool negociacaoFutura(const korva::DataSet &ordem, int aceiteNegociacaoFutura)
{
    const korva::Field *futuro = ordem.fieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO"));
    return aceiteNegociacaoFutura == 1 && !futuro->isNull() && futuro->asInteger() == 1;
}

// The window the register's state buttons run the workflow on: made for the button, never
// shown, released afterwards also after an error.
class DetalheOculto
{
public:
    // The window is created through the global pointer, so code that reaches the detail window by
    // F_OrdemCompraDetalhe finds this one while the guard lives. The guard keeps its own copy,
    // because the global may change before the guard ends.
    explicit DetalheOculto(TF_OrdemCompra *registro)
    {
        korva::createForm(F_OrdemCompraDetalhe, static_cast<QObject *>(registro));
        janela_ = F_OrdemCompraDetalhe;
    }
    ~DetalheOculto()
    {
        // The global is cleared only if it still points at this window, and before the window is
        // freed, so it is not left pointing at a released form.
        if (F_OrdemCompraDetalhe == janela_)
            F_OrdemCompraDetalhe = nullptr;
        janela_->free();
    }
    // A copy would free the same window twice.
    DetalheOculto(const DetalheOculto &) = delete;
    DetalheOculto &operator=(const DetalheOculto &) = delete;
    TF_OrdemCompraDetalhe *operator->() const { return janela_; }

private:
    TF_OrdemCompraDetalhe *janela_ = nullptr;
};

// The order re-login: true when the session user typed their own password and holds the
// approval right; otherwise tells why.
bool reautenticaAprovador(QObject *dono)
{
    TF_LoginOrdemCompra *login = korva::createForm(F_LoginOrdemCompra, dono);
    // Releases the login form on each return below and also when an exception passes through. It
    // is declared before showModal so that the modal run is covered too.
    struct Libera
    {
        TF_LoginOrdemCompra *login;
        ~Libera()
        {
            if (F_LoginOrdemCompra == login)
                F_LoginOrdemCompra = nullptr;
            login->free();
        }
    } libera{login};
    login->showModal();
    if (!login->conectou) {
        korva::dialogs().message(K::Warning, QObject::tr("Usuário e Senha não conferem!"));
        return false;
    }
    // A correct login of another approver is not enough: the typed user has to be the session
    // user, and that user has to be in the approval list UsuarioAprovador reads.
    if (login->current_user != UsuarioBanco() || !F_OrdemCompra->UsuarioAprovador()) {
        korva::dialogs().message(K::Warning,
                                 QObject::tr("Usuário sem permissão para esta operação!"));
        return false;
    }
    return true;
}

// One folder for the whole run of the program, created at first use. QTemporaryDir removes the
// folder with its contents when it is destroyed, by default.
std::unique_ptr<QTemporaryDir> &pastaPrivada()
{
    static std::unique_ptr<QTemporaryDir> pasta;
    return pasta;
}

} // namespace

// ================================================================ register services

QString TF_OrdemCompra::CaminhoTemporario()
{
    // A folder of our own (mode 0700), not the shared temporary folder, so no other user can
    // read or replace the PDFs between writing and storing them.
    std::unique_ptr<QTemporaryDir> &pasta = pastaPrivada();
    // Checked at each call because the folder can disappear while the program runs, for example
    // when the temporary area is cleaned; a new one is then made.
    if (!pasta || !pasta->isValid() || !QDir(pasta->path()).exists())
        pasta = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                + QStringLiteral("/korva-ordem-compra-XXXXXX"));
    // An empty result means no folder could be created. Callers must test for it before adding a
    // file name, and both PDF methods turn it into a user error.
    if (!pasta->isValid())
        return {};
    // The path ends with a separator, so callers append the file name directly.
    return QDir::toNativeSeparators(pasta->path() + QLatin1Char('/'));
}

// The approval buttons pass AP when an order is approved and CA when an approval is undone, and
// btnModificarClick passes CA as well. CA in this history is therefore not the cancelled state
// that the same letters mean in the order's own field.
void TF_OrdemCompra::InsereLog(double ordem_compra, const QString &tipo)
{
    auto q = comando({
        QStringLiteral("INSERT INTO /*PRG# 3356*/ korva_pec.historico_aprovacao_compra "),
        QStringLiteral("  (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo)"),
        QStringLiteral("VALUES (nextval('korva_pec.sq_historico_aprovacao_compra'),"),
        QStringLiteral("        :id_ordem_compra_gado, :tipo)"),
    });
    q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem_compra);
    q->paramByName(QStringLiteral("tipo")).setAsString(tipo);
    q->execute();
}

// Returns quietly when the payment shares reach 100 and otherwise shows the sum and aborts, so
// callers test no result. A sum of 99.99 aborts, and so does an order with no payment rows, which
// counts as 0. A sum above 100 passes this test; Fechar compares exactly and refuses it when the
// order is being closed.
void TF_OrdemCompra::validaFormaPagamento(double id_ordem_compra)
{
    // Summed and compared in numeric on the server: 33.33 + 33.33 + 33.34 is exactly 100.
    auto q = comando({
        QStringLiteral("SELECT /*PRG# 7173*/ sum(f.porcentagem) total_percentual, "),
        QStringLiteral("       CASE WHEN coalesce(sum(f.porcentagem), 0) >= 100"),
        QStringLiteral("            THEN 1 ELSE 0 END atinge"),
        QStringLiteral("  FROM KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA f"),
        QStringLiteral(" WHERE f.id_ordem_compra_gado = :id_ordem_compra_gado"),
    });
    q->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(id_ordem_compra);
    q->open();
    if (valorInteiro(*q, "atinge") == 1)
        return;
    // The floating-point value is only for the message; the decision was already taken from the
    // server's flag. Without payment rows the sum is null and is shown as 0.
    const korva::Field *total = q->fieldByName(QStringLiteral("total_percentual"));
    const QString soma = korva::formatSettings().floatToStr(total->isNull() ? 0 : total->asFloat());
    korva::dialogs().message(K::Error,
                             tr("Somente é permitido fazer o fechamento da ordem de compra caso o "
                                "percentual de pagamento seja igual a 100%! \rPercentual "
                                "informado na Ordem de Compra: ")
                                 + soma + QStringLiteral("%!"));
    korva::abortSilently();
}

// True means the order may be reopened. One finished transport plan of the current order is enough
// to refuse. Callers ask only when the order is closed, since the check guards the undo and not
// the close.
bool TF_OrdemCompra::ValidaPlanejamentos()
{
    auto q = comando({
        QStringLiteral("SELECT /*PRG# 3356*/ COUNT(1) QTDE     "),
        QStringLiteral("  FROM KORVA_PEC.TRANSPORTE_ANIMAL "),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO "),
        QStringLiteral("   AND DATA_ENCERRAMENTO IS NOT NULL   "),
    });
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .setAsFloat(MainTable->fieldByName(NumeroOrdem)->asFloat());
    q->open();
    if (valorInteiro(*q, "QTDE") > 0) {
        korva::dialogs().message(
            K::Warning,
            tr("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de "
               "transporte finalizado para a mesma.\rPara realizar essa operação será "
               "necessário desfazer a finalização do(s) planejamento(s) de transporte desta "
               "ordem de compra!"));
        return false;
    }
    return true;
}

// True means the company's settings fit together. The query finds a row only for the conflicting
// combination: automatic approval by price is on, the quota check is 2 and order approval is off.
// A company missing from either parameter table gives no row and passes.
bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela()
{
    auto q = comando({
        QStringLiteral("select 1 inconsistente"),
        QStringLiteral("  from korva_pec.parametros p"),
        QStringLiteral("  join korva_pec.parametro_ordem_compra_gado pc"),
        QStringLiteral("    on pc.codigo_empresa = p.codigo_empresa"),
        QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
        QStringLiteral("    and pc.aprovacao_preco_acima_wf = 1 "),
        QStringLiteral("    and pc.validar_cota_oc          = 2 "),
        QStringLiteral("    and p.aprovacao_ordem_compra    = 0 "),
    });
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaLinha());
    q->open();
    if (q->isEmpty())
        return true;
    korva::dialogs().message(
        K::Warning,
        tr("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da "
           "Tolerância. É ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos "
           "Parâmetros de Compra de Matéria-Prima"));
    return false;
}

// The right is the mere presence of a row for this company and user. The stored name is trimmed
// before the compare, so padding in the column does not hide an approver.
bool TF_OrdemCompra::UsuarioAprovador()
{
    auto q = comando({
        QStringLiteral("select /*PRG# 3356*/ trim(usuario) usuario"),
        QStringLiteral("  from korva_pec.permissao_aprovacao"),
        QStringLiteral(" where codigo_empresa = :EMPRESA"),
        QStringLiteral("   and trim(usuario) = :USUARIO"),
    });
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(EmpresaLinha());
    q->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    q->open();
    return !q->isEmpty();
}

void TF_OrdemCompra::AtualizaSituacaoLida(korva::DataSet &ordem)
{
    // The state routines write the state, its closing and approval marks and the row version:
    // the row takes what they stored both as read and as shown, so the window holds the stored
    // row and a close after a routine has nothing to ask (the user's other edits stay pending).
    auto lida = comando({
        QStringLiteral("select o.situacao,"),
        QStringLiteral("       substr(pkg_ordem_compra_gado.descricao_situacao(o.situacao), 1, 10),"),
        QStringLiteral("       o.data_fechamento, o.usuario_fechamento, o.data_aprovacao,"),
        QStringLiteral("       o.usuario_aprovacao, ") + korva::RowVersion::column(QStringLiteral("o")),
        QStringLiteral("  from korva_pec.ordem_compra_gado o"),
        QStringLiteral(" where o.id_ordem_compra_gado = :id_ordem_compra_gado"),
    });
    lida->paramByName(QStringLiteral("id_ordem_compra_gado"))
        .setValue(ordem.fieldByName(NumeroOrdem)->value());
    lida->open();
    // An order not found in the table leaves the dataset exactly as it was.
    if (lida->isEmpty())
        return;
    // Values are taken by position, so this list must keep the order of the seven selected
    // columns. Adding or moving a column on one side only would put values in the wrong fields.
    const QString campos[] = {Situacao,
                              DescricaoSituacao,
                              QStringLiteral("DATA_FECHAMENTO"),
                              QStringLiteral("USUARIO_FECHAMENTO"),
                              QStringLiteral("DATA_APROVACAO"),
                              QStringLiteral("USUARIO_APROVACAO"),
                              korva::RowVersion::field()};
    const korva::DataSetState estado = ordem.state();
    const bool editando =
        estado == korva::DataSetState::Edit || estado == korva::DataSetState::Insert;
    for (int i = 0; i < int(std::size(campos)); ++i) {
        korva::Field *campo = ordem.findField(campos[i]);
        // Datasets may lack some of these fields; those are skipped and the rest still take their
        // values.
        if (!campo)
            continue;
        const QVariant valor = lida->field(i)->value();
        ordem.setStoredValue(campos[i], valor);
        // A pending edit of the row is saved with what the routine wrote, never with what was
        // read before it: the server refuses a direct change of the state.
        if (editando && campo->kind() != korva::FieldKind::Calculated)
            campo->setValue(valor);
    }
}

// Compares the row version as it was read with the one in the table and locks the row. Callers
// open a transaction scope first, so the lock lasts until their own write is done. A row being
// inserted has no stored version to compare, and without a version field or a connection the check
// is skipped.
void TF_OrdemCompra::ConfereVersaoLida(korva::DataSet &ordem)
{
    const korva::Field *versao = ordem.findField(korva::RowVersion::field());
    korva::Database *banco = ordem.connection();
    if (!versao || !banco || ordem.state() == korva::DataSetState::Insert)
        return;
    korva::RowVersion::lockUnchanged(*banco, QStringLiteral("korva_pec.ordem_compra_gado"),
                                     QStringLiteral("id_ordem_compra_gado"),
                                     ordem.fieldByName(NumeroOrdem)->value(),
                                     ordem.storedValue(korva::RowVersion::field()));
}

// Runs after Fechar has had the server close the order, and writes the result on the register's
// row. It ends in one of three ways: FE with a justification when an item is priced above the
// table, FE when the company does not use automatic approval by price, and AP otherwise. It
// commits its own work, so callers do not post afterwards.
void TF_OrdemCompra::fecharOrdemCompraGado()
{
    korva::Query &oc = *MainTable;
    const double numero = oc.fieldByName(NumeroOrdem)->asFloat();
    // One item in state AM makes the justification mandatory. The result stays open and is tested
    // a second time after the first save, so both tests give the same answer even if that save
    // touches the items.
    auto justificar = comando({
        QStringLiteral(" select 1 Justificar "),
        QStringLiteral("   from korva_pec.ordem_compra_gado o,"),
        QStringLiteral("        korva_pec.item_ordem_compra_gado ic "),
        QStringLiteral("  where o.id_ordem_compra_gado = ic.id_ordem_compra_gado "),
        QStringLiteral("    and o.id_ordem_compra_gado = :id_ordem_compra_gado "),
        QStringLiteral("and ic.situacao = 'AM' "),
    });
    justificar->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numero);
    justificar->open();

    // The justification is asked before anything is written, so no lock waits on the user.
    QString justificativa;
    if (!justificar->isEmpty()) {
        TF_OrdemCompraJustificativaPreco *dialogo =
            korva::createForm(F_OrdemCompraJustificativaPreco, static_cast<QObject *>(this));
        struct Libera
        {
            TF_OrdemCompraJustificativaPreco *d;
            ~Libera()
            {
                if (F_OrdemCompraJustificativaPreco == d)
                    F_OrdemCompraJustificativaPreco = nullptr;
                d->free();
            }
        } libera{dialogo};
        dialogo->showModal();
        justificativa = dialogo->MemoJustificativa->toPlainText();
        // Spaces alone count as no justification. The abort comes before the transaction below
        // opens, so this method has written nothing yet.
        if (justificativa.trimmed().isEmpty()) {
            korva::dialogs().message(K::Warning,
                                     tr("Atenção Informe a Justificativa da Negociação Acima da "
                                        "Tabela de Preços"));
            korva::abortSilently();
        }
    }

    // The row's saves and the history row are one unit; the row counts as saved only once it
    // committed, so a failure leaves the change pending and nothing half written.
    korva::Database *banco = oc.connection();
    if (!banco)
        banco = DataModule_Library->Database1;
    korva::TransactionScope escopo(*banco);
    // Sends the row to the database inside the scope and puts it back in edit, because the next
    // step writes fields again. It deliberately leaves out commitUpdates: until the transaction
    // commits, the change must still count as pending.
    auto grava = [&oc] {
        const korva::DataSetState s = oc.state();
        if (s == korva::DataSetState::Edit || s == korva::DataSetState::Insert)
            oc.post();
        oc.applyUpdates();
        oc.edit();
    };
    // Only fills the fields; it relies on the edit state grava leaves, and nothing reaches the
    // server before the next grava.
    auto fecha = [&oc] {
        oc.fieldByName(Situacao)->setAsString(QStringLiteral("FE"));
        oc.fieldByName(DescricaoSituacao)->setAsString(QStringLiteral("Fechada"));
        marcaFechamento(oc);
    };
    // The order matters: post ends the edit grava reopened, the transaction commits, and only then
    // does commitUpdates mark the row as saved. If the commit throws, the last two steps are not
    // reached and the change stays pending.
    auto conclui = [&oc, &escopo] {
        oc.post();
        escopo.commit();
        oc.commitUpdates();
        oc.edit();
    };
    // Saves what the user had pending before the closing fields are touched. All the ways out
    // below start from this saved row, in edit.
    grava();

    if (!justificar->isEmpty()) {
        oc.fieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA"))->setAsString(justificativa);
        fecha();
        grava();
        conclui();
        return;
    }

    auto parametro = comando({
        QStringLiteral("select coalesce(aprovacao_preco_acima_wf, 0) aprovacao_preco_acima_wf"),
        QStringLiteral("  from korva_pec.parametro_ordem_compra_gado"),
        QStringLiteral(" where codigo_empresa = :codigo_empresa"),
    });
    parametro->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaLinha());
    parametro->open();
    // A missing parameter row also reads as 0 here, so the order is then simply closed.
    if (valorInteiro(*parametro, "aprovacao_preco_acima_wf") != 1) {
        fecha();
        grava();
        conclui();
        return;
    }
    // Within the price tolerance the close approved the order at once: the close routine wrote
    // the approval and its history row together; the row shows it.
    oc.fieldByName(Situacao)->setAsString(QStringLiteral("AP"));
    oc.fieldByName(DescricaoSituacao)->setAsString(QStringLiteral("Aprovada"));
    grava();
    conclui();
}

// Builds the order's PDF and stores it as the workflow attachment, replacing the earlier one. The
// report is opened first just to read whether the company uses order approval, and both report
// queries are closed again before the PDF is made. Without that setting nothing is created or
// deleted.
void TF_OrdemCompra::gerarAnexoParaAprovacao()
{
    const double numero = MainTable->fieldByName(NumeroOrdem)->asFloat();
    PreparaImpressao();
    AbreRelatorio(numero);
    const int aprovacao = valorInteiro(Q_Relatorio, "aprovacao_ordem_compra");
    Q_Relatorio.close();
    Q_RelatorioAdiantamento.close();
    if (aprovacao != 1)
        return;

    // The cast to an integer keeps the number in plain digits: as a double, 1234567 would be
    // written 1.23457e+06. Order 1234567 gives OC_MATERIA_PRIMA1234567.
    const QString nome = QStringLiteral("OC_MATERIA_PRIMA") + QString::number(qint64(numero));
    const QString pasta = CaminhoTemporario();
    if (pasta.isEmpty())
        throw korva::UserError(tr("Não foi possível criar a pasta temporária."));
    const QString arquivo = pasta + nome;
    // Set up before the PDF is written, so the file is removed on the early return, on an
    // exception and at the normal end.
    struct Apaga
    {
        QString arquivo;
        ~Apaga() { QFile::remove(arquivo); }
    } apaga{arquivo};
    GravaPdfOrdemCompra(numero, arquivo, true);

    QFile pdf(arquivo);
    if (!pdf.exists() || !pdf.open(QIODevice::ReadOnly))
        return; // no file: the old attachment stays
    // The whole file is in memory before the transaction starts, so reading the disk does not
    // lengthen the time its locks are held.
    const QByteArray conteudo = pdf.readAll();
    pdf.close();

    // Replaced as one unit: a failed insert keeps the old attachment.
    korva::TransactionScope escopo(*DataModule_Library->Database1);
    // The delete and the insert must use the same base table number and the order number as key;
    // otherwise the old attachment would stay beside the new one.
    auto apagaAnexo = comando({
        QStringLiteral(" delete from korva_ger.workflow_anexo w "),
        QStringLiteral("  where id_tabela_base = 8 "),
        QStringLiteral("   and chave = :p_chave "),
    });
    apagaAnexo->paramByName(QStringLiteral("p_chave")).setAsFloat(numero);
    apagaAnexo->execute();
    auto insere = comando({
        QStringLiteral("insert into korva_ger.workflow_anexo"),
        QStringLiteral("  (id_workflow_anexo, id_tabela_base, chave, data_criacao,"),
        QStringLiteral("   usuario_criacao, nome_anexo, anexo)"),
        QStringLiteral("values (:id_workflow_anexo, 8, :chave, :data_criacao,"),
        QStringLiteral("   :usuario_criacao, :nome_anexo, :anexo)"),
    });
    insere->paramByName(QStringLiteral("id_workflow_anexo"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_GER.SQ_WORKFLOW_ANEXO")));
    insere->paramByName(QStringLiteral("chave")).setAsFloat(numero);
    insere->paramByName(QStringLiteral("data_criacao")).setValue(DataHoraServidor());
    insere->paramByName(QStringLiteral("usuario_criacao")).setAsString(UsuarioBanco());
    insere->paramByName(QStringLiteral("nome_anexo")).setAsString(nome);
    insere->paramByName(QStringLiteral("anexo")).setAsBytes(conteudo);
    insere->execute();
    escopo.commit();
}

// Stores the PDF of a futures order in the order's own row, with a direct update that does not go
// through MainTable. If the file cannot be opened, the stored PDF stays as it was.
void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado)
{
    const QString pasta = CaminhoTemporario();
    if (pasta.isEmpty())
        throw korva::UserError(tr("Não foi possível criar a pasta temporária."));
    const QString arquivo = pasta + QStringLiteral("OrdemCompraGado_")
                            + QString::number(qint64(AIdOrdemCompraGado)) + QStringLiteral(".pdf");
    // Declared before the QFile below, so it is destroyed after it: the file is closed first and
    // then removed, which matters on systems that refuse to delete an open file.
    struct Apaga
    {
        QString arquivo;
        ~Apaga() { QFile::remove(arquivo); }
    } apaga{arquivo};
    PreparaImpressao();
    GravaPdfOrdemCompra(AIdOrdemCompraGado, arquivo, false);
    QFile pdf(arquivo);
    if (!pdf.exists() || !pdf.open(QIODevice::ReadOnly))
        return;
    auto q = comando({
        QStringLiteral("UPDATE KORVA_PEC.ORDEM_COMPRA_GADO "),
        QStringLiteral("   SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF_ACEITE_NEGOCIACAO_M_FUTURO "),
        QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    });
    q->paramByName(QStringLiteral("PDF_ACEITE_NEGOCIACAO_M_FUTURO")).setAsBytes(pdf.readAll());
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(AIdOrdemCompraGado);
    q->execute();
    // Written by this user: the row's next save compares the version this update left.
    if (MainTable->isActive() && !MainTable->isEmpty()
        && MainTable->fieldByName(NumeroOrdem)->asFloat() == AIdOrdemCompraGado)
        AtualizaSituacaoLida(*MainTable);
}

// ================================================================ register state buttons

void TF_OrdemCompra::SpeedButton1Click(QObject *)
{
    korva::Query &oc = *MainTable;
    if (!oc.isActive() || oc.isEmpty())
        return;
    // Read before Fechar, which refreshes the row from the server: afterwards the field holds the
    // new state and could no longer tell a close from an undo. The other state buttons take their
    // flag early for the same reason.
    const bool fechada = oc.fieldByName(Situacao)->asString() == QLatin1String("FE");
    if (fechada && !ValidaPlanejamentos())
        return;
    // Kept until the handler returns, so each way out below, including an abort, releases the
    // hidden window.
    DetalheOculto detalhe(this);
    validaFormaPagamento(oc.fieldByName(NumeroOrdem)->asFloat());
    // Asked before the server closes the order, so a refused setting leaves nothing closed.
    if (!fechada && !validarParametrizacaoAprovacaoPrecoAcimaTabela())
        return;
    if (!detalhe->Fechar(oc))
        return;
    const int aceite = valorInteiro(Q_Parametro_Compra, "ACEITE_NEGOCIACAO_FUTURA");
    // After a close, fecharOrdemCompraGado saves and commits the row itself, so this branch has no
    // post. The attachments come last because they are made from the closed order.
    if (!fechada) {
        fecharOrdemCompraGado();
        gerarAnexoParaAprovacao();
        if (negociacaoFutura(oc, aceite))
            gravaPDFOrdemCompra(oc.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->asFloat());
        AtivaBotoes(oc);
        return;
    }
    // The server has already undone the close; the row now gets the same state, loses its closing
    // marks and is posted. defineSituacao goes first because it puts the row in edit for the two
    // calls after it.
    defineSituacao(oc, "PE", QStringLiteral("Pendente"));
    limpaFechamento(oc);
    reabreNegociacaoFutura(oc, aceite);
    oc.post();
    AtivaBotoes(oc);
}

void TF_OrdemCompra::SpeedButton2Click(QObject *)
{
    korva::Query &oc = *MainTable;
    if (!oc.isActive() || oc.isEmpty())
        return;
    const bool cancelada = oc.fieldByName(Situacao)->asString() == QLatin1String("CA");
    DetalheOculto detalhe(this);
    if (!detalhe->Cancelar(oc))
        return;
    // Undoing a cancellation leads to PE, whatever state the order had before it was cancelled.
    // The closing marks are dropped in both directions, so such an order has to be closed again.
    if (!cancelada)
        defineSituacao(oc, "CA", QStringLiteral("Cancelada"));
    else
        defineSituacao(oc, "PE", QStringLiteral("Pendente"));
    limpaFechamento(oc);
    oc.post();
    AtivaBotoes(oc);
}

void TF_OrdemCompra::SpeedButton3Click(QObject *)
{
    korva::Query &oc = *MainTable;
    if (!oc.isActive() || oc.isEmpty())
        return;
    const bool calculada = oc.fieldByName(Situacao)->asString() == QLatin1String("AC");
    DetalheOculto detalhe(this);
    if (!detalhe->Calcular(oc))
        return;
    // Undoing the calculation returns the order to RE and not to PE, because a calculated order
    // had been received first. The closing marks are not touched.
    if (!calculada)
        defineSituacao(oc, "AC", QStringLiteral("Calculada"));
    else
        defineSituacao(oc, "RE", QStringLiteral("Recebida"));
    oc.post();
    AtivaBotoes(oc);
}

void TF_OrdemCompra::SpeedButton4Click(QObject *)
{
    korva::Query &oc = *MainTable;
    if (!oc.isActive() || oc.isEmpty())
        return;
    // The password is asked on each use, for the approval and for its undo, and before the hidden
    // window is made or anything is written.
    if (!reautenticaAprovador(this))
        return;
    const bool aprovada = oc.fieldByName(Situacao)->asString() == QLatin1String("AP");
    DetalheOculto detalhe(this);
    if (!detalhe->Aprovar(oc))
        return;
    // The history follows the committed approval at once, whatever the save rules say of the
    // row afterwards.
    const double numero = oc.fieldByName(NumeroOrdem)->asFloat();
    InsereLog(numero, aprovada ? QStringLiteral("CA") : QStringLiteral("AP"));
    if (!aprovada) {
        defineSituacao(oc, "AP", QStringLiteral("Aprovada"));
    } else {
        // An undone approval goes back one step, to FE. The closing marks are written anew, so the
        // order then shows today's server date and the current user as its closing.
        defineSituacao(oc, "FE", QStringLiteral("Fechada"));
        marcaFechamento(oc);
    }
    oc.post();
    AtivaBotoes(oc);
}

// ================================================================ detail window: operations

bool TF_OrdemCompraDetalhe::confirma(const QString &pergunta)
{
    // Just Yes goes on; any other way of leaving the question counts as a refusal.
    return korva::dialogs().message(K::Confirmation, pergunta, korva::MessageButtons::YesNo)
           == korva::ModalResult::Yes;
}

void TF_OrdemCompraDetalhe::executaRotina(korva::DataSet &oc, const QString &rotina, bool empresa)
{
    // Another user's save since the row was read would be put back by the row's save that
    // follows the routine: refused before the routine writes anything. The compare's lock holds
    // until the routine is done (one scope), so no other change slips in between them.
    korva::Database *banco = oc.connection();
    if (!banco)
        banco = DataModule_Library->Database1;
    korva::TransactionScope escopo(*banco);
    TF_OrdemCompra::ConfereVersaoLida(oc);
    korva::Query bloco;
    bloco.setDatabaseName(QStringLiteral("Data_Base"));
    // A routine name cannot be bound as a parameter, so it is joined into the text and callers
    // pass fixed names. With calcular and the company flag the text becomes CALL
    // pkg_ordem_compra_gado.calcular(:ID_ORDEM_COMPRA_GADO,:CODIGO_EMPRESA).
    bloco.sql().setLines({QStringLiteral("CALL pkg_ordem_compra_gado.") + rotina
                          + (empresa ? QStringLiteral("(:ID_ORDEM_COMPRA_GADO,:CODIGO_EMPRESA)")
                                     : QStringLiteral("(:ID_ORDEM_COMPRA_GADO)"))});
    bloco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .setAsFloat(oc.fieldByName(NumeroOrdem)->asFloat());
    // The company parameter exists only in the longer form of the call, so it is bound under the
    // same condition that wrote it.
    if (empresa)
        bloco.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsFloat(oc.fieldByName(QStringLiteral("Empresa"))->asFloat());
    bloco.execute();
    escopo.commit();
}

// True lets the close go on. The number is required only when the company parameter is 1, and a
// number made of spaces counts as missing.
bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac()
{
    if (valorInteiro(F_OrdemCompra->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET") != 1)
        return true;
    // Hidden (from the register) the edit shows nothing: the row holds the number.
    const QString numero = isVisible()
                               ? DBEditMonitoramento->text()
                               : ordem().fieldByName(QStringLiteral("NUMERO_MONITORAMENTO_TAC"))
                                     ->asString();
    if (!numero.trimmed().isEmpty())
        return true;
    korva::dialogs().message(K::Warning,
                             tr("Atenção! É necessário informar o campo "
                                "\"Nº. Monitoramento TAC\" "));
    return false;
}

// Closes the order, or undoes the close when it is already at FE. False means the user said no and
// nothing was run; a failed payment check aborts instead of returning. True means the routine is
// done and the row has been read again, so the caller can go on with its own fields.
bool TF_OrdemCompraDetalhe::Fechar(korva::DataSet &oc)
{
    if (oc.fieldByName(Situacao)->asString() == QLatin1String("FE")) {
        if (!confirma(tr("Deseja desfazer o fechamento?")))
            return false;
        executaRotina(oc, QStringLiteral("desfazer_fechar"));
        TF_OrdemCompra::AtualizaSituacaoLida(oc);
        return true;
    }
    if (!confirma(tr("Deseja fechar a ordem selecionada?")))
        return false;
    Q_ValidaFormaPagamento.close();
    Q_ValidaFormaPagamento.setDatabaseName(QStringLiteral("Data_Base"));
    Q_ValidaFormaPagamento.sql().setLines({
        QStringLiteral("SELECT /*PRG# 3362*/ P.*,"),
        QStringLiteral("       SUM(P.PORCENTAGEM) OVER() SOMA_PORCENTAGEM,"),
        QStringLiteral("       SIGN(SUM(P.PORCENTAGEM) OVER() - 100) COMPARA_100"),
        QStringLiteral("  FROM KORVA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P"),
        QStringLiteral(" WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
    });
    Q_ValidaFormaPagamento.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
        .setAsFloat(oc.fieldByName(NumeroOrdem)->asFloat());
    Q_ValidaFormaPagamento.open();
    // Has to come before the comparison: with no rows valorInteiro would give 0, the same value as
    // a sum of exactly 100.
    if (Q_ValidaFormaPagamento.isEmpty()) {
        korva::dialogs().message(K::Error, tr("É necessário cadastrar as Formas de Pagamento! "));
        korva::abortSilently();
    }
    // The sum is compared with 100 in numeric on the server, not in binary floating point.
    const int compara = valorInteiro(Q_ValidaFormaPagamento, "COMPARA_100");
    if (compara < 0) {
        korva::dialogs().message(
            K::Error, tr("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
        korva::abortSilently();
    }
    if (compara > 0) {
        korva::dialogs().message(
            K::Error, tr("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
        korva::abortSilently();
    }
    if (!ValidaNumeroMonitoramentoTac())
        abortaEm(DBEditMonitoramento);
    executaRotina(oc, QStringLiteral("fechar"));
    TF_OrdemCompra::AtualizaSituacaoLida(oc);
    return true;
}

// Undoing a cancellation needs just the confirmation. A new cancellation is first checked against
// receipts and producer invoices, then confirmed, and then the justification window is shown
// before the routine runs.
bool TF_OrdemCompraDetalhe::Cancelar(korva::DataSet &oc)
{
    if (oc.fieldByName(Situacao)->asString() == QLatin1String("CA")) {
        if (!confirma(tr("Deseja desfazer o cancelamento?")))
            return false;
        executaRotina(oc, QStringLiteral("desfazer_cancelar"));
        TF_OrdemCompra::AtualizaSituacaoLida(oc);
        return true;
    }
    // One row from either table blocks the cancellation. Only the presence of a row is tested, so
    // the 1 and 2 do not change the message, which names both cases.
    auto existe = comando({
        QStringLiteral("SELECT 1 t "),
        QStringLiteral("  FROM korva_pec.recebimento_gado "),
        QStringLiteral(" WHERE id_ordem_compra_gado = :id_ordem_compra_gado "),
        QStringLiteral("UNION ALL "),
        QStringLiteral("SELECT 2 t "),
        QStringLiteral("  FROM korva_pec.nota_fiscal_produtor "),
        QStringLiteral(" WHERE id_ordem_compra_gado = :id_ordem_compra_gado "),
    });
    existe->paramByName(QStringLiteral("id_ordem_compra_gado"))
        .setAsFloat(oc.fieldByName(NumeroOrdem)->asFloat());
    existe->open();
    if (!existe->isEmpty()) {
        korva::dialogs().message(
            K::Information,
            tr("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta "
               "Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento "
               "e/ou Notas Fiscais sejam excluídos!"));
        korva::abortSilently();
    }
    if (!confirma(tr("Deseja cancelar a ordem selecionada?")))
        return false;
    // The window belongs to the application, not to the detail window, so the guard below is what
    // releases it.
    TF_JustificativaOrdemCompraGado *justificativa = korva::createForm(
        F_JustificativaOrdemCompraGado, static_cast<QObject *>(&korva::Application::current()));
    {
        // The inner block ends before the routine is called, so the form is already gone while the
        // cancellation runs, and it is also freed if showModal throws.
        struct Libera
        {
            TF_JustificativaOrdemCompraGado *j;
            ~Libera()
            {
                if (F_JustificativaOrdemCompraGado == j)
                    F_JustificativaOrdemCompraGado = nullptr;
                j->free();
            }
        } libera{justificativa};
        justificativa->showModal(); // however it closes, the cancellation goes on
    }
    executaRotina(oc, QStringLiteral("cancelar"));
    TF_OrdemCompra::AtualizaSituacaoLida(oc);
    return true;
}

bool TF_OrdemCompraDetalhe::Calcular(korva::DataSet &oc)
{
    const bool calculada = oc.fieldByName(Situacao)->asString() == QLatin1String("AC");
    if (!confirma(calculada ? tr("Deseja desfazer o calculo de acerto?")
                            : tr("Deseja calcular a ordem selecionada?")))
        return false;
    // The two routines take different parameters: the calculation needs the company as well as the
    // order, its undo just the order.
    if (calculada)
        executaRotina(oc, QStringLiteral("desfazer_calcular"));
    else
        executaRotina(oc, QStringLiteral("calcular"), true);
    TF_OrdemCompra::AtualizaSituacaoLida(oc);
    return true;
}

// Approves the order, or undoes the approval when it is at AP. The routine and the webhook share
// one scope, so an order counts as approved only if both succeed.
bool TF_OrdemCompraDetalhe::Aprovar(korva::DataSet &oc)
{
    const bool aprovada = oc.fieldByName(Situacao)->asString() == QLatin1String("AP");
    // Asked before any transaction: No leaves the session exactly as it was.
    if (!confirma(aprovada ? tr("Deseja desfazer aprovação?")
                           : tr("Deseja aprovar a ordem selecionada?")))
        return false;
    korva::Database *banco = oc.connection();
    if (!banco)
        banco = DataModule_Library->Database1;
    {
        // Its own transaction, or a savepoint inside the caller's: a failure undoes only this.
        korva::TransactionScope escopo(*banco);
        const QString numero = QString::number(qint64(oc.fieldByName(NumeroOrdem)->asFloat()));
        if (!aprovada) {
            executaRotina(oc, QStringLiteral("aprovar"));
            EnviaWebhookOrdemCompraAnimais(numero, QStringLiteral("I"));
        } else {
            executaRotina(oc, QStringLiteral("desfazer_aprovar"));
            EnviaWebhookOrdemCompraAnimais(numero, QStringLiteral("D"));
        }
        escopo.commitTransaction();
    }
    // Read only after the scope has ended, so the row takes the committed values; when the webhook
    // fails this line is not reached and the row keeps what it showed.
    TF_OrdemCompra::AtualizaSituacaoLida(oc);
    return true;
}

void TF_OrdemCompraDetalhe::EnviaWebhookOrdemCompraAnimais(const QString &ordem,
                                                           const QString &operacao)
{
    // With the integration switched off nothing is sent and the approval goes on normally.
    if (!RecursoIntegracaoHabilitado(QStringLiteral("TolvaranWebhooks"),
                                     QStringLiteral("OrdemCompraAnimais")))
        return;
    try {
        TOrdemCompraAnimais webhook;
        const QString resposta =
            webhook.Post_OrdemCompraAnimais(ordem, operacao, QStringLiteral("N"));
        // Any answer but OK is handled as a failure, and its text becomes the reason shown to the
        // user.
        if (resposta != QLatin1String("OK"))
            throw std::runtime_error(resposta.toStdString());
    } catch (const korva::SilentAbort &) {
        // Caught ahead of the general handler, so a silent abort keeps its type and does not turn
        // into an error message.
        throw;
    } catch (const std::exception &e) {
        throw korva::UserError(tr("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r')
                               + QString::fromUtf8(e.what()));
    }
}

// Sets the controls from the order's current state, so it must run after the state field has been
// written. Companies without order approval keep the controls as they are.
void TF_OrdemCompraDetalhe::ControlesAprovacao()
{
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return;
    const QString s = situacaoOrdem();
    // An approved or received order locks its dates and two of the item buttons, while the third
    // item button follows habilitaBotaoInclui.
    if (s == QLatin1String("AP") || s == QLatin1String("RE")) {
        korva::setEnabled(paginaItens_->SpeedButton6, habilitaBotaoInclui());
        korva::setEnabled(paginaItens_->SpeedButton11, false);
        korva::setEnabled(paginaItens_->SpeedButton13, false);
        HabilitaCamposAprovacao(false);
        // An approved order always loses these two payment buttons; a received one loses them only
        // when LoteAtualComAcerto answers yes for the current lot.
        if (s == QLatin1String("AP") || paginaLotes_->LoteAtualComAcerto()) {
            korva::setEnabled(paginaFormasPagamento_->SpeedButton15, false);
            korva::setEnabled(paginaFormasPagamento_->SpeedButton16, false);
        }
        korva::setEnabled(DBDateEmbarque, false);
        korva::setEnabled(DBDateAbate, false);
    } else {
        korva::setEnabled(paginaItens_->SpeedButton6, true);
        korva::setEnabled(paginaItens_->SpeedButton11, true);
        korva::setEnabled(paginaItens_->SpeedButton13, true);
        HabilitaCamposAprovacao(true);
        korva::setEnabled(DBDateEmbarque, true);
        korva::setEnabled(DBDateAbate, true);
    }
    paginaFormasPagamento_->DBGrid14->setReadOnly(true);
}

// ================================================================ detail window: toolbar

void TF_OrdemCompraDetalhe::SpeedButton25Click(QObject *)
{
    korva::Query &oc = ordem();
    // The payment check and the close routine work on stored rows, so pending edits are saved
    // first; otherwise they would judge the old data. The order then goes back to edit, as the
    // user had it.
    if (ordemEmEdicao()) {
        Grava();
        editaOrdem();
    }
    const bool fechada = situacaoOrdem() == QLatin1String("FE");
    if (fechada && !F_OrdemCompra->ValidaPlanejamentos())
        return;
    F_OrdemCompra->validaFormaPagamento(numeroOrdem());
    // Asked before the server closes the order, so a refused setting leaves nothing closed.
    if (!fechada && !F_OrdemCompra->validarParametrizacaoAprovacaoPrecoAcimaTabela())
        return;
    korva::Query &loteAbate = paginaLotes_->Q_LoteAbate;
    const korva::DataSetState lotes = loteAbate.state();
    // Pending lot changes are sent as well, after the checks that can still stop the operation and
    // before the routine reads the order.
    if (lotes == korva::DataSetState::Edit || lotes == korva::DataSetState::Insert) {
        loteAbate.post();
        loteAbate.applyUpdates();
    }
    if (!Fechar(oc))
        return;
    const int aceite = valorInteiro(F_OrdemCompra->Q_Parametro_Compra, "ACEITE_NEGOCIACAO_FUTURA");
    // After the undo the row is set to pending and left in edit. It is not posted here, unlike in
    // the register, so the change is saved with the window's next save.
    if (fechada) {
        defineSituacao(oc, "PE", QStringLiteral("Pendente"));
        limpaFechamento(oc);
        reabreNegociacaoFutura(oc, aceite);
        AtivaBotoes(oc);
        HabilitaCamposAprovacao(true);
        return;
    }
    // The same sequence as in the register: the row is saved and committed first, then the
    // workflow attachment is made, and the acceptance PDF only for a futures order. The approval
    // fields are locked at the end.
    F_OrdemCompra->fecharOrdemCompraGado();
    F_OrdemCompra->gerarAnexoParaAprovacao();
    if (negociacaoFutura(oc, aceite))
        F_OrdemCompra->gravaPDFOrdemCompra(numeroOrdem());
    AtivaBotoes(oc);
    HabilitaCamposAprovacao(false);
}

void TF_OrdemCompraDetalhe::SpeedButton28Click(QObject *)
{
    korva::Query &oc = ordem();
    // Taken before Cancelar refreshes the row, as it decides which of the two states is written
    // below.
    const bool cancelada = situacaoOrdem() == QLatin1String("CA");
    if (!Cancelar(oc))
        return;
    if (!cancelada) {
        defineSituacao(oc, "CA", QStringLiteral("Cancelada"));
    } else {
        // The closing marks are cleared here only on the way back to PE. A newly cancelled order
        // keeps what AtualizaSituacaoLida read from the server.
        defineSituacao(oc, "PE", QStringLiteral("Pendente"));
        limpaFechamento(oc);
    }
    AtivaBotoes(oc);
}

void TF_OrdemCompraDetalhe::SpeedButton38Click(QObject *)
{
    korva::Query &oc = ordem();
    if (!reautenticaAprovador(this))
        return;
    const bool aprovada = situacaoOrdem() == QLatin1String("AP");
    if (!Aprovar(oc))
        return;
    // Written as soon as Aprovar has returned true, so a refused question or a failed webhook
    // leaves no history row.
    F_OrdemCompra->InsereLog(numeroOrdem(), aprovada ? QStringLiteral("CA") : QStringLiteral("AP"));
    if (!aprovada) {
        defineSituacao(oc, "AP", QStringLiteral("Aprovada"));
    } else {
        defineSituacao(oc, "FE", QStringLiteral("Fechada"));
        marcaFechamento(oc);
    }
    AtivaBotoes(oc);
    // Last, because it reads the state that defineSituacao has just set: AP locks the controls and
    // FE opens them again.
    ControlesAprovacao();
}

// Opens an order for changes: a receipt blocks it, the server logs the modification, and an
// approved order is taken back to closed. The routines and the history row share one scope, and on
// failure the row on screen is put back as it was before the click.
void TF_OrdemCompraDetalhe::btnModificarClick(QObject *)
{
    korva::Query &oc = ordem();
    auto recebimento = comando({
        QStringLiteral("select 1 from korva_pec.recebimento_gado R "
                       "where R.id_ordem_compra_gado = :p_id_ordem_compra_gado"),
    });
    recebimento->paramByName(QStringLiteral("p_id_ordem_compra_gado")).setAsFloat(numeroOrdem());
    recebimento->open();
    if (!recebimento->isEmpty()) {
        korva::dialogs().message(K::Error,
                                 tr("Operação não permitida. A ordem de compra já possui "
                                    "recebimento, exclua o recebimento para modificar!"),
                                 korva::MessageButtons::Ok, windowTitle());
        return;
    }
    PermiteAlterarValorNegociado();

    // What the click may change on the row, to put back when it fails.
    const bool emEdicao = ordemEmEdicao();
    const QStringList campos = {QStringLiteral("ID_MODIFICA_OC"), Situacao, DescricaoSituacao,
                                QStringLiteral("DATA_FECHAMENTO"),
                                QStringLiteral("USUARIO_FECHAMENTO")};
    // Taken before the first server call and in the order of the field list, since the restore
    // matches names and values by index.
    QVariantList antes;
    for (const QString &c : campos)
        antes << oc.fieldByName(c)->value();
    try {
        korva::Database *banco = oc.connection();
        if (!banco)
            banco = DataModule_Library->Database1;
        korva::TransactionScope escopo(*banco);
        TF_OrdemCompra::ConfereVersaoLida(oc);
        korva::Query bloco;
        bloco.setDatabaseName(QStringLiteral("Data_Base"));
        bloco.sql().setLines({QStringLiteral(
            "CALL pkg_ordem_compra_gado.gera_log_modificao_oc(:id_ordem_compra_gado)")});
        bloco.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem());
        bloco.execute();
        // The log routine may have changed the order's row, so its version is read again; a later
        // save would otherwise compare against an outdated one.
        TF_OrdemCompra::AtualizaSituacaoLida(oc);
        // The identifier is read from the table after the routine ran and inside the same
        // transaction, and then copied to the row, so a later save does not write an older value
        // over it.
        const QVariant modifica = BuscaValor(QStringLiteral("korva_pec.ordem_compra_gado"),
                                             QStringLiteral("ID_MODIFICA_OC"),
                                             QStringLiteral("id_ordem_compra_gado"), {},
                                             numeroOrdem());
        editaOrdem();
        oc.fieldByName(QStringLiteral("ID_MODIFICA_OC"))->setValue(modifica);
        // Only an approved order changes state here; in any other state the click just logs the
        // modification and opens the edit.
        const bool aprovada = situacaoOrdem() == QLatin1String("AP");
        if (aprovada) {
            // The server changes the state; the row shows what it wrote.
            korva::Query fecha;
            fecha.setDatabaseName(QStringLiteral("Data_Base"));
            fecha.sql().setLines({QStringLiteral(
                "CALL pkg_ordem_compra_gado.fechar_para_modificacao(:id_ordem_compra_gado)")});
            fecha.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem());
            fecha.execute();
            // The routine changed the row: its state and version are the ones the save binds.
            TF_OrdemCompra::AtualizaSituacaoLida(oc);
            defineSituacao(oc, "FE", QStringLiteral("Fechada"));
            marcaFechamento(oc);
            // Reopening takes the approval away, so it is logged with CA like an approval undone
            // by the button. Being inside the scope, the log entry disappears if the commit fails.
            F_OrdemCompra->InsereLog(numeroOrdem(), QStringLiteral("CA"));
        }
        escopo.commit();
        // Set only once the commit is through: FE is then also the stored value, so the state
        // itself no longer counts as a pending change.
        if (aprovada)
            oc.setStoredValue(Situacao, QStringLiteral("FE"));
        AtivaBotoes(oc);
    } catch (...) {
        // The scope has already ended uncommitted when this runs, so only the row on screen is
        // left to repair. If the click itself opened the edit, cancelling drops it whole; if the
        // user was already editing, just the listed fields get their old values and the user's
        // other changes stay.
        if (!emEdicao) {
            oc.cancel();
        } else {
            for (int i = 0; i < campos.size(); ++i)
                oc.fieldByName(campos[i])->setValue(antes[i]);
        }
        AtivaBotoes(oc);
        korva::dialogs().message(K::Error, tr("Operação Cancelada! Falha ao habilitar Ordem de "
                                              "Compra para modificação."));
    }
}
