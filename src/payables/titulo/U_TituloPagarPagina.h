#pragma once

#include "platform/ui/form_page.h"

#include <QVariant>

#include <vector>

class QAction;
class QDate;
class QKeySequence;
class QObject;
class QString;
class QWidget;
namespace korva {
class SpeedButton;
class DataSet;
class DataSource;
class Query;
} // namespace korva

// What a page of the payable-title window may reach of the title. The frame
// (TF_Titulo_Pagar_Detalhe) implements it and hands it to each page it makes; a page knows
// nothing else of the frame and nothing of the other pages.
class ITituloPagarDetalhe
{
public:
    // The register's title row the window shows (its MainTable); null before the first show.
    virtual korva::Query *titulo() const = 0;
    // The data source of the title row, which the header and the pages' title fields show.
    virtual korva::DataSource *fonteTitulo() = 0;
    // The title's key; null without a row.
    virtual QVariant chaveTitulo() const = 0;
    // Stores the title row through the window's save, with its checks.
    virtual void gravaTitulo() = 0;
    // Posts, applies and commits the cache of a data set without a transaction of its own, then
    // puts it back into edit; on an error back into edit and the error goes on.
    virtual void gravaSemTransacao(korva::DataSet &dados) = 0;
    // Reads the title row again into the register's data set; the row keeps nothing pending.
    virtual void recarregaTitulo() = 0;
    // The company's unified chart of accounts (PLANO_CONTAS_UNIFICADO = 1), read at every show.
    virtual bool planoContasUnificado() const = 0;
    // The net value (VALOR_LIQUIDO, the value with its charges) and the updated value
    // (VALOR_ATUALIZADO) of the title being edited, computed again; the payment history's open
    // value follows them.
    virtual void calculaValorLiquido() = 0;
    // A new title's converted, updated and open values and quotations, from its value and
    // currency; nothing for a stored title.
    virtual void valoresTituloNovo() = 0;

    // What the modality list reads of the title's values and payment history.
    // The net value of the current row with its charges, on the workstation's date.
    virtual double valorComEncargos() = 0;
    // The updated-value list calculaValorLiquido reads, closed and bound to the title, for a
    // caller's batch.
    virtual korva::Query *leituraValorAtualizado() = 0;
    // The payment history's statement as designed (every payment, no filter).
    virtual QString sqlHistoricoPagamento() const = 0;
    // The payment history closed, with that statement, bound to the title and the server's
    // day: the caller reads it ahead in its batch and opens it.
    virtual korva::Query *preparaHistoricoPagamento(const QDate &dia) = 0;
    // The history's "Em Aberto" follows the title row as it is now.
    virtual void atualizaEmAberto() = 0;

protected:
    ~ITituloPagarDetalhe() = default;
};

// A tab of the payable-title window: its widgets (its own design), data sets, update objects and
// handlers. It reaches the title only through ITituloPagarDetalhe; what it must tell another
// page or the frame is a signal the frame connects.
class TP_TituloPagarPagina : public korva::FormPage
{
    Q_OBJECT

public:
    TP_TituloPagarPagina(QWidget *aba, ITituloPagarDetalhe &titulo);

    // The lists the window's opening reads for this page, their key bound: the opening reads
    // them ahead with its own, all in one round trip.
    virtual std::vector<korva::Query *> leiturasAbertura(const QVariant &chave)
    {
        (void)chave;
        return {};
    }

protected:
    ITituloPagarDetalhe &titulo_;
    // Shorthands of the title's interface.
    korva::Query *titulo() const { return titulo_.titulo(); }
    QVariant chaveTitulo() const { return titulo_.chaveTitulo(); }
    // Whether a data set is being edited or inserted.
    static bool emEdicao(const korva::DataSet *dados);
    // Gives the query the parameter, leaving it as it is (read ahead by the opening).
    static korva::Query *parametriza(korva::Query &query, const char *parametro, const QVariant &valor);
};

// A button the window makes in code beside a tab's design: its name, text and hint, 80 x 26.
korva::SpeedButton *BotaoAba(QWidget *pai, const char *nome, const QString &texto, const QString &dica);
// An action with a shortcut that clicks alvo while it is enabled.
QAction *EntradaBotao(QObject *pai, const char *nome, const QString &texto, const QKeySequence &atalho,
                      korva::SpeedButton *alvo);

// While a refused exit of the title window gives the focus back to its edit, the control that had
// just taken it runs no exit of its own (DevolvendoFoco holds): two refusing fields, of the header
// or of a tab, would otherwise take the focus from each other without end.
bool DevolvendoFoco();
void DevolveFoco(QWidget *edit);
// A refused exit: the focus goes back to the edit and the handler ends silently.
[[noreturn]] void RecusaSaida(QWidget *edit);
