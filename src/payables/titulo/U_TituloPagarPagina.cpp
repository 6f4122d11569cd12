/*
 * Gives the tabs of the payable-title window their common base and helpers: tests and binding of
 * data sets, buttons and menu entries made in code, and the refusal of a field's exit. RecusaSaida
 * hands the focus back through DevolveFoco and then aborts. One flag, shared by all tabs and read
 * through DevolvendoFoco, is set just while the focus moves.
 */
#include "U_TituloPagarPagina.h"

#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/form.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QKeySequence>

TP_TituloPagarPagina::TP_TituloPagarPagina(QWidget *aba, ITituloPagarDetalhe &titulo)
    : korva::FormPage(aba), titulo_(titulo)
{
}

bool TP_TituloPagarPagina::emEdicao(const korva::DataSet *dados)
{
    return dados && (dados->state() == korva::DataSetState::Edit
                     || dados->state() == korva::DataSetState::Insert);
}

korva::Query *TP_TituloPagarPagina::parametriza(korva::Query &query, const char *parametro,
                                               const QVariant &valor)
{
    query.paramByName(QString::fromLatin1(parametro)).setValue(valor);
    return &query;
}

korva::SpeedButton *BotaoAba(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new korva::SpeedButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setMinimumSize(80, 26);
    korva::setHint(b, dica);
    return b;
}

QAction *EntradaBotao(QObject *pai, const char *nome, const QString &texto, const QKeySequence &atalho,
                      korva::SpeedButton *alvo)
{
    auto *a = new QAction(texto, pai);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(atalho);
    korva::events(a).onClick = [alvo](QObject *) {
        if (alvo->isEnabled())
            korva::click(alvo);
    };
    return a;
}

namespace {

bool devolvendoFoco = false;

} // namespace

bool DevolvendoFoco()
{
    return devolvendoFoco;
}

void DevolveFoco(QWidget *edit)
{
    // A refusal raised while the focus is moving back returns here, so the first edit that refused
    // keeps the focus.
    if (devolvendoFoco)
        return;
    devolvendoFoco = true;
    try {
        if (korva::canFocus(edit))
            korva::setFocus(edit);
    } catch (...) {
        // The flag is cleared on the error path too; left set, it would make each later
        // DevolveFoco return without moving the focus.
        devolvendoFoco = false;
        throw;
    }
    devolvendoFoco = false;
}

void RecusaSaida(QWidget *edit)
{
    DevolveFoco(edit);
    korva::abortSilently();
}
