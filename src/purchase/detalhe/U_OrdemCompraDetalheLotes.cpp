// The "Lotes Abate" tab of the order detail window: the order's slaughter lots, the price lines
// of the current lot with the server's totals, the checks a line passes before it is stored,
// the lot totals panel and the re-login that unlocks price editing. Which columns open and
// which lot buttons are enabled are plain rules (lote_abate_preco_regras.h); the handlers here
// read the row's values and apply them.
#include "U_OrdemCompraDetalheLotes.h"

#include "U_OrdemCompra.h"
#include "U_Acerto.h"
#include "U_OrdemCompraDetalheRelAdiantamento.h"
#include "U_OrdemCompraAlteraEscalaAbate.h"
#include "U_OrdemCompraDetalheJustificativa.h"
#include "detalhe_dados.h"
#include "itens_ordem_compra.h"

#include "U_LoginOrdemCompra.h"
#include "U_PesquisaGlobal5.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"
#include "lote_abate_preco_sql.h"

#include "platform/db/field.h"
#include "platform/ui/flow_layout.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>

#include <QColor>
#include <QScopeGuard>
#include <QScopedValueRollback>

using C = ColunaPreco;

namespace {

// Reads a number without raising on missing data: a closed or empty data set, an unknown field
// name and a null value all give 0. Callers can't tell null from zero, so an order with no stored
// flag is handled like one whose flag is 0.
double numero(const korva::DataSet &ds, const QString &campo)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const korva::Field *f = ds.findField(campo);
    return f && !f->isNull() ? f->asFloat() : 0;
}

// Field names in this source are plain char literals, some of them with a space, such as "DESCONTO
// EFETUADO". This overload converts them and leaves the null and empty rules to the other numero.
double numero(const korva::DataSet &ds, const char *campo)
{
    return numero(ds, QString::fromUtf8(campo));
}

// For fields the query is known to have. Callers use the pointer at once, to read or set it, so
// the data set must be open and the name must be one of its columns. Use numero or inteiro where
// the row or the column may be absent.
korva::Field *campo(const korva::DataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

// Follows the same zero rule as numero but narrows to int, which suits flags and head counts. Keys
// are read through numero or as a QVariant instead, so they are not cut to the range of int.
int inteiro(const korva::DataSet &ds, const char *nome)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const korva::Field *f = ds.findField(QString::fromUtf8(nome));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

// True for a changed row and for a new one. On the price lines only Edit can occur in practice,
// because their beforeInsert handler stops an insert before it starts.
bool editando(const korva::DataSet &ds)
{
    return ds.state() == korva::DataSetState::Edit || ds.state() == korva::DataSetState::Insert;
}

// The price grid's columns in the order of ColunaPreco, then the units of the class discount
// and of the bonus. Band 0 "Pesagem", band 1 "Nota Fiscal de Entrada". The two species of the
// invoice band show their names through the order's species lists.
constexpr int kUnidadeDesconto = kColunasPreco;
// Both unit indexes lie at or beyond kColunasPreco, outside ColunaPreco. Loops and checks bounded
// by kColunasPreco, as in aplicaColunasPreco and the edit handler, therefore leave the two unit
// columns alone: they stay closed and never reach ValidaColunaPreco.
constexpr int kUnidadeBonus = kColunasPreco + 1;

// Builds the grid columns so that a column's position equals its ColunaPreco value, which the rest
// of the page relies on when it casts the enum to an index. The lookups keep pointers to the two
// species data sets, so those must live as long as the grid uses the columns.
std::vector<korva::GridViewColumn> colunasGridPreco(const korva::DataSet &especiesPauta,
                                                    const korva::DataSet &especiesNota)
{
    const QString dinheiro = QStringLiteral("##,###,##0.00");
    struct Def {
        const char *campo;
        const char *titulo;
        int largura;
        QString formato;
        int banda;
    };
    // The order of these rows is the contract with ColunaPreco. A row added or moved here without
    // the same change in the enum would make the editing rules, the visibility switches and
    // ValidaColunaPreco act on a different column.
    const Def defs[] = {
        {"ESPECIE PESAGEM", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Espécie"), 54, {}, 0},
        {"CLASSIFICACAO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Clas."), 60, {}, 0},
        {"DESCONTO_CLASSIFICACAO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Desc"), 45, dinheiro, 0},
        {"TIPIFICACAO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Tipif."), 40, {}, 0},
        {"DESCONTO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Desc(%)"), 50, dinheiro, 0},
        {"DESCRICAO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Qualid"), 60, {}, 0},
        {"DESC_IDADE", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Idade"), 50, {}, 0},
        {"QUANTIDADE", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Qtde"), 45, {}, 0},
        {"PESO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Peso Bruto"), 75, dinheiro, 0},
        {"RASTREADO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Ras."), 30, {}, 0},
        {"ESPECIE_PAUTA", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Espécie Pauta"), 90, {}, 1},
        {"ID_ESPECIE_GADO_NOTA", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Espécie Nota"), 80, {}, 1},
        {"QUANTIDADE_ACERTO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Qtde"), 45, {}, 1},
        {"DESCONTO EFETUADO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Desc(%)"), 50, dinheiro, 1},
        {"VALOR_BONUS", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Bônus"), 50, dinheiro, 1},
        {"PESO_LIQUIDO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Peso Líq.(Kg)"), 90, dinheiro, 1},
        {"VALOR_UNITARIO_ORIGINAL", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Unit. Negociado"), 95, dinheiro, 1},
        {"UNITARIO_CALCULADO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Unit. Calculado"), 95, dinheiro, 1},
        {"VALOR_UNITARIO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Unit. Ajustado"), 95,
         QStringLiteral("##,########,##0.00######"), 1},
        {"TOTAL", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Total"), 105, QStringLiteral("##,###,##0.0000"), 1},
        {"VALOR_DESCONTO_FUNRURAL", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Vlr.Funrural"), 75, dinheiro, 1},
        {"PERCENTUAL_ESPECIE", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "% Esp."), 45, {}, 1},
        {"PERCENTUAL_TOTAL", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "% Total"), 45, {}, 1},
        {"DESCONTO_PESO", QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheLotes", "Desc(Kg)"), 60, dinheiro, 1},
        {"UNIDADE_DESCONTO", "", 25, {}, 0},
        {"UNIDADE_BONUS", "", 25, {}, 1},
    };
    std::vector<korva::GridViewColumn> colunas;
    for (const Def &d : defs) {
        // The titles are only marked for translation in the table; the lookup happens here with
        // the same context name. A title with another context would stay in its source language.
        korva::GridViewColumn c(QString::fromUtf8(d.campo),
                                QCoreApplication::translate("TP_OrdemCompraDetalheLotes", d.titulo),
                                d.largura, d.formato);
        c.band = d.banda;
        // Every column starts closed; the re-login and the per-row rules open some.
        c.editable = false;
        c.focusable = false;
        colunas.push_back(c);
    }
    // The units sit beside their values without a title of their own (an empty caption would
    // show the field's name).
    colunas[size_t(kUnidadeDesconto)].caption = QStringLiteral(" ");
    colunas[size_t(kUnidadeBonus)].caption = QStringLiteral(" ");
    // The line stores the species key and the grid shows the descricao found for it in the list.
    // The key field and the name field must stay in the select of both species queries.
    colunas[size_t(C::EspeciePauta)].lookup = {&especiesPauta, QStringLiteral("id_especie_gado"),
                                                QStringLiteral("descricao")};
    colunas[size_t(C::EspecieNota)].lookup = {&especiesNota, QStringLiteral("id_especie_gado"),
                                               QStringLiteral("descricao")};
    colunas[size_t(C::PesoLiquido)].summary = korva::GridViewColumn::Summary::Sum;
    colunas[size_t(C::PesoLiquido)].summaryFormat = dinheiro;
    colunas[size_t(C::PesoBruto)].summary = korva::GridViewColumn::Summary::Sum;
    colunas[size_t(C::PesoBruto)].summaryFormat = dinheiro;
    return colunas;
}

} // namespace

// ---- the page ------------------------------------------------------------------------------------

TP_OrdemCompraDetalheLotes::TP_OrdemCompraDetalheLotes(QWidget *aba, IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    using namespace DetalheDados;
    // The design creates the controls, so it has to run before any line that touches layout43, the
    // grids or the tab pages.
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheLotes &>(*this));
    // The tool row continues on a second line rather than push a button out of the window
    // (the weighing generation adds one when it is unlocked).
    korva::FlowLayout::replace(layout43);
    // The flow layout has taken the place of this one, so the member is cleared and nothing later
    // can reach the replaced layout through it.
    layout43 = nullptr;
    // The lots with what the lot grid and the lot rules read: owner, procedence, species, the
    // release (either date), and the EU flag of the receiving property, else the order's.
    // A lot of a carcass-weight order that started but received nothing is left out.
    configura(Q_LoteAbate, "Q_LoteAbate", {
        QStringLiteral("select /*PRG# 3362*/ la.id_lote_abate, la.id_ordem_compra_gado, la.numero_lote,"),
        QStringLiteral("       la.sequencia, la.data, la.data_inicio, la.data_fim, la.data_encerramento,"),
        QStringLiteral("       coalesce(la.data_liberacao_fat, la.data_liberacao_fat_wf) data_liberacao_fat,"),
        QStringLiteral("       la.habilitado_ue, la.observacoes_acerto, ") + korva::RowVersion::column(QStringLiteral("la")) + QLatin1Char(','),
        QStringLiteral("       ent.nome pecuarista, pr.descricao procedencia,"),
        QStringLiteral("       (select string_agg(distinct e.descricao, ', ')"),
        QStringLiteral("          from korva_pec.item_ordem_compra_gado i"),
        QStringLiteral("          join korva_pec.especie_gado e on e.id_especie_gado = i.id_especie_gado"),
        QStringLiteral("         where i.id_ordem_compra_gado = la.id_ordem_compra_gado) especies,"),
        QStringLiteral("       rec.quantidade quantidade_recebida,"),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem c"),
        QStringLiteral("          join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = c.id_tipificacao_gado"),
        QStringLiteral("         where c.id_lote_abate = la.id_lote_abate and t.graxaria = 1) quantidade_graxaria,"),
        QStringLiteral("       case when coalesce(la.data_liberacao_fat, la.data_liberacao_fat_wf) is not null"),
        QStringLiteral("            then 'FATURADO' when la.data_inicio is not null then 'ABATIDO'"),
        QStringLiteral("            else 'CURRAL' end situacao,"),
        QStringLiteral("       (select coalesce(sum(i.quantidade), 0) from korva_pec.item_ordem_compra_gado i"),
        QStringLiteral("         where i.id_ordem_compra_gado = la.id_ordem_compra_gado) quantidade_prevista,"),
        QStringLiteral("       case when exists (select 1 from korva_pec.acerto_lote al"),
        QStringLiteral("                           join korva_pec.acerto a on a.id_acerto = al.id_acerto"),
        QStringLiteral("                          where al.id_lote_abate = la.id_lote_abate"),
        QStringLiteral("                            and coalesce(a.cancelado, 0) = 0)"),
        QStringLiteral("            then 1 else 0 end existe_acerto,"),
        QStringLiteral("       coalesce(prr.habilitado_ue, pr.habilitado_ue, 0) propriedade_habilitado_ue"),
        QStringLiteral("  from korva_pec.lote_abate la"),
        QStringLiteral("  join korva_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
        QStringLiteral("  left join korva_ven.entidade ent on ent.id_entidade = oc.id_entidade_proprietario"),
        QStringLiteral("  left join korva_pec.propriedade_rural pr on pr.id_propriedade_rural = oc.id_propriedade_rural"),
        QStringLiteral("  left join korva_pec.propriedade_rural prr"),
        QStringLiteral("         on prr.id_propriedade_rural = oc.id_propriedade_rural_receb"),
        QStringLiteral("  left join lateral (select sum(ir.quantidade) quantidade"),
        QStringLiteral("                       from korva_pec.recebimento_gado rg"),
        QStringLiteral("                       join korva_pec.item_recebimento_gado ir"),
        QStringLiteral("                         on ir.id_recebimento_gado = rg.id_recebimento_gado"),
        QStringLiteral("                      where rg.id_ordem_compra_gado = la.id_ordem_compra_gado) rec on true"),
        QStringLiteral(" where la.id_ordem_compra_gado = :ID_ORDEM_COMPRA"),
        QStringLiteral("   and not (coalesce(oc.peso_morto, 0) = 1 and la.data_inicio is not null"),
        QStringLiteral("            and coalesce(rec.quantidade, 0) <= 0)"),
        QStringLiteral(" order by la.sequencia"),
    }, &Upd_LoteAbate_obsAcerto);
    // An edited lot writes back two fields, the settlement remarks and the EU flag; its other
    // columns are joined or computed and are for reading. The row is found by its old key together
    // with the row version, so the version column must stay in the select above.
    Upd_LoteAbate_obsAcerto.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.lote_abate"),
        QStringLiteral("   set observacoes_acerto = :observacoes_acerto, habilitado_ue = :habilitado_ue"),
        QStringLiteral(" where id_lote_abate = :OLD_id_lote_abate"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });

    // Every computed column of a price line is worked out by the server in numeric, so the
    // totals the window shows are the ones the settlement will pay. Modify only: the database
    // generates and removes the lines; the reason for a changed price goes with the line.
    configura(Q_LoteAbatePreco, "Q_LoteAbatePreco", LoteAbatePrecoSql::SelectLinhas(),
              &Upd_LoteAbatePreco);
    Upd_LoteAbatePreco.modifySql().setLines(LoteAbatePrecoSql::ModificaLinha());
    Upd_LoteAbatePreco.insertSql().clear();
    Upd_LoteAbatePreco.deleteSql().clear();

    // Species found on the producer invoices of the order, one row for each however many invoices
    // carry it. It feeds the "Espécie Nota" lookup and has to be read again when the invoices
    // change, which ReabreEspeciesNota does.
    configura(Q_EspecieGado, "Q_EspecieGado", {
        QStringLiteral("select distinct /*PRG# 3362*/ e.id_especie_gado, e.descricao"),
        QStringLiteral("  from korva_pec.nota_fiscal_produtor n"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = n.id_especie_gado"),
        QStringLiteral(" where n.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by e.descricao"),
    });

    // The species of the order's price lines (a line's own species, not a stored choice: the
    // lines of a lot made here carry no price-list species until the user picks one).
    configura(Q_EspecieGadoPauta, "Q_EspecieGadoPauta", {
        QStringLiteral("select distinct /*PRG# 3362*/ e.id_especie_gado, e.descricao"),
        QStringLiteral("  from korva_pec.lote_abate_preco p"),
        QStringLiteral("  join korva_pec.lote_abate la on la.id_lote_abate = p.id_lote_abate"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = p.id_especie_gado"),
        QStringLiteral(" where la.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by e.descricao"),
    });

    // Finds closed settlements of a lot that were not cancelled. Q_VerificaAcerto asks the wider
    // question, a settlement whether closed or still open, and the lot button rules take both
    // answers as separate inputs.
    configura(Q_Consulta_Acerto, "Q_Consulta_Acerto", {
        QStringLiteral("select /*PRG# 3362*/ a.id_acerto"),
        QStringLiteral("  from korva_pec.acerto a"),
        QStringLiteral("  join korva_pec.acerto_lote al on al.id_acerto = a.id_acerto"),
        QStringLiteral(" where al.id_lote_abate = :id_lote_abate"),
        QStringLiteral("   and encerrado = 1"),
        QStringLiteral("   and cancelado = 0"),
    });

    defineLotes();
    defineMenu();
}

TP_OrdemCompraDetalheLotes::~TP_OrdemCompraDetalheLotes()
{
    // The handlers capture this page. They are taken off first, before the members are destroyed,
    // so that a data set closing or a grid losing its rows during destruction can't call into a
    // page that is half gone.
    desligaLotes();
}

void TP_OrdemCompraDetalheLotes::AbreLotes()
{
    releLotes();
}

void TP_OrdemCompraDetalheLotes::releLotes()
{
    // Closing the list moves the grid off its lot; the open that follows focuses the first lot
    // (or none) and refreshes the lot once, so the close itself refreshes nothing.
    {
        // The flag is restored when the block ends, even if close throws. It must be down again
        // before the open below, because the focus change of that open is what loads the price
        // lines, totals and buttons of the first lot.
        const QScopedValueRollback<bool> fechando(fechandoLotes_, true);
        Q_LoteAbate.close();
    }
    Q_LoteAbate.paramByName(QStringLiteral("ID_ORDEM_COMPRA")).setValue(numeroOrdem());
    Q_LoteAbate.open();
    // Counted after the open, so a read that fails with an exception does not change the number.
    ++leiturasLotes_;
}

void TP_OrdemCompraDetalheLotes::AbreEspecies()
{
    reabre(Q_EspecieGado, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
    reabre(Q_EspecieGadoPauta, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
}

// Leaves the price-line species alone: that list comes from lote_abate_preco, which a change of
// invoices does not touch.
void TP_OrdemCompraDetalheLotes::ReabreEspeciesNota()
{
    reabre(Q_EspecieGado, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
}

// Runs the lot's own afterPost by hand, so pending updates are saved and the totals are read again
// as if the lot had been posted. It acts in Browse state alone; a lot still being edited is left
// for its own post.
void TP_OrdemCompraDetalheLotes::LinhaDescontoGravada()
{
    if (Q_LoteAbate.afterPost && Q_LoteAbate.isActive()
        && Q_LoteAbate.state() == korva::DataSetState::Browse)
        Q_LoteAbate.afterPost(Q_LoteAbate);
}

// Gives the key of the lot the list stands on, or 0 when the list is closed or empty.
double TP_OrdemCompraDetalheLotes::loteAtual() const
{
    return numero(Q_LoteAbate, "id_lote_abate");
}

// Asks whether the current lot has a closed, uncancelled settlement. While the same lot stays
// focused the answer is the one last read, so a settlement closed meanwhile shows up after the
// next refresh by atualizaLoteAtual.
bool TP_OrdemCompraDetalheLotes::LoteAtualComAcertoEncerrado()
{
    if (!Q_LoteAbate.isActive() || Q_LoteAbate.isEmpty())
        return false;
    // The refresh of the focused lot has just read its settlement: read again only for another
    // lot.
    const QVariant lote = campo(Q_LoteAbate, "id_lote_abate")->value();
    if (!Q_Consulta_Acerto.isActive()
        || Q_Consulta_Acerto.paramByName(QStringLiteral("id_lote_abate")).value() != lote)
        reabre(Q_Consulta_Acerto, "id_lote_abate", lote);
    return !Q_Consulta_Acerto.isEmpty();
}

// Tests the row the lot list stands on, which is the first lot right after releLotes but another
// one once the user has moved. Either of the two release dates counts, since the select merges
// them into data_liberacao_fat.
bool TP_OrdemCompraDetalheLotes::PrimeiroLoteLiberado() const
{
    return Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
        && !campo(Q_LoteAbate, "data_liberacao_fat")->isNull();
}

// Uses the flag computed by the lot select, 1 when an uncancelled settlement covers the lot. It is
// as old as the last releLotes; no query is run here.
bool TP_OrdemCompraDetalheLotes::LoteAtualComAcerto() const
{
    return numero(Q_LoteAbate, "existe_acerto") == 1;
}

void TP_OrdemCompraDetalheLotes::HabilitaAcerto(bool habilita)
{
    korva::setEnabled(btnAcerto, habilita);
}

void TP_OrdemCompraDetalheLotes::btnAcertoClick(QObject *)
{
    // Saves the lot and price line being edited before the settlement window opens, since that
    // window works on what is stored in the database.
    gravaLoteEPreco();
    TF_Acerto *acerto = korva::createForm(
        F_Acerto, static_cast<QObject *>(&korva::Application::current()));
    acerto->FIdOrdemCompraGado = numeroOrdem();
    // Works on the global pointer rather than on the local one, so a form that has already gone
    // and cleared the global is not freed again. Both the normal path and the exception path end
    // here, which keeps the global from pointing at a finished window.
    auto libera = [] {
        if (F_Acerto) {
            F_Acerto->free();
            F_Acerto = nullptr;
        }
    };
    try {
        acerto->showModal();
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

void TP_OrdemCompraDetalheLotes::SpeedButton5Click(QObject *)
{
    // Pending edits are stored first, so that the report is run over saved values.
    gravaLoteEPreco();
    TF_OrdemCompraDetalheRelAdiantamento *relatorio = korva::createForm(
        F_OrdemCompraDetalheRelAdiantamento, static_cast<QObject *>(window()));
    auto libera = [] {
        if (F_OrdemCompraDetalheRelAdiantamento) {
            F_OrdemCompraDetalheRelAdiantamento->free();
            F_OrdemCompraDetalheRelAdiantamento = nullptr;
        }
    };
    try {
        // The report's fields and the list of lots are set before showModal, which does not return
        // until the window is closed. They stand inside the try block, so a failure while storing
        // the list also frees the form.
        relatorio->vORDEM_COMPRA = numeroOrdem();
        relatorio->vFILTRA_LOTE_ABATE = 1;
        relatorio->vIMPRIME_RECIBO_UNICO = cbxReciboUnico->isChecked() ? 1 : 0;
        relatorio->v_aliquota_funrural = ordem_.aliquotaFunrural();
        GravaLotesRelatorioAcerto();
        relatorio->showModal();
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

// Stores under key 1 the lots the report covers. Without the single receipt it starts from the
// current lot. With it, two or more selected rows are taken, otherwise all lots: in an order of
// five lots, one selected row gives five and two selected rows give two.
void TP_OrdemCompraDetalheLotes::GravaLotesRelatorioAcerto()
{
    // The chosen lots are read from the rows without moving the lot list, so its current row
    // and bound controls stay as they are.
    QStringList escolhidos;
    const korva::Field *lote = Q_LoteAbate.isActive()
                                   ? Q_LoteAbate.findField(QStringLiteral("id_lote_abate"))
                                   : nullptr;
    // Formats the key with no exponent and no decimals, because the text is later cast to
    // numeric[] by the server. Qt's default for a double would turn 1234567 into 1.23457e+06 and
    // lose digits.
    auto escolhe = [&](int linha) {
        const QVariant id = Q_LoteAbate.valueAt(linha, lote);
        if (!id.isNull())
            escolhidos << QString::number(id.toDouble(), 'f', 0);
    };
    if (lote && !Q_LoteAbate.isEmpty()) {
        const QList<int> selecionados = cxGrid2->selectedDataRows();
        // recNo counts from 1 while valueAt counts rows from 0, so record 3 is row 2.
        if (!cbxReciboUnico->isChecked())
            escolhe(Q_LoteAbate.recNo() - 1);
        else if (selecionados.size() < 2)
            for (int linha = 0; linha < Q_LoteAbate.recordCount(); ++linha)
                escolhe(linha);
        else
            for (int linha : selecionados)
                escolhe(linha);
    }
    // Clears before the test for an empty choice. With no lot chosen the list is then left empty,
    // instead of still holding the lots of an earlier report.
    LimpaClausulaIn(1);
    if (escolhidos.isEmpty())
        return;
    // One statement for every chosen lot: each brings the lots of its settlements, or itself
    // when it has none.
    Q_AcertoLote.setDatabaseName(QStringLiteral("Data_Base"));
    // Suppose lots 10 and 11 share a settlement and lot 12 has none. Choosing 10 and 12 stores 10,
    // 11 and 12: the lateral join brings both lots of the settlement, and the left join leaves a
    // null for 12 that COALESCE replaces by its own id. DISTINCT keeps 10 and 11 single when both
    // are chosen.
    Q_AcertoLote.sql().setLines({
        QStringLiteral("INSERT /*PRG# 3362*/ INTO korva.clausula_in (chave, numero)"),
        QStringLiteral("SELECT DISTINCT 1, COALESCE(co.id_lote_abate, l.id)"),
        QStringLiteral("  FROM unnest(CAST(string_to_array(:LOTES, ',') AS numeric[])) AS l(id)"),
        QStringLiteral("  LEFT JOIN LATERAL ("),
        QStringLiteral("       SELECT LA.NUMERO_LOTE, LA.ID_LOTE_ABATE"),
        QStringLiteral("         FROM korva_pec.acerto_lote al"),
        QStringLiteral("         JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto"),
        QStringLiteral("         JOIN korva_pec.acerto_lote al2 ON al2.id_acerto = a.id_acerto"),
        QStringLiteral("         JOIN korva_pec.lote_abate LA ON LA.id_lote_abate = al2.id_lote_abate"),
        QStringLiteral("        WHERE al.id_lote_abate = l.id"),
        QStringLiteral("          AND a.situacao_acerto <> 'C') co ON true"),
    });
    Q_AcertoLote.paramByName(QStringLiteral("LOTES")).setValue(escolhidos.join(QLatin1Char(',')));
    Q_AcertoLote.execute();
}

void TP_OrdemCompraDetalheLotes::EntraNaAba()
{
    const double chave = numeroOrdem();
    // Looks for an uncancelled settlement of the order. When there is one, the automatic save
    // below is skipped and the lots are shown from what is already stored.
    korva::Query acerto;
    acerto.setDatabaseName(QStringLiteral("Data_Base"));
    acerto.sql().setLines({QStringLiteral("select 1 from korva_pec.acerto"),
                           QStringLiteral(" where id_ordem_compra_gado = :ID and coalesce(cancelado, 0) = 0")});
    acerto.paramByName(QStringLiteral("ID")).setAsFloat(chave);
    acerto.open();
    // The lots are generated from the saved order: save a changed order first, then go on
    // editing. An unchanged order is not saved, so opening the tab runs none of the save checks.
    if (acerto.isEmpty() && ordem().state() == korva::DataSetState::Edit
        && (RegistroAlterado(&ordem()) || ordem().updatesPending())) {
        // Saving ends the edit, so the order is put back into edit right after and the user can go
        // on typing. If the save raises, the lots are not read again.
        ordem_.gravaOrdem();
        ordem_.editaOrdem();
    }
    releLotes();
    // Kept in a member because the page change needs it as well: the age column is shown when the
    // company groups by age and the carcass page is current.
    agrupaPorIdade_ = ItensOrdemCompra::AgruparPorIdade(empresaOrdem());
    cxGrid1->setColumnVisible(int(C::Idade),
                              agrupaPorIdade_ && pcLotePreco->currentWidget() != TabSheetPesoVivo);
    // For a live-weight order the lines are opened again, and the paid heads of the line they
    // stand on become the starting figure that the head limit check subtracts. An order with no
    // lots skips this.
    if (!Q_LoteAbate.isEmpty() && inteiro(ordem(), "Peso Morto") == 0) {
        reabreLotePreco();
        quantidade_anterior = inteiro(Q_LoteAbatePreco, "quantidade_acerto");
    }
    // The price columns that only a re-login opens are closed again.
    ColunasPreco fechadas = colunasPreco;
    for (ColunaPreco c : {C::UnitarioAjustado, C::PesoBruto, C::Classificacao, C::Tipificacao,
                          C::Qualidade, C::Quantidade})
        fechadas[c].editavel = false;
    aplicaColunasPreco(fechadas);
    // Once this flag is false, Q_LoteAbatePrecoAfterScroll no longer applies the per-row rules, so
    // moving between lines can't reopen the columns just closed. A new login through SpeedButton1
    // is needed for that.
    login_alteracao_LoteAbatePreco = false;
    permite_alterar_precos_lote = false;
}

// Stores a price line left in edit. The post runs the checks in Q_LoteAbatePrecoBeforePost; when
// one of them aborts, control leaves here at once and the line stays unsaved. In any other state
// nothing is done.
void TP_OrdemCompraDetalheLotes::GravaLinhaPendente()
{
    if (Q_LoteAbatePreco.state() == korva::DataSetState::Edit) {
        Q_LoteAbatePreco.post();
        Q_LoteAbatePreco.applyUpdates();
        Q_LoteAbatePreco.commitUpdates();
    }
}

// Posts the price line before the lot, so a line that fails its checks stops the lot from being
// posted as well. The afterPost handlers do the saving to the database.
void TP_OrdemCompraDetalheLotes::PostaPendentes()
{
    if (Q_LoteAbatePreco.state() == korva::DataSetState::Edit)
        Q_LoteAbatePreco.post();
    if (editando(Q_LoteAbate))
        Q_LoteAbate.post();
}

// Takes the lot first and the price line second, the reverse of PostaPendentes. A price line
// refused by its checks therefore leaves the lot already saved.
void TP_OrdemCompraDetalheLotes::GravaPendentes()
{
    for (korva::Query *q : {&Q_LoteAbate, &Q_LoteAbatePreco}) {
        if (editando(*q)) {
            q->post();
            q->applyUpdates();
            q->commitUpdates();
        }
    }
}

void TP_OrdemCompraDetalheLotes::MostraValorComissao(bool mostra)
{
    korva::setVisible(lblValorComissao, mostra);
    korva::setVisible(DBEditValorComissao, mostra);
    korva::setVisible(pnlValorComissao, mostra);
}

void TP_OrdemCompraDetalheLotes::HabilitaValorComissao(bool habilita)
{
    // A hidden commission field is left untouched, including its enabled state. Code that shows it
    // later has to set that state again.
    if (!korva::isVisible(DBEditValorComissao))
        return;
    korva::setEnabled(DBEditValorComissao, habilita);
    QPalette p = DBEditValorComissao->palette();
    // The background follows the state: the window's normal input colour when open, its plain
    // window colour when closed. Both come from the window's palette rather than from the field's,
    // which an earlier call may already have changed.
    p.setColor(QPalette::Base, window()->palette().color(habilita ? QPalette::Base : QPalette::Window));
    DBEditValorComissao->setPalette(p);
}

bool TP_OrdemCompraDetalheLotes::ValorComissaoVisivel() const
{
    return korva::isVisible(DBEditValorComissao);
}

void TP_OrdemCompraDetalheLotes::ExibeFunruralDigitado(bool digita)
{
    cxGrid1->setColumnVisible(int(C::ValorFunrural), digita);
}

// Shows or hides the bonus parts of both grids and of the totals panel. With no bonus the weighing
// species column gets a width of 154 instead of 54. The label choice is stored, because a change
// of language has to apply it again.
void TP_OrdemCompraDetalheLotes::ExibeBonus(bool bonus, bool liquido, bool rotuloValorTotal)
{
    cxGrid2->setColumnVisible(cxGrid2->columnIndex(QStringLiteral("habilitado_ue")), bonus);
    for (QWidget *c : {static_cast<QWidget *>(lblPercFidelidade), static_cast<QWidget *>(DBText_perc_bonus_fidelidade),
                       static_cast<QWidget *>(lblBonusFidelidade), static_cast<QWidget *>(DBText_bonus_fidelidade),
                       static_cast<QWidget *>(lblPercUe), static_cast<QWidget *>(DBText_perc_bonus_ue),
                       static_cast<QWidget *>(lblBonusUe), static_cast<QWidget *>(DBText_bonus_ue)})
        korva::setVisible(c, bonus);
    korva::setVisible(lblValorLiquido, liquido);
    korva::setVisible(DBText_valor_liquido, liquido);
    cxGrid1->setColumnWidth(int(C::Especie), bonus ? 54 : 154);
    rotuloValorTotal_ = rotuloValorTotal;
    traduzRotuloValorBruto();
}

void TP_OrdemCompraDetalheLotes::retranslate()
{
    // The design's retranslation puts back "Valor Bruto"; the label follows the bonus switch.
    TP_OrdemCompraDetalhePagina::retranslate();
    traduzRotuloValorBruto();
}

void TP_OrdemCompraDetalheLotes::traduzRotuloValorBruto()
{
    lblValorBruto->setText(rotuloValorTotal_ ? tr("Valor Total") : tr("Valor Bruto"));
}

// Ends on the carcass page in both cases, even when the live-weight tab has just been shown. If
// the live-weight page was current, this switch runs the page change and brings the shared grid
// back.
void TP_OrdemCompraDetalheLotes::MostraPaginaPesoVivo(bool mostra)
{
    const int indice = pcLotePreco->indexOf(TabSheetPesoVivo);
    if (indice >= 0)
        pcLotePreco->setTabVisible(indice, mostra);
    pcLotePreco->setCurrentWidget(TabSheetCarcacas);
}

void TP_OrdemCompraDetalheLotes::HabilitaGrades()
{
    korva::setEnabled(cxGrid2, true);
    korva::setEnabled(cxGrid1, true);
}

void TP_OrdemCompraDetalheLotes::SomenteLeitura()
{
    korva::setEnabled(Detalhe1, false);
}

void TP_OrdemCompraDetalheLotes::defineMenu()
{
    PopupMenuLote = new korva::PopupMenu(this);
    PopupMenuLote->setObjectName(QStringLiteral("PopupMenuLote"));
    korva::setPopupMenu(cxGrid2, PopupMenuLote);
    Detalhe1 = EntradaMenu(PopupMenuLote, "Detalhe1", tr("&Detalhe"), {}, nullptr);
    // The popup entry and the double click on the lot grid share the handler of SpeedButton39,
    // which checks that button's state itself.
    korva::events(Detalhe1).onClick = [this](QObject *sender) { SpeedButton39Click(sender); };
    cxGrid2->onDblClick = [this](QObject *sender) { SpeedButton39Click(sender); };
}

void TP_OrdemCompraDetalheLotes::SpeedButton39Click(QObject *)
{
    // The menu and the double click get here without going through the button, so its disabled
    // state must be tested by hand.
    if (!korva::isEnabled(SpeedButton39))
        return;
    if (ordemEmEdicao()) {
        // The schedule window works on the stored order, so open changes are saved first. The
        // order then returns to edit, since a save alone would leave the user's window out of
        // edit.
        ordem_.gravaOrdem();
        ordem_.editaOrdem();
    }
    // The window may have changed the lots through lotesDetalhe, so lots and price lines are read
    // again however it ended, an exception included.
    auto reabreLotes = [this] {
        releLotes();
        reabreLotePreco();
    };
    TF_OrdemCompraAlteraEscalaAbate *escala =
        korva::createForm(F_OrdemCompraAlteraEscalaAbate, static_cast<QObject *>(window()));
    // Hands over the address of this page's own lot query, not a copy of its rows. The page must
    // not close or replace the query while the window is open.
    escala->lotesDetalhe = &Q_LoteAbate;
    try {
        escala->showModal();
    } catch (...) {
        escala->free();
        F_OrdemCompraAlteraEscalaAbate = nullptr;
        reabreLotes();
        throw;
    }
    escala->free();
    F_OrdemCompraAlteraEscalaAbate = nullptr;
    reabreLotes();
}

// ---- data sets ----------------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::defineLotes()
{
    // Each post is saved at once as one unit, and counts as saved only once committed.
    Q_LoteAbate.afterPost = [this](korva::DataSet &ds) {
        // Saving comes before the totals because the server computes them from stored rows; read
        // the other way round, the panel would show the figures from before the edit.
        korva::saveUpdates(ds);
        reabreTotais();
    };

    // One query serves both price pages. The weight type is set on each open from the page shown,
    // V for live weight and M for carcass, so a caller has no need to pass it, but the page must
    // be switched before the lines are opened.
    Q_LoteAbatePreco.beforeOpen = [this](korva::DataSet &) {
        Q_LoteAbatePreco.paramByName(QStringLiteral("TIPO_PESO"))
            .setValue(pcLotePreco->currentWidget() == TabSheetPesoVivo ? QStringLiteral("V")
                                                                       : QStringLiteral("M"));
    };
    // Display formats are set again on each open. The names listed here must all exist in the
    // select, since campo is used without a test.
    Q_LoteAbatePreco.afterOpen = [this](korva::DataSet &ds) {
        const QString dinheiro = QStringLiteral("##,###,##0.00");
        for (const char *f : {"PESO", "TOTAL_GERAL", "DESPESAS", "VALOR_TOTAL_GERAL", "DESCONTO",
                              "DESCONTO_CLASSIFICACAO", "PERCENTUAL_APROVEITAMENTO", "PESO_LIQUIDO",
                              "DESCONTO EFETUADO", "VALOR_DESCONTO_FUNRURAL", "VALOR_BONUS",
                              "VALOR_UNITARIO_ORIGINAL", "UNITARIO_CALCULADO", "DESCONTO_PESO"})
            campo(ds, f)->setDisplayFormat(dinheiro);
        campo(ds, "QUANTIDADE")->setDisplayFormat(QStringLiteral("##,###,##0.0"));
        campo(ds, "VALOR_UNITARIO")->setDisplayFormat(QStringLiteral("##,########,##0.00######"));
        campo(ds, "TOTAL")->setDisplayFormat(QStringLiteral("##,###,##0.0000"));
        // Does the scroll work for the line the open lands on, so the starting paid heads and the
        // open columns fit it before the user touches anything.
        Q_LoteAbatePrecoAfterScroll(ds);
    };
    // Stops an insert before a row exists. The lines are generated by the database and the update
    // object has no insert statement, so a row typed into the grid would have nowhere to go.
    Q_LoteAbatePreco.beforeInsert = [](korva::DataSet &) { korva::abortSilently(); };
    Q_LoteAbatePreco.beforePost = [this](korva::DataSet &ds) { Q_LoteAbatePrecoBeforePost(ds); };
    Q_LoteAbatePreco.afterPost = [this](korva::DataSet &ds) {
        // As with the lots, the line reaches the database before the totals are read. A post
        // refused in beforePost never gets this far, so it costs no save and no second read.
        korva::saveUpdates(ds);
        reabreTotais();
    };
    Q_LoteAbatePreco.afterScroll = [this](korva::DataSet &ds) { Q_LoteAbatePrecoAfterScroll(ds); };

    Q_TotalLoteAbatePreco.setName(QStringLiteral("Q_TotalLoteAbatePreco"));
    Q_TotalLoteAbatePreco.setDatabaseName(QStringLiteral("Data_Base"));
    // Two head counts for the limit check: quantidade takes the paid heads, or the weighed ones
    // where none were entered, and quantidade_total the weighed heads. Lines of 10 heads with 8
    // paid and of 5 with none entered give 13 and 15. Lines without weight and of the other weight
    // type are left out.
    Q_TotalLoteAbatePreco.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ coalesce(sum(coalesce(p.quantidade_acerto, p.quantidade)), 0) quantidade,"),
        QStringLiteral("       coalesce(sum(p.peso), 0) peso, coalesce(sum(p.quantidade), 0) quantidade_total"),
        QStringLiteral("  from korva_pec.lote_abate_preco p"),
        QStringLiteral("  join korva_pec.lote_abate la on la.id_lote_abate = p.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
        QStringLiteral(" where p.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)"),
        QStringLiteral("   and la.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric)"),
        QStringLiteral("   and coalesce(p.peso, 0) <> 0"),
        QStringLiteral("   and p.tipo_peso = case when coalesce(oc.peso_morto, 0) = 0 then 'V' else 'M' end"),
    });

    // The totals panel. A settlement's Funrural is shared evenly by the lots it covers.
    Q_TotalLAPreco.setName(QStringLiteral("Q_TotalLAPreco"));
    Q_TotalLAPreco.setDatabaseName(QStringLiteral("Data_Base"));
    Q_TotalLAPreco.sql().setLines(LoteAbatePrecoSql::SelectTotais());
    Q_TotalLAPreco.afterOpen = [](korva::DataSet &ds) {
        for (const char *f : {"TOTAL_GERAL", "BONUS_FIDELIDADE", "BONUS_UE", "BONUS_QUALIDADE",
                              "PERC_BONUS_FIDELIDADE", "PERC_BONUS_UE", "PERC_BONUS_QUALIDADE",
                              "VALOR_LIQUIDO", "VALOR_FUNRURAL"})
            campo(ds, f)->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };

    Q_AdiantamentoAcerto.setName(QStringLiteral("Q_AdiantamentoAcerto"));
    Q_AdiantamentoAcerto.setDatabaseName(QStringLiteral("Data_Base"));
    // A sum without grouping returns one row even for a lot with no settlement, and coalesce makes
    // it 0. The result goes into the price line query as ADIANTAMENTO, which is why this one has
    // to be opened first.
    Q_AdiantamentoAcerto.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ coalesce(sum(a.valor_adiantamento), 0) valor_adiantamento"),
        QStringLiteral("  from korva_pec.acerto a"),
        QStringLiteral("  join korva_pec.acerto_lote al on al.id_acerto = a.id_acerto"),
        QStringLiteral(" where al.id_lote_abate = :id_lote_abate and coalesce(a.cancelado, 0) = 0"),
    });
    Q_VerificaAcerto.setName(QStringLiteral("Q_VerificaAcerto"));
    Q_VerificaAcerto.setDatabaseName(QStringLiteral("Data_Base"));
    // Takes any settlement of the lot that was not cancelled, closed or not. atualizaLoteAtual
    // passes its result to the button rules as acertoAtivo.
    Q_VerificaAcerto.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ a.id_acerto"),
        QStringLiteral("  from korva_pec.acerto a"),
        QStringLiteral("  join korva_pec.acerto_lote al on al.id_acerto = a.id_acerto"),
        QStringLiteral(" where al.id_lote_abate = :id_lote_abate and coalesce(a.cancelado, 0) = 0"),
    });
    Q_RetornaPesagens.setName(QStringLiteral("Q_RetornaPesagens"));
    Q_RetornaPesagens.setDatabaseName(QStringLiteral("Data_Base"));
    Q_RetornaPesagens.sql().setLines({
        QStringLiteral("select /*PRG# 3362*/ id_carcaca_pesagem from korva_pec.carcaca_pesagem"),
        QStringLiteral(" where id_lote_abate = :id_lote_abate and modificado = 1"),
    });

    // ---- the lot grid and the price grid
    std::vector<korva::GridViewColumn> lotes;
    // Adds a read-only column. The titles are marked with QT_TR_NOOP at the call and translated
    // here, so the literal at the call must stay a plain string.
    auto lote = [&](const char *f, const char *t, int w) {
        lotes.emplace_back(QString::fromUtf8(f), tr(t), w);
        lotes.back().editable = false;
    };
    lote("numero_lote", QT_TR_NOOP("Lote"), 50);
    lote("pecuarista", QT_TR_NOOP("Pecuarista"), 160);
    lote("procedencia", QT_TR_NOOP("Procedência"), 140);
    lote("especies", QT_TR_NOOP("Espécie(s)"), 100);
    lote("quantidade_recebida", QT_TR_NOOP("Qtde Recebida"), 80);
    lote("quantidade_graxaria", QT_TR_NOOP("Graxaria"), 60);
    lote("data", QT_TR_NOOP("Data Abate"), 80);
    lote("sequencia", QT_TR_NOOP("Sequência"), 65);
    lote("situacao", QT_TR_NOOP("Situação"), 75);
    // Added without the helper because this column can be edited: the user ticks it in the grid.
    // Whether it is open for the current lot is settled later by atualizaLoteAtual.
    lotes.emplace_back(QStringLiteral("habilitado_ue"), tr("Habilitado União Européia"), 140);
    lotes.back().checkBox = true;
    cxGrid2->setColumns(lotes);
    cxGrid2->setMultiSelect(true);
    cxGrid2->onEditValueChanged = [this](int coluna) {
        cxGrid2DBTableView1HABILITADO_UEPropertiesEditValueChanged(coluna);
    };

    cxGrid1->setBands({tr("Pesagem"), tr("Nota Fiscal de Entrada")});
    cxGrid1->setColumns(colunasGridPreco(Q_EspecieGadoPauta, Q_EspecieGado));
    // Each unit is shown right after its value.
    std::vector<int> ordem;
    // Changes the display order alone; the column indexes stay as they are. Indexes 0, 1 and 2 are
    // shown first, then the discount unit with index kColunasPreco, then 3 and so on, so casts
    // from ColunaPreco still reach the right column.
    for (int c = 0; c < kColunasPreco; ++c) {
        ordem.push_back(c);
        if (c == int(C::DescontoClassificacao))
            ordem.push_back(kUnidadeDesconto);
        else if (c == int(C::Bonus))
            ordem.push_back(kUnidadeBonus);
    }
    cxGrid1->setColumnOrder(std::move(ordem));
    // The index is checked before the cast, since -1 or one of the two unit columns has no
    // ColunaPreco value.
    cxGrid1->onEditValueChanged = [this](int coluna) {
        if (coluna >= 0 && coluna < kColunasPreco)
            ValidaColunaPreco(C(coluna));
    };
    cxGrid1->onCustomDrawCell = [this](korva::DataSetModel::CellStyle &celula) {
        const korva::Field *situacao = Q_LoteAbatePreco.isActive()
            ? Q_LoteAbatePreco.findField(QStringLiteral("situacao_aprovacao")) : nullptr;
        // Painting can happen while the lines are closed or being reloaded, so the field and the
        // row range are tested before the value is read. Rows whose status is R are drawn in red.
        const bool reprovada = situacao && celula.row >= 0
            && celula.row < Q_LoteAbatePreco.recordCount()
            && Q_LoteAbatePreco.valueAt(celula.row, situacao).toString() == QLatin1String("R");
        celula.textColor = reprovada ? QColor(Qt::red) : QColor(Qt::black);
        // Comes last, so a selected row is white on dark blue even when its status would have made
        // it red.
        if (celula.selected) {
            celula.textColor = QColor(Qt::white);
            celula.background = QColor(10, 36, 106);
        }
    };
    // F3 in a looked-up column runs its search.
    cxGrid1->tableView()->onKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3)
            return;
        const int coluna = cxGrid1->focusedColumn();
        if (coluna == int(C::Classificacao) || coluna == int(C::Tipificacao)
            || coluna == int(C::Qualidade))
            pesquisaColunaPreco(C(coluna));
    };
    cxGrid1->tableView()->onDblClick = [this](QObject *) {
        const int coluna = cxGrid1->focusedColumn();
        // The state of the Classificacao column stands for the three looked-up columns here: a
        // double click runs the search once a login has opened that one.
        if (colunasPreco[C::Classificacao].editavel
            && (coluna == int(C::Classificacao) || coluna == int(C::Tipificacao)
                || coluna == int(C::Qualidade)))
            pesquisaColunaPreco(C(coluna));
    };
    // The page change reads from the database and may raise. Qt does not support exceptions
    // leaving a slot, so the handler runs inside the application's guard.
    connect(pcLotePreco, &QTabWidget::currentChanged, this, [this](int i) {
        korva::Application::guard(pcLotePreco, [&] { PageControlPrecosLoteChange(i); });
    });
}

void TP_OrdemCompraDetalheLotes::desligaLotes()
{
    // The two grids have different declared types, so the first is cast to the common base to let
    // one loop serve both. The data source is removed last, after the handlers, so that removing
    // it can't fire them.
    for (korva::GridView *grade : {static_cast<korva::GridView *>(cxGrid1), cxGrid2}) {
        grade->onFocusedRecordChanged = nullptr;
        grade->onCellClick = nullptr;
        grade->onDblClick = nullptr;
        grade->onEditValueChanged = nullptr;
        grade->onCustomDrawCell = nullptr;
        grade->setDataSource(nullptr);
    }
    cxGrid1->tableView()->onKeyDown = nullptr;
    cxGrid1->tableView()->onDblClick = nullptr;
    for (korva::DataSet *ds : std::initializer_list<korva::DataSet *>{&Q_LoteAbatePreco, &Q_LoteAbate}) {
        ds->afterScroll = nullptr;
        ds->afterOpen = nullptr;
        ds->beforeOpen = nullptr;
        ds->afterPost = nullptr;
        ds->beforePost = nullptr;
    }
}

// ---- rules read from the window -----------------------------------------------------------------

ParametrosPrecoLote TP_OrdemCompraDetalheLotes::parametrosPrecoLote() const
{
    // Read on each call rather than kept, so the rules work with the parameters as they are at
    // that moment. One of the five comes from parametro and the other four from parametroCompra.
    ParametrosPrecoLote p;
    p.validarCotaOc = parametroCompra("VALIDAR_COTA_OC");
    p.utilizaLiberacaoPreco = parametroCompra("UTILIZA_LIBERACAO_PRECO");
    p.controleDesconto = parametroCompra("CONTROLE_DESCONTO");
    p.segmentarAcertoVivoDestino = parametroCompra("SEGMENTAR_ACERTO_VIVO_DESTINO");
    p.pesagemItemRecebimento = parametro("PESAGEM_ITEM_RECEBIMENTO");
    return p;
}

// Collects what the column rules need to know about the order, the current line and the lot. With
// no price line, linhaVivo and condenacao keep the defaults of LinhaColunas, so the rules can be
// run on an empty grid.
LinhaColunas TP_OrdemCompraDetalheLotes::linhaColunas() const
{
    LinhaColunas l;
    l.ordemPesoMorto = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 1;
    if (Q_LoteAbatePreco.isActive() && !Q_LoteAbatePreco.isEmpty()) {
        l.linhaVivo = campo(Q_LoteAbatePreco, "TIPO_PESO")->asString() == QLatin1String("V");
        l.condenacao = !campo(Q_LoteAbatePreco, "ID_LOTE_ABATE_PRECO_CONDENACAO")->isNull();
    }
    l.loteLiberado = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
        && !campo(Q_LoteAbate, "DATA_LIBERACAO_FAT")->isNull();
    return l;
}

// Stores the new state and passes it to the grid. After a login this runs on each scroll, so the
// columns are set again only when some flag really changed; otherwise moving through the lines
// would rebuild the grid for nothing.
void TP_OrdemCompraDetalheLotes::aplicaColunasPreco(const ColunasPreco &colunas)
{
    colunasPreco = colunas;
    std::vector<korva::GridViewColumn> definidas = cxGrid1->columns();
    bool mudou = false;
    for (int i = 0; i < kColunasPreco && i < int(definidas.size()); ++i) {
        const EstadoColuna &e = colunas[C(i)];
        korva::GridViewColumn &c = definidas[size_t(i)];
        if (c.editable != e.editavel || c.focusable != e.focavel) {
            c.editable = e.editavel;
            c.focusable = e.focavel;
            mudou = true;
        }
    }
    if (mudou)
        cxGrid1->setColumns(std::move(definidas));
}

void TP_OrdemCompraDetalheLotes::BloqueiaColunasPrecoLote()
{
    aplicaColunasPreco(ColunasBloqueadas());
}

// ---- the current lot ----------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::reabreLotePreco()
{
    // With no lot the key is a null value: the advances then match no row and sum to 0. The order
    // matters, because the advance total is a parameter of the price lines.
    const QVariant lote = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
        ? campo(Q_LoteAbate, "id_lote_abate")->value() : QVariant();
    Q_AdiantamentoAcerto.close();
    Q_AdiantamentoAcerto.paramByName(QStringLiteral("id_lote_abate")).setValue(lote);
    Q_AdiantamentoAcerto.open();
    Q_LoteAbatePreco.close();
    // A closed lot list leaves the price lines closed. A list that is open but empty still opens
    // them, with a null lot, so the grid has a live data set without a current lot.
    if (!Q_LoteAbate.isActive())
        return;
    Q_LoteAbatePreco.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_LoteAbatePreco.paramByName(QStringLiteral("ADIANTAMENTO"))
        .setValue(numero(Q_AdiantamentoAcerto, "valor_adiantamento"));
    Q_LoteAbatePreco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(numeroOrdem());
    Q_LoteAbatePreco.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaOrdem());
    Q_LoteAbatePreco.open();
}

void TP_OrdemCompraDetalheLotes::reabreTotais()
{
    Q_TotalLAPreco.close();
    parametrizaTotais().open();
}

// Setting the parameters is kept apart from the open so that atualizaLoteAtual can send this query
// ahead with the same values that reabreTotais binds later. A new parameter belongs here, not in
// reabreTotais.
korva::Query &TP_OrdemCompraDetalheLotes::parametrizaTotais()
{
    const QVariant lote = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
        ? campo(Q_LoteAbate, "id_lote_abate")->value() : QVariant();
    Q_TotalLAPreco.paramByName(QStringLiteral("id_lote_abate")).setValue(lote);
    Q_TotalLAPreco.paramByName(QStringLiteral("id_ordem_compra_gado")).setValue(numeroOrdem());
    Q_TotalLAPreco.paramByName(QStringLiteral("participa_programa_bonus"))
        .setValue(numero(ordem(), "PARTICIPA_PROGRAMA_BONUS"));
    // Bound from the lot's own HABILITADO_UE, the box ticked in the lot grid, although the lot
    // select also has a column with the parameter's name. That is why a post of the tick has to
    // read the totals again.
    Q_TotalLAPreco.paramByName(QStringLiteral("propriedade_habilitado_ue"))
        .setValue(numero(Q_LoteAbate, "HABILITADO_UE"));
    Q_TotalLAPreco.paramByName(QStringLiteral("programa_bonus"))
        .setValue(parametroCompra("PROGRAMA_BONUS"));
    Q_TotalLAPreco.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaOrdem());
    Q_TotalLAPreco.paramByName(QStringLiteral("aliquota_funrural")).setValue(ordem_.aliquotaFunrural());
    return Q_TotalLAPreco;
}

void TP_OrdemCompraDetalheLotes::atualizaLimiteLote()
{
    Q_TotalLoteAbatePreco.close();
    parametrizaLimiteLote().open();
}

// Passes the lot as a number, so a missing lot arrives as 0 rather than null. Both the early read
// and atualizaLimiteLote take their values from here.
korva::Query &TP_OrdemCompraDetalheLotes::parametrizaLimiteLote()
{
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setValue(numero(Q_LoteAbate, "id_lote_abate"));
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(numeroOrdem());
    return Q_TotalLoteAbatePreco;
}

void TP_OrdemCompraDetalheLotes::cxGrid2DBTableView1FocusedRecordChanged(QObject *)
{
    // releLotes raises this flag while it closes the list. Refreshing at that point would read a
    // lot that is just going away.
    if (fechandoLotes_)
        return;
    // While the lot is being read again after a weighing, the refresh may still close the
    // negotiation data but does not open it.
    atualizaLoteAtual(!vRelendoLoteAposPesagem);
}

// Refreshes what depends on the focused lot: advances, price lines, buttons, limit, totals and EU
// box. Later steps use data opened by earlier ones, so the order has to be kept; the commission
// field and buttons, for example, need both settlement queries open.
void TP_OrdemCompraDetalheLotes::atualizaLoteAtual(bool abreNegociacao)
{
    const bool temLote = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty();
    const QVariant lote = temLote ? campo(Q_LoteAbate, "id_lote_abate")->value() : QVariant();
    // The refresh's reads that do not wait for another's answer go to the server together
    // (the price lines wait for the advances); each open below takes its rows.
    std::vector<korva::Query *> antecipadas{
        parametriza(Q_AdiantamentoAcerto, "id_lote_abate", lote), &parametrizaLimiteLote(),
        &parametrizaTotais(), parametriza(Q_RetornaPesagens, "id_lote_abate", lote)};
    // The settlement queries are sent ahead only with a lot, matching the block below that opens
    // them under the same condition.
    if (temLote) {
        antecipadas.push_back(parametriza(Q_Consulta_Acerto, "id_lote_abate", lote));
        antecipadas.push_back(parametriza(Q_VerificaAcerto, "id_lote_abate", lote));
    }
    korva::Query::readAhead(antecipadas);
    // Drops the answers that no open has picked up, also when a step raises, so a later open can't
    // be handed rows read for this lot. The guard refers to the vector by reference, which works
    // because the vector is declared before it and outlives it.
    const auto fim = qScopeGuard([&antecipadas] { korva::Query::forgetReadAhead(antecipadas); });
    // 1-2. Advances of the lot's settlements, then its price lines.
    reabreLotePreco();

    // 3. Button states by the lot.
    LoteBotoesEntrada entrada;
    entrada.ordemPesoMorto = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 1;
    if (temLote) {
        reabre(Q_Consulta_Acerto, "id_lote_abate", lote);
        reabre(Q_VerificaAcerto, "id_lote_abate", lote);
        // Two conditions must agree: a closed settlement was found now, and the lot row carries
        // the flag of an uncancelled one.
        entrada.acertoEncerrado = !Q_Consulta_Acerto.isEmpty()
            && numero(Q_LoteAbate, "existe_acerto") == 1;
        entrada.encerrado = !campo(Q_LoteAbate, "data_encerramento")->isNull();
        entrada.liberado = !campo(Q_LoteAbate, "data_liberacao_fat")->isNull();
        entrada.acertoAtivo = !Q_VerificaAcerto.isEmpty();
    }
    const LoteBotoes b = BotoesDoLote(entrada);
    korva::setEnabled(SpeedButton1, b.alteraPrecos);
    korva::setEnabled(b_LiberaFaturamento, b.liberaFaturamento);
    // Nenhum means the rule has no opinion, and the release button keeps the mode it had.
    if (b.modo != ModoLiberacao::Nenhum)
        modoLiberacaoFaturamento(b.modo == ModoLiberacao::Libera);
    // The value is optional, and when it is empty nothing is sent. A false is sent at any refresh;
    // a true needs abreNegociacao. After a weighing, then, a rule result of true is held back
    // while a false still closes the negotiation data.
    if (b.dadosNegociacao && (abreNegociacao || !*b.dadosNegociacao))
        emit DadosNegociacaoLiberados(*b.dadosNegociacao);
    korva::setEnabled(SpeedButton2, b.geraPesagem);
    korva::setEnabled(SpeedButton3, b.imprimePesagem);
    korva::setEnabled(SpeedButton4, b.alteraClassificacao);
    korva::setEnabled(SpeedButton5, b.imprimeAcerto);
    korva::setEnabled(cbxReciboUnico, b.imprimeAcerto);
    HabilitaValorComissao(b.comissaoAberta);

    // 4-5. Totals, the lot's head limit and the modified weighings.
    atualizaLimiteLote();
    reabreTotais();
    reabre(Q_RetornaPesagens, "id_lote_abate", lote);
    // Taken from the limit query, so it has to follow atualizaLimiteLote. It is the summed gross
    // weight of the lot's lines that have a weight.
    peso_inicial = numero(Q_TotalLoteAbatePreco, "PESO");
    // A positive count replaces the limit. With no price line, or with a count of 0,
    // quantidade_inicial keeps its earlier value.
    if (Q_LoteAbatePreco.isActive() && numero(Q_LoteAbatePreco, "QUANTIDADE_TOTAL") > 0)
        quantidade_inicial = numero(Q_LoteAbatePreco, "QUANTIDADE_TOTAL");

    // 6. The EU flag only for a property that qualifies.
    std::vector<korva::GridViewColumn> lotes = cxGrid2->columns();
    const int ue = cxGrid2->columnIndex(QStringLiteral("habilitado_ue"));
    // With no lot the column is left open, as there is no row to edit. The columns are set again
    // only if the state differs, which spares the grid a rebuild on each move between lots of
    // equal standing.
    const bool ueEditavel = !temLote || numero(Q_LoteAbate, "propriedade_habilitado_ue") != 0;
    if (ue >= 0 && lotes[size_t(ue)].editable != ueEditavel) {
        lotes[size_t(ue)].editable = ueEditavel;
        cxGrid2->setColumns(std::move(lotes));
    }
}

// Remembers the clicked lot while exactly one row is selected. Extending the selection to several
// rows leaves the member at the lot remembered before.
void TP_OrdemCompraDetalheLotes::cxGrid2DBTableView1CellClick(QObject *)
{
    const QList<int> selecionados = cxGrid2->selectedDataRows();
    if (selecionados.size() == 1)
        id_lote_abate = numero(Q_LoteAbate, "id_lote_abate");
}

// Posts as soon as the box is ticked, without waiting for the user to leave the row. The post
// saves the flag and reads the totals again, so the panel follows the tick at once. Changes in
// other columns are ignored.
void TP_OrdemCompraDetalheLotes::cxGrid2DBTableView1HABILITADO_UEPropertiesEditValueChanged(int coluna)
{
    if (coluna != cxGrid2->columnIndex(QStringLiteral("habilitado_ue")))
        return;
    if (editando(Q_LoteAbate))
        Q_LoteAbate.post();
}

// ---- the price pages ----------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::PageControlPrecosLoteChange(int)
{
    const bool vivo = pcLotePreco->currentWidget() == TabSheetPesoVivo;
    // One grid serves both pages: it moves to the page shown.
    QWidget *pagina = vivo ? TabSheetPesoVivo : TabSheetCarcacas;
    // Adding the grid to the other page's layout also makes that page its parent, so it leaves the
    // old page without further work.
    if (cxGrid1->parentWidget() != pagina)
        pagina->layout()->addWidget(cxGrid1);
    // Closed before the lot is tested, so no lines of the other weight type stay in the grid when
    // there is no lot. The reopen takes the type from the page that is current now.
    Q_LoteAbatePreco.close();
    if (Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty())
        reabreLotePreco();
    for (int c : {int(C::Classificacao), int(C::DescontoClassificacao), kUnidadeDesconto,
                  int(C::Qualidade), int(C::Rastreado), int(C::Bonus), kUnidadeBonus})
        cxGrid1->setColumnVisible(c, !vivo);
    // The age column needs both the carcass page and grouping by age; EntraNaAba sets it by the
    // same rule, and the two must agree.
    cxGrid1->setColumnVisible(int(C::Idade), !vivo && agrupaPorIdade_);
    cxGrid1->setColumnVisible(int(C::DescontoPeso), vivo);
    cxGrid1->setBandWidth(0, vivo ? 397 : 696);
}

// When live weight is given up, the page is left before its tab is hidden. The page change moves
// the shared grid back and reads the carcass lines; hiding the tab first would leave that switch
// to the tab widget.
void TP_OrdemCompraDetalheLotes::NegociacaoPesoVivoEscolhida(bool vivo)
{
    // The live-weight price page belongs to a live-weight order only.
    if (!vivo && pcLotePreco->currentWidget() == TabSheetPesoVivo)
        pcLotePreco->setCurrentWidget(TabSheetCarcacas); // runs the page change
    const int indice = pcLotePreco->indexOf(TabSheetPesoVivo);
    if (indice >= 0)
        pcLotePreco->setTabVisible(indice, vivo);
}

// ---- the re-login -------------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::SpeedButton1Click(QObject *)
{
    if (!SpeedButton1->isEnabled())
        return;
    // 1. Live-weight lines are edited on their own page.
    if (pcLotePreco->isTabVisible(pcLotePreco->indexOf(TabSheetPesoVivo))) {
        // The page change below closes the price lines, and an edit not yet posted would be lost
        // with them. The lot goes first; a price line that fails its checks aborts here and the
        // login never appears.
        if (editando(Q_LoteAbate)) {
            Q_LoteAbate.post();
            Q_LoteAbate.applyUpdates();
        }
        if (editando(Q_LoteAbatePreco)) {
            Q_LoteAbatePreco.post();
            Q_LoteAbatePreco.applyUpdates();
        }
        // Setting a page that is already current emits no change signal, so in that case the
        // handler is called directly. Either way the lines are read again before the login.
        if (pcLotePreco->currentWidget() != TabSheetPesoVivo)
            pcLotePreco->setCurrentWidget(TabSheetPesoVivo); // runs the page change
        else
            PageControlPrecosLoteChange(pcLotePreco->currentIndex());
    }

    TF_LoginOrdemCompra *login = korva::createForm(F_LoginOrdemCompra, static_cast<QObject *>(window()));
    try {
        login->showModal();
        // 2. Only the session user unlocks the prices.
        if (login->conectou && login->current_user == UsuarioBanco()) {
            // Raised before the columns are worked out, because from now on each scroll applies
            // the per-row rules as well.
            login_alteracao_LoteAbatePreco = true;
            if (Q_LoteAbatePreco.isActive() && !Q_LoteAbatePreco.isEmpty())
                Q_LoteAbatePreco.edit();
            // Takes the paid heads before the user can change them. The limit check subtracts this
            // figure from the lot's stored sum, so it has to be the stored value.
            quantidade_anterior = numero(Q_LoteAbatePreco, "QUANTIDADE_ACERTO");
            bool funcionario = false;
            // The user's right to change prices is looked up for carcass-weight orders; for live
            // weight the rule receives false and decides from the line and the parameters.
            if (ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 1)
                funcionario = ordem_.direitoFuncionarioAtual("permite_alterar_precos_lote") == 1;
            const ResultadoLogin r =
                ColunasAposLogin(colunasPreco, linhaColunas(), parametrosPrecoLote(), funcionario);
            // The right is kept along with the columns, since ColunasDaLinha needs it again
            // whenever the user moves to another line.
            permite_alterar_precos_lote = r.permiteAlterarPrecos;
            aplicaColunasPreco(r.colunas);
            if (korva::canFocus(cxGrid1))
                focaControle(cxGrid1);
        } else {
            // A cancelled login or one by another user stops the per-row rules. The columns
            // themselves are not touched here.
            login_alteracao_LoteAbatePreco = false;
        }
    } catch (...) {
        login->free();
        F_LoginOrdemCompra = nullptr;
        throw;
    }
    login->free();
    F_LoginOrdemCompra = nullptr;
    // Repeated after the form is freed, as the earlier call ran while the login form still existed
    // and is skipped when the login did not succeed.
    if (korva::canFocus(cxGrid1))
        focaControle(cxGrid1);
}

void TP_OrdemCompraDetalheLotes::Q_LoteAbatePrecoAfterScroll(korva::DataSet &ds)
{
    // Done before the login test, because the limit check needs the line's stored paid heads
    // whether or not the columns were unlocked.
    quantidade_anterior = numero(ds, "QUANTIDADE_ACERTO");
    if (!login_alteracao_LoteAbatePreco)
        return;
    aplicaColunasPreco(ColunasDaLinha(colunasPreco, linhaColunas(), parametrosPrecoLote(),
                                      permite_alterar_precos_lote));
}

// A click into the paid heads column takes the starting figure again, just before the user can
// type a new one.
void TP_OrdemCompraDetalheLotes::cxGrid1DBBandedTableView1CellClick(QObject *)
{
    if (cxGrid1->focusedColumn() == int(C::QuantidadeAcerto))
        quantidade_anterior = numero(Q_LoteAbatePreco, "QUANTIDADE_ACERTO");
}

// ---- a line's values ----------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::AtualizaPesoLiquido()
{
    korva::DataSet &ds = Q_LoteAbatePreco;
    PesoLinhaLote linha;
    linha.pesoMorto = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 1;
    linha.peso = numero(ds, "PESO");
    linha.descontoEfetuado = numero(ds, "DESCONTO EFETUADO");
    linha.descontoTipificacao = numero(ds, "DESCONTO");
    linha.descontoPeso = numero(ds, "DESCONTO_PESO");
    // A carcass-weight line is weighed out from the individual carcasses, while a live-weight line
    // works with the figures already on the row. Outside Edit neither branch sets a field.
    if (linha.pesoMorto) {
        // Only a line being edited takes the weighings' weight.
        if (ds.state() != korva::DataSetState::Edit)
            return;
        // Adds up the newest weighings that match the line, as many as the paid heads. With 10
        // matching weighings and 8 paid heads, the two with the lowest ids are left out; a count
        // of 7.6 is rounded to 8. "is not distinct from" lets a line without a quality, say, match
        // weighings without one.
        auto peso = consultaSessao(
            {
                QStringLiteral("select /*PRG# 3362*/ sum(coalesce(peso1, 0) + coalesce(peso2, 0)) peso"),
                QStringLiteral("  from (select peso1, peso2 from korva_pec.carcaca_pesagem"),
                QStringLiteral("         where id_lote_abate = :LOTE"),
                QStringLiteral("           and id_classificacao_pesagem is not distinct from CAST(:CLASSIFICACAO AS numeric)"),
                QStringLiteral("           and id_tipificacao_gado is not distinct from CAST(:TIPIFICACAO AS numeric)"),
                QStringLiteral("           and id_especie_gado is not distinct from CAST(:ESPECIE AS numeric)"),
                QStringLiteral("           and id_qualidade_carcaca is not distinct from CAST(:QUALIDADE AS numeric)"),
                QStringLiteral("         order by id_carcaca_pesagem desc"),
                QStringLiteral("         limit CAST(round(CAST(:QUANTIDADE AS numeric)) AS bigint)) x"),
            },
            {{QStringLiteral("LOTE"), campo(ds, "ID_LOTE_ABATE")->value()},
             {QStringLiteral("CLASSIFICACAO"), campo(ds, "ID_CLASSIFICACAO_PESAGEM")->value()},
             {QStringLiteral("TIPIFICACAO"), campo(ds, "ID_TIPIFICACAO_GADO")->value()},
             {QStringLiteral("ESPECIE"), campo(ds, "ID_ESPECIE_GADO")->value()},
             {QStringLiteral("QUALIDADE"), campo(ds, "ID_QUALIDADE_CARCACA")->value()},
             {QStringLiteral("QUANTIDADE"), numero(ds, "QUANTIDADE_ACERTO")}});
        // With no matching weighing the sum is null, which numero turns into 0.
        linha.pesoPesagens = numero(*peso, "peso");
    } else if (!editando(ds)) {
        return;
    }
    campo(ds, "PESO_LIQUIDO")->setValue(PesoLiquidoLinha(linha));
}

// Reads TOTAL from the line as it stands, so the total must have been set before the call. A
// company without a parameter row counts as one where digita_funrural_ordem_compra is 0; the
// amount on the line goes in too, for the rule to choose.
double TP_OrdemCompraDetalheLotes::CalculaDescontoFunrural()
{
    auto parametros = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ digita_funrural_ordem_compra from korva_pec.parametros"),
         QStringLiteral(" where codigo_empresa = :EMPRESA")},
        {{QStringLiteral("EMPRESA"), empresaOrdem()}});
    return DescontoFunruralLinha(ordem_.aliquotaFunrural(),
                                 int(numero(*parametros, "digita_funrural_ordem_compra")),
                                 int(numero(ordem(), "Funrural")),
                                 numero(Q_LoteAbatePreco, "TOTAL"),
                                 numero(Q_LoteAbatePreco, "VALOR_DESCONTO_FUNRURAL"));
}

// Sets the total first and the Funrural second, because CalculaDescontoFunrural reads the new
// total back from the row. The line must be in edit. These values serve the display while typing;
// the total is worked out again before the post.
void TP_OrdemCompraDetalheLotes::recalculaValoresExibidos()
{
    korva::DataSet &ds = Q_LoteAbatePreco;
    campo(ds, "TOTAL")->setValue(
        TotalLinhaLote(F_OrdemCompra->Q_Parametro_Compra.fieldByName(QStringLiteral("unidade_compra"))->asString(),
                       numero(ds, "PESO_LIQUIDO"), numero(ds, "VALOR_UNITARIO")));
    campo(ds, "VALOR_DESCONTO_FUNRURAL")->setValue(CalculaDescontoFunrural());
}

// Works out what follows from a changed cell. The cases differ in how far a change reaches:
// weighed heads reset the paid heads, paid heads move weight and money, and a unit price moves
// money alone.
void TP_OrdemCompraDetalheLotes::ValidaColunaPreco(ColunaPreco coluna)
{
    korva::DataSet &ds = Q_LoteAbatePreco;
    if (!editando(ds))
        return;
    const bool emEdicao = ds.state() == korva::DataSetState::Edit;
    switch (coluna) {
    case C::Quantidade:
        atualizaLimiteLote();
        quantidade_inicial = numero(Q_TotalLoteAbatePreco, "QUANTIDADE_TOTAL");
        // A new weighed count is also taken as the paid count, so a smaller number typed earlier
        // under "Nota Fiscal de Entrada" is replaced. The net weight comes after, since it depends
        // on the paid heads.
        campo(ds, "QUANTIDADE_ACERTO")->setValue(campo(ds, "QUANTIDADE")->value());
        AtualizaPesoLiquido();
        break;
    case C::PesoBruto:
    case C::DescontoEfetuado:
        // The limit is read from the stored lines, so the change still being typed is not in it.
        atualizaLimiteLote();
        quantidade_inicial = numero(Q_TotalLoteAbatePreco, "QUANTIDADE_TOTAL");
        campo(ds, "QUANTIDADE_ACERTO")->setValue(campo(ds, "QUANTIDADE")->value());
        AtualizaPesoLiquido();
        if (emEdicao)
            recalculaValoresExibidos();
        break;
    // Unlike the cases above, this one leaves QUANTIDADE_ACERTO as typed and does not touch the
    // limit; resetting it here would undo the user's entry.
    case C::QuantidadeAcerto:
        AtualizaPesoLiquido();
        if (emEdicao)
            recalculaValoresExibidos();
        break;
    case C::UnitarioAjustado:
        if (emEdicao)
            recalculaValoresExibidos();
        break;
    // These columns decide which weighings belong to a carcass-weight line, so its weight is added
    // up again. The line total follows when the line is posted.
    case C::Especie:
    case C::Classificacao:
    case C::Tipificacao:
    case C::Qualidade:
        AtualizaPesoLiquido();
        break;
    default:
        break;
    }
}

// Runs the search for a looked-up column and fills the key and the shown texts together. The
// dialog is offered for live-weight orders; for a carcass-weight order the typification column
// goes straight to the weight and the others do nothing.
void TP_OrdemCompraDetalheLotes::pesquisaColunaPreco(ColunaPreco coluna)
{
    korva::DataSet &ds = Q_LoteAbatePreco;
    if (!ds.isActive() || ds.isEmpty())
        return;
    const bool vivo = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 0;
    if (vivo) {
        TF_PesquisaGlobal5 *pesquisa = korva::createForm(F_PesquisaGlobal5, static_cast<QObject *>(window()));
        QVariant escolhido;
        try {
            if (coluna == C::Classificacao) {
                // Values bound by the search dialog's own statement are numbers from the row.
                escolhido = pesquisa->Open(
                    QStringLiteral("select /*PRG# 3362*/ id_classificacao_pesagem \"Código\", descricao \"Descrição\""
                                   "  from korva_pec.classificacao_pesagem"
                                   " where id_especie_gado = %1 and codigo_empresa = %2")
                        .arg(QString::number(qint64(numero(ds, "ID_ESPECIE_GADO"))),
                             QString::number(qint64(empresaOrdem()))),
                    1, 2, 1, pgSingle);
            } else if (coluna == C::Tipificacao) {
                escolhido = pesquisa->Open(
                    QStringLiteral("select id_tipificacao_gado \"Código\", descricao \"Descrição\""
                                   "  from korva_pec.tipificacao_gado"),
                    1, 2, 1, pgSingle);
            } else {
                escolhido = pesquisa->Open(
                    QStringLiteral("select id_qualidade_carcaca \"Código\", descricao \"Descrição\""
                                   "  from korva_pec.qualidade_carcaca"),
                    1, 2, 1, pgSingle);
            }
        } catch (...) {
            pesquisa->free();
            F_PesquisaGlobal5 = nullptr;
            throw;
        }
        pesquisa->free();
        F_PesquisaGlobal5 = nullptr;
        // A null answer means nothing was chosen, and the line is then neither changed nor put
        // into edit.
        if (!escolhido.isNull()) {
            if (!editando(ds))
                ds.edit();
            const QString chave = escolhido.toString();
            if (coluna == C::Classificacao) {
                campo(ds, "ID_CLASSIFICACAO_PESAGEM")->setValue(escolhido);
                campo(ds, "CLASSIFICACAO")->setValue(BuscaValor(
                    QStringLiteral("korva_pec.classificacao_pesagem"), QStringLiteral("descricao"),
                    QStringLiteral("id_classificacao_pesagem"), {}, chave));
                // A classification belongs to one species, so the line's species key and name are
                // replaced to match it. Changing the classification alone would leave a line whose
                // class and species disagree.
                const QVariant especie = BuscaValor(
                    QStringLiteral("korva_pec.classificacao_pesagem"), QStringLiteral("id_especie_gado"),
                    QStringLiteral("id_classificacao_pesagem"), {}, chave);
                campo(ds, "ID_ESPECIE_GADO")->setValue(especie);
                campo(ds, "ESPECIE PESAGEM")->setValue(BuscaValor(
                    QStringLiteral("korva_pec.especie_gado"), QStringLiteral("descricao"),
                    QStringLiteral("id_especie_gado"), {}, especie));
            } else if (coluna == C::Tipificacao) {
                campo(ds, "ID_TIPIFICACAO_GADO")->setValue(escolhido);
                // The cell shows the first three letters of the description, cut in the SQL
                // expression itself: ABCDE appears as ABC.
                campo(ds, "TIPIFICACAO")->setValue(BuscaValor(
                    QStringLiteral("korva_pec.tipificacao_gado"), QStringLiteral("substr(descricao, 1, 3)"),
                    QStringLiteral("id_tipificacao_gado"), {}, chave));
                // The discount comes with the typification because the net weight is computed from
                // it; the call at the end of this method then uses the new value.
                campo(ds, "DESCONTO")->setValue(BuscaValor(
                    QStringLiteral("korva_pec.tipificacao_gado"), QStringLiteral("desconto"),
                    QStringLiteral("id_tipificacao_gado"), {}, chave));
            } else {
                campo(ds, "ID_QUALIDADE_CARCACA")->setValue(escolhido);
                campo(ds, "DESCRICAO")->setValue(BuscaValor(
                    QStringLiteral("korva_pec.qualidade_carcaca"), QStringLiteral("descricao"),
                    QStringLiteral("id_qualidade_carcaca"), {}, chave));
            }
        }
    }
    if (coluna == C::Tipificacao)
        AtualizaPesoLiquido();
}

// ---- saving a line ------------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::Q_LoteAbatePrecoBeforePost(korva::DataSet &ds)
{
    // Key, order and weight type are taken once at the start, before the steps below change fields
    // of the line. An abort in any step refuses the post, so afterPost is not reached and nothing
    // is saved.
    const double lote = numero(ds, "ID_LOTE_ABATE");
    const double idOrdem = numeroOrdem();
    const bool pesoMorto = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() == 1;

    // 1. A lot released for invoicing is read now: another user may have released it since
    //    the lines were opened.
    auto liberacao = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ coalesce(data_liberacao_fat, data_liberacao_fat_wf) liberacao"),
         QStringLiteral("  from korva_pec.lote_abate where id_lote_abate = :LOTE")},
        {{QStringLiteral("LOTE"), lote}});
    if (!liberacao->isEmpty() && !campo(*liberacao, "liberacao")->isNull()) {
        korva::dialogs().message(
            korva::MessageKind::Error,
            QStringLiteral("Atenção! Não é possivel alterar as informações pois o lote ja foi "
                           "liberado para o Faturamento. Por favor, verifique."),
            korva::MessageButtons::Ok);
        // The edit is dropped as well as the post refused. For a released lot no correction could
        // make the line acceptable, while the checks further down keep the line in edit so that
        // the user can repair it.
        ds.cancel();
        korva::abortSilently();
    }

    // 2-3. Net weight of a live-weight line with the yield; the line total.
    if (!pesoMorto) {
        // Replaces the net weight shown while typing by one that includes the yield percentage. A
        // carcass-weight line keeps the weight that AtualizaPesoLiquido took from the weighings.
        campo(ds, "PESO_LIQUIDO")->setValue(PesoLiquidoGravacao(
            numero(ds, "PESO"), numero(ds, "DESCONTO EFETUADO"),
            numero(ds, "PERCENTUAL_APROVEITAMENTO"), numero(ds, "DESCONTO_PESO")));
    }
    // Comes after the net weight, which it multiplies into the total together with the unit price.
    // Whatever was shown during editing is replaced here.
    campo(ds, "TOTAL")->setValue(TotalLinhaLote(
        F_OrdemCompra->Q_Parametro_Compra.fieldByName(QStringLiteral("unidade_compra"))->asString(),
        numero(ds, "PESO_LIQUIDO"), numero(ds, "VALOR_UNITARIO")));

    // 4.
    atualizaLimiteLote();

    // 5. A changed invoice or tax-table species re-reads the negotiated price.
    if (ds.isModified()) {
        // Null, blank text and 0 all become 0, so a species going from null to 0 does not count as
        // a change and causes no new price.
        auto inteiroDe = [](const QVariant &v) {
            return v.isNull() || v.toString().trimmed().isEmpty() ? 0LL : qint64(v.toDouble());
        };
        korva::Field *nota = campo(ds, "ID_ESPECIE_GADO_NOTA");
        korva::Field *pauta = campo(ds, "ESPECIE_PAUTA");
        const bool notaMudou = inteiroDe(nota->value()) != inteiroDe(nota->oldValue());
        const bool pautaMudou = inteiroDe(pauta->value()) != inteiroDe(pauta->oldValue());
        if (notaMudou || pautaMudou) {
            // The invoice species wins over the price-list one. With invoice species 0 and
            // price-list species 3 the price of species 3 is read; with 5 and 3, that of species
            // 5.
            const qint64 especie = inteiroDe(nota->value()) != 0 ? inteiroDe(nota->value())
                                                                  : inteiroDe(pauta->value());
            auto negociado = consultaSessao(
                {QStringLiteral("select /*PRG# 3362*/ valor_arroba from korva_pec.item_ordem_compra_gado"),
                 QStringLiteral(" where id_ordem_compra_gado = :ORDEM and id_especie_gado = :ESPECIE"),
                 QStringLiteral(" order by id_item_ordem_compra_gado limit 1")},
                {{QStringLiteral("ORDEM"), idOrdem}, {QStringLiteral("ESPECIE"), especie}});
            // When the order has no item of that species, the negotiated, calculated and adjusted
            // prices stay as they are.
            if (!negociado->isEmpty()) {
                const double original = numero(*negociado, "valor_arroba");
                campo(ds, "VALOR_UNITARIO_ORIGINAL")->setValue(original);
                // The typification discount of the data set, as the line shows it now.
                const double calculado = UnitarioCalculado(
                    original, numero(ds, "DESCONTO"), campo(ds, "TIPO_BONUS")->asString(),
                    numero(ds, "VALOR_BONUS"));
                campo(ds, "UNITARIO_CALCULADO")->setValue(calculado);
                // Fills in the adjusted price only for a changed invoice species and an amount of
                // 0 or null, so a price the user typed is not overwritten.
                if (notaMudou && numero(ds, "VALOR_UNITARIO") == 0)
                    campo(ds, "VALOR_UNITARIO")->setValue(calculado);
            }
        }
    }

    // 7. The lot's paid heads may not exceed its weighed heads.
    if ((numero(Q_TotalLoteAbatePreco, "QUANTIDADE") - quantidade_anterior)
            + numero(ds, "QUANTIDADE_ACERTO")
        > quantidade_inicial) {
        // Say the lot has 20 weighed heads and 18 paid, 5 of them on this line. Typing 8 gives 18
        // - 5 + 8 = 21, which is over 20 and is refused; typing 7 gives exactly 20 and passes.
        // Subtracting the line's old count keeps it from being counted twice.
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Quantidade maior que a permitida! "),
                                 korva::MessageButtons::Ok);
        // Leads the user back to the paid heads, with the line still in edit and its other changes
        // kept.
        if (korva::canFocus(cxGrid1)) {
            focaControle(cxGrid1);
            cxGrid1->setFocusedColumn(int(C::QuantidadeAcerto));
        }
        korva::abortSilently();
    }

    // 8. A changed unit price of a carcass-weight order needs a reason, saved with the line.
    korva::Field *unitario = campo(ds, "VALOR_UNITARIO");
    // The last comparison is by number, so the same price held in another form, such as 10 and
    // 10.00, asks for no reason. Going from null to null is ruled out first.
    if (pesoMorto && parametro("UTILIZA_MOTIVO_RECLASSIFICACAO") == 1
        && unitario->value() != unitario->oldValue()
        && !(unitario->isNull() && unitario->oldValue().isNull())
        && unitario->asFloat() != unitario->oldValue().toDouble()) {
        TF_OrdemCompraDetalheJustificativa *dialogo =
            korva::createForm(F_OrdemCompraDetalheJustificativa, static_cast<QObject *>(window()));
        QVariant motivo;
        int resultado = korva::ModalResult::Cancel;
        try {
            resultado = dialogo->showModal();
            // The reason is read before the form is freed, since afterwards the dialog no longer
            // exists.
            motivo = dialogo->motivo();
        } catch (...) {
            dialogo->free();
            F_OrdemCompraDetalheJustificativa = nullptr;
            throw;
        }
        dialogo->free();
        F_OrdemCompraDetalheJustificativa = nullptr;
        // Anything but Ok refuses the post, a closed window included, because the result starts as
        // Cancel. The line stays in edit with the new price.
        if (resultado != korva::ModalResult::Ok) {
            korva::dialogs().message(
                korva::MessageKind::Error,
                QStringLiteral("Para alterar o Valor unitário, é necessário informar a Justificativa! "),
                korva::MessageButtons::Ok);
            korva::abortSilently();
        }
        campo(ds, "ID_MOTIVO_RECLASSIFICACAO")->setValue(motivo);
    }

    // 6. Only a save that passed every check marks the order's items for quota release.
    if (parametroCompra("VALIDAR_COTA_OC") == 1
        && (parametroCompra("UTILIZA_LIBERACAO_PRECO") == 1
            || F_OrdemCompra->Q_Parametro_Compra.fieldByName(QStringLiteral("validar_cota_metodo"))
                       ->asString() == QLatin1String("F"))
        && numero(ds, "UNITARIO_CALCULADO") < numero(ds, "VALOR_UNITARIO")) {
        // Reached when the adjusted price is above the calculated one, for example 10.00 against
        // 9.80; equal prices do not get here. A row in lote_abate_preco_liberado for this line is
        // enough to skip the marking, whatever its preco_liberado holds.
        auto liberado = consultaSessao(
            {QStringLiteral("select /*PRG# 3362*/ preco_liberado from korva_pec.lote_abate_preco_liberado"),
             QStringLiteral(" where id_lote_abate_preco = :LINHA")},
            {{QStringLiteral("LINHA"), campo(ds, "ID_LOTE_ABATE_PRECO")->value()}});
        if (liberado->isEmpty()) {
            // Marks all items of the order, not just the one with this line's species. The update
            // is run directly against the database, so item rows already loaded elsewhere don't
            // show it by themselves.
            korva::Query Q_AtualizaItem;
            Q_AtualizaItem.setDatabaseName(QStringLiteral("Data_Base"));
            Q_AtualizaItem.sql().setLines(
                {QStringLiteral("update /*PRG# 3362*/ korva_pec.item_ordem_compra_gado set situacao = :SITUACAO"),
                 QStringLiteral(" where id_ordem_compra_gado = :ORDEM")});
            Q_AtualizaItem.paramByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("A"));
            Q_AtualizaItem.paramByName(QStringLiteral("ORDEM")).setValue(idOrdem);
            Q_AtualizaItem.execute();
            // Tells listeners that the item rows changed in the database behind any data set that
            // holds them.
            emit ItensSituacaoAlterada();
        }
    }
}

// ---- a new lot ----------------------------------------------------------------------------------

bool TP_OrdemCompraDetalheLotes::LancarLoteAbatePreco(double idOrdem)
{
    // Answers whether a first lot may be entered for the order; it creates nothing itself. The
    // receipt is tested before the lot, so an order that has both gets the message about the
    // receipt.
    auto recebido = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ 1 from korva_pec.recebimento_gado r"),
         QStringLiteral("  join korva_pec.item_recebimento_gado i on i.id_recebimento_gado = r.id_recebimento_gado"),
         QStringLiteral(" where r.id_ordem_compra_gado = :ORDEM limit 1")},
        {{QStringLiteral("ORDEM"), idOrdem}});
    if (!recebido->isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            QStringLiteral("Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, "
                           "faça através do programa \"Altera Escala do Abate\""),
            korva::MessageButtons::Ok, QStringLiteral("Atenção"));
        return false;
    }
    // Before the cattle are received an order can have one lot, so any existing lot is enough to
    // refuse.
    auto lote = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ 1 from korva_pec.lote_abate"),
         QStringLiteral(" where id_ordem_compra_gado = :ORDEM limit 1")},
        {{QStringLiteral("ORDEM"), idOrdem}});
    if (!lote->isEmpty()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            QStringLiteral("Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje "
                           "incluir um novo lote, somente será possível após o Recebimento do Gado, "
                           "através do programa \"Altera Escala do Abate\""),
            korva::MessageButtons::Ok, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

std::vector<korva::Query *> TP_OrdemCompraDetalheLotes::leiturasAbertura()
{
    // Sets the parameters of the two species lists and hands them back unopened, so that a caller
    // can send them together with other reads. They must be bound as in AbreEspecies, which opens
    // the same queries for the same order.
    return {parametriza(Q_EspecieGado, "ID_ORDEM_COMPRA_GADO", numeroOrdem()),
            parametriza(Q_EspecieGadoPauta, "ID_ORDEM_COMPRA_GADO", numeroOrdem())};
}
