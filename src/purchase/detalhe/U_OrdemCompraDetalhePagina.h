#pragma once

#include "platform/ui/form_page.h"

#include <QString>
#include <QVariant>

#include <vector>

class QAction;
class QKeySequence;
class QWidget;
namespace korva {
class PopupMenu;
class Query;
} // namespace korva
namespace ItensOrdemCompra {
struct Ordem;
}

// Commission type of an assessor: the type's key, whether it pays a percentage per species and
// whether the rate may be changed while negotiating.
struct TComissaoEspecie
{
    int idEspecieComissao = 0;
    int utiliza = 0;
    int permite_alterar_aliquota = 0;
};

// What a page of the order detail window may reach of the order. The frame
// (TF_OrdemCompraDetalhe) implements it and hands it to each page it makes; a page knows
// nothing else of the frame and nothing of the other pages.
class IOrdemCompraDetalhe
{
public:
    // The order row (the register's MainTable), its key, company and state ("Situação").
    virtual korva::Query &ordem() const = 0;
    virtual double numeroOrdem() const = 0;
    virtual double empresaOrdem() const = 0;
    virtual QString situacaoOrdem() const = 0;
    // Whether the order row is being edited or inserted; puts it in edit when it is not.
    virtual bool ordemEmEdicao() const = 0;
    virtual void editaOrdem() = 0;
    // The order opened read-only (a closed settlement): nothing may change but leaving.
    virtual bool ordemSomenteLeitura() const = 0;
    // Gives a field the focus back once the focus move under way has ended and ends the
    // handler silently.
    [[noreturn]] virtual void abortaEm(QWidget *campo) = 0;
    // The company's switches (KORVA_PEC.PARAMETROS), the purchase parameters of the order's
    // company and the session user's employee rights; 0 when absent.
    virtual int parametro(const char *coluna) const = 0;
    virtual int parametroCompra(const char *coluna) const = 0;
    virtual int direitoFuncionario(const char *coluna) const = 0;
    // Saves the order row being edited (the window's own save, with its checks).
    virtual void gravaOrdem() = 0;
    // Whether items may still be added to an approved or received order.
    virtual bool habilitaBotaoInclui() = 0;
    // The commission type of the order's assessor and the rate it pays for a species.
    virtual TComissaoEspecie comissaoAssessor() = 0;
    virtual double aliquotaComissaoEspecie(int idTipoComissao, int idEspecie) = 0;
    // A lot of the order is being released for invoicing right now.
    virtual bool liberandoFaturamento() const = 0;
    // The key of the slaughter lot focused in the lots tab; 0 when there is none.
    virtual double loteAtual() const = 0;
    // The Funrural rate of the order's owner (0 until the order's rule has set it).
    virtual double aliquotaFunrural() const = 0;
    // The session user's employee right, read again from the database now.
    virtual int direitoFuncionarioAtual(const char *coluna) = 0;

protected:
    ~IOrdemCompraDetalhe() = default;
};

// A tab of the order detail window: its widgets (its own design), data sets, update objects and
// handlers. It reaches the order only through IOrdemCompraDetalhe; what it must tell another
// page is a signal the frame connects.
class TP_OrdemCompraDetalhePagina : public korva::FormPage
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalhePagina(QWidget *aba, IOrdemCompraDetalhe &ordem);

    // The queries the page's opening reads, with the parameters that opening gives them: the
    // window reads them ahead, all in one round trip, before it opens its pages.
    virtual std::vector<korva::Query *> leiturasAbertura() { return {}; }

protected:
    IOrdemCompraDetalhe &ordem_;
    // The order as the item and payment-term rules read it: the stored order and its company's
    // switches, with the state, dates and UF of the order row being edited.
    // `lida`: the stored order's read (ItensOrdemCompra::ConsultaOrdem) when sent ahead.
    ItensOrdemCompra::Ordem ordemItens(korva::Query *lida = nullptr) const;
    // Closes the query, gives it the parameter and opens it again.
    static void reabre(korva::Query &query, const char *parametro, const QVariant &valor);
    // Gives the query the parameter as reabre would, leaving it as it is.
    static korva::Query *parametriza(korva::Query &query, const char *parametro,
                                     const QVariant &valor);
    // Gives a control of the page the focus in its window.
    void focaControle(QWidget *controle);
    // Shorthands of the order's interface.
    korva::Query &ordem() const { return ordem_.ordem(); }
    double numeroOrdem() const { return ordem_.numeroOrdem(); }
    double empresaOrdem() const { return ordem_.empresaOrdem(); }
    QString situacaoOrdem() const { return ordem_.situacaoOrdem(); }
    bool ordemEmEdicao() const { return ordem_.ordemEmEdicao(); }
    int parametro(const char *coluna) const { return ordem_.parametro(coluna); }
    int parametroCompra(const char *coluna) const { return ordem_.parametroCompra(coluna); }
};

// Makes entrada click botao and be enabled exactly while botao is.
void LigaEntradaAoBotao(QAction *entrada, QWidget *botao);
// Adds an entry to a grid's pop-up menu that clicks botao and is enabled exactly while botao
// is, so every enabling rule of the button holds for the entry; without botao the entry only
// carries its text and shortcut.
QAction *EntradaMenu(korva::PopupMenu *menu, const char *nome, const QString &texto,
                     const QKeySequence &atalho, QWidget *botao);
