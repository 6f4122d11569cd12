// The discount-table tab of the order detail window: the order's lines, the copy of a species'
// lines with its items, and the two windows that copy more lines and change a percentage.
#include "U_OrdemCompraDetalheTabelaDesconto.h"

#include "U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "U_TabelaDescontoDetalhe.h"
#include "detalhe_dados.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>

using namespace DetalheDados;

// The constructor only prepares the queries: neither is opened here. Q_TabelaDesconto gets its
// order number through Abre or leiturasAbertura, and Q_ConsultaTabelaDesconto gets its parameters
// from consulta.
TP_OrdemCompraDetalheTabelaDesconto::TP_OrdemCompraDetalheTabelaDesconto(QWidget *aba,
                                                                         IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheTabelaDesconto &>(*this));
    // The joins are inner joins, so a line appears only when its company, weight class, species,
    // type and carcass quality all exist. FM09 writes the company code with two digits and no
    // padding: code 3 gives "03 - " followed by the company name. The RowVersion column has to
    // stay in this select because the update below adds RowVersion's check and returning lines.
    configura(Q_TabelaDesconto, "Q_TabelaDesconto", {
        QStringLiteral("select /*PRG# 3362*/ o.id_oc_tabela_desconto, o.id_ordem_compra_gado,"),
        QStringLiteral("       o.id_tabela_desconto, t.codigo_empresa,"),
        QStringLiteral("       to_char(t.codigo_empresa, 'FM09') || ' - ' || em.razao_social desc_empresa,"),
        QStringLiteral("       t.id_classificacao_pesagem, c.descricao desc_classificacao_pesagem,"),
        QStringLiteral("       c.peso_inicial, c.peso_final, c.id_especie_gado, e.descricao desc_especie_gado,"),
        QStringLiteral("       t.id_tipificacao_gado, tg.descricao desc_tipificacao_gado,"),
        QStringLiteral("       t.id_qualidade_carcaca, q.descricao desc_qualidade_carcaca,"),
        QStringLiteral("       o.percentual_desconto, o.data_alteracao, o.usuario_alteracao, o.data_criacao,"),
        QStringLiteral("       o.usuario_criacao, ") + korva::RowVersion::column(QStringLiteral("o")),
        QStringLiteral("  from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral("  join korva_pec.tabela_desconto t on t.id_tabela_desconto = o.id_tabela_desconto"),
        QStringLiteral("  join korva_fis.empresa em on em.codigo_empresa = t.codigo_empresa"),
        QStringLiteral("  join korva_pec.classificacao_pesagem c on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("  join korva_pec.tipificacao_gado tg on tg.id_tipificacao_gado = t.id_tipificacao_gado"),
        QStringLiteral("  join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = t.id_qualidade_carcaca"),
        QStringLiteral(" where o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        // The lines of a species stay together and in place, however the rows were added or
        // changed (the order the species routines copy them in).
        QStringLiteral(" order by t.codigo_empresa, c.id_especie_gado, t.id_classificacao_pesagem,"),
        QStringLiteral("          t.id_tipificacao_gado, t.id_qualidade_carcaca"),
    }, &UDT_TabelaDesconto);
    // The percentage is the one value taken from the edited row; the change time and user come
    // from the database session. The joined descriptions belong to other tables and are not
    // written. The row is found by the key's OLD_ value, as it was when read.
    UDT_TabelaDesconto.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.ordem_compra_tabela_desconto"),
        QStringLiteral("   set percentual_desconto = :percentual_desconto,"),
        QStringLiteral("       data_alteracao = LOCALTIMESTAMP(0), usuario_alteracao = upper(session_user)"),
        QStringLiteral(" where id_oc_tabela_desconto = :OLD_id_oc_tabela_desconto"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    formatoMoeda(Q_TabelaDesconto, {"percentual_desconto"});
    // The weight limits get their own mask with three decimals and a digit before them even below
    // one, so half a unit shows a leading zero. The percentage above keeps formatoMoeda's default.
    formatoMoeda(Q_TabelaDesconto, {"peso_inicial", "peso_final"}, "##,###,##0.000");
    // Rows come and go only through the species routines and the copy dialog; a posted
    // percentage is followed by the lots' own after-post work.
    Q_TabelaDesconto.afterPost = [this](korva::DataSet &) { emit LinhaGravada(); };
    defineColunas();
    // The window scrolls anyway: the grid keeps room for a table's lines, header and scroll bar.
    tbvTabelaDesconto->setMinimumHeight(
        tbvTabelaDesconto->horizontalHeader()->sizeHint().height()
        + 10 * tbvTabelaDesconto->verticalHeader()->defaultSectionSize()
        + tbvTabelaDesconto->horizontalScrollBar()->sizeHint().height()
        + 2 * tbvTabelaDesconto->frameWidth());

    // TIPO picks one half of the union, as the other half's where clause is then false and gives
    // no rows. "I" lists the company's lines that the order lacks, with the company's percentage;
    // "D" lists the order's own lines, and only while an item other than the given one has the
    // species. The insert routine wraps this text in a subquery and reads its column names, which
    // a union takes from its first select. The final order by counts columns, 3 being the company
    // and 7 the quality, so both halves must keep the same column positions.
    configura(Q_ConsultaTabelaDesconto, "Q_ConsultaTabelaDesconto", {
        QStringLiteral("select /*PRG# 3362*/ t.id_tabela_desconto, t.percentual_desconto, t.codigo_empresa,"),
        QStringLiteral("       c.id_especie_gado, t.id_classificacao_pesagem, t.id_tipificacao_gado,"),
        QStringLiteral("       t.id_qualidade_carcaca"),
        QStringLiteral("  from korva_pec.tabela_desconto t"),
        QStringLiteral("  join korva_pec.classificacao_pesagem c on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral(" where :TIPO = 'I'"),
        QStringLiteral("   and t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("   and c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)"),
        QStringLiteral("   and not exists (select 1 from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral("                    where o.id_tabela_desconto = t.id_tabela_desconto"),
        QStringLiteral("                      and o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))"),
        QStringLiteral("union all"),
        QStringLiteral("select t.id_tabela_desconto, o.percentual_desconto, t.codigo_empresa,"),
        QStringLiteral("       c.id_especie_gado, t.id_classificacao_pesagem, t.id_tipificacao_gado,"),
        QStringLiteral("       t.id_qualidade_carcaca"),
        QStringLiteral("  from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral("  join korva_pec.tabela_desconto t on t.id_tabela_desconto = o.id_tabela_desconto"),
        QStringLiteral("  join korva_pec.classificacao_pesagem c on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral(" where :TIPO = 'D'"),
        QStringLiteral("   and o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("   and t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("   and c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)"),
        QStringLiteral("   and exists (select 1 from korva_pec.item_ordem_compra_gado i"),
        QStringLiteral("                where i.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("                  and i.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)"),
        QStringLiteral("                  and i.id_item_ordem_compra_gado <> CAST(:ID_ITEM_ORDEM_COMPRA_GADO AS numeric))"),
        QStringLiteral(" order by 3, 4, 5, 6, 7"),
    });
}

void TP_OrdemCompraDetalheTabelaDesconto::defineColunas()
{
    // Each first entry must match a column name in Q_TabelaDesconto's select. The company
    // description is read there but has no column in the grid.
    tbvTabelaDesconto->setColumns({{"desc_especie_gado", tr("Espécie"), 110},
                                   {"desc_classificacao_pesagem", tr("Classificação"), 110},
                                   {"peso_inicial", tr("Peso Inicial"), 80}, {"peso_final", tr("Peso Final"), 80},
                                   {"id_tipificacao_gado", tr("Tipificação"), 70},
                                   {"desc_tipificacao_gado", tr("Descrição Tipificação"), 130},
                                   {"desc_qualidade_carcaca", tr("Qualidade"), 100},
                                   {"percentual_desconto", tr("% Desconto"), 75},
                                   {"data_alteracao", tr("Data Alteração"), 90},
                                   {"usuario_alteracao", tr("Usuário Alteração"), 100},
                                   {"data_criacao", tr("Data Criação"), 90},
                                   {"usuario_criacao", tr("Usuário Criação"), 100}});
}

void TP_OrdemCompraDetalheTabelaDesconto::Abre()
{
    // The order number is asked for on each call, so the list follows the order now shown. The
    // species routines write through separate queries, so their rows appear here only after such a
    // reread.
    reabre(Q_TabelaDesconto, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheTabelaDesconto::Reabre()
{
    // A closed list stays closed, which spares a read for a tab that was not opened or whose
    // opening read was skipped by leiturasAbertura.
    if (Q_TabelaDesconto.isActive())
        Abre();
}

// The click handlers test the same enabled state again, so these two flags also govern the
// double-click on the grid, which does not pass through the button.
void TP_OrdemCompraDetalheTabelaDesconto::HabilitaBotoes(bool habilita)
{
    korva::setEnabled(btnIncluirTabelaDesconto, habilita);
    korva::setEnabled(btnAlterarTabelaDesconto, habilita);
}

// ---------------------------------------------------------------- the lines of a species

void TP_OrdemCompraDetalheTabelaDesconto::consulta(const QString &tipo, double idItem,
                                                   double idOrdem, double idEspecie,
                                                   double empresa)
{
    // The query is closed before its parameters change and is left closed: the delete routine
    // opens it, while the insert routine borrows just its text and values. All five parameters are
    // set on each call, so no value from an earlier species or order remains.
    Q_ConsultaTabelaDesconto.close();
    Q_ConsultaTabelaDesconto.paramByName(QStringLiteral("TIPO")).setAsString(tipo);
    Q_ConsultaTabelaDesconto.paramByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).setAsFloat(idItem);
    Q_ConsultaTabelaDesconto.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(idOrdem);
    Q_ConsultaTabelaDesconto.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(idEspecie);
    Q_ConsultaTabelaDesconto.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
}

void TP_OrdemCompraDetalheTabelaDesconto::InsereTabelaDescontoEspecie(double idOrdem,
                                                                      double idEspecie,
                                                                      double empresa)
{
    // One statement copies every missing line of the species, in the order the lines are
    // listed; it runs inside the item's save, so a refused item leaves none of them behind. A
    // line another user copied meanwhile is skipped.
    consulta(QStringLiteral("I"), 0, idOrdem, idEspecie, empresa);
    korva::Query insere;
    insere.setDatabaseName(QStringLiteral("Data_Base"));
    QStringList linhas{
        QStringLiteral("insert /*PRG# 3362*/ into korva_pec.ordem_compra_tabela_desconto"),
        QStringLiteral("  (id_oc_tabela_desconto, id_tabela_desconto, id_ordem_compra_gado,"),
        QStringLiteral("   percentual_desconto, data_criacao, usuario_criacao)"),
        QStringLiteral("select nextval('korva_pec.sq_ordem_compra_tabela_descont'), l.id_tabela_desconto,"),
        QStringLiteral("       CAST(:ID_ORDEM_COMPRA_GADO AS numeric), l.percentual_desconto,"),
        QStringLiteral("       LOCALTIMESTAMP(0), upper(session_user)"),
        QStringLiteral("  from ("),
    };
    // Taking the text from the query keeps the choice of missing lines in one place. It must stay
    // usable inside parentheses, so it cannot end in a semicolon.
    linhas += Q_ConsultaTabelaDesconto.sql().lines();
    // The order is repeated outside because a subquery's own order does not bind the statement
    // around it. The on conflict clause needs a unique index or constraint on exactly these two
    // columns, otherwise the database refuses the whole statement.
    linhas += {
        QStringLiteral("       ) l"),
        QStringLiteral(" order by l.codigo_empresa, l.id_especie_gado, l.id_classificacao_pesagem,"),
        QStringLiteral("          l.id_tipificacao_gado, l.id_qualidade_carcaca"),
        QStringLiteral("on conflict (id_ordem_compra_gado, id_tabela_desconto) do nothing"),
    };
    insere.sql().setLines(linhas);
    // The embedded text brings all five parameters with it, including the item number that matters
    // only to the "D" half, so each one is given a value. ID_ORDEM_COMPRA_GADO also stands in the
    // outer select, under the same name and with the same value.
    for (const char *nome : {"TIPO", "ID_ITEM_ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO",
                             "ID_ESPECIE_GADO", "CODIGO_EMPRESA"}) {
        const QString n = QString::fromLatin1(nome);
        insere.paramByName(n).setValue(Q_ConsultaTabelaDesconto.paramByName(n).value());
    }
    insere.execute();
}

// The item's own number is left out of the search, so the answer is the same whether its row is
// still stored or already deleted. With items 5 and 8 of one species, removing 5 finds 8 and keeps
// the lines; removing 8 afterwards finds no other item and deletes them.
void TP_OrdemCompraDetalheTabelaDesconto::ExcluiTabelaDescontoEspecie(double idItem,
                                                                      double idOrdem,
                                                                      double idEspecie,
                                                                      double empresa)
{
    // Another item of the order still has the species: its lines stay.
    consulta(QStringLiteral("D"), idItem, idOrdem, idEspecie, empresa);
    Q_ConsultaTabelaDesconto.open();
    // The result is also empty when the order has no lines of this species; the delete below then
    // simply matches nothing.
    const bool outroItem = !Q_ConsultaTabelaDesconto.isEmpty();
    Q_ConsultaTabelaDesconto.close();
    if (outroItem)
        return;
    korva::Query exclui;
    exclui.setDatabaseName(QStringLiteral("Data_Base"));
    // The species is stored on the weight class and not on the discount line, hence the join.
    // Lines with a changed percentage and lines added through the copy dialog go as well. If the
    // species returns later, InsereTabelaDescontoEspecie starts again from the company's
    // percentages.
    exclui.sql().setLines({
        QStringLiteral("delete /*PRG# 3362*/ from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral(" where o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("   and o.id_tabela_desconto in ("),
        QStringLiteral("       select t.id_tabela_desconto"),
        QStringLiteral("         from korva_pec.tabela_desconto t"),
        QStringLiteral("         join korva_pec.classificacao_pesagem c"),
        QStringLiteral("           on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral("        where t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
        QStringLiteral("          and c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric))"),
    });
    exclui.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(idOrdem);
    exclui.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    exclui.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(idEspecie);
    exclui.execute();
}

// ---------------------------------------------------------------- the buttons

void TP_OrdemCompraDetalheTabelaDesconto::btnIncluirTabelaDescontoClick(QObject *)
{
    // This is a public slot, so it can be called without the button and has to respect the
    // button's state itself.
    if (!btnIncluirTabelaDesconto->isEnabled())
        return;
    auto *dialogo = korva::createForm(F_OrdemCompraDetalheInsereTabelaDesconto,
                                      static_cast<QObject *>(window()));
    // The dialog needs the order and its company before it is shown, as showModal returns only
    // when it has closed.
    dialogo->vIdOrdemCompra = ordem_.numeroOrdem();
    dialogo->vCodigoEmpresa = ordem_.empresaOrdem();
    // The form is freed through the global pointer, which is then cleared so that it does not
    // point to a destroyed window. Both the normal and the failing path use it.
    auto libera = [] {
        if (F_OrdemCompraDetalheInsereTabelaDesconto) {
            F_OrdemCompraDetalheInsereTabelaDesconto->free();
            F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;
        }
    };
    try {
        dialogo->showModal();
    } catch (...) {
        libera();
        // The dialog may have copied lines before it failed, so the list is read again before the
        // error goes on to the caller.
        Abre();
        throw;
    }
    libera();
    // The dialog's result is not examined: the list is read again however the dialog was closed.
    Abre();
}

void TP_OrdemCompraDetalheTabelaDesconto::btnAlterarTabelaDescontoClick(QObject *)
{
    // Besides the button's state, a current row is required, since a closed or empty list has
    // nothing to edit.
    if (!btnAlterarTabelaDesconto->isEnabled() || !Q_TabelaDesconto.isActive()
        || Q_TabelaDesconto.isEmpty())
        return;
    auto *editor = korva::createForm(F_TabelaDescontoDetalhe, static_cast<QObject *>(window()));
    // These two controls are hidden before the editor opens, because rows enter this list through
    // the species routines and the copy dialog, while here one existing line is altered.
    editor->Grava1->setVisible(false);
    editor->B_Novo->setVisible(false);
    auto libera = [] {
        if (F_TabelaDescontoDetalhe) {
            F_TabelaDescontoDetalhe->free();
            F_TabelaDescontoDetalhe = nullptr;
        }
    };
    try {
        // The editor receives Q_TabelaDesconto itself and not a copy, so a post it makes runs the
        // update set in the constructor and emits LinhaGravada before the reread below.
        editor->AlteraRegistro(Q_TabelaDesconto);
    } catch (...) {
        libera();
        Abre();
        throw;
    }
    // The editor goes first, so that no window is still working on the dataset when Abre reopens
    // it.
    libera();
    Abre();
}

void TP_OrdemCompraDetalheTabelaDesconto::tbvTabelaDescontoDblClick(QObject *)
{
    // Going through the button's handler applies its checks, so a double-click does nothing while
    // altering is disabled or the list is empty.
    btnAlterarTabelaDescontoClick(btnAlterarTabelaDesconto);
}

// The pointers returned refer to queries that are members of this page: the caller must not delete
// them or use them after the page is gone.
std::vector<korva::Query *> TP_OrdemCompraDetalheTabelaDesconto::leiturasAbertura()
{
    // Read only where the company controls discounts.
    if (parametroCompra("CONTROLE_DESCONTO") != 1)
        return {};
    return {parametriza(Q_TabelaDesconto, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem())};
}
