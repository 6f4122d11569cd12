// The partner field-mapping lists: their sizes, the entries without a column in their places,
// the kinds of some rows, and freeing every entry on unload.
#include "UDeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace {

struct Listas : ::testing::Test
{
    void SetUp() override
    {
        // The module may have built them at load; start from none.
        LiberaMapeamentosRegistroBoleto();
        LiberaMapeamentosIntegracaoRastreabilidade();
        base = TDeDadosParaJSON::Instancias();
        MapeamentosRegistroBoleto();
        MapeamentosIntegracaoRastreabilidade();
    }
    void TearDown() override
    {
        LiberaMapeamentosRegistroBoleto();
        LiberaMapeamentosIntegracaoRastreabilidade();
    }
    int base = 0;
};

int comTexto(const TListaMapeamento &lista, const QString &texto)
{
    int n = 0;
    for (const auto &[t, e] : lista)
        n += t == texto;
    return n;
}

TEST_F(Listas, EveryListHasItsRowsInOrder)
{
    const struct
    {
        const char *nome;
        TListaMapeamento *lista;
        int linhas;
    } cases[] = {{"MapaTituloBoleto", MapaTituloBoleto, 58},
                 {"MapaImpressaoBoleto", MapaImpressaoBoleto, 1},
                 {"MapaCedenteBoleto", MapaCedenteBoleto, 11},
                 {"MapaContaBoleto", MapaContaBoleto, 10},
                 {"MapaConvenioBoleto", MapaConvenioBoleto, 15},
                 {"MapaEscalaAbate", MapaEscalaAbate, 36},
                 {"MapaNotaProdutor", MapaNotaProdutor, 3},
                 {"MapaTipificacaoCarcaca", MapaTipificacaoCarcaca, 23},
                 {"MapaPesagemCarcaca", MapaPesagemCarcaca, 5},
                 {"MapaPesagemSemLote", MapaPesagemSemLote, 4},
                 {"MapaCarcacaLote", MapaCarcacaLote, 4},
                 {"MapaVinculoLote", MapaVinculoLote, 8},
                 {"MapaLadoCarcaca", MapaLadoCarcaca, 4}};
    int total = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.lista, nullptr);
        EXPECT_EQ(c.lista->size(), c.linhas);
        total += c.linhas;
    }
    EXPECT_EQ(TDeDadosParaJSON::Instancias() - base, total);

    // Members without a column keep their own entries, in their places.
    EXPECT_EQ(comTexto(*MapaTituloBoleto, ""), 26);
    EXPECT_EQ((*MapaTituloBoleto)[25].first, "");
    EXPECT_EQ((*MapaTituloBoleto)[25].second->NomeColunaAPI(), "TituloCodDesconto");
    EXPECT_EQ((*MapaTituloBoleto)[57].second->NomeColunaAPI(), "TituloTipoCobranca");
    EXPECT_EQ(comTexto(*MapaEscalaAbate, " "), 5);
    EXPECT_EQ((*MapaEscalaAbate)[6].first, " ");
    EXPECT_EQ((*MapaEscalaAbate)[6].second->NomeColunaDataSet(), " ");
    EXPECT_EQ((*MapaEscalaAbate)[6].second->NomeColunaAPI(), "faz_num_lar_lau");
    EXPECT_EQ((*MapaEscalaAbate)[34].second->NomeColunaAPI(), "dt_alteracao_escala");
}

TEST_F(Listas, EntriesCarryTheirColumnMemberAndKind)
{
    const struct
    {
        TListaMapeamento *lista;
        int linha;
        const char *texto, *coluna, *api;
        TJSONTipoCampo tipo;
    } cases[] = {
        {MapaTituloBoleto, 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento",
         TJSONTipoCampo::tpString},
        {MapaTituloBoleto, 22, "VALOR", "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
        {MapaImpressaoBoleto, 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO",
         "TipoImpressao", TJSONTipoCampo::tpInteger},
        {MapaContaBoleto, 8, "ContaValidacaoAtiva", "", "", TJSONTipoCampo::tpBoolean},
        {MapaConvenioBoleto, 8, "Conta", "", "", TJSONTipoCampo::tpInteger},
        {MapaEscalaAbate, 1, "DATA_ABATE", "DATA_ABATE", "dt_abate", TJSONTipoCampo::tpDate},
        {MapaTipificacaoCarcaca, 5, "id_destino_mercado", "id_destino_mercado",
         "in_id_destino_mercado", TJSONTipoCampo::tpNumeric},
        {MapaLadoCarcaca, 3, "nr_lado", "nr_lado", "in_nr_lado", TJSONTipoCampo::tpInteger},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texto);
        const auto &[texto, entrada] = (*c.lista)[c.linha];
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(entrada->NomeColunaDataSet(), c.coluna);
        EXPECT_EQ(entrada->NomeColunaAPI(), c.api);
        EXPECT_EQ(entrada->TipoDoCampoJSON(), c.tipo);
    }
}

TEST_F(Listas, UnloadingFreesEveryEntryAndEveryList)
{
    ASSERT_GT(TDeDadosParaJSON::Instancias(), base);
    LiberaMapeamentosRegistroBoleto();
    EXPECT_EQ(MapaTituloBoleto, nullptr);
    EXPECT_EQ(MapaConvenioBoleto, nullptr);
    EXPECT_EQ(TDeDadosParaJSON::Instancias() - base, 36 + 3 + 23 + 5 + 4 + 4 + 8 + 4);
    LiberaMapeamentosIntegracaoRastreabilidade();
    EXPECT_EQ(MapaLadoCarcaca, nullptr);
    EXPECT_EQ(TDeDadosParaJSON::Instancias(), base);
    // Freeing what is gone already is harmless.
    LiberaListaMapeamento(MapaEscalaAbate);
    EXPECT_EQ(TDeDadosParaJSON::Instancias(), base);
}

} // namespace
