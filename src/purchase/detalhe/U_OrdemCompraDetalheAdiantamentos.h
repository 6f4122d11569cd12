#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheAdiantamentos.h"

class QAction;
namespace korva {
class PopupMenu;
}

// The "Adiantamentos" tab: the order's advances and their totals, and the payable title of an
// advance ("Título"). The include, change, delete and receipt buttons do nothing yet; the
// advances' own work fills them.
class TP_OrdemCompraDetalheAdiantamentos : public TP_OrdemCompraDetalhePagina,
                                           public Ui::TCP_OrdemCompraDetalheAdiantamentos
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheAdiantamentos(QWidget *aba, IOrdemCompraDetalhe &ordem);

    korva::Query Q_Adiantamento;
    korva::UpdateSql UpdAdiantamento;
    korva::DataSourceComponent DS_Adiantamento{this, "DS_Adiantamento", &Q_Adiantamento};
    korva::Query Q_Total_Adiantamento;
    korva::DataSourceComponent DS_Total_Adiantamento{this, "DS_Total_Adiantamento",
                                                     &Q_Total_Adiantamento};

    // The grid's pop-up menu: each entry clicks its button and is enabled with it.
    korva::PopupMenu *PopupMenuAdiantamento = nullptr;
    QAction *Adiciona2 = nullptr;
    QAction *Modifica2 = nullptr;
    QAction *Exclui2 = nullptr;

    // The advances and their totals, read again for the order (the tab is entered).
    void Abre();
    // Refreshes what depends on the order's items (an item was added, changed or deleted).
    void Ativa_Adiantamento();
    // The menu entries off (the order opened read-only).
    void SomenteLeitura();
    // The button panel follows the slaughter schedule (open when a lot's schedule is closed).
    void HabilitaBotoes(bool habilita);

public slots:
    void SpeedButton18Click(QObject *sender);
    void SpeedButton19Click(QObject *sender);
    void SpeedButton20Click(QObject *sender);
    void SpeedButton7Click(QObject *sender);
    void SpeedButton8Click(QObject *sender);

private:
    void defineColunas();
    // The title button's hint: "Gera Título" for an advance without a title, else
    // "Modifica Título".
    void Q_AdiantamentoAfterScroll();
    // Creates the advance's payable title in the title register's data set and shows it.
    void GeraTitulo();
    // Opens the advance's existing title for editing.
    void ModificaTitulo(const QVariant &titulo);
};
