// The cost-line editor of a payable title: its show, the ledger-account lookup of the budget
// code, the searches and exits of the budget code, cost object and accounting history, and the
// save's first check. The checks of the line itself run on the title window's list of lines.
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include "consulta_parametros.h"
#include "consultas_pagar.h"

#include "U_PesquisaGlobal2.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

// Edits one cost line of a payable title, turning its budget code, cost object and accounting
// history into descriptions. A code picked in a search is written to the row and then goes through
// the same field exit as a typed one. When plano_contas_unificado is 1, verifica_conta_contabil
// first loads the ledger account of the budget code into Q_ContaContabil, which stays open and
// decides whether the cost object is filled in, locked or left to choose. MainTable is the line
// and Titulo gives the company. FormShow reads the setting before it calls the cost object's exit,
// which depends on it.
TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// The user's employee, by the logged-in user.
const QString FuncionarioDoUsuario =
    QStringLiteral("JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario "
                   "AND upper(trim(f.username)) = upper(session_user)");

// Null and blank text both count as missing, but a code of 0 is a value.
bool vazio(const QVariant &v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(QObject *owner) : TF_DetailGrid2(owner)
{
    inheritDesign(static_cast<Ui::TCF_Titulo_Pagar_Detalhe_Custo &>(*this), Panel_Client);
    FirstTabField = DBEdit1;
    // The lateral count returns a row even for an account with no linked cost object, so
    // possui_objeto_custo is then 0 and the account is still found. The object's code and
    // description come filled only when exactly one is linked: three linked objects give a count
    // of 3 and nulls in both. An account of the title's own company sorts before one of a company
    // that has it as a branch, and the readers of this query use the first row.
    Pagar::prepara(Q_ContaContabil, "Q_ContaContabil", {
        QStringLiteral("SELECT /*PRG #4046*/ e.codigo_empenho, c.possui_centro_custo,"),
        QStringLiteral("       o.quantos possui_objeto_custo,"),
        QStringLiteral("       CASE WHEN o.quantos = 1 THEN o.primeiro END codigo_objeto_custo,"),
        QStringLiteral("       c.codigo_conta_contabil, c.conta, oc.descricao"),
        QStringLiteral("  FROM korva_fis.conta_contabil c"),
        QStringLiteral("  JOIN korva_ger.empenho e ON e.codigo_empenho = c.conta"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT count(*) quantos, min(x.codigo_objeto_custo) primeiro"),
        QStringLiteral("                        FROM korva_fis.conta_contabil_objeto_custo x"),
        QStringLiteral("                       WHERE x.codigo_conta_contabil = c.codigo_conta_contabil) o"),
        QStringLiteral("  LEFT JOIN korva_ger.objeto_custo oc"),
        QStringLiteral("         ON o.quantos = 1 AND oc.codigo_objeto_custo = o.primeiro"),
        QStringLiteral(" WHERE c.conta = CAST(:codigo_empenho AS numeric)"),
        QStringLiteral("   AND (c.codigo_empresa = CAST(:codigo_empresa AS numeric)"),
        QStringLiteral("        OR c.codigo_empresa IN (SELECT fi.codigo_empresa FROM korva_fis.filial fi"),
        QStringLiteral("                                 WHERE fi.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))"),
        QStringLiteral(" ORDER BY c.codigo_empresa = CAST(:codigo_empresa AS numeric) DESC, c.codigo_conta_contabil"),
    });
    DBMemo1->setMaxLength(500);
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo()
{
    // The global pointer is cleared only while it still points at this window, so destroying one
    // instance does not hide another that has taken its place.
    if (F_Titulo_Pagar_Detalhe_Custo == this)
        F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

bool TF_Titulo_Pagar_Detalhe_Custo::editando() const
{
    return MainTable
           && (MainTable->state() == korva::DataSetState::Edit
               || MainTable->state() == korva::DataSetState::Insert);
}

// Called before the writes to the line. A row already in edit or insert is left in that state, so
// a new line stays an insert.
void TF_Titulo_Pagar_Detalhe_Custo::poeEmEdicao()
{
    if (MainTable && !editando())
        MainTable->edit();
}

// Gives null when there is no MainTable, which vazio then treats as a missing code.
QVariant TF_Titulo_Pagar_Detalhe_Custo::campo(const char *nome) const
{
    return MainTable ? MainTable->fieldByName(QString::fromLatin1(nome))->value() : QVariant();
}

// The company belongs to the title, not to the line. While the title's data set is absent or
// closed this is null, and the company conditions in the queries then match no row.
QVariant TF_Titulo_Pagar_Detalhe_Custo::empresaTitulo() const
{
    return Titulo && Titulo->isActive() ? Titulo->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value()
                                        : QVariant();
}

// Gives 0 also when no account is loaded or none was found, so an unknown account is handled like
// one that takes no cost object.
int TF_Titulo_Pagar_Detalhe_Custo::possuiCentroCusto() const
{
    return Q_ContaContabil.isActive() && !Q_ContaContabil.isEmpty()
               ? int(Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo"))->asInteger())
               : 0;
}

// This is a count and not a flag: 1 lets the single object be filled in, and more than 1 narrows
// the cost object search to the linked ones.
int TF_Titulo_Pagar_Detalhe_Custo::possuiObjetoCusto() const
{
    return Q_ContaContabil.isActive() && !Q_ContaContabil.isEmpty()
               ? int(Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo"))->asInteger())
               : 0;
}

// Null while no account is loaded; b_objetoClick then writes it into its search text as 0.
QVariant TF_Titulo_Pagar_Detalhe_Custo::codigoContaContabil() const
{
    return Q_ContaContabil.isActive() && !Q_ContaContabil.isEmpty()
               ? Q_ContaContabil.fieldByName(QStringLiteral("codigo_conta_contabil"))->value()
               : QVariant();
}

// ---- show and close ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject *sender)
{
    DS_Custo.setDataSet(MainTable);
    TF_DetailGrid2::FormShow(sender);
    // 1
    FirstTabField = DBEdit1;
    // Comes after the base show, so these three end up enabled whatever state it left them in.
    for (QObject *c : {static_cast<QObject *>(B_Grava), static_cast<QObject *>(Grava1),
                       static_cast<QObject *>(B_Novo)})
        korva::setEnabled(c, true);
    // 2
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // 3 A line the entry invoice wrote keeps its budget code and cost object.
    const bool livre = campo("ORIGEM").toString() != QLatin1String("A");
    // The state set here also steers the exits: DBEdit3Exit skips its check when its field is
    // disabled, and DBEdit2Exit then only shows the account.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit3), static_cast<QWidget *>(DBEdit2),
                       static_cast<QWidget *>(b_objeto), static_cast<QWidget *>(b_empenho)})
        w->setEnabled(livre);
    // 4, 5
    if (MainTable && MainTable->state() == korva::DataSetState::Insert) {
        // A new line skips the exit below, so the text left by a line shown earlier has to be
        // emptied here.
        L_Conta_Contabil->clear();
    } else {
        // A cost object no longer allowed is told by the exit's warning; the line still opens.
        try {
            // Called directly to fill the account label and to check the cost object. Without the
            // catch, a refused object would leave FormShow at this point and the captions and the
            // history panel would not be set.
            DBEdit2Exit(DBEdit2);
        } catch (const korva::SilentAbort &) {
        }
    }
    // The exit above returns before loading the account when the line is locked or has no cost
    // object, so it is loaded here for those cases too. The state is tested only now because that
    // exit may itself have put the row in edit.
    if (MainTable && MainTable->state() == korva::DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO"));
    // 6
    Label2->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                : QStringLiteral("Empenho"));
    // In the unified plan the budget code is itself the account number, since the account query
    // joins the two on equality, so the separate label is hidden.
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    // 7
    auto parametro = Pagar::consulta(
        {QStringLiteral("SELECT /*PRG #6101*/ valor_n FROM korva_fis.parametro_contabil"),
         QStringLiteral(" WHERE nome = 'p$_visualiza_historico_titulo_pagar'")});
    // A missing parameter row hides the history panel, the same as a value other than 1.
    Panelhistorico->setVisible(!parametro->isEmpty()
                               && parametro->fieldByName(QStringLiteral("valor_n"))->asInteger() == 1);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject *sender, korva::CloseAction &action)
{
    TF_DetailGrid2::FormClose(sender, action);
    // The base close can refuse by setting the action to None, so the totals are reopened only
    // when the window really closes. ReabreTotais may be unset.
    if (action != korva::CloseAction::None && ReabreTotais)
        ReabreTotais();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject *sender)
{
    // Stops the save only when the screen and the row are both blank. Text not yet passed to the
    // row, or a code in the row that the screen does not show, is enough to go on to the base
    // save.
    if (DBEdit3->text().trimmed().isEmpty() && vazio(campo("CODIGO_EMPENHO"))) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Cadastre um empenho válido!"));
        if (korva::canFocus(DBEdit3))
            korva::setFocus(DBEdit3);
        // Throws before the base handler is reached, so the line is not saved.
        korva::abortSilently();
    }
    TF_DetailGrid2::B_GravaClick(sender);
}

// ---- the ledger account of the budget code ----------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &codigoEmpenho)
{
    // The query is closed so that it runs again with the new code, and it is left open on purpose:
    // possuiCentroCusto, possuiObjetoCusto and codigoContaContabil read it long after this method
    // returns.
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setValue(codigoEmpenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaTitulo());
    Q_ContaContabil.open();
    if (!MainTable)
        return;
    // The row goes into edit for all three outcomes below, even the one that writes nothing.
    poeEmEdicao();
    korva::Field *objeto = MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    korva::Field *descricao = MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    const int centro = possuiCentroCusto();
    // With centre flag 1 and a single linked object there is nothing to choose: if that object is
    // 45, then 45 and its description are written over what the line had and the field is locked.
    // With three linked objects the test fails and the next branch lets the user pick.
    if (centro == 1 && possuiObjetoCusto() == 1) {
        objeto->setValue(Q_ContaContabil.fieldByName(QStringLiteral("codigo_objeto_custo"))->value());
        descricao->setValue(Q_ContaContabil.fieldByName(QStringLiteral("descricao"))->value());
        b_objeto->setEnabled(false);
        korva::setReadOnly(DBEdit2, true);
        return;
    }
    if (centro != 0) {
        // A line of origin 'A' keeps the lock FormShow gave it; without this test, an account that
        // takes a cost object would enable its button again.
        if (campo("ORIGEM").toString() != QLatin1String("A")) {
            b_objeto->setEnabled(true);
            korva::setReadOnly(DBEdit2, false);
        }
        return;
    }
    // Reached when the account takes no cost object and also when no account was found, so an
    // object left from a former budget code does not stay on the line.
    objeto->clear();
    descricao->clear();
    b_objeto->setEnabled(false);
    korva::setReadOnly(DBEdit2, true);
}

// ---- budget code ------------------------------------------------------------------------------

QStringList TF_Titulo_Pagar_Detalhe_Custo::sqlEmpenhos(bool unificado, bool porCodigo)
{
    // The search list and the exit's check are built from the same conditions, so a code offered
    // by the search is also accepted when typed. Column order matters to the caller, which passes
    // column positions to the search.
    QStringList sql;
    if (unificado) {
        // In the unified plan a code qualifies through its ledger account, which must be active,
        // visible to finance and without child accounts. The user's own cost objects play no part
        // here.
        sql = {QStringLiteral("SELECT DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Conta Contábil\""),
               QStringLiteral("  FROM korva_ger.empenho e"),
               QStringLiteral("  JOIN korva_ger.grupo_empenho g ON g.id_grupo_empenho = e.id_grupo_empenho"),
               QStringLiteral("  JOIN korva_fis.conta_contabil c ON c.conta = e.codigo_empenho"),
               QStringLiteral(" WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I')"),
               QStringLiteral("   AND c.ativa = 1 AND c.visivel_financeiro = 1"),
               QStringLiteral("   AND (c.codigo_empresa = CAST(:codigo_empresa AS numeric)"),
               QStringLiteral("        OR c.codigo_empresa IN (SELECT fi.codigo_empresa FROM korva_fis.filial fi"),
               QStringLiteral("                                 WHERE fi.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))"),
               QStringLiteral("   AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0")};
    } else {
        // Outside the unified plan the user's rights decide: a budget code qualifies when, in the
        // title's company, it is linked to at least one cost object assigned to the logged-in
        // employee. DISTINCT folds the repeats that arise when several of those objects share the
        // code.
        sql = {QStringLiteral("SELECT DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Código Empenho\""),
               QStringLiteral("  FROM korva_ger.empenho e"),
               QStringLiteral("  JOIN korva_ger.grupo_empenho g ON g.id_grupo_empenho = e.id_grupo_empenho"),
               QStringLiteral("  JOIN korva_ger.empenho_conta ec ON ec.codigo_empenho = e.codigo_empenho"),
               QStringLiteral("  JOIN korva_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo"),
               QStringLiteral("  ") + FuncionarioDoUsuario,
               QStringLiteral(" WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('D', 'I')"),
               QStringLiteral("   AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric)")};
    }
    // Narrows the list to one code for the exit, where an empty result means the code is refused.
    if (porCodigo)
        sql << QStringLiteral("   AND e.codigo_empenho = CAST(:codigo_empenho AS numeric)");
    return sql;
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal2)
        return;
    if (korva::canFocus(DBEdit3))
        korva::setFocus(DBEdit3);
    // The company is a number of the title row: it goes into the search's text as digits only.
    QString sql = sqlEmpenhos(plano_contas_unificado == 1, false).join(u'\n');
    // The marker must match the text in sqlEmpenhos letter for letter, or it stays in the SQL
    // unreplaced. The replace covers each occurrence, and the unified text has two: company 7 puts
    // 7 in both places, and a null company puts 0.
    sql.replace(QStringLiteral("CAST(:codigo_empresa AS numeric)"),
                QString::number(empresaTitulo().toLongLong()));
    const QVariant escolha = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    if (escolha.isNull())
        return;
    poeEmEdicao();
    // The code has to be in the row before the exit is called, because DBEdit3Exit reads it from
    // there and not from the control.
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO"))->setValue(escolha);
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(QObject *)
{
    // A locked or blank budget code can be left without a warning; the missing code is caught
    // later, by B_GravaClick.
    if (!MainTable || !DBEdit3->isEnabled() || vazio(campo("CODIGO_EMPENHO")))
        return;
    const QVariant codigo = campo("CODIGO_EMPENHO");
    const bool unificado = plano_contas_unificado == 1;
    // Runs ahead of the permission check, so the cost object may already have been filled in or
    // cleared when the code is then refused.
    if (unificado)
        verifica_conta_contabil(codigo);
    QStringList sql = sqlEmpenhos(unificado, true);
    auto achou = Pagar::consultaOpcional(sql, {{QStringLiteral("codigo_empenho"), codigo},
                                       {QStringLiteral("codigo_empresa"), empresaTitulo()}});
    if (achou->isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            unificado ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar "
                                       "ativa ou não estar marcada como visível para o módulo "
                                       "financeiro! Verifique o cadastro de Conta Contábil!")
                      : QStringLiteral("Este empenho pode não estar cadastrado ou então não "
                                       "permitido para o usuário, pode não estar ativo ou não ser "
                                       "um empenho financeiro! Verifique no cadastro de empenho!"));
        if (korva::canFocus(DBEdit3))
            korva::setFocus(DBEdit3);
        // Thrown before the description is looked up, so a refused code does not get one.
        korva::abortSilently();
    }
    poeEmEdicao();
    // The description is kept with its code in front: code 310 described as Energia becomes "(310)
    // Energia".
    MainTable->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"),
                              QStringLiteral("'(' || trim(CAST(codigo_empenho AS text)) || ') ' || trim(descricao)"),
                              QStringLiteral("CODIGO_EMPENHO"), {}, codigo));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(b_empenho);
}

// ---- cost object ------------------------------------------------------------------------------

QStringList TF_Titulo_Pagar_Detalhe_Custo::sqlObjetos(bool porCodigo) const
{
    // Both plans start from the active cost objects assigned to the logged-in employee; what
    // follows only narrows that set.
    QStringList sql = {
        QStringLiteral("SELECT DISTINCT o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\""),
        QStringLiteral("  FROM korva_ger.objeto_custo o"),
        QStringLiteral("  JOIN korva_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = o.codigo_objeto_custo"),
        QStringLiteral("  ") + FuncionarioDoUsuario,
        QStringLiteral(" WHERE o.ativo = 1")};
    if (plano_contas_unificado == 1) {
        // The link to the account is required only when it has more than one object. With a count
        // of 3 the list holds those of the three that the user may use; with 0 or 1 no account
        // condition is added.
        if (possuiObjetoCusto() > 1)
            sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo x")
                << QStringLiteral("                 JOIN korva_fis.conta_contabil c ON c.codigo_conta_contabil = x.codigo_conta_contabil")
                << QStringLiteral("                WHERE x.codigo_objeto_custo = o.codigo_objeto_custo")
                << QStringLiteral("                  AND x.codigo_conta_contabil = CAST(:codigo_conta_contabil AS numeric)")
                << QStringLiteral("                  AND c.conta = CAST(:codigo_empenho AS numeric))");
    } else {
        // Outside the unified plan the object must be linked to this budget code in the title's
        // own company.
        sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec")
            << QStringLiteral("                WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo")
            << QStringLiteral("                  AND ec.codigo_empenho = CAST(:codigo_empenho AS numeric)")
            << QStringLiteral("                  AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric))");
    }
    if (porCodigo)
        sql << QStringLiteral("   AND o.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)");
    return sql;
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal2)
        return;
    if (korva::canFocus(DBEdit2))
        korva::setFocus(DBEdit2);
    // Has to come before sqlObjetos and codigoContaContabil, which both read the account loaded
    // here. Otherwise an account loaded for an earlier budget code would shape the list.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO"));
    // Every value here is a number of the line or the title: written as digits only.
    auto numero = [](const QVariant &v) { return QString::number(v.toLongLong()); };
    QString sql = sqlObjetos(false).join(u'\n');
    // Which markers are present depends on the plan and the object count. Replacing one that is
    // absent changes nothing, so the three lines can run in each case.
    sql.replace(QStringLiteral("CAST(:codigo_conta_contabil AS numeric)"), numero(codigoContaContabil()));
    sql.replace(QStringLiteral("CAST(:codigo_empenho AS numeric)"), numero(campo("CODIGO_EMPENHO")));
    sql.replace(QStringLiteral("CAST(:codigo_empresa AS numeric)"), numero(empresaTitulo()));
    const QVariant escolha = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    if (escolha.isNull())
        return;
    poeEmEdicao();
    MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->setValue(escolha);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(QObject *)
{
    if (!MainTable)
        return;
    // FormShow disables this field for origin 'A', while verifica_conta_contabil only makes it
    // read-only. A field locked by the account therefore still passes through the check below.
    if (!DBEdit2->isEnabled()) {
        // A locked line shows the account of its company budget link.
        auto conta = Pagar::consulta(
            {QStringLiteral("SELECT c.conta || ' - ' || c.descricao conta"),
             QStringLiteral("  FROM korva_ger.empenho_conta ec"),
             QStringLiteral("  JOIN korva_fis.conta_contabil c"),
             QStringLiteral("    ON c.conta = korva_fin.procura_conta_empenho(ec.codigo_empenho, ec.codigo_empresa, ec.codigo_objeto_custo)"),
             QStringLiteral(" WHERE ec.codigo_empenho = CAST(:codigo_empenho AS numeric)"),
             QStringLiteral("   AND ec.codigo_empresa = CAST(:codigo_empresa AS numeric)"),
             QStringLiteral("   AND ec.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)"),
             QStringLiteral(" LIMIT 1")},
            {{QStringLiteral("codigo_empenho"), campo("CODIGO_EMPENHO")},
             {QStringLiteral("codigo_empresa"), empresaTitulo()},
             {QStringLiteral("codigo_objeto_custo"), campo("CODIGO_OBJETO_CUSTO")}});
        // With no matching link the label is emptied, so it does not keep the account of another
        // line.
        L_Conta_Contabil->setText(conta->isEmpty() ? QString()
                                                   : conta->fieldByName(QStringLiteral("conta"))->asString());
        return;
    }
    // A blank cost object is accepted here without a warning.
    if (vazio(campo("CODIGO_OBJETO_CUSTO")))
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Must run before sqlObjetos, which depends on the count it loads. It can also replace the
    // line's object with the account's only one, which is why the code is read from the row again
    // for the check.
    if (unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO"));
    // The values cover all the forms of the SQL, and no single form uses all four: the company
    // appears only outside the unified plan, and the account only within it when several objects
    // are linked.
    auto achou = Pagar::consultaOpcional(sqlObjetos(true),
                                 {{QStringLiteral("codigo_empenho"), campo("CODIGO_EMPENHO")},
                                  {QStringLiteral("codigo_empresa"), empresaTitulo()},
                                  {QStringLiteral("codigo_conta_contabil"), codigoContaContabil()},
                                  {QStringLiteral("codigo_objeto_custo"), campo("CODIGO_OBJETO_CUSTO")}});
    if (achou->isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            unificado ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não "
                                       "permitido para o usuário, pode não estar ativo ou não "
                                       "pertencer a esta conta contábil! Verifique no cadastro de "
                                       "Conta Contábil!")
                      : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não "
                                       "permitido para o usuário, pode não estar ativo ou não "
                                       "pertencer a este empenho! Verifique no cadastro de "
                                       "empenho!"));
        if (korva::canFocus(DBEdit2))
            korva::setFocus(DBEdit2);
        // Throws to whoever called the exit. FormShow catches it so the line still opens; in
        // b_objetoClick it goes on to the caller.
        korva::abortSilently();
    }
    poeEmEdicao();
    // Shown as the list shows it, "(code) description": a line opened and left unchanged keeps
    // nothing to save.
    const QString descricao = QStringLiteral("(") + campo("CODIGO_OBJETO_CUSTO").toString().trimmed()
                              + QStringLiteral(") ")
                              + achou->fieldByName(QStringLiteral("Descrição"))->asString().trimmed();
    korva::Field *campoDescricao = MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    if (campoDescricao->asString() != descricao)
        campoDescricao->setValue(descricao);
    // Comes last, so the label is refreshed only for an object that passed the check.
    mostraContaContabil();
}

void TF_Titulo_Pagar_Detalhe_Custo::mostraContaContabil()
{
    // The account number comes from budget code, company and cost object together. The same number
    // can exist in more than one company, so the title's own company is sorted first and LIMIT 1
    // keeps that row; another company's account is shown only when its own has none.
    auto conta = Pagar::consulta(
        {QStringLiteral("SELECT c.conta || ' - ' || c.descricao conta FROM korva_fis.conta_contabil c"),
         QStringLiteral(" WHERE c.conta = korva_fin.procura_conta_empenho(CAST(:codigo_empenho AS numeric),"),
         QStringLiteral("           CAST(:codigo_empresa AS numeric), CAST(:codigo_objeto_custo AS numeric))"),
         QStringLiteral(" ORDER BY c.codigo_empresa = CAST(:codigo_empresa AS numeric) DESC LIMIT 1")},
        {{QStringLiteral("codigo_empenho"), campo("CODIGO_EMPENHO")},
         {QStringLiteral("codigo_empresa"), empresaTitulo()},
         {QStringLiteral("codigo_objeto_custo"), campo("CODIGO_OBJETO_CUSTO")}});
    L_Conta_Contabil->setText(conta->isEmpty() ? QString()
                                               : conta->fieldByName(QStringLiteral("conta"))->asString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 follows the button, which is off when the line's origin or its account leaves no object
    // to choose.
    if (key == Qt::Key_F3 && b_objeto->isEnabled())
        korva::click(b_objeto);
}

// ---- accounting history -----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal2)
        return;
    const QVariant escolha = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" "
                       "FROM korva_fis.historico ORDER BY descricao"),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    poeEmEdicao();
    MainTable->fieldByName(QStringLiteral("CODIGO_HISTORICO"))->setValue(escolha);
    // The search gives back the code, so the id that the line also keeps is looked up from it.
    MainTable->fieldByName(QStringLiteral("ID_HISTORICO"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                              QStringLiteral("CODIGO_HISTORICO"), {}, escolha));
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(QObject *)
{
    if (!MainTable)
        return;
    const QVariant codigo = campo("CODIGO_HISTORICO");
    // A blank code gives a null description without a lookup, so erasing the code also erases the
    // text beside it.
    const QVariant descricao =
        vazio(codigo) ? QVariant()
                      : BuscaValor(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, codigo);
    korva::Field *campoDescricao = MainTable->fieldByName(QStringLiteral("DESCRICAO_HISTORICO"));
    // Leaves before poeEmEdicao when the description is already right, so merely passing through
    // the field does not put the row in edit.
    if (campoDescricao->value() == descricao)
        return;
    poeEmEdicao();
    campoDescricao->setValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 does nothing while the history button is disabled.
    if (key == Qt::Key_F3 && btn_historico->isEnabled())
        korva::click(btn_historico);
}
