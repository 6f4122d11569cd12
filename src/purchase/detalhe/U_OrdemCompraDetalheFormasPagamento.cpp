// The payment terms of the order detail window, edited in place in their grid beside the
// transport.
#include "U_OrdemCompraDetalheFormasPagamento.h"

#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal5.h"
#include "detalhe_dados.h"
#include "funcoes_globais.h"
#include "itens_ordem_compra.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

using namespace DetalheDados;

namespace {

// Columns may write to a term only while the data set is in Edit or Insert, so the column handlers
// ask here before they touch a field.
bool editando(const korva::DataSet &ds)
{
    return ds.state() == korva::DataSetState::Edit || ds.state() == korva::DataSetState::Insert;
}

// Columns of the term grid.
constexpr int ColunaCodigo = 0;
// These are positions in the grid, not field names. The column handlers compare them with the
// selected index, so they must follow the column order of the grid.
constexpr int ColunaEspecie = 3;
constexpr int ColunaData = 4;
constexpr int ColunaPercentual = 5;

} // namespace

// A term passes through the handlers in a fixed order: append runs before-insert and after-insert,
// leaving a column runs saiColunaForma, and leaving the share column posts. The post validates,
// writes the row and reads the list again.
TP_OrdemCompraDetalheFormasPagamento::TP_OrdemCompraDetalheFormasPagamento(
    QWidget *grupo, IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(grupo, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheFormasPagamento &>(*this));
    // The terms carry the statements of their rules (itens_ordem_compra.h); their keys are
    // drawn by the after-insert handler.
    configura(Q_Forma_Pagamento, "Q_Forma_Pagamento", ItensOrdemCompra::SelectFormasPagamento(),
              &UpdForma_Pagamento);
    UpdForma_Pagamento.insertSql().setLines(ItensOrdemCompra::InsertFormaPagamento());
    UpdForma_Pagamento.modifySql().setLines(ItensOrdemCompra::ModifyFormaPagamento());
    UpdForma_Pagamento.deleteSql().setLines(ItensOrdemCompra::DeleteFormaPagamento());
    Q_Forma_Pagamento.beforeInsert = [this](korva::DataSet &ds) { Q_Forma_PagamentoBeforeInsert(ds); };
    Q_Forma_Pagamento.afterInsert = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterInsert(ds); };
    Q_Forma_Pagamento.beforePost = [this](korva::DataSet &ds) { Q_Forma_PagamentoBeforePost(ds); };
    Q_Forma_Pagamento.afterPost = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterPost(ds); };
    // Each reopening runs this handler, so the field formats are set again after every re-read.
    Q_Forma_Pagamento.afterOpen = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterOpen(ds); };
    // A share above 100 is told once, when it is typed.
    connect(DBGrid14->dataModel(), &korva::DataSetModel::cellWritten, this, [this](int, int coluna) {
        // The handler sees every written cell of the grid, so other columns are dropped first. The
        // message does not undo the value or stop the edit.
        if (coluna != ColunaPercentual || !Q_Forma_Pagamento.isActive())
            return;
        if (ItensOrdemCompra::AcimaDeCem(
                Q_Forma_Pagamento.fieldByName(QStringLiteral("Percentual"))->value()))
            korva::dialogs().message(korva::MessageKind::Plain, QStringLiteral("> 100"));
    });
}

void TP_OrdemCompraDetalheFormasPagamento::Abre()
{
    reabre(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheFormasPagamento::focaGrade()
{
    // Setting the active control is tried only when the grid can take the focus. In a window that
    // is not a korva form the method does nothing.
    if (!korva::canFocus(DBGrid14))
        return;
    if (auto *janela = qobject_cast<korva::Form *>(window()))
        janela->setActiveControl(DBGrid14);
}

// ---------------------------------------------------------------- payment terms

void TP_OrdemCompraDetalheFormasPagamento::SpeedButton15Click(QObject *)
{
    DBGrid14->setReadOnly(false);
    // A refused order situation ends the click before anything is saved or appended.
    if (!F_OrdemCompra->VerificaSituacao(true))
        return;
    // An order still being inserted is saved first and then put back into editing, so the new term
    // is appended to an order that has already been saved.
    if (ordem_.ordem().state() == korva::DataSetState::Insert) {
        ordem_.gravaOrdem();
        ordem_.editaOrdem();
    }
    // Column checks are switched on before the append, because moving the selection below can
    // already leave a column.
    forma_pagamento = true;
    // The list must be open before a row can be appended. Abre binds the current order number as
    // it opens it.
    if (!Q_Forma_Pagamento.isActive())
        Abre();
    Q_Forma_Pagamento.append();
    DBGrid14->setSelectedIndex(ColunaCodigo);
    focaGrade();
}

void TP_OrdemCompraDetalheFormasPagamento::SpeedButton16Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true) || !Q_Forma_Pagamento.isActive()
        || Q_Forma_Pagamento.isEmpty())
        return;
    // The deletion is made in the data set first and saveUpdates then sends it to the database.
    // The guard above keeps a closed or empty list away from both calls.
    Q_Forma_Pagamento.deleteRecord();
    korva::saveUpdates(Q_Forma_Pagamento);
}

void TP_OrdemCompraDetalheFormasPagamento::Q_Forma_PagamentoBeforeInsert(korva::DataSet &ds)
{
    // An empty list is read again first: a term stored meanwhile shows beside the new one.
    if (ds.isEmpty()) {
        ds.close();
        ds.open();
    }
}

void TP_OrdemCompraDetalheFormasPagamento::Q_Forma_PagamentoAfterInsert(korva::DataSet &ds)
{
    ItensOrdemCompra::NovaFormaPagamento(ds, ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheFormasPagamento::Q_Forma_PagamentoAfterOpen(korva::DataSet &ds)
{
    ItensOrdemCompra::FormataFormasPagamento(ds);
}

void TP_OrdemCompraDetalheFormasPagamento::Q_Forma_PagamentoBeforePost(korva::DataSet &ds)
{
    // Validation comes first: if it raises an exception, the flag, the focus and the selected
    // column stay as they were and the row is not posted.
    ItensOrdemCompra::ValidaFormaPagamento(ds, ordemItens(), ordem_.loteAtual(), window()->windowTitle());
    // Leaving the share column after this post must not post again.
    forma_pagamento = !(DBGrid14->selectedIndex() == ColunaPercentual
                        && ds.state() == korva::DataSetState::Edit);
    // Moving the selection back to the code column can itself fire the column exit. That is why
    // the flag is set before these two lines: with it off, DBGrid14ColExit returns at once.
    focaGrade();
    DBGrid14->setSelectedIndex(ColunaCodigo);
}

void TP_OrdemCompraDetalheFormasPagamento::Q_Forma_PagamentoAfterPost(korva::DataSet &ds)
{
    // A row counts as empty only when both values are null. A row with a share of 50 and no code
    // still goes to saveUpdates, while one with neither is dropped from the pending updates.
    const bool vazia = ds.fieldByName(QStringLiteral("Código"))->isNull()
                       && ds.fieldByName(QStringLiteral("Percentual"))->isNull();
    if (vazia) {
        ds.cancelUpdates();
    } else {
        korva::saveUpdates(ds);
    }
    // Re-read: order and joined descriptions come from the database.
    Abre();
}

void TP_OrdemCompraDetalheFormasPagamento::DBGrid14Enter(QObject *)
{
    // Entering a read-only grid must not start an edit, so the row is left alone until the grid
    // has been released for writing.
    if (DBGrid14->isReadOnly() || !Q_Forma_Pagamento.isActive())
        return;
    // An empty list gets a first row to type in, otherwise the current term is put into edit. A
    // row already in edit or insert is kept, so its typed values survive a change of focus.
    if (Q_Forma_Pagamento.isEmpty())
        Q_Forma_Pagamento.append();
    else if (!editando(Q_Forma_Pagamento))
        Q_Forma_Pagamento.edit();
    DBGrid14->setSelectedIndex(ColunaCodigo);
}

void TP_OrdemCompraDetalheFormasPagamento::DBGrid14ColEnter(QObject *)
{
    if (DBGrid14->isReadOnly() || !Q_Forma_Pagamento.isActive() || Q_Forma_Pagamento.isEmpty())
        return;
    // A post followed by the re-read takes the row out of edit, so it is put back here before the
    // user types in the next column.
    if (!editando(Q_Forma_Pagamento))
        Q_Forma_Pagamento.edit();
    percentual_anterior = Q_Forma_Pagamento.fieldByName(QStringLiteral("Percentual"))->value();
}

void TP_OrdemCompraDetalheFormasPagamento::DBGrid14KeyPress(QObject *, QChar &key)
{
    // Only the plain letters a to z are changed: "a" becomes "A", while accented letters such as
    // "ç" pass as typed.
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
        key = key.toUpper();
}

void TP_OrdemCompraDetalheFormasPagamento::DBGrid14KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 opens a lookup for the code and species columns. The term must already be in edit or
    // insert, since the chosen value is written straight into its fields.
    if (key != Qt::Key_F3 || !editando(Q_Forma_Pagamento) || !F_PesquisaGlobal5)
        return;
    // The column is kept in a variable, so the completion at the end works on the column where F3
    // was pressed, whatever happens to the selection meanwhile.
    const int coluna = DBGrid14->selectedIndex();
    if (coluna != ColunaCodigo && coluna != ColunaEspecie)
        return;
    DBGrid14->finishEditing(false);
    if (coluna == ColunaCodigo) {
        const QVariant codigo = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO "
                           "\"Descrição\" FROM KORVA_MAT.FORMA_PAGAMENTO"),
            1, 2, 3, pgWordSearch);
        // A null answer means nothing was chosen: the term keeps its values and no column check
        // runs.
        if (codigo.isNull())
            return;
        Q_Forma_Pagamento.fieldByName(QStringLiteral("Código"))->setValue(codigo);
    } else {
        const QVariant especie = F_PesquisaGlobal5->Open(
            QStringLiteral(" SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", "
                           "CODIGO_ESPECIE \"Sigla\", DESCRICAO \"Descrição\" FROM "
                           "KORVA_FIN.ESPECIE_TITULO"),
            1, 2, 3, pgWordSearch);
        if (especie.isNull())
            return;
        Q_Forma_Pagamento.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->setValue(especie);
        // The species code must be filled along with its sequential, because saiColunaForma starts
        // from this text and derives the sequential from it again.
        Q_Forma_Pagamento.fieldByName(QStringLiteral("ESPECIE_TITULO"))
            ->setValue(ItensOrdemCompra::CodigoEspecieTitulo(especie.toDouble()));
    }
    // A looked-up value gets the same checks and completions as a typed one. This call does not
    // depend on the forma_pagamento flag.
    saiColunaForma(coluna);
}

void TP_OrdemCompraDetalheFormasPagamento::DBGrid14ColExit(QObject *)
{
    // The flag is off while a post from the share column moves the selection. Without this return
    // that movement would run the column rules a second time.
    if (!forma_pagamento)
        return;
    saiColunaForma(DBGrid14->selectedIndex());
}

// Applies the rule of the column being left. The share column posts the term, the species and code
// columns complete it from their tables, and the date column checks it against the slaughter date.
// Leaving any other column changes no field.
void TP_OrdemCompraDetalheFormasPagamento::saiColunaForma(int coluna)
{
    korva::DataSet &termo = Q_Forma_Pagamento;
    // With no term being edited there is nothing to check, but the flag is switched on again so
    // that later column exits are handled.
    if (!termo.isActive() || !editando(termo)) {
        forma_pagamento = true;
        return;
    }
    auto campo = [&](const char *nome) { return termo.fieldByName(QString::fromUtf8(nome)); };
    if (coluna == ColunaPercentual) {
        // The post runs the before-post and after-post handlers, including the re-read, before it
        // returns. The flag they may have switched off is switched on again at the end of this
        // method.
        termo.post();
        DBGrid14->setSelectedIndex(ColunaCodigo);
    } else if (coluna == ColunaEspecie) {
        const double sequencial =
            ItensOrdemCompra::SequencialEspecieTitulo(campo("ESPECIE_TITULO")->asString());
        campo("SEQUENCIAL_ESPECIE_TITULO")->setValue(sequencial);
        // A sequential of zero is treated as no species found. The selection goes back to the
        // species column and the silent abort stops the rest of the handling.
        if (sequencial == 0) {
            korva::dialogs().message(korva::MessageKind::Warning,
                                     QStringLiteral("Atenção, Espécie é um campo necessário"));
            DBGrid14->setSelectedIndex(ColunaEspecie);
            korva::abortSilently();
        }
        // The text is written back from the sequential, so the grid shows the code as the species
        // lookup returns it and not as it was typed.
        campo("ESPECIE_TITULO")->setValue(ItensOrdemCompra::CodigoEspecieTitulo(sequencial));
        DBGrid14->setSelectedIndex(ColunaData);
    } else if (coluna == ColunaCodigo) {
        const ItensOrdemCompra::FormaPagamento forma =
            ItensOrdemCompra::LeFormaPagamento(campo("Código")->value());
        // The old number of days must be read before the lines below overwrite it, because the
        // comparison further down decides whether the date is recalculated.
        const QVariant diasAnteriores = campo("DIAS")->value();
        campo("Descrição")->setValue(forma.descricao);
        campo("FORMA_PAGAMENTO")->setValue(forma.tipo);
        campo("DIAS")->setValue(forma.dias);
        campo("DESCRICAO_FORMA_PAGAMENTO")->setValue(ItensOrdemCompra::DescricaoFormaPagamento(forma.tipo));
        if (DBGrid14->column(ColunaData).readOnly)
            DBGrid14->setColumnReadOnly(ColunaData, false);
        DBGrid14->setSelectedIndex(2);
        const QDate abate = ordemItens().dataAbate;
        // The date is derived when it is missing or when the number of days changed. With
        // slaughter on 10 March and a term of 30 days it becomes 9 April. If the days stay the
        // same, a date typed by hand is kept, and without a valid slaughter date nothing is
        // written.
        if ((campo("Data")->isNull() || diasAnteriores.isNull()
             || diasAnteriores.toInt() != forma.dias)
            && abate.isValid())
            campo("Data")->setValue(QDateTime(abate.addDays(forma.dias), QTime()));
    } else if (coluna == ColunaData) {
        const korva::Field *data = campo("Data");
        const QDate abate = ordemItens().dataAbate;
        // Payment on the slaughter day itself is accepted and only an earlier day is refused. An
        // empty date, or an order without a valid slaughter date, skips the check.
        if (!data->isNull() && abate.isValid() && data->asDateTime().date() < abate) {
            korva::dialogs().message(
                korva::MessageKind::Warning,
                QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
            korva::abortSilently();
        }
    }
    forma_pagamento = true;
}

std::vector<korva::Query *> TP_OrdemCompraDetalheFormasPagamento::leiturasAbertura()
{
    // Unlike Abre, this hands the query to the caller with the order number bound, so the term
    // list can be read together with the other opening queries.
    return {parametriza(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem())};
}
