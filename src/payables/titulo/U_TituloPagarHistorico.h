#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarHistorico.h"

#include <QStringList>

#include <memory>

class QAction;

// The "Histórico Pagamento" tab of the payable-title window: the title's payments (reversals in
// red), the settled amounts by currency beside the title's values and what is open, with the
// quotation and foreign columns for a title in another currency, and the printed history.
class TP_TituloPagarHistorico : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarHistorico
{
    Q_OBJECT

public:
    TP_TituloPagarHistorico(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_Baixa;
    korva::DataSourceComponent DS_Baixa{this, "DS_Baixa", &Q_Baixa};
    korva::Query Q_ConfigKorva;
    korva::Query Q_Resumo;
    korva::DataSourceComponent DS_Resumo{this, "DS_Resumo", &Q_Resumo};
    // The history's statement as the window shows it, kept at every show (AbreHistoricoPagamento
    // filters it).
    QString sql_baixa;
    // "Imprime" (Ctrl+P), which the window takes among its own actions.
    QAction *Imprime1 = nullptr;

    // The lists the opening reads ahead, and the short read of the currency symbols.
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the history and the paid totals again (with the currencies of the configuration
    // list and the server's day, together).
    void Reabre(const QVariant &chave);
    // The history's statement as the window shows it, kept when the window shows.
    void LembraSqlHistorico() { sql_baixa = Q_Baixa.sql().text(); }
    // The statement as designed (every payment, no filter).
    QString sqlHistorico() const { return sql_baixa.isEmpty() ? Q_Baixa.sql().text() : sql_baixa; }
    // The history closed, with that statement, bound to the title and the given day.
    korva::Query *preparaHistorico(const QDate &dia);
    // Whether the title has payments in the history.
    bool temPagamentos() const { return Q_Baixa.isActive() && !Q_Baixa.isEmpty(); }
    // The tab shown: the foreign columns for a title in another currency; today's quotation
    // cleared for a title being edited with nothing open.
    void EntraNaAba();
    // "Em Aberto" follows the title row as it is now (once the history is read).
    void AtualizaEmAberto();
    // The captions back as designed, for the next title.
    void RestauraLegendas();

    // The printed payment history.
    std::unique_ptr<korva::Report> RB_Relatorio;
    // Reopens the history with only the direct payments made outside any payment modality and
    // returns their gross total (reversal entries subtracted); the history stays filtered.
    double AbreHistoricoPagamento();
    void MontaRelatorioHistorico();
    // Places the report's settled lines by the currency lines the tab shows.
    void PreparaRelatorioHistorico();
    void b_imprimirClick(QObject *sender);
    void Q_BaixaAfterOpen();
    void DBGrid1DrawColumnCell(korva::DataSetModel::CellStyle &cell);

    // The symbol of a currency (index), empty when unknown.
    QString CifraMoeda(const QVariant &indice);
    // Lays out the payment totals, with the quotation and foreign columns or without.
    void PosicionaPaineisMoeda(bool estrangeira);
    // The title's currency changed: the totals' columns and, for another currency, its symbol.
    void MudaMoeda(bool estrangeira, const QVariant &indice);
    // The currency captions of the payment totals at show.
    void MostraCifrasMoeda();

private:
    void defineHistorico();
    // The payment totals laid out at fixed places (PosicionaPaineisMoeda).
    void defineTotais();
    static QStringList sqlCifrasMoeda();
    QWidget *pTotais = nullptr;
};
