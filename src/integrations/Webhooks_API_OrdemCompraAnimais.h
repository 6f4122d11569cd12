#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace korva {
class DataSet;
class Query;
} // namespace korva
class TConexao;

// Publishes a cattle purchase order, on its approval ("I") or the undoing of it ("D"), to the
// resource "OrdemCompraAnimais" of the partner API "TolvaranWebhooks", through a TConexao that
// also logs the exchange. Reads only, on the shared session; never commits or rolls back.
class TOrdemCompraAnimais
{
public:
    TOrdemCompraAnimais();
    ~TOrdemCompraAnimais();

    // "OK", or the text of what went wrong; never raises.
    QString Post_OrdemCompraAnimais(const QString &AId_OrdemCompraAnimais,
                                    const QString &AOperacao, const QString &AJsonRetorno);

    // Gives "valor_unitario" and "valor_total" their display format (the document is unaffected).
    void TItemOrdemCompraAnimalAfterOpen(korva::DataSet &dataSet);

    // Runs on each transport right after it is created (tests shorten its time-outs).
    std::function<void(TConexao &)> aoCriarConexao;

    std::unique_ptr<korva::Query> TDadosOrdemCompraAnimais;
    std::unique_ptr<korva::Query> TFormaPagamentoOrdemCompraAnimais;
    std::unique_ptr<korva::Query> TItemOrdemCompraAnimal;
};
