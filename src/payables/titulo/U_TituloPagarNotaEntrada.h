#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarNotaEntrada.h"

class QAction;
namespace korva {
class SpeedButton;
}

// The "Nota Entrada" tab of the payable-title window (an advance's "Compensação"): the title's
// entry invoices with the due dates of their titles ("&Vencimentos") and their stored files
// (" &Anexos"); for an advance, its balance (compensated, refunded) and the titles it paid.
class TP_TituloPagarNotaEntrada : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarNotaEntrada
{
    Q_OBJECT

public:
    TP_TituloPagarNotaEntrada(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_NotaEntrada;
    korva::DataSourceComponent DS_NotaEntrada{this, "DS_NotaEntrada", &Q_NotaEntrada};
    korva::Query Q_TipoBaixa;
    korva::DataSourceComponent DS_TipoBaixa{this, "DS_TipoBaixa", &Q_TipoBaixa};
    korva::Query Q_Total;
    korva::DataSourceComponent DS_Total{this, "DS_Total", &Q_Total};

    korva::SpeedButton *B_AnexosNotaEntrada = nullptr;
    // Alt+V: "&Vencimentos" from anywhere in the window (the frame adds it to the window).
    QAction *Vencimentos1 = nullptr;

    // The invoices and the titles an advance paid; an advance's balance too.
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Shows the advance's balance and paid titles or only the invoices, reading the balance for
    // an advance.
    void MostraAdiantamento(bool adiantamento, const QVariant &chave);
    // Reads the invoices and the titles an advance paid again.
    void Reabre(const QVariant &chave);
    // Reads the invoices again.
    void ReabreNotas(const QVariant &chave);
    // Reads an advance's balance again.
    void ReabreTotal(const QVariant &chave);

    void Q_NotaEntradaAfterScroll();
    void B_AnexosNotaEntradaClick(QObject *sender);
    void SpeedButton6Click(QObject *sender);

private:
    void defineConsultas();
    void defineBotoes();
};
