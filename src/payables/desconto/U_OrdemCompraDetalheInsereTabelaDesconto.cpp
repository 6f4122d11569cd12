/*
 * Copies a company's discount lines to a cattle purchase order, narrowed by four optional filters.
 * Each filter is a numeric edit with a description label, checked on exit by saiFiltro; a search
 * button or F3 fills it through pesquisa, which then runs the same exit check. Confirming selects
 * the lines the order lacks, asks, inserts them one at a time and closes the form. vCodigoEmpresa
 * and vIdOrdemCompra are read here but not set, so they need their values before the form is
 * shown.
 */
#include "U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include "U_PesquisaGlobal5.h"
#include "base_design.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/num_edit.h"
#include "platform/ui/dialogs.h"

#include <QBoxLayout>

TF_OrdemCompraDetalheInsereTabelaDesconto *F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;

namespace {

const QString kTodas = QStringLiteral("< Todas > ");

// Only names the query and gives it its text; parameters are set and the query opened later, in
// FormShow or btnConfirmaClick.
void configura(korva::Query &q, const char *nome, const QStringList &linhas)
{
    q.setName(QString::fromLatin1(nome));
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(linhas);
}

// A filter's id: 0 (all) for an empty edit or a value of 0 or less.
double filtro(const korva::TNumEdit *edit)
{
    // The 0 works as a wildcard throughout: saiFiltro shows it as kTodas, and the SQL conditions
    // of the form "= 0 or" let every row through. Blank, 0 and -3 all give 0, while 7 stays 7.
    return edit->text().trimmed().isEmpty() || edit->value() <= 0 ? 0 : edit->value();
}

QString numero(double valor)
{
    // Fixed notation without decimals keeps an id whole: 1234567 stays "1234567", where the
    // default format would give "1.23457e+06", which is no use as a key or inside SQL text.
    return QString::number(valor, 'f', 0);
}

} // namespace

TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(
    QObject *owner)
    : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TCF_OrdemCompraDetalheInsereTabelaDesconto &>(*this),
                  Panel_Client);
    MoveBotoesBarra(Barra, ToolBar1);
    korva::setTag(btnConfirma, 1);
    korva::setTag(B_Sair, 2);
    // Taking the button out and inserting it at index 0 makes it the first in the bar. Inserting
    // by position is a QBoxLayout feature, so with another kind of layout the order stays as it
    // was.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        barra->removeWidget(btnConfirma);
        barra->insertWidget(0, btnConfirma);
    }

    // The FM09 mask pads the code to two digits without a leading blank, so company 3 is shown as
    // "03 - " and its name.
    configura(Q_Empresa, "Q_Empresa", {
        QStringLiteral("select /*PRG# 8968*/ e.codigo_empresa,"),
        QStringLiteral("       to_char(e.codigo_empresa, 'FM09') || ' - ' || e.razao_social empresa"),
        QStringLiteral("  from korva_fis.empresa e"),
        QStringLiteral(" where e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
    });
    // The company lines matching the filters (0 = any) that the order does not have yet.
    configura(Q_Consulta, "Q_Consulta", {
        QStringLiteral("select /*PRG# 8968*/ t.id_tabela_desconto, t.codigo_empresa, c.id_especie_gado,"),
        QStringLiteral("       t.id_classificacao_pesagem, t.id_tipificacao_gado, t.id_qualidade_carcaca"),
        QStringLiteral("  from korva_pec.tabela_desconto t"),
        QStringLiteral("  join korva_pec.classificacao_pesagem c on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral(" where t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("   and (CAST(:ID_ESPECIE_GADO AS numeric) = 0"),
        QStringLiteral("        or c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric))"),
        QStringLiteral("   and (CAST(:ID_CLASSIFICACAO_PESAGEM AS numeric) = 0"),
        QStringLiteral("        or t.id_classificacao_pesagem = CAST(:ID_CLASSIFICACAO_PESAGEM AS numeric))"),
        QStringLiteral("   and (CAST(:ID_TIPIFICACAO_GADO AS numeric) = 0"),
        QStringLiteral("        or t.id_tipificacao_gado = CAST(:ID_TIPIFICACAO_GADO AS numeric))"),
        QStringLiteral("   and (CAST(:ID_QUALIDADE_CARCACA AS numeric) = 0"),
        QStringLiteral("        or t.id_qualidade_carcaca = CAST(:ID_QUALIDADE_CARCACA AS numeric))"),
        QStringLiteral("   and not exists (select 1 from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral("                    where o.id_tabela_desconto = t.id_tabela_desconto"),
        QStringLiteral("                      and o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
        QStringLiteral(" order by t.codigo_empresa, c.id_especie_gado, t.id_classificacao_pesagem,"),
        QStringLiteral("          t.id_tipificacao_gado, t.id_qualidade_carcaca"),
    });
}

TF_OrdemCompraDetalheInsereTabelaDesconto::~TF_OrdemCompraDetalheInsereTabelaDesconto()
{
    // Cleared only when it points to this instance, so destroying another one leaves the global in
    // place.
    if (F_OrdemCompraDetalheInsereTabelaDesconto == this)
        F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    // activate() lays the buttons out now instead of at the next pass of the event loop, so
    // OrdenaBotoesBarra works with up-to-date positions.
    if (ToolBar1->layout())
        ToolBar1->layout()->activate();
    OrdenaBotoesBarra(ToolBar1);
    if (korva::canFocus(nedtEspecie))
        setActiveControl(nedtEspecie);
    // Read again at each show, so a form that is reused follows the current vCodigoEmpresa. A code
    // with no company row leaves the label blank.
    Q_Empresa.close();
    Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(vCodigoEmpresa);
    Q_Empresa.open();
    lblEmpresa->setText(Q_Empresa.isEmpty()
                            ? QString()
                            : Q_Empresa.fieldByName(QStringLiteral("EMPRESA"))->asString());
    ProgressBar1->setValue(0);
}

// ---------------------------------------------------------------- filters

void TF_OrdemCompraDetalheInsereTabelaDesconto::saiFiltro(korva::TNumEdit *edit,
                                                         QLabel *descricao,
                                                         const QString &tabela,
                                                         const QString &chave)
{
    // No filter means no lookup, so a blank edit can always be left.
    if (filtro(edit) == 0) {
        descricao->setText(kTodas);
        return;
    }
    const QVariant texto = BuscaValor(tabela, QStringLiteral("DESCRICAO"), chave, {},
                                      numero(edit->value()));
    // The label is set before the null test so that an unknown id wipes the description of the
    // previous one.
    descricao->setText(texto.toString());
    // An unknown id sends the focus back to its edit and cuts the current action short without a
    // message; the blank label is the only sign.
    if (texto.isNull()) {
        korva::setFocus(edit);
        korva::abortSilently();
    }
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::pesquisa(
    korva::TNumEdit *edit, QWidget *botao, const QString &sql,
    void (TF_OrdemCompraDetalheInsereTabelaDesconto::*saida)(QObject *))
{
    // F3 and mouse clicks both end up here, so a disabled button blocks the search either way.
    // Without a search form nothing happens.
    if (!botao->isEnabled() || !F_PesquisaGlobal5)
        return;
    const QVariant escolha =
        F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral("Descrição"));
    // A null choice means nothing was picked, and the filter keeps its value and description.
    if (escolha.isNull())
        return;
    // Setting the value from code does not make the edit lose focus, so the exit handler is called
    // by hand to refresh the description. It ignores its sender argument.
    edit->setValue(escolha.toDouble());
    (this->*saida)(edit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit(QObject *)
{
    saiFiltro(nedtEspecie, lblEspecie, QStringLiteral("KORVA_PEC.ESPECIE_GADO"),
              QStringLiteral("ID_ESPECIE_GADO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit(QObject *)
{
    // The lookup goes by id alone; the company and species conditions are applied in the pick list
    // and again in Q_Consulta.
    saiFiltro(nedtClassificacao, lblClassificacao, QStringLiteral("KORVA_PEC.CLASSIFICACAO_PESAGEM"),
              QStringLiteral("ID_CLASSIFICACAO_PESAGEM"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit(QObject *)
{
    saiFiltro(nedtTipificacao, lblTipificacao, QStringLiteral("KORVA_PEC.TIPIFICACAO_GADO"),
              QStringLiteral("ID_TIPIFICACAO_GADO"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit(QObject *)
{
    saiFiltro(nedtQualidade, lblQualidade, QStringLiteral("KORVA_PEC.QUALIDADE_CARCACA"),
              QStringLiteral("ID_QUALIDADE_CARCACA"));
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieKeyDown(QObject *, int &key,
                                                                  Qt::KeyboardModifiers)
{
    // Going through the button rather than calling pesquisa keeps one path for key and mouse,
    // including whatever checks the click handler makes first, such as the species check for the
    // classification.
    if (key == Qt::Key_F3)
        korva::click(btnPesquisaEspecie);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoKeyDown(QObject *, int &key,
                                                                        Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnPesquisaClassificacao);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoKeyDown(QObject *, int &key,
                                                                      Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnPesquisaTipificacao);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeKeyDown(QObject *, int &key,
                                                                    Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnPesquisaQualidade);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnPesquisaEspecieClick(QObject *)
{
    pesquisa(nedtEspecie, btnPesquisaEspecie,
             QStringLiteral("select /*PRG# 8968*/ id_especie_gado \"Código\", descricao \"Descrição\" "
                            "from korva_pec.especie_gado"),
             &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtEspecieExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnPesquisaClassificacaoClick(QObject *)
{
    // pesquisa tests this too, but only after the species check below; testing here keeps a
    // disabled button from raising that warning.
    if (!btnPesquisaClassificacao->isEnabled())
        return;
    // Only a blank species is refused. A typed 0 passes, and the condition becomes "(0 = 0 or
    // id_especie_gado = 0)", which lists the company's classifications of all species.
    if (nedtEspecie->text().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("É necessário informar a Espécie Gado!"));
        korva::setFocus(nedtEspecie);
        return;
    }
    // Both values are numbers read from numeric edits, never typed text.
    pesquisa(nedtClassificacao, btnPesquisaClassificacao,
             QStringLiteral("select /*PRG# 8968*/ id_classificacao_pesagem \"Código\", "
                            "descricao \"Descrição\", peso_inicial \"Peso Inicial\", "
                            "peso_final \"Peso Final\" from korva_pec.classificacao_pesagem "
                            "where codigo_empresa = %1 and (%2 = 0 or id_especie_gado = %2)")
                 .arg(numero(vCodigoEmpresa), numero(filtro(nedtEspecie))),
             &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtClassificacaoExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnPesquisaTipificacaoClick(QObject *)
{
    pesquisa(nedtTipificacao, btnPesquisaTipificacao,
             QStringLiteral("select /*PRG# 8968*/ id_tipificacao_gado \"Código\", descricao \"Descrição\" "
                            "from korva_pec.tipificacao_gado"),
             &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtTipificacaoExit);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnPesquisaQualidadeClick(QObject *)
{
    pesquisa(nedtQualidade, btnPesquisaQualidade,
             QStringLiteral("select /*PRG# 8968*/ id_qualidade_carcaca \"Código\", descricao \"Descrição\" "
                            "from korva_pec.qualidade_carcaca"),
             &TF_OrdemCompraDetalheInsereTabelaDesconto::nedtQualidadeExit);
}

// ---------------------------------------------------------------- copy

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick(QObject *)
{
    // The query is closed first because a refused or failed earlier run may have used other
    // filters. Species 4 with the other edits blank selects the company's lines of species 4 in
    // any classification, type and quality that the order does not have yet.
    Q_Consulta.close();
    Q_Consulta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(vCodigoEmpresa);
    Q_Consulta.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(vIdOrdemCompra);
    Q_Consulta.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(filtro(nedtEspecie));
    Q_Consulta.paramByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"))
        .setAsFloat(filtro(nedtClassificacao));
    Q_Consulta.paramByName(QStringLiteral("ID_TIPIFICACAO_GADO")).setAsFloat(filtro(nedtTipificacao));
    Q_Consulta.paramByName(QStringLiteral("ID_QUALIDADE_CARCACA")).setAsFloat(filtro(nedtQualidade));
    Q_Consulta.open();
    // Counted before asking, as the number goes into the question and later becomes the end of the
    // progress bar.
    const int total = Q_Consulta.recordCount();
    // With nothing to copy, the form stays open so that other filters can be tried; declining the
    // question below does the same.
    if (total == 0) {
        Q_Consulta.close();
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Não existem registros a serem gerado(s)."));
        return;
    }
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 QStringLiteral("Existem ") + QString::number(total)
                                     + QStringLiteral(" registro(s) a ser(em) gerados. Deseja continuar?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes) {
        Q_Consulta.close();
        return;
    }

    // One committed insert per line: an interrupted copy keeps the lines already inserted and
    // the next run copies only the rest. The percentage is the company line's as stored now.
    korva::Query insere;
    insere.setDatabaseName(QStringLiteral("Data_Base"));
    // The text is set once and only the parameters change per line. "on conflict do nothing"
    // covers a line that reached the order after Q_Consulta was opened: it is skipped instead of
    // stopping the copy. It relies on a unique key over the order and discount line pair. A
    // company line deleted meanwhile inserts nothing, since the select finds no row.
    insere.sql().setLines({
        QStringLiteral("insert /*PRG# 8968*/ into korva_pec.ordem_compra_tabela_desconto"),
        QStringLiteral("  (id_oc_tabela_desconto, id_tabela_desconto, id_ordem_compra_gado,"),
        QStringLiteral("   percentual_desconto, data_criacao, usuario_criacao)"),
        QStringLiteral("select nextval('korva_pec.sq_ordem_compra_tabela_descont'), t.id_tabela_desconto,"),
        QStringLiteral("       CAST(:ID_ORDEM_COMPRA_GADO AS numeric), t.percentual_desconto,"),
        QStringLiteral("       LOCALTIMESTAMP(0), upper(session_user)"),
        QStringLiteral("  from korva_pec.tabela_desconto t"),
        QStringLiteral(" where t.id_tabela_desconto = CAST(:ID_TABELA_DESCONTO AS numeric)"),
        QStringLiteral("on conflict (id_ordem_compra_gado, id_tabela_desconto) do nothing"),
    });
    // insere uses the same database name as Q_Consulta, so a transaction on this connection is
    // meant to cover its inserts.
    korva::Database &banco = *Q_Consulta.connection();
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(0);
    Q_Consulta.first();
    while (!Q_Consulta.eof()) {
        {
            // The inner block ends the scope before the cursor moves on, giving each line its own
            // transaction. If execute fails, control leaves before the commit and the loop stops
            // there.
            korva::TransactionScope escopo(banco);
            insere.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(vIdOrdemCompra);
            insere.paramByName(QStringLiteral("ID_TABELA_DESCONTO"))
                .setValue(Q_Consulta.fieldByName(QStringLiteral("ID_TABELA_DESCONTO"))->value());
            insere.execute();
            escopo.commitTransaction();
        }
        // Counts lines visited, not rows inserted, so the bar reaches its end even when a conflict
        // skipped some.
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        Q_Consulta.next();
    }
    // Reached only after a full run. After an error the form stays open with Q_Consulta still
    // open, and the close at the top of this method lets the user confirm again.
    Q_Consulta.close();
    close();
}
