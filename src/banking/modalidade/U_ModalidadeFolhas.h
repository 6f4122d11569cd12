#pragma once

// Small layout helpers the rules of the pages whose forms of payment show one sheet each
// (Bradesco PagFor, HSBC) share, and the window's field set-up with them.

#include "funcoes_controles.h"

#include "platform/ui/data/db_radio_group.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>

namespace modalidade_folhas {

// Only the tab of `folha` stays visible on its sheet control, which becomes visible with that
// sheet active.
inline void mostraSoFolha(QTabWidget *folhas, QWidget *folha, const QString &titulo = {})
{
    folhas->setVisible(true);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, folhas->widget(i) == folha);
    folhas->setCurrentWidget(folha);
    if (!titulo.isNull())
        folhas->setTabText(folhas->indexOf(folha), titulo);
}

// A radio group takes the focus through its chosen button (the first when none is).
inline QWidget *focoDoGrupo(korva::DBRadioGroup *grupo)
{
    QWidget *b = grupo->button(qMax(0, grupo->itemIndex()));
    return b ? b : grupo;
}

inline void editavel(QWidget *controle, bool sim)
{
    HabilitaEdicao(controle, sim);
}

// Makes `folha` the active sheet and the only visible tab of its sheet control (the control's
// own visibility unchanged); an empty caption leaves the tab's.
inline void mostraFolha(QTabWidget *pc, QWidget *folha, const QString &legenda = {})
{
    if (!pc || !folha)
        return;
    for (int i = 0; i < pc->count(); ++i)
        pc->setTabVisible(i, pc->widget(i) == folha);
    pc->setCurrentWidget(folha);
    if (!legenda.isEmpty())
        pc->setTabText(pc->indexOf(folha), legenda);
}

// Read-only with the menu colour, or editable with the window colour (the palette only).
inline void editavelPorCor(QLineEdit *e, bool sim)
{
    e->setReadOnly(!sim);
    QPalette paleta = e->palette();
    paleta.setColor(QPalette::Base, QApplication::palette().color(sim ? QPalette::Base : QPalette::Button));
    e->setPalette(paleta);
}

} // namespace modalidade_folhas
