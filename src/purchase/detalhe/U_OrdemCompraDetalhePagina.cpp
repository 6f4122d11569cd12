#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QEvent>

namespace {

// Keeps a menu entry enabled exactly while its button is.
class EntradaDoBotao : public QObject
{
public:
    EntradaDoBotao(QAction *entrada, QWidget *botao) : QObject(entrada), entrada_(entrada)
    {
        botao->installEventFilter(this);
        entrada_->setEnabled(botao->isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            entrada_->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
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

void LigaEntradaAoBotao(QAction *entrada, QWidget *botao)
{
    new EntradaDoBotao(entrada, botao);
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
