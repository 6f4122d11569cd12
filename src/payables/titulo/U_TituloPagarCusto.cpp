// The cost distribution tab of the payable-title window: permission, the list's buttons, the
// checks before a line is stored or deleted, totals, the rebuild from the entry invoice and the
// import of an apportionment table.
#include "U_TituloPagarCusto.h"

#include "U_Titulo_Pagar_Detalhe_Custo.h"
#include "consulta_parametros.h"
#include "consultas_pagar.h"

#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/decimal.h"
#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

// Null, empty text and text of spaces count as empty, but a 0 does not: a cost object code of 0 is
// treated as filled in.
bool vazio(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Does not return, so what follows a call runs only when the check passed. The dataset handlers
// below rely on this to stop a post or a delete, and PermiteAlterarDistribuicao relies on it
// instead of returning false.
[[noreturn]] void recusa(korva::MessageKind tipo, const QString &texto)
{
    korva::dialogs().message(tipo, texto);
    korva::abortSilently();
}

// An amount as plain number text: no thousands separator, decimal comma, no trailing zeros.
QString numeroSimples(const korva::Field *campo)
{
    // Text that does not parse as a decimal is used as it came, so the message still shows
    // something.
    const auto valor = korva::Decimal::fromString(campo->asString());
    QString texto = valor ? valor->toString() : campo->asString();
    // Zeros are cut only behind a decimal point; without this test 1200 would shrink to 12. A text
    // of 150.50 becomes 150,5, and 150.00 loses its zeros, then the point, and becomes 150.
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto.replace(u'.', u',');
}

const QString TextoBloqueioNota = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
    "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!");

} // namespace

// Sets up the grid and the queries but links no events: ligaEventos uses the editor, which does
// not exist until criaEditor runs.
TP_TituloPagarCusto::TP_TituloPagarCusto(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarCusto &>(*this));
    korva::setPopupMenu(DBGrid2, PopupMenuCusto);
    DBGrid2->setColumns({{"VALOR", QStringLiteral("Valor"), 90},
                         {"DESCRICAO_OBJETO_CUSTO", QStringLiteral("Objeto Custo"), 220},
                         {"DESCRICAO_EMPENHO", QStringLiteral("Empenho"), 260}});
    defineConsultas();
}

void TP_TituloPagarCusto::defineConsultas()
{
    // Cost lines: a line whose commitment is unknown is not shown.
    Pagar::prepara(Q_Custo_Titulo_Pagar, "Q_Custo_Titulo_Pagar", {
        QStringLiteral("SELECT /*PRG #4044*/ c.id_custo_titulo_pagar, c.sequencial_titulo_pagar,"),
        QStringLiteral("       c.codigo_empenho, c.codigo_objeto_custo, c.valor, c.origem, c.observacao,"),
        QStringLiteral("       c.id_historico,"),
        QStringLiteral("       CASE WHEN c.codigo_objeto_custo IS NULL THEN NULL"),
        QStringLiteral("            ELSE '(' || trim(CAST(c.codigo_objeto_custo AS text)) || ') ' || trim(o.descricao) END descricao_objeto_custo,"),
        QStringLiteral("       '(' || trim(CAST(e.codigo_empenho AS text)) || ') ' || trim(e.descricao) descricao_empenho,"),
        QStringLiteral("       h.codigo_historico, h.descricao descricao_historico,"),
        QStringLiteral("       CAST(c.xmin AS text) versao_registro"),
        QStringLiteral("  FROM korva_fin.custo_titulo_pagar c"),
        QStringLiteral("  JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho"),
        QStringLiteral("  LEFT JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo"),
        QStringLiteral("  LEFT JOIN korva_fis.historico h ON h.id_historico = c.id_historico"),
        QStringLiteral(" WHERE c.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" ORDER BY c.codigo_objeto_custo"),
    });
    // A line posted without an amount is stored as 0 through the coalesce. The update below has no
    // such fallback and writes the value as it is.
    Upd_Custo_Titulo_Pagar.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral("  (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor,"),
        QStringLiteral("   id_custo_titulo_pagar, observacao, id_historico)"),
        QStringLiteral("VALUES (:sequencial_titulo_pagar, :codigo_objeto_custo, :codigo_empenho,"),
        QStringLiteral("   coalesce(CAST(:valor AS numeric), 0), :id_custo_titulo_pagar, :observacao, :id_historico)"),
        korva::RowVersion::returning(),
    });
    // The row is found by the key it had when read. The list also reads xmin as versao_registro,
    // and PostgreSQL gives a row a new xmin at each update, so the version clause can tell that
    // another session changed the line meanwhile.
    Upd_Custo_Titulo_Pagar.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral("   SET sequencial_titulo_pagar = :sequencial_titulo_pagar,"),
        QStringLiteral("       codigo_objeto_custo = :codigo_objeto_custo, codigo_empenho = :codigo_empenho,"),
        QStringLiteral("       valor = :valor, observacao = :observacao, id_historico = :id_historico"),
        QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_id_custo_titulo_pagar"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    Upd_Custo_Titulo_Pagar.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.custo_titulo_pagar"),
        QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_id_custo_titulo_pagar"),
        korva::RowVersion::check(),
    });
    Q_Custo_Titulo_Pagar.setUpdateObject(&Upd_Custo_Titulo_Pagar);
    // With cached updates a post only reaches the dataset, and the database gets the line when the
    // updates are applied. This is why AfterPost sets a flag and does not rebuild at once.
    Q_Custo_Titulo_Pagar.setCachedUpdates(true);
    Q_Custo_Titulo_Pagar.addField(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("##,###,##0.00"));

    // The inner join means a title without lines gives no row at all, not a row of zeros, and the
    // callers read an empty result as "the whole value is left". A title of 1000 with lines of 300
    // and 200 gives 500 distributed and 500 to distribute. The sums come from stored lines, not
    // from ones still being typed.
    Pagar::prepara(Q_Total_Custo, "Q_Total_Custo", {
        QStringLiteral("SELECT /*PRG #4044*/ sum(c.valor) valor_distribuido, t.valor - sum(c.valor) a_distribuir"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" GROUP BY t.valor"),
    });
    // The mask belongs to the title now shown, so it is read again at each opening of the totals.
    // An empty mask leaves the formats alone, and the handler that ligaEventos puts around this
    // one fills them in.
    Q_Total_Custo.afterOpen = [this](korva::DataSet &) {
        const QString mascara =
            titulo() && titulo()->isActive()
                ? titulo()->fieldByName(QStringLiteral("MASCARA"))->asString()
                : QString();
        if (mascara.isEmpty())
            return;
        for (const char *nome : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            Q_Total_Custo.fieldByName(QString::fromLatin1(nome))->setDisplayFormat(mascara);
    };
}

// Call this before any button of the tab can be used, and once: the order inside matters too. The
// editor is made first, then given the shared totals query and the callback that rereads it, and
// the events come last because they use the editor. A second run of ligaEventos would wrap the
// totals handler around itself.
void TP_TituloPagarCusto::criaEditor(QObject *janela)
{
    korva::createForm(editor_, janela);
    F_Titulo_Pagar_Detalhe_Custo = editor_;
    editor_->DS_Total_Custo.setDataSet(&Q_Total_Custo);
    editor_->ReabreTotais = [this] { ReabreTotais(); };
    ligaEventos();
}

// Both queries take the same title key, so the lines and their totals belong to the same title
// when the window opens.
std::vector<korva::Query *> TP_TituloPagarCusto::leiturasAbertura(const QVariant &chave)
{
    return {parametriza(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar", chave),
            parametriza(Q_Total_Custo, "sequencial_titulo_pagar", chave)};
}

// Rereads the lines alone. Code that changes lines in the database, such as the rebuild and the
// import, calls ReabreTotais afterwards as well.
void TP_TituloPagarCusto::Reabre(const QVariant &chave)
{
    Pagar::reabre(Q_Custo_Titulo_Pagar, QStringLiteral("sequencial_titulo_pagar"), chave);
}

void TP_TituloPagarCusto::ligaEventos()
{
    korva::events(b_adiciona).onClick = [this](QObject *) { b_adicionaClick(); };
    korva::events(b_modifica).onClick = [this](QObject *) { b_modificaClick(); };
    korva::events(b_exclui).onClick = [this](QObject *) { b_excluiClick(); };
    // The tab's menu clicks the buttons.
    korva::events(Adiciona1).onClick =
        [this](QObject *) { korva::click(b_adiciona); };
    korva::events(Modifica1).onClick =
        [this](QObject *) { korva::click(b_modifica); };
    korva::events(Exclui1).onClick =
        [this](QObject *) { korva::click(b_exclui); };
    // The button's state is tested here because b_modificaClick checks the user's right before it
    // looks at the button, and would show a refusal for a disabled action.
    DBGrid2->onDblClick = [this](QObject *) {
        if (b_modifica->isEnabled())
            b_modificaClick();
    };
    korva::events(SpeedButton4).onClick = [this](QObject *) { SpeedButton4Click(); };
    korva::events(SpeedButton5).onClick = [this](QObject *) { SpeedButton5Click(); };
    korva::events(Edit2).onExit = [this](QObject *) { Edit2Exit(); };
    // F3 in the table number field opens the same search as the button beside it.
    korva::events(Edit2).onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            SpeedButton4Click();
    };

    korva::Query &linhas = Q_Custo_Titulo_Pagar;
    linhas.afterInsert = [this](korva::DataSet &ds) { AfterInsert(ds); };
    linhas.beforePost = [this](korva::DataSet &ds) { BeforePost(ds); };
    linhas.afterPost = [this](korva::DataSet &ds) { AfterPost(ds); };
    linhas.beforeDelete = [this](korva::DataSet &ds) { BeforeDelete(ds); };
    // Moving to another line rereads the totals from the database. The test keeps this from
    // running while the title is closed, when there is no key to read by.
    linhas.afterScroll = [this](korva::DataSet &) {
        if (titulo() && titulo()->isActive())
            ReabreTotais();
    };
    // "A Distribuir" shows the title's value while no line is stored.
    auto formato = Q_Total_Custo.afterOpen;
    // The handler set in defineConsultas is copied before it is replaced and runs first, so the
    // title's mask is already in place when the loop looks for fields with no format. Reversing
    // the two would let the default take the place of the mask.
    Q_Total_Custo.afterOpen = [this, formato](korva::DataSet &ds) {
        if (formato)
            formato(ds);
        // A title whose currency gives no mask shows the totals as its list shows amounts.
        for (const char *nome : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
            if (korva::Field *f = ds.findField(QString::fromLatin1(nome)); f && f->displayFormat().isEmpty())
                f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
        // With no totals row there is no A_DISTRIBUIR to show, so the two texts are bound to the
        // title's own VALOR instead. The binding is redone at each opening and so switches back by
        // itself: a title of 800 shows 800, and after a stored line of 300 it shows 500. The tab's
        // text and the editor's text each use their own data source over the same totals.
        const bool semLinhas = ds.isEmpty();
        for (korva::DBText *texto : {DBText24, editor_->DBText4}) {
            texto->setDataSource(semLinhas ? titulo_.fonteTitulo()
                                           : static_cast<korva::DataSource *>(
                                                 texto == DBText24
                                                     ? &DS_Total_Custo
                                                     : &editor_->DS_Total_Custo));
            texto->setDataField(semLinhas ? QStringLiteral("VALOR") : QStringLiteral("A_DISTRIBUIR"));
        }
    };
}

void TP_TituloPagarCusto::ReabreTotais()
{
    // Without an active title the key is null. A comparison with null matches no row in SQL, so
    // the totals come back empty and do not keep another title's figures.
    korva::Query *titulo = this->titulo();
    ReabreTotais(titulo && titulo->isActive()
                     ? titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value()
                     : QVariant());
}

void TP_TituloPagarCusto::ReabreTotais(const QVariant &chave)
{
    Pagar::reabre(Q_Total_Custo, QStringLiteral("sequencial_titulo_pagar"), chave);
}

// Tells whether the title's amount differs from the one last stored. The add, modify and import
// buttons use it to save the title first, and the rebuild uses it to decide whether existing lines
// are out of date.
bool TP_TituloPagarCusto::valorAlterado() const
{
    korva::Query *t = titulo();
    if (!t || !t->isActive() || t->isEmpty())
        return false;
    const QVariant lido = t->storedValue(QStringLiteral("VALOR"));
    const QVariant atual = t->fieldByName(QStringLiteral("VALOR"))->value();
    // Going from no value to a value, or back, counts as a change; null on both sides does not.
    if (lido.isNull() || atual.isNull())
        return lido.isNull() != atual.isNull();
    // Amounts are compared as decimals to keep binary rounding out of the answer. Doubles serve
    // only when one of the two texts cannot be parsed.
    const auto a = korva::Decimal::fromString(lido.toString());
    const auto b = korva::Decimal::fromString(atual.toString());
    return a && b ? !(*a == *b) : lido.toDouble() != atual.toDouble();
}

// ---- permission -------------------------------------------------------------------------------

bool TP_TituloPagarCusto::PermiteAlterarDistribuicao(int tipo)
{
    static const char *const acoes[] = {"adicionar", "alterar", "excluir"};
    // The action index is held to 0..2, so a 7 would read as "excluir". It only chooses the word
    // in the message: the rights tested below are the same for the three actions.
    const QString acao = QString::fromLatin1(acoes[qBound(0, tipo, 2)]);
    // The employee is found by database user name, ignoring case and the spaces around the stored
    // name. A user with no employee row is refused just like one without the right.
    auto funcionario = Pagar::consulta(
        {QStringLiteral("SELECT /*PRG #4050*/ permite_excluir_distrib_fin, alterar_distribuicao"),
         QStringLiteral("  FROM korva_rh.funcionario WHERE upper(trim(username)) = upper(:USUARIO)")},
        {{QStringLiteral("USUARIO"), UsuarioBanco()}});
    if (funcionario->isEmpty()
        || funcionario->fieldByName(QStringLiteral("permite_excluir_distrib_fin"))->asInteger() == 0)
        recusa(korva::MessageKind::Information,
               QStringLiteral("Usuário não possui permissão para ") + acao
                   + QStringLiteral(" a Distribuição Financeira !"));
    // The second right matters only while payment approval is switched on, for a title in
    // situation A or V whose origin is not P. There a user with the first right but
    // alterar_distribuicao at 0 is refused; the same user may still change a title in another
    // situation.
    if (ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return true;
    korva::Query &t = *titulo();
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO"))->asString();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        return true;
    if (t.fieldByName(QStringLiteral("ORIGEM"))->asString() == QLatin1String("P"))
        return true;
    if (funcionario->fieldByName(QStringLiteral("alterar_distribuicao"))->asInteger() == 0)
        recusa(korva::MessageKind::Information,
               QStringLiteral("Usuário não possui permissão para ") + acao
                   + QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
    return true;
}

// ---- buttons ----------------------------------------------------------------------------------

void TP_TituloPagarCusto::b_adicionaClick()
{
    // The right is checked before anything is saved or put in edit, so a refused user leaves the
    // title untouched.
    PermiteAlterarDistribuicao(0);
    korva::Query &t = *titulo();
    // On a title in browse whose amount is unchanged, the click just puts the title in edit and
    // ends. The line is added by a click made while the title is already being edited.
    if (!emEdicao(&t) && !valorAlterado()) {
        t.edit();
        return;
    }
    // The line needs its title stored (and its value as the lines are checked against it).
    titulo_.gravaSemTransacao(t);
    // Saving can take the title out of edit, so its state is restored before the editor opens, and
    // again after the editor closes.
    if (!emEdicao(&t))
        t.edit();
    editor_->Titulo = &t;
    editor_->NovoRegistro(Q_Custo_Titulo_Pagar);
    if (!emEdicao(&t))
        t.edit();
    // Runs once the editor is done, when the posted line has had its chance to be stored. It does
    // nothing if no line was posted.
    geraAposGravar();
}

void TP_TituloPagarCusto::b_modificaClick()
{
    PermiteAlterarDistribuicao(1);
    if (!b_modifica->isEnabled())
        return;
    korva::Query &t = *titulo();
    korva::Query &linhas = Q_Custo_Titulo_Pagar;
    // A new title has no stored row for its lines to belong to, and a changed amount would leave
    // them checked against the old one, so both cases save the title first. The save may end the
    // edit of the current line, which is then resumed.
    if (t.state() == korva::DataSetState::Insert || valorAlterado()) {
        titulo_.gravaSemTransacao(t);
        if (!linhas.isEmpty() && !emEdicao(&linhas))
            linhas.edit();
    }
    if (linhas.isEmpty())
        return;
    editor_->Titulo = &t;
    editor_->AlteraRegistro(linhas);
    geraAposGravar();
}

void TP_TituloPagarCusto::b_excluiClick()
{
    PermiteAlterarDistribuicao(2);
    korva::Query &linhas = Q_Custo_Titulo_Pagar;
    if (linhas.isEmpty())
        return;
    editor_->Titulo = titulo();
    editor_->ExcluiRegistro(linhas);
    // The totals are reread after the editor returns, so the warning speaks of what is stored
    // then. For a title of 1000 with lines of 600 and 400, deleting the second gives "Faltam 400".
    ReabreTotais();
    korva::Query &totais = Q_Total_Custo;
    // With no lines left there is no totals row, and the whole title value is what is missing. A
    // remainder of zero or less gives no warning while other lines exist.
    const korva::Field *falta = totais.isEmpty()
                                    ? titulo()->fieldByName(QStringLiteral("VALOR"))
                                    : totais.fieldByName(QStringLiteral("A_DISTRIBUIR"));
    if (totais.isEmpty() || falta->asFloat() > 0)
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Atenção! Faltam ") + numeroSimples(falta)
                                     + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"));
}

// ---- the lines' events ------------------------------------------------------------------------

void TP_TituloPagarCusto::AfterInsert(korva::DataSet &linhas)
{
    korva::Query &t = *titulo();
    // The key is drawn from the sequence as soon as the line is started, so a cancelled line
    // leaves a gap in the numbers.
    linhas.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        ->setValue(qlonglong(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CUSTO_TITULO_PAGAR"))));
    linhas.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        ->setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value());
    // The totals are read again first so that the suggested amount counts the lines stored so far.
    // With 650 of 1000 distributed, a new line starts at 350; with none stored, it starts at the
    // full 1000.
    ReabreTotais();
    korva::Query &totais = Q_Total_Custo;
    linhas.fieldByName(QStringLiteral("VALOR"))
        ->setValue(totais.isEmpty() ? t.fieldByName(QStringLiteral("VALOR"))->value()
                                    : totais.fieldByName(QStringLiteral("A_DISTRIBUIR"))->value());
}

bool TP_TituloPagarCusto::bloqueadoPelaNota()
{
    korva::Query &t = *titulo();
    // A title that did not come from an entry invoice cannot be locked by one, so it is answered
    // without going to the database.
    if (t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->isNull())
        return false;
    auto bloqueio = Pagar::consulta(
        {QStringLiteral("SELECT /*PRG #1754*/ korva_fin.custo_bloqueado_pela_nota(CAST(:CHAVE AS numeric)) bloqueado")},
        {{QStringLiteral("CHAVE"), t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value()}});
    return bloqueio->fieldByName(QStringLiteral("bloqueado"))->value().toBool();
}

void TP_TituloPagarCusto::recusaPelaNota()
{
    recusa(korva::MessageKind::Error, TextoBloqueioNota);
}

void TP_TituloPagarCusto::BeforeDelete(korva::DataSet &)
{
    // Hangs on the dataset's own delete event, so a deletion started outside the tab's button
    // meets the same rule.
    if (bloqueadoPelaNota())
        recusaPelaNota();
}

void TP_TituloPagarCusto::BeforePost(korva::DataSet &linhas)
{
    using korva::MessageKind;
    // The checks run in numbered order and the first failure ends the post through recusa, with
    // the line still unsaved. Two steps also write to the line: step 7 can clear the cost object
    // and step 9 sets the history key. A check that depends on the final cost object therefore has
    // to come after step 7.
    korva::Query &t = *titulo();
    const bool unificado = titulo_.planoContasUnificado();
    auto valor = [&](const char *nome) { return linhas.fieldByName(QString::fromLatin1(nome))->value(); };
    // This and the values below are copies taken before step 7 may clear the cost object. From
    // step 7 on the object is read from the field again; do not use the copy there.
    const QVariant empenho = valor("CODIGO_EMPENHO");
    const QVariant objetoLinha = valor("CODIGO_OBJETO_CUSTO");
    const bool temObjeto = !vazio(objetoLinha);
    // An empty cost object is bound as 0.
    const QVariant objeto = temObjeto ? objetoLinha : QVariant(0);
    const QVariant empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
    const QVariant usuario = UsuarioBanco();
    // In the unified chart of accounts a zero count in steps 1 to 4 refuses the line only when the
    // editor reports more than one cost object. With none or one, those steps let the line
    // through.
    const bool muitosObjetos = editor_->possuiObjetoCusto() > 1;
    // Each statement given to this helper must name its count "quantos". The same four values are
    // offered to all of them, though some use fewer: step 5 needs just the budget code.
    auto conta = [&](const QStringList &sql) {
        auto q = Pagar::consultaOpcional(sql, {{QStringLiteral("USUARIO"), usuario},
                                               {QStringLiteral("EMPRESA"), empresa},
                                               {QStringLiteral("EMPENHO"), empenho},
                                               {QStringLiteral("OBJETO"), objeto}});
        return q->fieldByName(QStringLiteral("quantos"))->asInteger();
    };
    // Begins at FROM so that several counts can share it. What is appended can join on ocf, the
    // user's cost object link.
    const QString objetosDoUsuario = QStringLiteral(
        "  FROM korva_ger.objeto_custo_funcionario ocf"
        "  JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario"
        "   AND upper(trim(f.username)) = upper(:USUARIO)");
    // The user's active cost objects with their account's budget code, when they have one.
    const QStringList objetosPorConta = {
        QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"), objetosDoUsuario,
        QStringLiteral("  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = ocf.codigo_objeto_custo AND o.ativo = 1"),
        QStringLiteral("  LEFT JOIN korva_fis.conta_contabil_objeto_custo x ON x.codigo_objeto_custo = o.codigo_objeto_custo"),
        QStringLiteral("  LEFT JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = x.codigo_conta_contabil"),
        QStringLiteral("  LEFT JOIN korva_ger.empenho e ON e.codigo_empenho = c.conta"),
        QStringLiteral(" WHERE coalesce(e.codigo_empenho, CAST(:EMPENHO AS numeric)) = CAST(:EMPENHO AS numeric)")};

    // 1, 2: the budget code and the cost object allowed to the user.
    if (ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C")) {
        if (unificado) {
            // Cost objects whose account has no budget code count too, because coalesce then
            // compares the code with itself. For code 310, an object tied to 310 counts, one tied
            // to 420 does not, and one without an account does.
            if (conta(objetosPorConta) == 0 && muitosObjetos)
                recusa(MessageKind::Warning,
                       QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"));
        } else if (conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"), objetosDoUsuario,
                          QStringLiteral("  JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = ocf.codigo_objeto_custo"),
                          QStringLiteral(" WHERE ec.codigo_empresa = CAST(:EMPRESA AS numeric)"),
                          QStringLiteral("   AND ec.codigo_empenho = CAST(:EMPENHO AS numeric)")})
                   == 0) {
            recusa(MessageKind::Warning, QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"));
        }
        // Steps 1 and 2 are skipped under METODO_C, but steps 3 and 4 are not. A line without a
        // cost object skips this second test and is judged by its code alone.
        if (temObjeto) {
            if (unificado) {
                // The extra condition goes on a copy, as step 4 builds on the same base list
                // again.
                QStringList sql = objetosPorConta;
                sql << QStringLiteral("   AND o.codigo_objeto_custo = CAST(:OBJETO AS numeric)");
                if (conta(sql) == 0 && muitosObjetos)
                    recusa(MessageKind::Warning,
                           QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo "
                                          "não configurado para a conta, verifique no Plano de Contas "
                                          "Unificado, aba Objeto Custo!"));
            } else if (conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"), objetosDoUsuario,
                              QStringLiteral("  JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = ocf.codigo_objeto_custo"),
                              QStringLiteral(" WHERE ocf.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                              QStringLiteral("   AND ec.codigo_empenho = CAST(:EMPENHO AS numeric)"),
                              QStringLiteral("   AND ec.codigo_empresa = CAST(:EMPRESA AS numeric)")})
                       == 0) {
                recusa(MessageKind::Warning,
                       QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"));
            }
        }
    }
    // 3: the budget code fits the cost object.
    if (unificado) {
        // The user plays no part here; the question is whether code and object belong together. An
        // empty object is looked up as 0, so outside the unified chart such a line passes only if
        // empenho_conta holds a row for object 0. That branch also requires an active code with
        // tipo_empenho_financeiro 1.
        if (conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"),
                   QStringLiteral("  FROM korva_fis.conta_contabil_objeto_custo x"),
                   QStringLiteral("  JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = x.codigo_conta_contabil"),
                   QStringLiteral(" WHERE x.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                   QStringLiteral("   AND c.conta = CAST(:EMPENHO AS numeric)")})
                == 0
            && muitosObjetos)
            recusa(MessageKind::Warning,
                   QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"));
    } else if (conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"),
                      QStringLiteral("  FROM korva_ger.empenho_conta ec"),
                      QStringLiteral("  JOIN korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho"),
                      QStringLiteral(" WHERE ec.codigo_empenho = CAST(:EMPENHO AS numeric)"),
                      QStringLiteral("   AND ec.codigo_empresa = CAST(:EMPRESA AS numeric)"),
                      QStringLiteral("   AND ec.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                      QStringLiteral("   AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1")})
               == 0) {
        recusa(MessageKind::Warning,
               QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"));
    }
    // 4: the cost object is one of the user's for this code.
    if (temObjeto) {
        // Repeats the user's tie to the object outside the METODO_C condition, so this is where
        // that tie is tested when steps 1 and 2 were skipped.
        qint64 quantos = 0;
        if (unificado) {
            QStringList sql = objetosPorConta;
            sql << QStringLiteral("   AND o.codigo_objeto_custo = CAST(:OBJETO AS numeric)");
            quantos = conta(sql);
        } else {
            quantos = conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos"), objetosDoUsuario,
                             QStringLiteral("  JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = ocf.codigo_objeto_custo"),
                             QStringLiteral(" WHERE ec.codigo_empenho = CAST(:EMPENHO AS numeric)"),
                             QStringLiteral("   AND ec.codigo_empresa = CAST(:EMPRESA AS numeric)"),
                             QStringLiteral("   AND ec.codigo_objeto_custo = CAST(:OBJETO AS numeric)")});
        }
        if (quantos == 0 && (!unificado || muitosObjetos))
            recusa(MessageKind::Warning,
                   QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
    }
    // 5: a group of expenses or of non-operating costs.
    if (conta({QStringLiteral("SELECT /*PRG #4044*/ count(*) quantos FROM korva_ger.empenho e"),
               QStringLiteral("  JOIN korva_ger.grupo_empenho g ON g.id_grupo_empenho = e.id_grupo_empenho"),
               QStringLiteral(" WHERE e.codigo_empenho = CAST(:EMPENHO AS numeric) AND g.tipo IN ('D', 'I')")})
        == 0)
        recusa(MessageKind::Error,
               QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou "
                              "'Não Operacionais' !"));
    // 6: the minimum term between emission and due date, of the collection place or of the code.
    {
        // The casts to date drop the time of day, so the term is counted in whole days. The
        // minimum of the code comes back as -1 when none is set, which keeps "not set" apart from
        // a real 0.
        auto prazo = Pagar::consultaOpcional(
            {QStringLiteral("SELECT /*PRG #4044*/ coalesce(p.dias_minimo_vencimento, 0) minimo,"),
             QStringLiteral("       CAST(CAST(:VENCIMENTO AS timestamp) AS date)"),
             QStringLiteral("       - CAST(CAST(:EMISSAO AS timestamp) AS date) dias,"),
             QStringLiteral("       (SELECT coalesce(min(pe.dias_minimo_vencimento), -1)"),
             QStringLiteral("          FROM korva_fin.titulo_pagar tp"),
             QStringLiteral("          JOIN korva_fin.parametros pp ON pp.codigo_empresa = tp.codigo_empresa"),
             QStringLiteral("          JOIN korva_fin.parametros_empenho pe ON pe.id_parametro = pp.id_parametro"),
             QStringLiteral("         WHERE tp.sequencial_titulo_pagar = CAST(:CHAVE AS numeric)"),
             QStringLiteral("           AND pe.codigo_empenho = CAST(:EMPENHO AS numeric)) minimo_empenho"),
             // One row also when the collection place has no parameters: the code's minimum
             // holds on its own.
             QStringLiteral("  FROM (SELECT 1) um"),
             QStringLiteral("  LEFT JOIN korva_fin.parametros p ON p.codigo_empresa = CAST(:LOCAL AS numeric)")},
            {{QStringLiteral("VENCIMENTO"), t.fieldByName(QStringLiteral("DATA_VENCIMENTO"))->value()},
             {QStringLiteral("EMISSAO"), t.fieldByName(QStringLiteral("DATA_EMISSAO"))->value()},
             {QStringLiteral("CHAVE"), t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value()},
             {QStringLiteral("EMPENHO"), empenho},
             {QStringLiteral("LOCAL"), t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->value()}});
        qint64 minimo = 0;
        qint64 dias = 0;
        if (!prazo->isEmpty()) {
            minimo = prazo->fieldByName(QStringLiteral("minimo"))->asInteger();
            dias = prazo->fieldByName(QStringLiteral("dias"))->asInteger();
            const qint64 doEmpenho = prazo->fieldByName(QStringLiteral("minimo_empenho"))->asInteger();
            // A minimum set for the code replaces that of the collection place, even when it is
            // lower. With a place minimum of 10 and a due date 7 days after emission the line is
            // refused; a code minimum of 5 lets it pass, and a code minimum of 0 switches the
            // check off.
            if (doEmpenho >= 0)
                minimo = doEmpenho;
        }
        // A term exactly equal to the minimum is accepted.
        if (minimo > 0 && dias < minimo)
            recusa(MessageKind::Information, QStringLiteral("O prazo de vencimento deve ser maior que ")
                                                 + QString::number(minimo) + QStringLiteral(" dias!"));
    }
    // 7: the ledger account of the code decides the cost object.
    if (editor_->plano_contas_unificado == 1) {
        // The account is looked up before the editor is asked about cost objects and cost centres,
        // so that the answers below concern this line's code.
        editor_->verifica_conta_contabil(empenho);
        korva::Field *campoObjeto = linhas.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        // When the account has cost objects, the line must carry an active one that is linked to
        // it. An empty object is tested as 0, so leaving the field blank does not get round the
        // check.
        if (editor_->possuiObjetoCusto() >= 1) {
            auto permitido = Pagar::consulta(
                {QStringLiteral("SELECT /*PRG #1754*/ count(*) quantos FROM korva_ger.objeto_custo o"),
                 QStringLiteral("  JOIN korva_fis.conta_contabil_objeto_custo x ON x.codigo_objeto_custo = o.codigo_objeto_custo"),
                 QStringLiteral(" WHERE o.ativo = 1 AND o.codigo_objeto_custo = CAST(:OBJETO AS numeric)"),
                 QStringLiteral("   AND x.codigo_conta_contabil = CAST(:CONTA AS numeric)")},
                {{QStringLiteral("OBJETO"), vazio(campoObjeto->value()) ? QVariant(0) : campoObjeto->value()},
                 {QStringLiteral("CONTA"), editor_->codigoContaContabil()}});
            if (permitido->fieldByName(QStringLiteral("quantos"))->asInteger() == 0)
                recusa(MessageKind::Error,
                       QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! "
                                      "Verificar Tabela de Rateio! "));
        }
        // An account without a cost centre cannot keep a cost object. The description is cleared
        // along with the code so that the grid does not show a name for an object the line no
        // longer has.
        if (editor_->possuiCentroCusto() == 0 && !vazio(campoObjeto->value())) {
            campoObjeto->clear();
            linhas.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->clear();
        }
        if (!vazio(empenho)) {
            // Wraps the code list supplied by the editor's class in a count, so the post and that
            // list follow one rule. A change to sqlEmpenhos changes what is accepted here.
            QStringList sql = {QStringLiteral("SELECT /*PRG #1754*/ count(*) quantos FROM (")};
            sql << TF_Titulo_Pagar_Detalhe_Custo::sqlEmpenhos(true, true) << QStringLiteral(") v");
            auto valida = Pagar::consultaOpcional(sql,
                {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("codigo_empenho"), empenho}});
            if (valida->fieldByName(QStringLiteral("quantos"))->asInteger() == 0)
                recusa(MessageKind::Error,
                       QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É "
                                      "necessário configurá-la no cadastro de Plano de Contas! "));
        }
    }
    // 8: the entry invoice keeps its lines' codes (amount, remark and history may change).
    if (linhas.state() == korva::DataSetState::Insert) {
        // A new line is refused outright while the invoice locks the distribution; the codes need
        // no comparison because there is no earlier value.
        if (bloqueadoPelaNota())
            recusaPelaNota();
    } else {
        // Null and empty text compare as equal, so a blank object that stays blank is no change.
        // An object cleared by step 7 does count as one.
        auto mudou = [&](const char *nome) {
            const korva::Field *f = linhas.fieldByName(QString::fromLatin1(nome));
            return f->value().toString() != f->oldValue().toString();
        };
        // The lock is asked for last because it costs a database call, which an edit of just the
        // amount, remark or history avoids.
        if ((mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) && bloqueadoPelaNota())
            recusaPelaNota();
    }
    // 9
    const QVariant historico = valor("CODIGO_HISTORICO");
    // The user works with the history's code while the line stores its id, so the id is looked up
    // at each post. A blank code stores null and removes an earlier history.
    linhas.fieldByName(QStringLiteral("ID_HISTORICO"))
        ->setValue(vazio(historico) ? QVariant()
                                    : BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"),
                                                 QStringLiteral("ID_HISTORICO"),
                                                 QStringLiteral("CODIGO_HISTORICO"), {}, historico));
}

void TP_TituloPagarCusto::AfterPost(korva::DataSet &)
{
    // The rebuild reloads the lines: it waits until the line posted now is stored.
    geraPendente_ = true;
}

void TP_TituloPagarCusto::geraAposGravar()
{
    // The flag comes from AfterPost, so closing the editor without posting causes no rebuild, and
    // several posts in one session cause a single one.
    if (!geraPendente_)
        return;
    // Cleared before the rebuild, so a rebuild that fails is not tried again by the next action
    // unless another line is posted.
    geraPendente_ = false;
    GeraCustoTituloPagar();
}

// ---- rebuild from the entry invoice -----------------------------------------------------------

void TP_TituloPagarCusto::GeraCustoTituloPagar()
{
    korva::Query *t = titulo();
    if (!t || !t->isActive() || t->isEmpty())
        return;
    // 1
    emit GeracaoCustoIniciada();
    korva::Query &linhas = Q_Custo_Titulo_Pagar;
    // 2
    const QVariant nota = t->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->value();
    // Existing lines are kept while the title's amount is unchanged; the rebuild is for an empty
    // or closed list, or for a new amount. Changing a title from 500 to 600 therefore rebuilds its
    // lines, while editing a remark on one of them does not.
    if (vazio(nota) || (linhas.isActive() && !linhas.isEmpty() && !valorAlterado()))
        return;
    // A line being stored, or the title's own save under way: the lines are rebuilt from what
    // is stored, so not before that save ends.
    if (linhas.updatesPending() || (t->state() == korva::DataSetState::Browse && t->updatesPending()))
        return;
    // 3
    const QVariant desde = ValorConfiguracao(QStringLiteral("DATA_SISTEMA_CUSTO_NE"));
    // Titles issued before the configured start date keep their lines as they are, and one issued
    // exactly at that moment is rebuilt. Without a configured date, or without an emission date,
    // nothing is rebuilt.
    const QDateTime emissao = t->fieldByName(QStringLiteral("DATA_EMISSAO"))->asDateTime();
    if (desde.isNull() || !emissao.isValid() || desde.toDateTime() > emissao)
        return;
    korva::Database *banco = t->connection();
    const QVariant chave = t->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value();
    // Runs on the title's own connection so that it joins the transaction opened by either branch
    // below. On another connection it would not see the title's uncommitted amount.
    auto gera = [&] {
        korva::Query bloco;
        bloco.setDatabase(banco);
        bloco.sql().setLines(
            {QStringLiteral("SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric),"),
             QStringLiteral("       CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:DATA_VENCIMENTO AS timestamp))")});
        bloco.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        bloco.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        // The due date the window shows in its "Vencimento Original" editor.
        bloco.paramByName(QStringLiteral("DATA_VENCIMENTO"))
            .setValue(t->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->value());
        bloco.execute();
    };
    if (t->state() == korva::DataSetState::Edit) {
        // 4, 5 The title's value, its save and the rebuild are one unit: a refused save (its
        // checks run first) or a failing rebuild leaves the title and its lines as they were.
        QVariant versao;
        // The order matters: the title is posted and applied, its amount is written, the new row
        // version is read, and then the lines are rebuilt from the stored title. The dataset
        // itself is told of the success only after the commit.
        try {
            korva::TransactionScope escopo(*banco);
            t->post();
            t->applyUpdates();
            korva::Query valor;
            valor.setDatabase(banco);
            valor.sql().setLines({QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET valor = :VALOR"),
                                  QStringLiteral(" WHERE sequencial_titulo_pagar = :CHAVE")});
            valor.paramByName(QStringLiteral("VALOR")).setValue(t->fieldByName(QStringLiteral("VALOR"))->value());
            valor.paramByName(QStringLiteral("CHAVE")).setValue(chave);
            valor.execute();
            // The direct UPDATE above gives the title row a new version, so it has to be read
            // after that statement. Without it the dataset would hold the old version, and the
            // next save of the title would look like a conflict with another user.
            versao = korva::RowVersion::stored(*banco, QStringLiteral("korva_fin.titulo_pagar"),
                                               QStringLiteral("sequencial_titulo_pagar"), chave);
            gera();
            escopo.commitTransaction();
        } catch (...) {
            // The post may already have ended the edit. It is resumed so the user can correct the
            // title, and the error is passed on for the caller to report.
            if (!emEdicao(t))
                t->edit();
            throw;
        }
        // Done after the commit, so a failure before this point leaves the title's cached changes
        // pending and they can be saved again. The title then goes back to edit, the state it was
        // in on entry.
        t->commitUpdates();
        t->setStoredValue(korva::RowVersion::field(), versao);
        t->edit();
    } else {
        // Outside edit there is no title change to store with the lines, so the transaction holds
        // the rebuild alone.
        korva::TransactionScope escopo(*banco);
        gera();
        escopo.commit();
    }
    // 6
    Pagar::reabre(linhas, QStringLiteral("sequencial_titulo_pagar"), chave);
    // The lines were written by the database function, so both the list and its totals have to be
    // fetched again.
    ReabreTotais();
}

// ---- import of an apportionment table ---------------------------------------------------------

void TP_TituloPagarCusto::SpeedButton4Click()
{
    // Focus moves to the number field first, so that leaving it later runs Edit2Exit on the chosen
    // table.
    if (korva::canFocus(Edit2))
        korva::setFocus(Edit2);
    if (!F_PesquisaGlobal5)
        return;
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ id_tabela_rateio \"Tabela\", descricao \"Descrição\" "
                       "FROM korva_ger.tabela_rateio"),
        1, 2, 1, pgWordSearch);
    // A null choice means nothing was picked; the number already typed stays.
    if (escolha.isNull())
        return;
    Edit2->setText(escolha.toString());
    // Setting the text from code does not leave the field, so the description is refreshed by a
    // direct call.
    Edit2Exit();
}

void TP_TituloPagarCusto::Edit2Exit()
{
    bool numero = false;
    const qlonglong tabela = Edit2->text().trimmed().toLongLong(&numero);
    // Empty text, letters or a number too large for 64 bits clear the description, while spaces
    // around a number are ignored. A wrong number is not reported here; SpeedButton5Click does
    // that.
    Label44->setText(
        numero ? BuscaValor(QStringLiteral("KORVA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                            QStringLiteral("ID_TABELA_RATEIO"), {}, tabela)
                     .toString()
               : QString());
}

// The steps go from right to title save, checks, question and import, and end with a reread. The
// title is saved before the table number is looked at, so a click with an empty number can still
// store the title.
void TP_TituloPagarCusto::SpeedButton5Click()
{
    korva::Query &t = *titulo();
    // The import writes lines like "A&diciona": the same right first.
    PermiteAlterarDistribuicao(0);
    // The database function finds the title by its key, so a new title or a changed amount has to
    // be stored first. Other edits are saved too while the title has no DATA_BAIXA; with one, an
    // edit that leaves the amount alone is not saved here.
    if (t.state() == korva::DataSetState::Insert || valorAlterado()
        || (t.state() == korva::DataSetState::Edit
            && t.fieldByName(QStringLiteral("DATA_BAIXA"))->isNull())) {
        titulo_.gravaTitulo();
        if (!emEdicao(&t))
            t.edit();
    }
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    // Asked explicitly because the function inserts the lines in the database, where the dataset's
    // BeforePost does not run.
    if (bloqueadoPelaNota())
        recusaPelaNota();
    bool numero = false;
    const qlonglong tabela = texto.toLongLong(&numero);
    // Text such as "12a" stops here with a message, before the question is put to the user.
    if (!numero)
        throw korva::UserError(QStringLiteral("'") + texto
                               + QStringLiteral("' não é um número de tabela válido."));
    // The question names the table by the description that Edit2Exit left in the label, and any
    // answer but Yes ends without importing.
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ")
                                     + Label44->text() + QStringLiteral("?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    korva::Database *banco = t.connection();
    {
        // The scope is closed by its own block, so the import is committed before the lines and
        // totals are read again.
        korva::TransactionScope escopo(*banco);
        korva::Query bloco;
        bloco.setDatabase(banco);
        bloco.sql().setLines(
            {QStringLiteral("SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar(CAST(:p_id_tabela_rateio AS numeric),"),
             QStringLiteral("       CAST(:p_sequencial_titulo_pagar AS numeric))")});
        bloco.paramByName(QStringLiteral("p_id_tabela_rateio")).setValue(tabela);
        bloco.paramByName(QStringLiteral("p_sequencial_titulo_pagar"))
            .setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value());
        bloco.execute();
        escopo.commit();
    }
    Pagar::reabre(Q_Custo_Titulo_Pagar, QStringLiteral("sequencial_titulo_pagar"),
                  t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value());
    ReabreTotais();
}

