#pragma once

// The fixed lists of forms of payment of the bank pages (Banco do Brasil, Banco Real, Unibanco,
// Citibank, Itaú, Santander, Bradesco CNAB 240, Bradesco PagFor, HSBC): each page's entries are
// a table of its own (text as stored in DESCRICAO_MODALIDADE, the code each position stores),
// loaded into its list at creation. Also the small layout helpers those pages' rules share.

#include "funcoes_controles.h"

#include "platform/ui/data/db_radio_group.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QString>
#include <QTabWidget>

#include <cstddef>

namespace modalidade_formas {

// An entry of a fixed list, with the code its position stores (none for a blank entry).
struct Entrada
{
    const char *texto;
    const char *codigo;
};

template <std::size_t N>
void preencheLista(QComboBox *lista, const Entrada (&entradas)[N])
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const Entrada &e : entradas)
        lista->addItem(QString::fromUtf8(e.texto));
}

// The position of the first entry of a code, -1 without one.
template <std::size_t N>
int posicaoDoCodigo(const Entrada (&entradas)[N], const QString &codigo)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (entradas[i].codigo && codigo == QLatin1String(entradas[i].codigo))
            return int(i);
    }
    return -1;
}

template <std::size_t N>
QString codigoDaPosicao(const Entrada (&entradas)[N], int posicao)
{
    if (posicao < 0 || posicao >= int(N) || !entradas[posicao].codigo)
        return {};
    return QString::fromLatin1(entradas[posicao].codigo);
}

// The list shows the entry of the row's code when it shows none (a new row carries a text of
// its own, which no entry has): only the list, the row keeps its text.
template <std::size_t N>
void mostraEntradaDoCodigo(QComboBox *lista, const Entrada (&entradas)[N], const QString &codigo)
{
    const int posicao = posicaoDoCodigo(entradas, codigo);
    if (posicao < 0 || lista->currentIndex() >= 0)
        return;
    const QSignalBlocker bloqueio(lista);
    lista->setCurrentIndex(posicao);
}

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

} // namespace modalidade_formas
