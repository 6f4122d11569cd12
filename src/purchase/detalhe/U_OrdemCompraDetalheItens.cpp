// The "&Itens" tab of the order detail window: the item rows with their editor and the order
// totals.
#include "U_OrdemCompraDetalheItens.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraItens.h"
#include "detalhe_dados.h"
#include "funcoes_globais.h"
#include "log_auditoria.h"

#include "consulta_sessao.h"

#include "platform/db/field.h"
#include "platform/db/update_sql.h"
#include "platform/db/value_convert.h"
#include "platform/ui/components.h"
#include "platform/ui/form.h"

using namespace DetalheDados;

namespace {

// abreEditorItens tests for the first two values and treats everything else as a deletion, so a
// new action needs its own branch there.
enum AcaoItem { NovoItem, AlteraItem, ExcluiItem };

} // namespace

// Row changes run through the data set handlers wired here: posting and deleting are checked by
// the item rules beforehand and followed by new totals. This holds for changes made by the editor
// and for those made by code, such as AtualizaAliquotaComissao.
TP_OrdemCompraDetalheItens::TP_OrdemCompraDetalheItens(QWidget *aba, IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheItens &>(*this));
    // The items carry the statements of their rules (itens_ordem_compra.h); their keys are
    // drawn by the after-insert handler.
    configura(Q_Item_Ordem_Compra_Gado, "Q_Item_Ordem_Compra_Gado", ItensOrdemCompra::SelectItens(),
              &Upd_Item_Ordem_Compra);
    Upd_Item_Ordem_Compra.insertSql().setLines(ItensOrdemCompra::InsertItem());
    Upd_Item_Ordem_Compra.modifySql().setLines(ItensOrdemCompra::ModifyItem());
    Upd_Item_Ordem_Compra.deleteSql().setLines(ItensOrdemCompra::DeleteItem());
    Q_Item_Ordem_Compra_Gado.afterInsert = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterInsert(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterOpen = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterOpen(ds);
    };
    Q_Item_Ordem_Compra_Gado.beforePost = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoBeforePost(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterPost = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterPost(ds);
    };
    Q_Item_Ordem_Compra_Gado.beforeDelete = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoBeforeDelete(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterDelete = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterDelete(ds);
    };
    DBGrid13->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &style) {
        DBGrid13DrawColumnCell(style);
    };
}

void TP_OrdemCompraDetalheItens::MostraColunaComissao(bool mostra)
{
    // The commission column is addressed by its position, so moving columns in the grid means
    // changing this index too.
    DBGrid13->setColumnVisible(7, mostra);
}

// Rewrites the commission rate of every item, looked up by species when the commission is kept per
// species and zero otherwise. The walk moves the current row of the grid and ends past the last
// item. An empty list is left as it is.
void TP_OrdemCompraDetalheItens::AtualizaAliquotaComissao(const TComissaoEspecie &comissao)
{
    korva::Query &itens = Q_Item_Ordem_Compra_Gado;
    itens.first();
    while (!itens.eof()) {
        itens.edit();
        korva::Field *aliquota = itens.fieldByName(QStringLiteral("aliquota_comissao"));
        if (comissao.utiliza == 1)
            aliquota->setAsFloat(ordem_.aliquotaComissaoEspecie(
                comissao.idEspecieComissao,
                int(itens.fieldByName(QStringLiteral("id_especie_gado"))->asInteger())));
        else
            aliquota->setAsFloat(0);
        // Each post runs the before-post rules and recalculates the totals. The row is then
        // applied and its pending change cleared before the walk moves on, so no changes pile up
        // over the loop.
        itens.post();
        itens.applyUpdates();
        itens.commitUpdates();
        itens.next();
    }
}

void TP_OrdemCompraDetalheItens::AtivaQuery()
{
    // The query is closed first so that the new order number takes effect when it opens.
    Q_Item_Ordem_Compra_Gado.close();
    Q_Item_Ordem_Compra_Gado.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem_.numeroOrdem());
    Q_Item_Ordem_Compra_Gado.open();
}

// ---------------------------------------------------------------- the order for the rules

ItensOrdemCompra::Ordem TP_OrdemCompraDetalheItens::OrdemItens()
{
    return ordemItens();
}

// Gathers what the item rules need to know about the window, the commission and the order. The
// callbacks let the rules reach the window without depending on it.
ItensOrdemCompra::RegrasItem TP_OrdemCompraDetalheItens::regrasItem(const ItensOrdemCompra::Ordem &o)
{
    ItensOrdemCompra::RegrasItem r;
    // This is a pointer to the caller's order and not a copy, so the order must outlive the
    // returned rules. The callers keep it in ordemItens_ for that reason.
    r.ordem = &o;
    // An open editor is recognised by the global pointer, so this is right only as long as
    // abreEditorItens resets that pointer after freeing the form.
    r.editorAberto = F_OrdemCompraItens != nullptr;
    r.liberandoFaturamento = ordem_.liberandoFaturamento();
    r.justificativaVisivel = F_OrdemCompraItens && F_OrdemCompraItens->justificativaVisivel();
    const TComissaoEspecie comissao = ordem_.comissaoAssessor();
    r.comissaoPorEspecie = comissao.utiliza == 1;
    r.aliquotaComissaoEspecie = [this, tipo = comissao.idEspecieComissao](double especie) {
        return QVariant(ordem_.aliquotaComissaoEspecie(tipo, int(especie)));
    };
    // The order is captured by copy here and in the next callback, so the emitted values do not
    // depend on the caller's object.
    r.insereTabelaDescontoEspecie = [this, o](double especie) {
        emit TabelaDescontoEspecieIncluida(o.id, especie, o.empresa);
    };
    r.excluiTabelaDescontoEspecie = [this, o](double item, double especie) {
        emit TabelaDescontoEspecieExcluida(item, o.id, especie, o.empresa);
    };
    return r;
}

bool TP_OrdemCompraDetalheItens::validarLoteEncerradoComNegociacaoOC()
{
    return ItensOrdemCompra::validarLoteEncerradoComNegociacaoOC(OrdemItens());
}

int TP_OrdemCompraDetalheItens::PermiteAlterarValorNegociado()
{
    return ItensOrdemCompra::PermiteAlterarValorNegociado(ordem_.numeroOrdem(), {});
}

// ---------------------------------------------------------------- item rows

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoAfterInsert(korva::DataSet &ds)
{
    ItensOrdemCompra::NovoItem(ds, ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoAfterOpen(korva::DataSet &ds)
{
    ItensOrdemCompra::FormataItens(ds);
}

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoBeforePost(korva::DataSet &ds)
{
    // The order is read afresh for every post and stored in the member, which keeps the address
    // held by the rules valid during the validation.
    ordemItens_ = OrdemItens();
    ItensOrdemCompra::ValidaItem(ds, regrasItem(ordemItens_));
}

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoAfterPost(korva::DataSet &)
{
    CalculaTotais();
}

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoBeforeDelete(korva::DataSet &ds)
{
    // As before a post, the rules need a current order that stays in place while they run. They
    // see the item while it is still in the data set.
    ordemItens_ = OrdemItens();
    ItensOrdemCompra::ExcluindoItem(ds, regrasItem(ordemItens_));
}

void TP_OrdemCompraDetalheItens::Q_Item_Ordem_Compra_GadoAfterDelete(korva::DataSet &)
{
    CalculaTotais();
}

// Chooses the text colour of a cell. The current row of a focused grid is white, and this wins
// over the red of items in situation "A". Without focus, the current row follows the situation
// like the others.
void TP_OrdemCompraDetalheItens::DBGrid13DrawColumnCell(korva::DataSetModel::CellStyle &style)
{
    korva::DataSet &itens = Q_Item_Ordem_Compra_Gado;
    if (style.row < 0 || !itens.isActive())
        return;
    if (style.row == itens.currentRow() && DBGrid13->hasFocus()) {
        style.textColor = Qt::white;
        return;
    }
    // The situation is read for the row being painted, not for the current record, so painting
    // does not move the data set.
    const korva::Field *situacao = itens.findField(QStringLiteral("SITUACAO"));
    if (situacao && itens.valueAt(style.row, situacao).toString() == QLatin1String("A"))
        style.textColor = Qt::red;
}

// Saves an order with pending edits before its items are touched, then returns it to editing so
// the user can go on. With no edit under way it does nothing. The signal is sent only after an
// actual save and when the caller asks for it.
void TP_OrdemCompraDetalheItens::gravaOrdemAntesDosItens(bool reabreFormas)
{
    if (!ordem_.ordemEmEdicao())
        return;
    ordem_.gravaOrdem();
    ordem_.editaOrdem();
    if (reabreFormas)
        emit OrdemGravadaAntesDosItens();
}

// Runs one add, change or delete through the item editor and frees the form afterwards. The order
// data and commission rules must be set on the editor before the action starts, because the action
// works with them.
void TP_OrdemCompraDetalheItens::abreEditorItens(int acao)
{
    TF_OrdemCompraItens *editor = korva::createForm(F_OrdemCompraItens, static_cast<QObject *>(window()));
    editor->ordem = OrdemItens();
    const TComissaoEspecie comissao = ordem_.comissaoAssessor();
    editor->comissaoPorEspecie = comissao.utiliza == 1;
    editor->comissaoAlteravel = comissao.permite_alterar_aliquota == 1;
    editor->aliquotaComissaoEspecie = [this, tipo = comissao.idEspecieComissao](double especie) {
        return QVariant(ordem_.aliquotaComissaoEspecie(tipo, int(especie)));
    };
    // The order's totals are written with the item, in the item's save scope.
    editor->OnCommit = [this](bool) { gravaTotaisComItem(); };
    // The pointer is tested and reset, so a form that is already gone is not freed twice and
    // regrasItem no longer reports an open editor.
    auto libera = [] {
        if (F_OrdemCompraItens) {
            F_OrdemCompraItens->free();
            F_OrdemCompraItens = nullptr;
        }
    };
    try {
        if (acao == NovoItem)
            editor->NovoRegistro(Q_Item_Ordem_Compra_Gado);
        else if (acao == AlteraItem)
            editor->AlteraRegistro(Q_Item_Ordem_Compra_Gado);
        else
            editor->ExcluiRegistro(Q_Item_Ordem_Compra_Gado, true, 0);
    } catch (...) {
        // The editor is freed on the failing path too, and the exception, including a silent
        // abort, then goes on to the caller. A click that fails this way skips its signal and its
        // totals.
        libera();
        throw;
    }
    libera();
}

void TP_OrdemCompraDetalheItens::SpeedButton6Click(QObject *)
{
    // The conditions are tested from left to right before anything is saved, so a refusal leaves
    // the order and its items untouched.
    if (!F_OrdemCompra->VerificaSituacao(true) || !SpeedButton6->isEnabled()
        || !validarLoteEncerradoComNegociacaoOC())
        return;
    // The order is saved before the editor opens, so the new item belongs to a stored order. The
    // totals come last, once the editor has finished with the item.
    gravaOrdemAntesDosItens(true);
    abreEditorItens(NovoItem);
    emit ItensAlterados();
    CalculaTotais();
}

void TP_OrdemCompraDetalheItens::SpeedButton11Click(QObject *)
{
    if (!Q_Item_Ordem_Compra_Gado.isActive() || Q_Item_Ordem_Compra_Gado.isEmpty())
        return;
    // Written whatever happens next, also when the change is then refused.
    GravaLogAuditoria(ItensOrdemCompra::TextoLogItem(Q_Item_Ordem_Compra_Gado), QStringLiteral("update"), QStringLiteral("F_OrdemCompraItens"));
    if (!SpeedButton11->isEnabled() || !validarLoteEncerradoComNegociacaoOC())
        return;
    gravaOrdemAntesDosItens(true);
    if (!SpeedButton6->isEnabled() || ordem_.habilitaBotaoInclui())
        PermiteAlterarValorNegociado();
    abreEditorItens(AlteraItem);
    emit ItensAlterados();
    CalculaTotais();
}

void TP_OrdemCompraDetalheItens::SpeedButton13Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true))
        return;
    if (!Q_Item_Ordem_Compra_Gado.isActive() || Q_Item_Ordem_Compra_Gado.isEmpty())
        return;
    // The log text is taken while the item is still the current row. A refusal by the order
    // situation above leaves no log entry, but one by the button or the closed lot below does.
    GravaLogAuditoria(ItensOrdemCompra::TextoLogItem(Q_Item_Ordem_Compra_Gado), QStringLiteral("delete"), QStringLiteral("F_OrdemCompraItens"));
    if (!SpeedButton13->isEnabled() || !validarLoteEncerradoComNegociacaoOC())
        return;
    // A deletion passes false, so the order is saved without the signal that the add and change
    // actions send.
    gravaOrdemAntesDosItens(false);
    abreEditorItens(ExcluiItem);
    emit ItensAlterados();
    CalculaTotais();
}

// ---------------------------------------------------------------- totals and Funrural

void TP_OrdemCompraDetalheItens::gravaTotaisComItem()
{
    // The server writes the order's totals from its stored items; the window's copy of the order
    // goes on from the version that left when nobody else stored the order since the window read
    // it (otherwise its next save is refused, as it should be).
    korva::Query &oc = ordem_.ordem();
    // The version field may be missing from the order's query. The server then receives a null
    // version and the local copy is not touched afterwards.
    const korva::Field *versao = oc.findField(korva::RowVersion::field());
    auto q = consultaSessao(
        {QStringLiteral("select /*PRG# 3362*/ pkg_ordem_compra_gado.grava_totais_itens("
                        "CAST(:ID_ORDEM_COMPRA_GADO AS numeric), CAST(:VERSAO AS text)) versao")},
        {{QStringLiteral("ID_ORDEM_COMPRA_GADO"), ordem_.numeroOrdem()},
         {QStringLiteral("VERSAO"), versao ? versao->value() : QVariant()}});
    const QVariant nova = q->field(0)->value();
    // A null answer means there is no new version to take over, so the window keeps its old one.
    if (versao && !nova.isNull()) {
        // The stored value is what the next save is compared with. In edit state the current value
        // is set as well, so the version does not appear as a change made by the user.
        oc.setStoredValue(korva::RowVersion::field(), nova);
        if (oc.state() == korva::DataSetState::Edit)
            oc.fieldByName(korva::RowVersion::field())->setValue(nova);
        // What the server wrote is the order as stored: nothing of it is left to save, and
        // "Sair" does not ask about a change the user never made.
        ItensOrdemCompra::TotaisGravados(oc, ItensOrdemCompra::CalculaTotais(ordem_.numeroOrdem()));
    }
}

// Takes the totals by order number, puts them into the order's record and then refreshes the two
// boxes from that record. The order matters, since MostraTotais reads the fields and not the
// calculated result.
void TP_OrdemCompraDetalheItens::CalculaTotais()
{
    const ItensOrdemCompra::Totais totais = ItensOrdemCompra::CalculaTotais(ordem_.numeroOrdem());
    ItensOrdemCompra::GravaTotais(ordem_.ordem(), totais);
    MostraTotais();
}

void TP_OrdemCompraDetalheItens::MostraTotais()
{
    korva::Query &oc = ordem_.ordem();
    auto valor = [&](const char *campo) {
        // A closed order, a missing field and a null value all count as 0, so the boxes show zero
        // amounts and not blanks.
        const korva::Field *f = oc.isActive() ? oc.findField(QString::fromUtf8(campo)) : nullptr;
        return f && !f->isNull() ? f->asFloat() : 0.0;
    };
    txtCabecas->setText(korva::convert::formatFloat(valor("CABECA"), QStringLiteral("#,##0")));
    txtTotalCompra->setText(korva::convert::formatFloat(valor("Valor Total"), QStringLiteral("#,##0.00")));
}

void TP_OrdemCompraDetalheItens::ReleItensGravados()
{
    ItensOrdemCompra::RelerItensGravados(Q_Item_Ordem_Compra_Gado);
}

std::vector<korva::Query *> TP_OrdemCompraDetalheItens::leiturasAbertura()
{
    // Binds the same parameter as AtivaQuery but leaves the opening to the caller, which receives
    // the query in the list.
    Q_Item_Ordem_Compra_Gado.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem_.numeroOrdem());
    return {&Q_Item_Ordem_Compra_Gado};
}
