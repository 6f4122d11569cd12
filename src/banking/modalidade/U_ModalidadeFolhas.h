#pragma once

// Small layout helpers the rules of the pages whose forms of payment show one sheet each
// (Bradesco PagFor, HSBC) share.

#include "funcoes_controles.h"

#include "platform/ui/data/db_radio_group.h"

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

} // namespace modalidade_folhas
