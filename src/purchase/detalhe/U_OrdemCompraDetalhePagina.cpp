/*
 * Common ground for the order window's tabs: reopening queries, moving the focus, building the
 * order that the item rules read, and tying menu entries to buttons. ordemItens works in layers,
 * first the stored order and then the values of the row being edited. For menus, EntradaMenu
 * builds the action and LigaEntradaAoBotao binds it, so the button decides when the entry is
 * enabled and what it does.
 */
#include "U_OrdemCompraDetalhePagina.h"

#include "itens_ordem_compra.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QEvent>

namespace {

// Keeps a menu entry enabled exactly while its button is.
class EntradaDoBotao : public QObject
{
public:
    // As a child of the entry, the object is deleted with it, and Qt then drops the filter from
    // the button.
    EntradaDoBotao(QAction *entrada, QWidget *botao) : QObject(entrada), entrada_(entrada)
    {
        // The filter sees only later changes, so the present state is copied once as well.
        botao->installEventFilter(this);
        entrada_->setEnabled(botao->isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Also arrives when a parent of the button is disabled; isEnabled() already gives the
        // resulting state.
        if (event->type() == QEvent::EnabledChange)
            entrada_->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        // False lets the button handle the event itself.
        return false;
    }

private:
    QAction *entrada_;
};

} // namespace

TP_OrdemCompraDetalhePagina::TP_OrdemCompraDetalhePagina(QWidget *aba, IOrdemCompraDetalhe &ordem)
    : korva::FormPage(aba), ordem_(ordem)
{
}

void TP_OrdemCompraDetalhePagina::reabre(korva::Query &query, const char *parametro,
                                         const QVariant &valor)
{
    query.close();
    query.paramByName(QString::fromLatin1(parametro)).setValue(valor);
    query.open();
}

korva::Query *TP_OrdemCompraDetalhePagina::parametriza(korva::Query &query, const char *parametro,
                                                      const QVariant &valor)
{
    query.paramByName(QString::fromLatin1(parametro)).setValue(valor);
    return &query;
}

void TP_OrdemCompraDetalhePagina::focaControle(QWidget *controle)
{
    // Without a korva::Form as window the call does nothing.
    if (auto *janela = qobject_cast<korva::Form *>(window()))
        janela->setActiveControl(controle);
}

ItensOrdemCompra::Ordem TP_OrdemCompraDetalhePagina::ordemItens(korva::Query *lida) const
{
    ItensOrdemCompra::Ordem o = lida ? ItensOrdemCompra::LeOrdem(*lida)
                                     : ItensOrdemCompra::LeOrdem(ordem_.numeroOrdem());
    korva::Query &oc = ordem_.ordem();
    o.id = ordem_.numeroOrdem();
    o.empresa = ordem_.empresaOrdem();
    o.situacao = ordem_.situacaoOrdem();
    // findField may give null, and a column the row lacks then keeps what LeOrdem read.
    auto campo = [&](const char *nome) { return oc.findField(QString::fromUtf8(nome)); };
    if (const korva::Field *f = campo("UF"))
        o.uf = f->asString();
    // A null date also keeps the value read by LeOrdem, while UF is taken without a null check.
    if (const korva::Field *f = campo("Data"); f && !f->isNull())
        o.data = f->asDateTime().date();
    if (const korva::Field *f = campo("Data Abate"); f && !f->isNull())
        o.dataAbate = f->asDateTime().date();
    if (const korva::Field *f = campo("ID_MODIFICA_OC"))
        o.idModificaOc = f->asFloat();
    if (const korva::Field *f = campo("ID_PRECO_ORIGINACAO"))
        o.idPrecoOriginacao = f->asFloat();
    if (const korva::Field *f = campo("COMPRA_TRANSFERENCIA"))
        o.compraTransferencia = int(f->asInteger());
    return o;
}

void LigaEntradaAoBotao(QAction *entrada, QWidget *botao)
{
    new EntradaDoBotao(entrada, botao);
    // Holds a bare pointer: botao must exist whenever the entry is clicked.
    korva::events(entrada).onClick = [botao](QObject *) { korva::click(botao); };
}

QAction *EntradaMenu(korva::PopupMenu *menu, const char *nome, const QString &texto,
                     const QKeySequence &atalho, QWidget *botao)
{
    auto *acao = new QAction(menu->parent());
    menu->addAction(acao);
    acao->setObjectName(QString::fromLatin1(nome));
    acao->setText(texto);
    acao->setShortcut(atalho);
    if (botao)
        LigaEntradaAoBotao(acao, botao);
    return acao;
}
