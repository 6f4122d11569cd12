#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalheAdiantamentos.h"

#include <QPointer>

class QAction;
class TF_OrdemCompraAdiantamento;
namespace korva {
class PopupMenu;
}

// The "Adiantamentos" tab: the order's advances and their totals. Include, change and delete go
// through the advance editor of the payables (F_OrdemCompraAdiantamento), which saves the row of
// Q_Adiantamento in a transaction; the list's before-post checks and after-post registry of the
// payee's account run inside it. The receipt prints the current advance; "Título" creates or
// opens the advance's payable title.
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

    // The advance editor of this window (made and freed by the frame with the window).
    QPointer<TF_OrdemCompraAdiantamento> EditorAdiantamento;

    // The grid's pop-up menu: each entry clicks its button and is enabled with it.
    korva::PopupMenu *PopupMenuAdiantamento = nullptr;
    QAction *Adiciona2 = nullptr;
    QAction *Modifica2 = nullptr;
    QAction *Exclui2 = nullptr;

    // The company row of the receipt ("Filial", "Endereço", FAX and the rest), read for the
    // order's company when a receipt is printed.
    korva::Query Q_Empresa;
    korva::DataSourceComponent DS_Empresa{this, "DS_Empresa", &Q_Empresa};

    // The advances and their totals, read again for the order.
    void Abre();
    // Reads both lists again and sets the tab's buttons: include, change and delete by the
    // order's state, title and receipt when there is an advance. Run when the tab is entered,
    // after each action and after an item change.
    void Ativa_Adiantamento();
    // The menu entries off (the order opened read-only).
    void SomenteLeitura();
    // The button panel follows the slaughter schedule (open when a lot's schedule is closed).
    void HabilitaBotoes(bool habilita);

public slots:
    // The one handler of include (SpeedButton18), change (SpeedButton19) and delete
    // (SpeedButton20), told apart by the sender.
    void SpeedButton18Click(QObject *sender);
    void SpeedButton7Click(QObject *sender);
    void SpeedButton8Click(QObject *sender);
    void DBGrid15DblClick(QObject *sender);
    void DBGrid15TitleClick(int coluna);

private:
    void defineColunas();
    // The title button's hint: "Gera Título" for an advance without a title, else
    // "Modifica Título".
    void Q_AdiantamentoAfterScroll();
    // Creates the advance's payable title in the title register's data set and shows it.
    void GeraTitulo();
    // Opens the advance's existing title for editing.
    void ModificaTitulo(const QVariant &titulo);
    // Inside the title's save: locks the advance and links the title, or refuses.
    void VinculaTitulo(const QVariant &idAdiantamento, const QVariant &chave);
    void defineEventos();
    void Q_AdiantamentoAfterOpen(korva::DataSet &ds);
    void Q_AdiantamentoAfterInsert(korva::DataSet &ds);
    void Q_AdiantamentoBeforePost(korva::DataSet &ds);
    void Q_AdiantamentoAfterPost(korva::DataSet &ds);
    void Q_AdiantamentoBeforeDelete(korva::DataSet &ds);
    void Q_Total_AdiantamentoAfterOpen(korva::DataSet &ds);
};
