#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace korva {
class DataSet;
class Query;
} // namespace korva

// The rules of an order's items and payment terms and the order totals, kept apart from the
// detail window so each rule can be run on its own. The statements run on "Data_Base" (the
// host's session). A refusal shows its message through the dialogs service and aborts
// silently, as the window's handlers do. Amounts are compared, summed and rounded by the
// server with the typed value bound; the layer's doubles only carry single values.
namespace ItensOrdemCompra {

// ---- statements
// The item rows of an order (:ID_ORDEM_COMPRA_GADO) and their update object.
QStringList SelectItens();
QStringList InsertItem();
QStringList ModifyItem();
QStringList DeleteItem();
// The payment terms of an order (:ID_ORDEM_COMPRA_GADO) and their update object.
QStringList SelectFormasPagamento();
QStringList InsertFormaPagamento();
QStringList ModifyFormaPagamento();
QStringList DeleteFormaPagamento();
// One row of totals of an order's items (:ID_ORDEM_COMPRA_GADO).
QStringList SelectTotais();
// Sets the statements of a query as the item list (or the term list) with its update object.
void PreparaItens(korva::Query &itens, double idOrdem);
void PreparaFormasPagamento(korva::Query &termos, double idOrdem);

// ---- the order as the rules read it
struct Ordem {
    double id = 0;
    double empresa = 0;
    QString situacao;
    double idModificaOc = 0;
    QString uf;            // state of the order's property
    QDate data;            // order date
    QDate dataAbate;
    double idPrecoOriginacao = 0;
    QString descricaoPrecoOriginacao;
    int compraTransferencia = 0;
    // company switches
    int validarCotaOc = 0;
    QString validarCotaMetodo;
    int cotaAbateDataDigitacao = 0;
    int controleDesconto = 0;
    int validarEspecieNegociadaOc = 0;
    int aprovacaoOrdemCompra = 0;
    QString unidadeCompra;
};
// The stored order with its company's switches.
Ordem LeOrdem(double idOrdem);
// The same read, not opened (to go in a batch), and the order taken from it once opened.
std::unique_ptr<korva::Query> ConsultaOrdem(double idOrdem);
Ordem LeOrdem(korva::Query &consulta);

// Items may still be added to an approved or received order (quota check on, or negotiated
// species checked).
bool habilitaBotaoInclui(const Ordem &ordem);

// ---- item rows
struct RegrasItem {
    const Ordem *ordem = nullptr;
    // Rule of the justification: only while the item editor exists and no release for invoicing
    // runs, and only when the editor shows the memo.
    bool editorAberto = false;
    bool liberandoFaturamento = false;
    bool justificativaVisivel = false;
    // The assessor's commission: paid per species, and the rate of a species (it fails when the
    // commission type has none).
    bool comissaoPorEspecie = false;
    std::function<QVariant(double especie)> aliquotaComissaoEspecie;
    // Discount-table rows of a species, copied to the order and removed from it.
    std::function<void(double especie)> insereTabelaDescontoEspecie;
    std::function<void(double item, double especie)> excluiTabelaDescontoEspecie;
};

// A new item row: key, order, cash payment, creator, creation time, state "O".
void NovoItem(korva::DataSet &item, double idOrdem);
// Display formats of the item fields.
void FormataItens(korva::DataSet &item);
// Every rule before an item is stored, in order; the grading sets SITUACAO and its text.
void ValidaItem(korva::DataSet &item, const RegrasItem &regras);
// Before an item is deleted: the discount rows of its species go when discounts are controlled.
void ExcluindoItem(korva::DataSet &item, const RegrasItem &regras);
// Rule 9's message; also what a second user adding the same species at once is told.
QString MensagemEspecieRepetida();
// Whether a failed write is the unique index of one species per order.
bool EspecieRepetida(const std::exception &erro);
// Applies and commits the item list's cache; the species index turns into rule 9's message.
void GravaItens(korva::DataSet &itens);
// Reads the item list again after a statement of the window wrote stored items (their state),
// so the list holds their new versions; a list being edited or with changes not saved stays.
void RelerItensGravados(korva::Query &itens);
// The text of a price state ("O" for a null one).
QString DescricaoSituacao(const QString &situacao);

struct Preco {
    QString situacao;
    QString descricao;
};
// Grading against the origination price table: "PO", "DM" or "AM". A species missing from the
// table is refused with its message.
Preco ClassificaOriginacao(const Ordem &ordem, double especie, const QVariant &valor);
// Check against the purchase quota and its releases for the item's payment form.
Preco VerificaCota(const Ordem &ordem, double especie, const QString &formaPagamento,
                   const QVariant &valor);

// The audit text of an item row.
QString TextoLogItem(const korva::DataSet &item);

// ---- order checks before a change
// Whether the stored order may still be changed (shows its refusal).
bool VerificaSituacao(double idOrdem, bool validarRecebimento, bool habilitaInclui);
// Refuses when negotiated species are checked and a lot of the order is closed.
bool validarLoteEncerradoComNegociacaoOC(const Ordem &ordem);
// The gate for changing negotiated values: no live settlement, a re-login of the session user
// and the employee right. `login` shows the login dialog and gives the user who connected
// (empty: cancelled or failed). 1 when allowed; every refusal aborts silently.
int PermiteAlterarValorNegociado(double idOrdem, const std::function<QString()> &login);
// The login dialog of the module: the user who connected, empty when it did not.
QString LoginOrdemCompra();

// ---- payment terms
struct FormaPagamento {
    bool encontrada = false;
    QVariant codigo;
    QString descricao;
    int dias = 0;
    QString tipo;
};
FormaPagamento LeFormaPagamento(const QVariant &codigo);
// The key of a title species code (0 when empty or unknown) and the code of a key.
double SequencialEspecieTitulo(const QString &codigoEspecie);
QString CodigoEspecieTitulo(double sequencial);
QString DescricaoFormaPagamento(const QString &tipo);
// The rules before a term is stored, but for the grid's own steps: settlement lock (which
// cancels the row's changes), share, slaughter date, title species and minimum days.
// `idLoteAbate` is the current slaughter lot of the window (0: none).
void ValidaFormaPagamento(korva::DataSet &termo, const Ordem &ordem, double idLoteAbate,
                          const QString &caption = {});
// Whether the share typed is above 100 (shown once when typed).
bool AcimaDeCem(const QVariant &percentual);
// A new term row: key and order.
void NovaFormaPagamento(korva::DataSet &termo, double idOrdem);
void FormataFormasPagamento(korva::DataSet &termo);

// ---- totals
struct Totais {
    QVariant valorTotal, valorPauta, cabecas, valorIcms, valorFunrural;
};
Totais CalculaTotais(double idOrdem);
// Writes the totals into the order row (put into edit when browsing); the row is not saved.
void GravaTotais(korva::DataSet &ordem, const Totais &totais);
// The totals the server stored for the order (an item's save writes them): they become the
// row's values as read, and in edit its values too, so they are no change of the user's.
void TotaisGravados(korva::DataSet &ordem, const Totais &totais);

struct Funrural {
    bool alterada = false; // a rule of the owner applied
    double aliquota = 0;
    QString rotulo;
};
// A rate as the window shows it: with the locale's decimal separator ("2,05"); empty for none.
QString TextoAliquota(const QVariant &aliquota);
// The Funrural rate of an order's owner: `atual` stays when no rule applies; an order free of
// Funrural has rate 0 and an empty label.
Funrural AliquotaFunrural(double idEntidadePecuarista, double empresa, int funruralLivre,
                          double atual, const QString &rotuloAtual);
// Settlement by animal age for the order's company.
bool AgruparPorIdade(double empresa);
// The order has a settlement not cancelled.
bool ExisteAcerto(double idOrdem);
// Its read, not opened (to be read with others); the answer is that it is not empty.
std::unique_ptr<korva::Query> ConsultaExisteAcerto(double idOrdem);

} // namespace ItensOrdemCompra
