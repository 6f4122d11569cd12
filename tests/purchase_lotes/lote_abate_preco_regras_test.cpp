// The price-line arithmetic, the price-grid column matrix and the lot buttons, as tables of
// the row's values: no window and no database.
#include "lote_abate_preco_regras.h"

#include <gtest/gtest.h>

using C = ColunaPreco;

// The "@" unit prices per 15 kg and "K" per kg, and both totals are cut to cents, not rounded:
// 450.5 / 15 x 300 = 9010.00, while 0.1 / 15 = 0.0067 gives 0.00 where rounding would give 0.01.
TEST(LotePrecoContas, LineTotalAndTruncation)
{
    struct Caso {
        const char *nome;
        double obtido, esperado;
    };
    // The 0.29 row guards against a plain multiply and cut: 0.29 x 100 is 28.999999999999996 in a
    // double, which would truncate to 0.28. The -2.345 row tells rounding away from zero apart
    // from rounding upwards, which would give -2.34.
    const Caso casos[] = {
        {"per arroba: 450.5 kg at 300", TotalLinhaLote("@", 450.5, 300), 9010.00},
        {"per kg: 450.5 kg at 20.123 truncates 9065.4115",
         TotalLinhaLote("K", 450.5, 20.123), 9065.41},
        {"truncation, positive", TruncaDecimais(2, 10.019), 10.01},
        {"truncation toward zero, negative", TruncaDecimais(2, -10.019), -10.01},
        {"a value whose binary form lies just below it", TruncaDecimais(2, 0.29), 0.29},
        {"per arroba, a third of a cent dropped", TotalLinhaLote("@", 1, 0.1), 0.00},
        {"rounding half away from zero", ArredondaDecimais(2, -2.345), -2.35},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(c.obtido, c.esperado) << c.nome;
}

TEST(LotePrecoContas, NetWeight)
{
    // The values of linha are, in order: carcass weighing, the line's own weight, line discount %,
    // typification discount %, discount in kg, and the weight found in the weighings.
    struct Caso {
        const char *nome;
        PesoLinhaLote linha;
        double esperado;
    };
    // The percentage comes off first and the kilos after it: 2 % of 450 is 9, then 5 kg, leaving
    // 436. The two percentages are never added together. The 999 in the carcass rows must not
    // reach the result, and neither must the 3 % typification there. With no weighings the base is
    // 0 and the result goes negative (-4); it is neither clamped nor replaced by the line's
    // weight.
    const Caso casos[] = {
        {"live, line discount wins over typification", {false, 450, 2, 3, 5, 0}, 450 - 9 - 5},
        {"live, typification discount", {false, 450, 0, 3, 5, 0}, 436.5 - 5},
        {"live, no discount", {false, 450, 0, 0, 1.5, 0}, 448.5},
        {"carcass, weighings found, no discount", {true, 999, 0, 3, 2, 520.4}, 518.4},
        {"carcass, weighings with line discount", {true, 999, 10, 0, 0, 500}, 450},
        {"carcass, no matching weighings", {true, 999, 0, 0, 4, 0}, -4},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(PesoLiquidoLinha(c.linha), c.esperado) << c.nome;

    // On save a live line takes the yield and drops the typification discount.
    EXPECT_DOUBLE_EQ(PesoLiquidoGravacao(450, 0, 52, 5), 229);
    // The line discount comes off before the yield: 450 less 10 % is 405, and 50 % of that is
    // 202.5. In the call above, 52 % of 450 is 234, less 5 kg gives 229.
    EXPECT_DOUBLE_EQ(PesoLiquidoGravacao(450, 10, 50, 0), 202.5);
}

TEST(LotePrecoContas, FunruralOfALine)
{
    struct Caso {
        const char *nome;
        double aliquota;
        int digita, livre;
        double esperado;
    };
    // The base is 10010, so 1.5 % gives 150.15 and the fallback rate of 2.3 % gives 230.23. The
    // last argument, 12.34, is the value already on the line; it comes back untouched when digita
    // is 0 or livre is 1, whatever the rate.
    const Caso casos[] = {
        {"typed Funrural off keeps the line's value", 1.5, 0, 0, 12.34},
        {"on, rate 1.5", 1.5, 1, 0, 150.15},
        {"on, rate 0 takes 2.3 %", 0, 1, 0, 230.23},
        {"on, negative rate takes 2.3 %", -1, 1, 0, 230.23},
        {"on, Funrural-free order keeps the line's value", 1.5, 1, 1, 12.34},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(DescontoFunruralLinha(c.aliquota, c.digita, c.livre, 10010, 12.34),
                         c.esperado)
            << c.nome;
}

TEST(LotePrecoContas, CalculatedUnitPrice)
{
    // 300 - round(300 x 3.333 %) = 300 - 10.00; bonus "V" adds 1.005 -> 1.01; "P" 1.5 % -> 4.50.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 3.333, "V", 1.005), 291.01);
    // The percentage bonus is taken on the original 300, not on the discounted 290: 1.5 % of 290
    // would be 4.35 and give 294.35.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 3.333, "P", 1.5), 294.5);
    // An empty bonus type with no discount leaves the price as it was.
    EXPECT_DOUBLE_EQ(UnitarioCalculado(300, 0, "", 0), 300);
}

TEST(LotePrecoColunas, UnitPriceRule)
{
    struct Caso {
        int cota, liberacao, controle;
        bool aberta, abertaCota;
    };
    // Quota validation 0 leaves the price open, 1 opens it only together with the price release,
    // and 2 keeps it closed even with the release on. Discount control then closes it in the plain
    // call.
    const Caso casos[] = {
        {1, 0, 0, false, false}, {1, 1, 0, true, true}, {1, 1, 1, false, true},
        {2, 1, 0, false, false}, {0, 0, 0, true, true}, {0, 0, 1, false, true},
    };
    for (const Caso &c : casos) {
        ParametrosPrecoLote p;
        p.validarCotaOc = c.cota;
        p.utilizaLiberacaoPreco = c.liberacao;
        p.controleDesconto = c.controle;
        EXPECT_EQ(UnitarioAjustadoAberto(p), c.aberta) << c.cota << c.liberacao << c.controle;
        // Passing true leaves discount control out of the decision but not the quota rule: {1, 1,
        // 1} and {0, 0, 1} turn open, while {1, 0, 0} and {2, 1, 0} stay closed.
        EXPECT_EQ(UnitarioAjustadoAberto(p, true), c.abertaCota)
            << c.cota << c.liberacao << c.controle;
    }
}

TEST(LotePrecoColunas, AfterTheReLogin)
{
    // The values of linha are, in order: carcass order, live line, condemnation line, released
    // lot. In the rows that fill p, the third value is the discount control.
    struct Caso {
        const char *nome;
        LinhaColunas linha;
        ParametrosPrecoLote p;
        bool funcionario;
        std::vector<C> abertas;
        bool permite;
    };
    // Columns that open in every case below except the condemnation line, which lacks
    // QuantidadeAcerto and so spells out its own list.
    const std::vector<C> comuns = {C::EspeciePauta, C::EspecieNota, C::QuantidadeAcerto,
                                   C::ValorFunrural};
    // Works on a copy, so the shared list stays the same from one row to the next.
    auto mais = [&](std::vector<C> extra) {
        std::vector<C> v = comuns;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    const Caso casos[] = {
        {"live order, live line", {false, true, false, false}, {}, false,
         mais({C::DescontoEfetuado, C::UnitarioAjustado, C::PesoBruto, C::Quantidade,
               C::Classificacao, C::Tipificacao, C::Qualidade}), false},
        {"live order, live line, discount control closes discount and price",
         {false, true, false, false}, {0, 0, 1, 0, 0}, false,
         mais({C::PesoBruto, C::Quantidade, C::Classificacao, C::Tipificacao, C::Qualidade}),
         false},
        {"live order, condemnation line", {false, true, true, false}, {}, false,
         {C::EspeciePauta, C::EspecieNota, C::ValorFunrural, C::UnitarioAjustado,
          C::PesoBruto}, false},
        {"live order, carcass line", {false, false, false, false}, {}, false,
         mais({C::DescontoEfetuado, C::UnitarioAjustado}), false},
        {"carcass order, employee without the right", {true, false, false, false}, {}, false,
         mais({C::DescontoEfetuado}), false},
        {"carcass order, employee with the right", {true, false, false, false}, {}, true,
         mais({C::DescontoEfetuado, C::UnitarioAjustado}), true},
        {"carcass order, right but discount control", {true, false, false, false},
         {0, 0, 1, 0, 0}, true, comuns, false},
    };
    for (const Caso &c : casos) {
        // Starting from the blocked set means an open column can only have been opened by the
        // login. The permission flag is not the same as an open price column: live orders open
        // UnitarioAjustado yet report false, and discount control withholds the flag even from an
        // employee with the right.
        const ResultadoLogin r = ColunasAposLogin(ColunasBloqueadas(), c.linha, c.p, c.funcionario);
        EXPECT_EQ(r.permiteAlterarPrecos, c.permite) << c.nome;
        // Walks the whole enumeration, so a column missing from the expected list must be closed;
        // a column opened by mistake fails as surely as one left shut.
        for (int i = 0; i < kColunasPreco; ++i) {
            const C col = C(i);
            const bool esperada =
                std::find(c.abertas.begin(), c.abertas.end(), col) != c.abertas.end();
            EXPECT_EQ(r.colunas.aberta(col), esperada) << c.nome << ", column " << i;
        }
    }
}

TEST(LotePrecoColunas, PerRowRules)
{
    ParametrosPrecoLote p;
    // A live line of a live order, weighing not per item: the whole line opens.
    ColunasPreco vivo = ColunasDaLinha({}, {false, true, false, false}, p, false);
    for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade, C::PesoBruto,
                  C::UnitarioAjustado, C::DescontoEfetuado, C::QuantidadeAcerto, C::EspecieNota})
        EXPECT_TRUE(vivo.aberta(col)) << int(col);
    // Calculated columns stay closed even on the line that opens the most.
    EXPECT_FALSE(vivo.aberta(C::Total));
    EXPECT_FALSE(vivo.aberta(C::PesoLiquido));

    // Moving to a condemnation line closes what the previous line opened.
    ColunasPreco cond = ColunasDaLinha(vivo, {false, true, true, false}, p, false);
    // The input is vivo, where these columns are open, so a rule that only opened columns and left
    // the others alone would fail here.
    for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                  C::DescontoEfetuado, C::QuantidadeAcerto})
        EXPECT_FALSE(cond.aberta(col)) << int(col);

    // Weighing per receipt item: gross weight and heads stay closed.
    ParametrosPrecoLote item = p;
    // Each variation changes a copy of p, so one setting never carries over into the next check.
    item.pesagemItemRecebimento = 1;
    ColunasPreco pesagem = ColunasDaLinha({}, {false, true, false, false}, item, false);
    EXPECT_FALSE(pesagem.aberta(C::PesoBruto));
    EXPECT_FALSE(pesagem.aberta(C::Quantidade));

    // Live-weight segmentation: typification, heads and gross weight cannot be edited.
    ParametrosPrecoLote seg = p;
    seg.segmentarAcertoVivoDestino = 1;
    ColunasPreco segmentado = ColunasDaLinha({}, {false, true, false, false}, seg, false);
    for (C col : {C::Tipificacao, C::Quantidade, C::PesoBruto})
        EXPECT_FALSE(segmentado[col].editavel) << int(col);

    // A released lot: the invoice species can no longer be focused or edited.
    ColunasPreco liberado = ColunasDaLinha({}, {true, false, false, true}, p, true);
    EXPECT_FALSE(liberado[C::EspecieNota].editavel);
    EXPECT_FALSE(liberado[C::EspecieNota].focavel);
    // The release does not touch the price: with the employee's right passed as true, it stays
    // open on a released carcass lot.
    EXPECT_TRUE(liberado.aberta(C::UnitarioAjustado));

    // Carcass order without the employee's right: unit price closed.
    EXPECT_FALSE(ColunasDaLinha({}, {true, false, false, false}, p, false)
                     .aberta(C::UnitarioAjustado));
    // Discount control: the line discount is never open.
    ParametrosPrecoLote controle = p;
    controle.controleDesconto = 1;
    // The same line opens DescontoEfetuado under the default settings, as checked on vivo, so the
    // setting alone makes the difference.
    EXPECT_FALSE(ColunasDaLinha({}, {false, true, false, false}, controle, false)
                     .aberta(C::DescontoEfetuado));
}

TEST(LotePrecoBotoes, ButtonStatesByLot)
{
    // The values of lote are, in order: settlement closed, lot closed, carcass order, released,
    // active settlement. An empty negociacao is a third outcome, distinct from false, and the
    // comparison keeps the two apart.
    struct Caso {
        const char *nome;
        LoteBotoesEntrada lote;
        bool precos, libera;
        ModoLiberacao modo;
        bool pesagem, classificacao, comissao;
        std::optional<bool> negociacao;
    };
    // A closed settlement overrides the other values. After a release, an active settlement
    // removes the release button, while its absence turns the button into the undo. The empty list
    // expects the same states as a live order with an open lot.
    const Caso casos[] = {
        {"closed settlement", {true, true, true, true, true}, false, false,
         ModoLiberacao::Nenhum, false, false, false, std::nullopt},
        {"closed lot, not released", {false, true, true, false, false}, true, true,
         ModoLiberacao::Libera, true, true, true, true},
        {"live order, open lot, not released", {false, false, false, false, false}, true, true,
         ModoLiberacao::Libera, true, true, true, true},
        {"released with an active settlement", {false, true, true, true, true}, false, false,
         ModoLiberacao::Nenhum, true, true, false, std::nullopt},
        {"released without settlement offers the undo", {false, true, true, true, false},
         false, true, ModoLiberacao::Desfaz, true, true, false, false},
        // Offered so that its click says the lot is not closed.
        {"carcass order, lot not closed", {false, false, true, false, false}, false, true,
         ModoLiberacao::Libera, true, true, false, std::nullopt},
        {"empty lot list", {}, true, true, ModoLiberacao::Libera, true, true, true, true},
    };
    for (const Caso &c : casos) {
        const LoteBotoes b = BotoesDoLote(c.lote);
        EXPECT_EQ(b.alteraPrecos, c.precos) << c.nome;
        EXPECT_EQ(b.liberaFaturamento, c.libera) << c.nome;
        EXPECT_EQ(b.modo, c.modo) << c.nome;
        EXPECT_EQ(b.geraPesagem, c.pesagem) << c.nome;
        EXPECT_EQ(b.alteraClassificacao, c.classificacao) << c.nome;
        // Both print buttons stay enabled in every row, the closed settlement included.
        EXPECT_TRUE(b.imprimePesagem) << c.nome;
        EXPECT_TRUE(b.imprimeAcerto) << c.nome;
        EXPECT_EQ(b.comissaoAberta, c.comissao) << c.nome;
        EXPECT_EQ(b.dadosNegociacao, c.negociacao) << c.nome;
    }
}
