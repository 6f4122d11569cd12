// Release of a slaughter lot for invoicing from the lots tab: each check of the release in its
// order with its exact text, the quota and price-release check, a full release and its undo.
#include "liberacao_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QStyleOptionViewItem>

#include <functional>
#include <memory>
#include <string>

namespace ModalResult = korva::ModalResult;
using korva::MessageKind;

namespace {

// ---- the chain of checks: one failing check per fixture, nothing released ----------------------

struct Cadeia
{
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique within the table and use only letters, digits and underscores, as GoogleTest
    // demands.
    const char *nome;
    std::string sql;                // what makes the check fail
    bool antesDaConfirmacao;        // the check runs before the question
    QString texto;                  // the warning; empty when the user answers No
    // Runs on the open window after the lot is opened and before the dialogs are queued, for state
    // that SQL cannot set. The empty default lets the other rows leave it out, and the test calls
    // it only when it holds something.
    std::function<void(TF_OrdemCompraDetalhe &)> prepara = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Cadeia &c, std::ostream *os) { *os << c.nome; }

const std::string kLinha = " WHERE id_lote_abate_preco = 111";

// Adds no code of its own: it joins the shared database and window set-up to the parameter, so
// that one test body serves the whole table.
class CadeiaLiberacaoTest : public LiberacaoTest, public ::testing::WithParamInterface<Cadeia>
{
};

// Expects the dialogs in the order the release raises them. A check before the question gives a
// single warning, a later one gives the question answered Yes and then the warning, and an empty
// text gives the question answered No and nothing more. In all three the lot must end as it began.
TEST_P(CadeiaLiberacaoTest, RefusesWithItsTextAndReleasesNothing)
{
    const Cadeia &c = GetParam();
    // Runs before the window opens, so the window already reads the damaged data and the refusal
    // does not depend on a refresh.
    exec(c.sql);
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        if (c.prepara)
            c.prepara(w);
        // The empty text doubles as the answer: UserAnswersNo is the row without a warning, so it
        // is the one that gets No here. A new row after the question that needs Yes must therefore
        // carry a text.
        if (!c.antesDaConfirmacao)
            dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao,
                                   c.texto.isEmpty() ? ModalResult::No : ModalResult::Yes);
        if (!c.texto.isEmpty())
            dialogs->expectMessage(MessageKind::Warning, c.texto);
        clicaLiberacao(w);
        dialogs->verify();
        if (!c.texto.isEmpty()) {
            // The last dialog shown is the refusal itself. Its caption is compared apart from the
            // text because expectMessage is given only the kind and the text.
            const auto &ultimo = dialogs->shown().back();
            EXPECT_EQ(ultimo.caption, "Atenção");
        }
        // The flag reads the other way round from its name: true means the button still offers the
        // release, false means the lot is released and the next click undoes it. A refusal must
        // leave it true.
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        // This flag must be down again on the refusal paths as well as after a successful release,
        // so an early exit from the checks has to reset it too.
        EXPECT_FALSE(w.paginaLotes()->vLiberandoFaturamento);
    });
    // "-" stands for a lot without a release date; after a release the same helper gives the year.
    EXPECT_EQ(liberacao(), "-");
    EXPECT_EQ(situacaoItens(), "P");
    // A refused check is a warning to the user and not an error, so the error list must stay empty
    // even though the release failed.
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Some rows sit just beside a limit. A unit price of 0.004 is above zero but is 0.00 at two
// decimals, so it is refused. A net weight of 0.9 is refused with the "menor ou igual a zero" text
// although it is positive. In PenNotAllocated pen 12 has no lot and is named, while pen 7 belongs
// to lot 11 and must not appear in the text. "SELECT 1" is a statement without effect, for the row
// that needs no damage.
INSTANTIATE_TEST_SUITE_P(
    Verificacoes, CadeiaLiberacaoTest,
    ::testing::Values(
        Cadeia{"PenNotAllocated",
               "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,"
               " codigo_empresa) VALUES (1, 1, 1);"
               "INSERT INTO korva_pec.item_recebimento_gado VALUES (1, 1, 3, 20);"
               "INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,"
               " quantidade, id_item_recebimento_gado) VALUES (1, NULL, '12', 20, 1), (2, 11, '7', 20, 1)",
               true,
               "Atenção!\r\rExiste Curral não alocado para o Abate:\r12 - ( NOVILHO )\r\r"
               "Verifique a Escala do Abate!"},
        Cadeia{"LotNotClosed",
               "UPDATE korva_pec.lote_abate SET usuario_encerramento = NULL WHERE id_lote_abate = 11",
               true,
               "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi "
               "encerrado no Abate."},
        Cadeia{"UserAnswersNo", "SELECT 1", false, {}},
        Cadeia{"MissingDiscountRow",
               "UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = 1",
               false,
               "Operação não permitida! Não existe negociação de desconto cadastrada para a \r"
               "Espécie: Boi\rClassificação: Leve\rTipificação: Macho inteiro\rQualidade: Boa\r"
               "Processo Interrompido"},
        // The lot's weighed line has its discount row; a carcass line left without heads has not.
        Cadeia{"MissingDiscountRowOfALineWithoutHeads",
               "UPDATE korva_pec.parametro_ordem_compra_gado SET controle_desconto = 1;"
               "INSERT INTO korva_pec.tabela_desconto (id_tabela_desconto, codigo_empresa,"
               " id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca)"
               " VALUES (1, 1, 1, 1, 1);"
               "INSERT INTO korva_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto,"
               " id_tabela_desconto, id_ordem_compra_gado) VALUES (1, 1, 1);"
               "INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)"
               " VALUES (2, 'Macho castrado', 0);"
               "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,"
               " id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,"
               " quantidade, quantidade_acerto, peso, desconto, desconto_peso,"
               " percentual_aproveitamento, peso_liquido, valor_unitario_original, valor_unitario,"
               " id_especie_gado_nota, especie_pauta, valor_desconto_funrural)"
               " VALUES (113, 11, 'M', 1, 1, 2, 1, 0, 0, 0, 0, 0, 100, 0, 300, 300, 1, 1, 0)",
               false,
               "Operação não permitida! Não existe negociação de desconto cadastrada para a \r"
               "Espécie: Boi\rClassificação: Leve\rTipificação: Macho castrado\rQualidade: Boa\r"
               "Processo Interrompido"},
        Cadeia{"UnitPriceRoundsToZero",
               "UPDATE korva_pec.lote_abate_preco SET valor_unitario = 0.004" + kLinha, false,
               "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual "
               "a zero.\rProcesso Interrompido"},
        Cadeia{"NoInvoiceSpeciesOnAClosedLot",
               "UPDATE korva_pec.lote_abate_preco SET id_especie_gado_nota = NULL" + kLinha, false,
               "Existe Classificação sem Espécie Nota Preenchida.\rProcesso Interrompido"},
        Cadeia{"NoTaxTableSpecies",
               "UPDATE korva_pec.lote_abate_preco SET especie_pauta = NULL" + kLinha, false,
               "Existe Classificação sem Espécie Pauta Preenchida.\rProcesso Interrompido"},
        Cadeia{"NoDiscount", "UPDATE korva_pec.lote_abate_preco SET desconto = NULL" + kLinha, false,
               "Existe Classificação sem Desconto Preenchido.\rProcesso Interrompido"},
        Cadeia{"NetWeightBelowOneKilogram",
               "UPDATE korva_pec.lote_abate_preco SET peso = 0.9, peso_liquido = 0.9" + kLinha, false,
               "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a "
               "zero.\rProcesso Interrompido"},
        Cadeia{"TaxTableSpeciesOtherThanSlaughtered",
               "UPDATE korva_pec.lote_abate_preco SET especie_pauta = 2" + kLinha, false,
               "Existe Espécie Pauta diferente da Espécie Abatida.\rProcesso Interrompido"},
        Cadeia{"NoTypification",
               "UPDATE korva_pec.lote_abate_preco SET id_tipificacao_gado = NULL" + kLinha, false,
               "Tipificação das Pesagens não informada.\rProcesso Interrompido"},
        Cadeia{"MoreCarcassThanLiveHeads",
               "UPDATE korva_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 1;"
               "INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,"
               " id_especie_gado, quantidade, quantidade_acerto, peso, desconto, desconto_peso,"
               " percentual_aproveitamento, peso_liquido, valor_unitario_original, valor_unitario,"
               " id_especie_gado_nota, especie_pauta, valor_desconto_funrural)"
               " VALUES (112, 11, 'V', 1, 10, 10, 2500, 0, 0, 100, 2500, 300, 300, 1, 1, 0)",
               false,
               "Quantidades divergentes entre peso vivo e peso morto da Espécie Boi.\r"
               "Processo Interrompido"},
        Cadeia{"CommissionValueMissing",
               "UPDATE korva_pec.ordem_compra_gado SET valor_comissao = NULL", false,
               "É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra "
               "para Faturamento!\rProcesso Interrompido",
               [](TF_OrdemCompraDetalhe &w) {
                   // The SQL of this row only empties the value. The window must also be told that
                   // the commission is typed by hand, so the flag is set first and
                   // DigitaValorComissao is called with it in place.
                   w.digita_comissao = true;
                   w.DigitaValorComissao();
               }}),
    [](const ::testing::TestParamInfo<Cadeia> &info) { return std::string(info.param.nome); });

// ---- the quota and price-release check ----------------------------------------------------------

struct Preco
{
    // Used as the test name in the same way as in the table above, with the same limits on its
    // characters.
    const char *nome;
    std::string sql;
    // Also decides the outcome that the test expects: an empty text means the lot is released, any
    // text means it is refused after that warning.
    QString texto;        // the warning; empty when every line passes
    // "L" follows a price check that passed and "A" one that refused. "P" is the untouched state,
    // left when no price check ran or when it stopped because the order has no payment form.
    std::string itens;    // the items' situation afterwards
};

void PrintTo(const Preco &p, std::ostream *os) { *os << p.nome; }

// Switches the quota check on with method 'F'; the row with method 'T' shows that the switch alone
// checks nothing. The closing semicolon lets the rows append further statements directly.
const std::string kCotaF =
    "UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'F';";

// Adds one payment form to order 1. A row that calls it twice must pass different ids. The share
// is fixed at 50, so a row with a single form covers half of the order and is still released: the
// shares do not have to reach 100 here.
std::string forma(int id, const char *forma)
{
    return "INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,"
           " id_ordem_compra_gado, forma_pagamento, porcentagem) VALUES ("
           + std::to_string(id) + ", 1, '" + forma + "', 50);";
}

// Gives today's 'MS' quota the two values, cash first and term second. The other two items are
// decoys at 999, one for yesterday and one for 'GO' today. A lookup that ignored the date or the
// region would find 999 and let through prices that the rows expect to be refused. The arguments
// go into the SQL as bare numbers, with a point for decimals.
std::string cota(const char *avista, const char *aprazo)
{
    return std::string("INSERT INTO korva_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa,"
                       " data) VALUES (1, 1, date_trunc('day', LOCALTIMESTAMP(0))),"
                       " (2, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day');"
                       "INSERT INTO korva_pec.item_cota_compra_gado VALUES (1, 1, 1, 'MS', ")
        + avista + ", " + aprazo + "), (2, 2, 1, 'MS', 999, 999), (3, 1, 1, 'GO', 999, 999);";
}

// Writes two releases that differ only in id and value, 999 under id 1 and the given value under
// id 2. With "315" a price of 320 must be refused; if the first row were used, it would pass.
std::string liberacaoPreco(const char *forma, const char *valor)
{
    // An older, higher release of the same day does not count: the newest one does.
    return std::string("INSERT INTO korva_pec.liberacao_cota (id_liberacao_cota, codigo_empresa,"
                       " id_ordem_compra_gado, id_especie_gado, forma_pagamento, data_vencimento,"
                       " valor_arroba_liberado) VALUES (1, 1, 1, 1, '") + forma
        + "', date_trunc('day', LOCALTIMESTAMP(0)), 999), (2, 1, 1, 1, '" + forma
        + "', date_trunc('day', LOCALTIMESTAMP(0)), " + valor + ");";
}

// Moves the order's date but leaves the slaughter date alone, so the two dates call for different
// quotas. The price of 500 lies between today's 310 and yesterday's 999, which makes the result
// show which day was used.
const std::string kNegociadoOntem =
    "UPDATE korva_pec.ordem_compra_gado SET data_compra = date_trunc('day', LOCALTIMESTAMP(0))"
    " - interval '1 day' WHERE id_ordem_compra_gado = 1;"
    "UPDATE korva_pec.lote_abate_preco SET valor_unitario_original = 500;";

// Changes the adjusted price of the lines and leaves valor_unitario_original, the negotiated one,
// as it was. The two are judged apart: the negotiated price against the quota, the adjusted one
// against a price release.
std::string unitario(const char *valor)
{
    return std::string("UPDATE korva_pec.lote_abate_preco SET valor_unitario = ") + valor + ";";
}

class PrecoLiberacaoTest : public LiberacaoTest, public ::testing::WithParamInterface<Preco>
{
};

// The fixture's negotiated price passes a cash quota of 310 and fails a term quota of 290, so it
// lies above 290 and at most at 310. The numbers in the table depend on that: changing the
// fixture's price outside this range would turn several rows around.
TEST_P(PrecoLiberacaoTest, ChecksEachLineAgainstQuotaAndRelease)
{
    const Preco &p = GetParam();
    exec(p.sql);
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        // The question comes first in each row, because the prices are checked only after the user
        // has answered Yes.
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        if (!p.texto.isEmpty())
            dialogs->expectMessage(MessageKind::Warning, p.texto);
        clicaLiberacao(w);
        dialogs->verify();
        // True means that the release is still on offer, so it must be true exactly when a warning
        // was expected.
        EXPECT_EQ(w.paginaLotes()->liberado_faturamento, !p.texto.isEmpty());
    });
    // The expected year is asked from the database and not from the test machine, so both sides of
    // the comparison come from the same clock.
    EXPECT_EQ(liberacao(), p.texto.isEmpty() ? scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY')")
                                             : std::string("-"));
    // The items' situation is stored even when the release is refused: "A" is read back while the
    // lot has no release date. The mark must therefore not be undone together with the refused
    // release.
    EXPECT_EQ(situacaoItens(), p.itens);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// With a cash quota of 310 an adjusted price of 320 needs a release: without one it is refused,
// with 325 it passes and with 315 it is refused naming 315,00. Cash and term together are measured
// by the cash quota, so 310 applies and not 290. In the price-release row without a quota the
// limit is zero, so even 305 needs a release. The 1312 against 1310 also fixes the thousands point
// in the text, "1.310,00".
INSTANTIATE_TEST_SUITE_P(
    Cotas, PrecoLiberacaoTest,
    ::testing::Values(
        Preco{"CashWithinQuota", kCotaF + forma(1, "VI") + cota("310", "290"), {}, "L"},
        Preco{"TermAboveQuota", kCotaF + forma(1, "PR") + cota("310", "290"),
              "O Valor Negociado Ultrapassa o valor da cota 290,00 !", "A"},
        Preco{"CashAndTermCountAsCash",
              kCotaF + forma(1, "PR") + forma(2, "VI") + cota("310", "290"), {}, "L"},
        // Negotiated at 500 on yesterday's order: yesterday's quota (999) or today's (310).
        Preco{"QuotaOfTheOrderDateWhenSoSet",
              kCotaF + forma(1, "VI") + cota("310", "290") + kNegociadoOntem
                  + "UPDATE korva_pec.parametro_ordem_compra_gado SET cota_abate_data_digitacao = 1;",
              {}, "L"},
        Preco{"QuotaOfTheSlaughterDateOtherwise",
              kCotaF + forma(1, "VI") + cota("310", "290") + kNegociadoOntem,
              "O Valor Negociado Ultrapassa o valor da cota 310,00 !", "A"},
        Preco{"NoQuotaForTheDay", kCotaF + forma(1, "VI"),
              "Não Existe Cota Cadastrada para esta Data!", "A"},
        Preco{"NoPaymentTermLeavesTheItems", kCotaF + cota("310", "290"),
              "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!", "P"},
        Preco{"AdjustedAboveQuotaNeedsARelease",
              kCotaF + forma(1, "VI") + cota("310", "290") + unitario("320"),
              "É Necessário Fazer a Liberação de Preço para este Lote!", "A"},
        Preco{"AdjustedWithinCashRelease",
              kCotaF + forma(1, "VI") + cota("310", "290") + unitario("320")
                  + liberacaoPreco("VI", "325"),
              {}, "L"},
        Preco{"AdjustedAboveCashRelease",
              kCotaF + forma(1, "VI") + cota("310", "290") + unitario("320")
                  + liberacaoPreco("VI", "315"),
              "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00", "A"},
        Preco{"AdjustedAboveTermRelease",
              kCotaF + forma(1, "PR") + cota("310", "305") + unitario("1312")
                  + liberacaoPreco("PR", "1310"),
              "Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é 1.310,00", "A"},
        Preco{"ReleaseOfTheOtherPaymentFormDoesNotCount",
              kCotaF + forma(1, "VI") + cota("310", "290") + unitario("320")
                  + liberacaoPreco("PR", "400"),
              "É Necessário Fazer a Liberação de Preço para este Lote!", "A"},
        Preco{"AdjustedNotAboveCalculatedPasses",
              kCotaF + forma(1, "VI") + cota("310", "290") + unitario("290"), {}, "L"},
        Preco{"PriceReleaseWithoutQuotaComparesWithZero",
              "UPDATE korva_pec.parametro_ordem_compra_gado SET utiliza_liberacao_preco = 1;"
                  + forma(1, "VI") + unitario("305"),
              "É Necessário Fazer a Liberação de Preço para este Lote!", "A"},
        Preco{"QuotaByAnotherMethodChecksNothing",
              "UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1,"
              " validar_cota_metodo = 'T';" + unitario("999"),
              {}, "P"}),
    [](const ::testing::TestParamInfo<Preco> &info) { return std::string(info.param.nome); });

// Another buyer raises a price above the quota after this window read the lines: the release
// reads the lot's lines again, with the lot locked, and refuses.
TEST_F(LiberacaoTest, APriceRaisedByAnotherBuyerAfterTheWindowReadIsNotReleased)
{
    // The same set-up as CashWithinQuota, which is released. The refusal below can therefore come
    // only from the price changed later.
    exec(kCotaF + forma(1, "VI") + cota("310", "290"));
    // A second connection plays the other buyer, so the change reaches the database without
    // passing through the window's own datasets.
    auto outro = korva::test::TestDatabase::instance().connect();
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        // Must come after abreLote: the window then still holds the old price, which is within
        // 310, while the table holds 320. A check on the window's copy would release the lot.
        korva::test::exec(outro.get(), "UPDATE korva_pec.lote_abate_preco "
                                       "SET valor_unitario_original = 320 WHERE id_lote_abate = 11");
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        dialogs->expectMessage(MessageKind::Warning,
                               "O Valor Negociado Ultrapassa o valor da cota 310,00 !");
        clicaLiberacao(w);
        dialogs->verify();
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        // The refusal happens while the lot is locked. The transaction has to be ended on this
        // path too, or the lock would stay and hold up the other buyer.
        EXPECT_FALSE(database().inTransaction());
    });
    EXPECT_EQ(liberacao(), "-");
    // The mark of the refused price survives the end of the transaction that held the lock.
    EXPECT_EQ(situacaoItens(), "A");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// ---- a release and its undo ---------------------------------------------------------------------

TEST_F(LiberacaoTest, FullReleaseLocksTheLotAndItsUndoAsksFirst)
{
    // One window goes through the whole cycle: release, undo answered No, undo answered Yes. The
    // same button serves both directions, so each click depends on the state the one before it
    // left.
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        EXPECT_TRUE(w.paginaLotes()->b_LiberaFaturamento->isEnabled());
        // The name of the picture is kept in a dynamic property, which lets the test tell the two
        // modes apart without comparing images.
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->property("glyph").toString(), "ImageAvanca");
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        clicaLiberacao(w);
        dialogs->verify();
        EXPECT_FALSE(w.paginaLotes()->liberado_faturamento);
        EXPECT_FALSE(w.paginaLotes()->vLiberandoFaturamento);
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->toolTip(),
                  "Desfaz Liberação da Ordem de Compra para o Faturamento.");
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->property("glyph").toString(), "ImageRetorna");
        EXPECT_FALSE(w.paginaLotes()->SpeedButton1->isEnabled());
        // The permission to change price lines ends with the release, along with the editing of
        // the columns checked next.
        EXPECT_FALSE(w.paginaLotes()->login_alteracao_LoteAbatePreco);
        // Both properties are needed: a column that is closed for editing could still take the
        // focus. The index is printed on failure to name the column.
        for (int i = 0; i < kColunasPreco; ++i) {
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(i).editable) << i;
            EXPECT_FALSE(w.paginaLotes()->cxGrid1->column(i).focusable) << i;
        }
        // The negotiation data of the header is closed, the lot shows its release.
        EXPECT_FALSE(w.DBEdit1->isEnabled());
        EXPECT_FALSE(w.edtPesoOrigem->isEnabled());
        // The window's own query must show the new date, so the lot has to be read again after the
        // release and not just marked on screen.
        EXPECT_FALSE(w.paginaLotes()->Q_LoteAbate.fieldByName("data_liberacao_fat")->isNull());
        // Reading the lots again must leave the cursor on the released lot and not on another one.
        EXPECT_EQ(w.paginaLotes()->Q_LoteAbate.fieldByName("id_lote_abate")->asInteger(), 11);
        EXPECT_EQ(liberacao(), scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY')"));
        EXPECT_EQ(situacaoItens(), "P"); // no price check configured

        // Undo: No changes nothing.
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaDesfazer, ModalResult::No);
        // The click is the same as for the release. The cleared flag sends it to the undo, which
        // has its own question.
        clicaLiberacao(w);
        dialogs->verify();
        EXPECT_FALSE(w.paginaLotes()->liberado_faturamento);
        EXPECT_NE(liberacao(), "-");

        // Yes clears the release and offers it again.
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaDesfazer, ModalResult::Yes);
        // Each thing the release closed has to be opened again here: the button's mode,
        // SpeedButton1 and the header fields. A control added to the release's lock needs its
        // counterpart in the undo.
        clicaLiberacao(w);
        dialogs->verify();
        EXPECT_EQ(liberacao(), "-");
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        EXPECT_TRUE(w.paginaLotes()->SpeedButton1->isEnabled());
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->toolTip(), "Libera Ordem de Compra para o Faturamento.");
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->property("glyph").toString(), "ImageAvanca");
        EXPECT_TRUE(w.DBEdit1->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->Q_LoteAbate.fieldByName("data_liberacao_fat")->isNull());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Released meanwhile by the workflow: the database refuses, its error reaches the error window
// and the toggle stays as it was.
TEST_F(LiberacaoTest, PackageErrorReachesTheErrorWindowAndKeepsTheMode)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        // Set after the lot was opened, so the window does not know of it and still offers the
        // release. Set before opening, the same column makes the button offer the undo, as the
        // test with lot 12 shows.
        exec("UPDATE korva_pec.lote_abate SET data_liberacao_fat_wf = LOCALTIMESTAMP(0)"
             " WHERE id_lote_abate = 11");
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        clicaLiberacao(w);
        dialogs->verify();
        // The mode may change only once the database has accepted the release. Switching it
        // earlier would leave the window offering an undo for a release that this click did not
        // make.
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        EXPECT_TRUE(w.paginaLotes()->SpeedButton1->isEnabled());
        EXPECT_FALSE(w.paginaLotes()->vLiberandoFaturamento);
    });
    // ASSERT and not EXPECT, because the next line reads errors[0] and must not run on an empty
    // list.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("já está liberado para faturamento")) << errors[0].toStdString();
    // The helper does not count the workflow's date: that column is filled here and the result is
    // still "-".
    EXPECT_EQ(liberacao(), "-");
}

// A price line being typed is stored before the checks read the lines.
TEST_F(LiberacaoTest, PendingPriceLineIsStoredBeforeTheChecks)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        // The line is left in edit on purpose, with no post before the click, so the value 2
        // exists only in the dataset when the release starts.
        w.paginaLotes()->Q_LoteAbatePreco.edit();
        w.paginaLotes()->Q_LoteAbatePreco.fieldByName("ESPECIE_PAUTA")->setValue(2);
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        dialogs->expectMessage(MessageKind::Warning,
                               "Existe Espécie Pauta diferente da Espécie Abatida.\r"
                               "Processo Interrompido");
        clicaLiberacao(w);
        dialogs->verify();
    });
    // The typed value stays in the table although the release was refused: storing the line is not
    // undone by a failed check.
    EXPECT_EQ(scalar("SELECT especie_pauta FROM korva_pec.lote_abate_preco"
                     " WHERE id_lote_abate_preco = 111"),
              "2");
    EXPECT_EQ(liberacao(), "-");
}

// The pen check looks at the order's slaughter day only, and at pens in no lot.
TEST_F(LiberacaoTest, PenCheckReportsUnallocatedPensOfTheGivenDayOnly)
{
    // Pens 12 and 14 have no lot and must be named, each with the species of its own receipt item.
    // Pen 7 shares its item with pen 12 but is in lot 11, so it must be left out.
    exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,"
         " codigo_empresa) VALUES (1, 1, 1);"
         "INSERT INTO korva_pec.item_recebimento_gado VALUES (1, 1, 3, 20), (2, 1, 1, 5);"
         "INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,"
         " quantidade, id_item_recebimento_gado) VALUES (1, NULL, '12', 20, 1), (2, NULL, '14', 5, 2),"
         " (3, 11, '7', 20, 1)");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        const QVariant hoje = w.MainTable->fieldByName("Data Abate")->value();
        // Neither this call nor the next may raise a dialog, which is why the warning is queued
        // only after them.
        EXPECT_FALSE(w.paginaLotes()->VerificaCurralNaoAlocado(1, 1, hoje.toDateTime().addDays(1)));
        EXPECT_FALSE(w.paginaLotes()->VerificaCurralNaoAlocado(1, 2, hoje));
        dialogs->expectMessage(MessageKind::Warning,
                               "Atenção!\r\rExiste Curral não alocado para o Abate:\r"
                               "12 - ( NOVILHO )\r14 - ( Boi )\r\rVerifique a Escala do Abate!");
        // True means that something was found and the user was told, so the caller has to stop.
        // False lets the release go on.
        EXPECT_TRUE(w.paginaLotes()->VerificaCurralNaoAlocado(1, 1, hoje));
        dialogs->verify();
    });
}

// Moving between lots switches the toggle and the header's negotiation data with the lot.
// A carcass lot still in the pens (not closed at the slaughter) offers the release, and its
// click says why it is refused; nothing is released.
TEST_F(LiberacaoTest, ReleasingALotNotClosedSaysWhy)
{
    // Clears the closing date as well as the user, where the LotNotClosed row clears the user
    // alone.
    exec("UPDATE korva_pec.lote_abate SET data_encerramento = NULL, usuario_encerramento = NULL"
         " WHERE id_lote_abate = 11");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        EXPECT_TRUE(w.paginaLotes()->b_LiberaFaturamento->isEnabled());
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        // No question is queued: the lot's closing is checked before the user is asked.
        dialogs->expectMessage(korva::MessageKind::Warning,
                               QStringLiteral("Atenção!! \r\rEste lote não pode ser liberado para o "
                                              "faturamento, pois não foi encerrado no Abate."));
        clicaLiberacao(w);
        dialogs->verify();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The NULL date is turned into a text so that the absence of a release can be compared as a
    // string.
    EXPECT_EQ(scalar("SELECT coalesce(data_liberacao_fat::text, 'não liberado') FROM"
                     " korva_pec.lote_abate WHERE id_lote_abate = 11"),
              "não liberado");
}

TEST_F(LiberacaoTest, CurrentLotSetsTheToggleAndTheNegotiationData)
{
    // Lot 12 is closed and has only the workflow's release date; data_liberacao_fat stays empty.
    // That date alone must be enough to show the lot as released.
    exec("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,"
         " sequencia, data, data_encerramento, usuario_encerramento, data_liberacao_fat_wf)"
         " VALUES (12, 1, 2, 2, date_trunc('day', LOCALTIMESTAMP(0)), LOCALTIMESTAMP(0), 'ABATE',"
         " LOCALTIMESTAMP(0))");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        // The released lot is opened first, so that moving to lot 11 has to open again what lot 12
        // closed. The other order would not show controls that stay disabled.
        abreLote(w, 12);
        EXPECT_FALSE(w.paginaLotes()->liberado_faturamento);
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->property("glyph").toString(), "ImageRetorna");
        EXPECT_FALSE(w.DBEdit1->isEnabled());
        EXPECT_FALSE(w.edtRendimentoNegociado->isEnabled());
        abreLote(w, 11);
        EXPECT_TRUE(w.paginaLotes()->liberado_faturamento);
        EXPECT_EQ(w.paginaLotes()->b_LiberaFaturamento->property("glyph").toString(), "ImageAvanca");
        EXPECT_TRUE(w.DBEdit1->isEnabled());
        EXPECT_TRUE(w.edtRendimentoNegociado->isEnabled());
    });
}

} // namespace

// A lot whose price lines the suite's rebuild made (as for a lot made in the module) carries no
// price-list species: "Espécie Pauta" lists the species of the order's lines, the one picked is
// stored with the line and the lot is released.
TEST_F(LiberacaoTest, ARebuiltLotTakesItsPriceListSpeciesFromTheListAndIsReleased)
{
    // The order of the three statements matters: the old lines go first, the procedure then builds
    // new ones, and only after that are there lines to take the invoice species and the discount.
    exec("DELETE FROM korva_pec.lote_abate_preco;"
         "CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(11);"
         // The invoice species and the discount are typed as usual; this test is about the other.
         "UPDATE korva_pec.lote_abate_preco SET id_especie_gado_nota = 1, desconto = 0");
    // A live line from the item and a carcass line from the weighings, neither with the species.
    ASSERT_EQ(scalar("SELECT string_agg(tipo_peso || count_pauta, ',' ORDER BY tipo_peso) FROM"
                     " (SELECT tipo_peso, count(especie_pauta) count_pauta"
                     "    FROM korva_pec.lote_abate_preco GROUP BY tipo_peso) l"),
              "M0,V0");
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        TP_OrdemCompraDetalheLotes &lotes = *w.paginaLotes();
        // The re-login opens the column; its list is what this test reads.
        lotes.cxGrid1->setColumnEditable(int(ColunaPreco::EspeciePauta), true);
        QAbstractItemView *grade = lotes.cxGrid1->tableView();
        const QModelIndex celula = grade->model()->index(0, int(ColunaPreco::EspeciePauta));
        // The delegate is asked for the editor directly, without keyboard or mouse. The editor is
        // a child of the viewport but belongs to the unique_ptr; it is destroyed at the end of the
        // lambda, while the window still exists, and so is not deleted twice.
        std::unique_ptr<QWidget> editor(grade->itemDelegate()->createEditor(
            grade->viewport(), QStyleOptionViewItem(), celula));
        auto *lista = qobject_cast<QComboBox *>(editor.get());
        // An ASSERT inside the lambda leaves only the lambda. The checks after altera still run,
        // and may fail as well, when this one does.
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->itemText(0), "Boi");
        // The same steps as an edit in the grid: load the cell, choose, write back. The choice has
        // to follow setEditorData, which would otherwise put the list back to the cell's empty
        // value.
        grade->itemDelegate()->setEditorData(lista, celula);
        lista->setCurrentIndex(0);
        grade->itemDelegate()->setModelData(lista, grade->model(), celula);
        EXPECT_EQ(lotes.cxGrid1->cellText(0, int(ColunaPreco::EspeciePauta)), "Boi");
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        clicaLiberacao(w);
        dialogs->verify();
    });
    // Read from the table and not from the grid, which proves that the species "Boi" was stored by
    // its id, 1, and not by its name.
    EXPECT_EQ(scalar("SELECT especie_pauta FROM korva_pec.lote_abate_preco WHERE tipo_peso = 'M'"),
              "1");
    EXPECT_NE(liberacao(), "-");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Over a plant's link every round trip counts: a release with the quota check on (payment
// terms, the quota and the lot's lines read again under the lock) stays within 16 round trips,
// from the click to the lot shown released.
TEST_F(LiberacaoTest, TheReleasesRoundTripsStayBounded)
{
    exec(kCotaF + forma(1, "VI") + cota("310", "290"));
    int idasEVoltas = 0;
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        // Only the click is inside the counted block. Opening the lot and queuing the dialog stay
        // outside, so their cost does not use up the limit. The function handed to the block is
        // not needed here.
        idasEVoltas = korva::test::roundTrips(conn.get(), [&](const std::function<void()> &) {
            clicaLiberacao(w);
        });
        dialogs->verify();
        EXPECT_FALSE(w.paginaLotes()->liberado_faturamento);
    });
    EXPECT_EQ(liberacao(), scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY')"));
    // "L" proves that the quota check really ran. Without it the count would be that of a shorter
    // release and the limit would mean little.
    EXPECT_EQ(situacaoItens(), "L");
    // The lower limit guards the measurement itself: a counter that missed the connection's
    // traffic would give a number near zero and pass the upper limit unnoticed.
    EXPECT_GT(idasEVoltas, 3);
    EXPECT_LE(idasEVoltas, 16);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The order row stays in edit while the window is open: a value typed in it is stored before the
// release (an unchanged order is not written again, see the round-trip count above).
TEST_F(LiberacaoTest, AnOrderValueTypedBeforeTheReleaseIsStoredFirst)
{
    altera(1, [&](TF_OrdemCompraDetalhe &w) {
        abreLote(w, 11);
        w.MainTable->edit();
        // Left unposted, so that only the release can bring the value to the table.
        w.MainTable->fieldByName("VALOR_COMISSAO")->setValue(150);
        dialogs->expectMessage(MessageKind::Confirmation, kConfirmaLiberacao, ModalResult::Yes);
        clicaLiberacao(w);
        dialogs->verify();
        EXPECT_FALSE(w.paginaLotes()->liberado_faturamento);
    });
    // The comparison is made in SQL, so the result does not depend on how the column's decimals
    // are written, such as 150 or 150.00.
    EXPECT_EQ(scalar("SELECT (valor_comissao = 150)::text FROM korva_pec.ordem_compra_gado"
                     " WHERE id_ordem_compra_gado = 1"), "true");
    EXPECT_EQ(liberacao(), scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY')"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
