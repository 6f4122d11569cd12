#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The kind of a partner JSON member's value.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping entry: the data set's column, the partner API's member and the value's kind.
class TDeDadosParaJSON
{
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON &) = delete;
    TDeDadosParaJSON &operator=(const TDeDadosParaJSON &) = delete;

    QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(const QString &valor) { FNomeColunaDataSet = valor; }
    QString NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(const QString &valor) { FNomeColunaAPI = valor; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo valor) { FTipoDoCampoJSON = valor; }

    // Entries alive now: unloading must bring this back to where it was.
    static int Instancias();

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An unsorted list of texts, duplicates allowed, each with the entry its owner frees.
using TListaMapeamento = QList<QPair<QString, TDeDadosParaJSON *>>;

// Bank-slip registration API.
extern TListaMapeamento *MapaTituloBoleto;
extern TListaMapeamento *MapaImpressaoBoleto;
extern TListaMapeamento *MapaCedenteBoleto;
extern TListaMapeamento *MapaContaBoleto;
extern TListaMapeamento *MapaConvenioBoleto;
// Slaughter-traceability integration.
extern TListaMapeamento *MapaEscalaAbate;
extern TListaMapeamento *MapaNotaProdutor;
extern TListaMapeamento *MapaTipificacaoCarcaca;
extern TListaMapeamento *MapaPesagemCarcaca;
extern TListaMapeamento *MapaPesagemSemLote;
extern TListaMapeamento *MapaCarcacaLote;
extern TListaMapeamento *MapaVinculoLote;
extern TListaMapeamento *MapaLadoCarcaca;

// Frees every entry of the list in order (a failing entry does not stop the others), then the
// list, and empties the variable. Nothing happens to a list that does not exist.
void LiberaListaMapeamento(TListaMapeamento *&lista);

// Built when the module loads and freed when it unloads, each group on its own.
void MapeamentosRegistroBoleto();
void LiberaMapeamentosRegistroBoleto();
void MapeamentosIntegracaoRastreabilidade();
void LiberaMapeamentosIntegracaoRastreabilidade();
