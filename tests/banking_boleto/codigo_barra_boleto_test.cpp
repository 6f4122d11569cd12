// Slip and collection-document checks on real-shaped documents: the bank slips' barcodes and
// linhas digitáveis of several banks, and utility bills and taxes of value identifiers 6 to 9.
#include "banking/check_digits.h"
#include "banking/codigo_barra_boleto.h"
#include "banking/conversion_error.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Pairs the two forms of one slip: the linha has 47 digits, four of them check digits, and the
// barcode has 44. banco is used just to label failures.
struct Boleto
{
    const char *banco;
    const char *linha;
    const char *codigoBarra;
};

// Each linha digitável with the barcode it encodes.
const Boleto Boletos[] = {
    {"237", "23793381286000782713695000063305975520000370000",
     "23799755200003700003381260007827139500006330"},
    {"001", "00190000090271234560800001234178990120000012345",
     "00199901200000123450000002712345600000123417"},
    {"033", "03399123475670000000512345601012410000000150075",
     "03394100000001500759123456700000001234560101"},
    {"341", "34191091233456781234151234510009596500001999999",
     "34195965000019999991091234567812345123451000"},
    {"104", "10491234566789012345767890123457400000000000000",
     "10494000000000000001234567890123456789012345"},
};

QString texto(const char *s)
{
    return QString::fromUtf8(s);
}

// The text with the digit at `posicao` (0-based) one higher (9 becomes 0).
QString alterado(const QString &original, qsizetype posicao)
{
    QString s = original;
    // Works on digit characters only: '3' becomes '4', and the remainder brings '9' back to '0'.
    // The length stays the same, so an altered text still passes the length check and reaches the
    // check digits.
    s[posicao] = QChar(u'0' + (s.at(posicao).unicode() - u'0' + 1) % 10);
    return s;
}

// The refusal texts are compared whole, line break included. This one is also expected from the
// collection documents, for a barcode that is too long.
const QString QuantidadeCodBar = QStringLiteral(
    "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString DigitoCodBar = QStringLiteral(
    "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
const QString QuantidadeLinha = QStringLiteral(
    "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString DigitoLinha = QStringLiteral(
    "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");

// Gives the refusal text, or nullopt if the document is accepted, and checks on the way that a
// refusal is of kind Erro. A ConversionError passes through, which is why the test of non-digits
// calls the function itself.
std::optional<QString> recusa(const QString &t, TipoLayout tipo)
{
    const auto m = VerificaCodBarraBoleto(t, tipo);
    if (!m)
        return std::nullopt;
    EXPECT_EQ(m->tipo, MensagemBoleto::Tipo::Erro);
    return m->texto;
}

} // namespace

TEST(Boleto, LinhaDigitavelEncodesItsBarcodeAndBothPass)
{
    for (const Boleto &b : Boletos) {
        // For bank 237 the linha splits into 237933812 8, 6000782713 6, 9500006330 5, the general
        // digit 9 and 75520000370000. The barcode takes 2379, the general digit, the 14 digits of
        // factor and value, then 33812, 6000782713 and 9500006330; the three field digits 8, 6 and
        // 5 are dropped.
        EXPECT_EQ(LinhaDigitavelParaCodBarra(texto(b.linha)), texto(b.codigoBarra)) << b.banco;
        EXPECT_EQ(recusa(texto(b.linha), TipoLayout::LinhaDigitavel), std::nullopt) << b.banco;
        EXPECT_EQ(recusa(texto(b.codigoBarra), TipoLayout::CodigoBarra), std::nullopt) << b.banco;
    }
}

// Changes one digit at a time through the whole text. In a linha, positions 1-32 are covered by
// the digits of the three fields, and positions 33-47, with the general digit, factor and value,
// by the general digit of the barcode built from it. The refusal text is the same for both, so it
// does not tell which check failed.
TEST(Boleto, EveryOneDigitAlterationIsRefused)
{
    for (const Boleto &b : Boletos) {
        const QString linha = texto(b.linha);
        for (qsizetype i = 0; i < linha.size(); ++i)
            EXPECT_EQ(recusa(alterado(linha, i), TipoLayout::LinhaDigitavel), DigitoLinha)
                << b.banco << " linha position " << i + 1;
        const QString barra = texto(b.codigoBarra);
        for (qsizetype i = 0; i < barra.size(); ++i)
            EXPECT_EQ(recusa(alterado(barra, i), TipoLayout::CodigoBarra), DigitoCodBar)
                << b.banco << " barcode position " << i + 1;
    }
}

TEST(Boleto, ValueAndFactorOfALinhaAreGuardedByThePositionOfTheGeneralDigit)
{
    // Field digits right, value changed: only the encoded barcode's general digit sees it.
    const QString linha = texto(Boletos[0].linha);
    QString valorTrocado = linha;
    // Index 37 starts the last ten digits, the value: 0000370000 becomes 0000970000, so 3700.00
    // turns into 9700.00.
    valorTrocado.replace(37, 10, QStringLiteral("0000970000"));
    // Must still hold after the change. It shows that this function looks at the field digits
    // alone and that the refusal on the next line comes from the general digit, so both checks are
    // needed for a linha.
    EXPECT_TRUE(ValidaDVLinhaDigitavel(valorTrocado));
    EXPECT_EQ(recusa(valorTrocado, TipoLayout::LinhaDigitavel), DigitoLinha);
}

// The length is judged by the layout passed in, not guessed from the text: a valid barcode is
// refused as a linha and a valid linha as a barcode. Both get the text about the number of digits.
TEST(Boleto, LengthsOtherThanTheLayoutsAreRefused)
{
    const QString linha = texto(Boletos[0].linha);
    const QString barra = texto(Boletos[0].codigoBarra);
    const struct
    {
        QString texto;
        TipoLayout tipo;
        QString mensagem;
    } casos[] = {
        {barra + u'0', TipoLayout::CodigoBarra, QuantidadeCodBar},
        {barra.left(43), TipoLayout::CodigoBarra, QuantidadeCodBar},
        {QStringLiteral("00001"), TipoLayout::CodigoBarra, QuantidadeCodBar},
        {barra.left(30), TipoLayout::CodigoBarra, QuantidadeCodBar},
        {linha + u'0', TipoLayout::LinhaDigitavel, QuantidadeLinha},
        {linha.left(46), TipoLayout::LinhaDigitavel, QuantidadeLinha},
        {barra, TipoLayout::LinhaDigitavel, QuantidadeLinha},
        {linha, TipoLayout::CodigoBarra, QuantidadeCodBar},
    };
    for (const auto &c : casos)
        EXPECT_EQ(recusa(c.texto, c.tipo), c.mensagem) << c.texto.toStdString();
    // An empty text is not refused, so a caller that requires a document has to test for that
    // itself.
    EXPECT_EQ(recusa(QString(), TipoLayout::CodigoBarra), std::nullopt);
}

// With the right length but a character that is no digit, the function throws instead of returning
// a refusal. Callers have to handle both ways out.
TEST(Boleto, ANonDigitIsTheConversionError)
{
    QString barra = texto(Boletos[0].codigoBarra);
    barra[20] = u'A';
    try {
        VerificaCodBarraBoleto(barra, TipoLayout::CodigoBarra);
        // Reached only if the call returned normally, so a missing exception cannot pass
        // unnoticed.
        FAIL() << "no conversion error";
    } catch (const ConversionError &e) {
        // The message quotes the single character, not the whole barcode.
        EXPECT_EQ(e.message(), QStringLiteral("'A' is not a valid integer value"));
    }
    QString linha = texto(Boletos[0].linha);
    // Index 40 lies in the value, outside the three fields with their own digits, so the
    // conversion also has to fail in the part that only the general digit covers.
    linha[40] = u'.';
    EXPECT_THROW(VerificaCodBarraBoleto(linha, TipoLayout::LinhaDigitavel), ConversionError);
}

TEST(Boleto, ShorterLinhaGivesAShorterBarcode)
{
    // The tenth digit, 8, is the check digit of the first field and is left out; the parts that
    // are not there yet add nothing. The function neither pads nor refuses a partial linha, so the
    // length has to be checked elsewhere.
    EXPECT_EQ(LinhaDigitavelParaCodBarra(QStringLiteral("2379338128")),
              QStringLiteral("237933812"));
    EXPECT_EQ(LinhaDigitavelParaCodBarra(QString()), QString());
}

// The modality code has no meaning without its bank: "31" is checked for banks 1 and 41 but not
// for 745 and 104. For 237 the layout decides as well, since "19" is checked under CNAB 240 and
// not under PAGFOR. Codes are compared as text, as "COB" and "081" show.
TEST(Boleto, CheckedModalitiesOfEachSlipPage)
{
    const struct
    {
        int banco;
        const char *leiaute;
        const char *modalidade;
        bool verificada;
    } casos[] = {
        {1, "", "31", true},         {1, "", "01", false},        {33, "", "11", true},
        {33, "", "30", true},        {237, "CNAB 240", "19", true}, {237, "PAGFOR", "19", false},
        {237, "PAGFOR", "31", true}, {341, "", "28", true},       {399, "", "30", false},
        {422, "", "COB", true},      {422, "", "01", false},      {41, "", "31", true},
        {41, "", "", false},         {745, "", "081", true},      {745, "", "31", false},
        {104, "", "31", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ModalidadeVerificadaBoleto(c.banco, QString::fromLatin1(c.leiaute),
                                             QString::fromLatin1(c.modalidade)),
                  c.verificada)
            << c.banco << " " << c.modalidade;
    EXPECT_TRUE(PaginaBoletoExigeBancoFornecedor(41));
    EXPECT_FALSE(PaginaBoletoExigeBancoFornecedor(1));
    // The extra parentheses around the expected message keep the macro from taking the commas
    // inside the braces as separators between its arguments.
    EXPECT_EQ(MensagemInformeBancoFornecedor(),
              (MensagemBoleto{
                  MensagemBoleto::Tipo::Advertencia, QStringLiteral(".:: Advertência ::."),
                  QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!")}));
    // A lone "!" counts as no text to cut, just like an empty one; with a character after it, the
    // text can be cut.
    EXPECT_FALSE(TextoBoletoCortavel(QStringLiteral("!")));
    EXPECT_FALSE(TextoBoletoCortavel(QString()));
    EXPECT_TRUE(TextoBoletoCortavel(QStringLiteral("!1")));
}

// ---- Collection documents ---------------------------------------------------------------

namespace {

struct Arrecadacao
{
    const char *codigoBarra;
    const char *blocos; // the four blocks with their digits, joined
    const char *valor;  // nullptr: a reference quantity, no value
    // A default QDate, written as {}, means that no due date is expected.
    QDate vencimento;
};

// The issue date for most of these tests. It lies before the three due dates expected in
// Documentos and after the 1 January 2025 in the document with identifier 9, so that date is
// ignored.
const QDate Emissao(2026, 1, 10);

// Characters 5-15 hold the value in cents: 00000002461 in the first document is 24.61. With
// identifiers 7 and 9 the same characters are a quantity, so no value is expected. A due date is
// read as year, month and day: 20261231 at characters 20-27 of the second document is 31 December
// 2026.
const Arrecadacao Documentos[] = {
    // Identifier 6 (modulus 10), segment 4: the free field holds no date.
    {"84610000000246100291100054603390069589506108",
     "846100000005246100291102005460339004695895061080", "24.61", {}},
    // Identifier 6, segment 2: due date at characters 20-27.
    {"82640000001509001232026123100000000000000000",
     "826400000012509001232024612310000007000000000000", "150.90", QDate(2026, 12, 31)},
    // Identifier 8 (modulus 11), segment 5.
    {"85870000012345645672026111512345678901234567",
     "858700000120345645672024611151234560789012345675", "1234.56", QDate(2026, 11, 15)},
    // Identifier 7 (modulus 10, reference quantity), segment 6: due date at characters 24-31.
    {"86760000000010012345678202701050000000000000",
     "867600000006010012345673820270105001000000000000", nullptr, QDate(2027, 1, 5)},
    // Identifier 9 (modulus 11, reference quantity): a date before the title's issue.
    {"81930000000999900012025010199999999999999999",
     "819300000008999900012028501019999992999999999997", nullptr, {}},
    // Identifier 8: 30 February is no date.
    {"83870000005000000091999023012345678901234567",
     "838700000052000000091995902301234560789012345675", "500", {}},
};

} // namespace

TEST(Arrecadacao, DecomposesBlocksValueAndDueDate)
{
    for (const Arrecadacao &d : Documentos) {
        const DecomposicaoArrecadacao r = DecompoeCodBarArrecadacao(texto(d.codigoBarra), Emissao);
        ASSERT_FALSE(r.recusa) << d.codigoBarra << " " << r.recusa->texto.toStdString();
        EXPECT_EQ(r.codBar.codigoBarra, texto(d.codigoBarra));
        const QString blocos = texto(d.blocos);
        // A block is 11 barcode digits followed by a check digit. For 84610000000 modulus 10
        // doubles alternate digits from the right and adds up the digits of the products: 7 + 4 +
        // 3 + 1 = 15, so 5 is missing to the next ten and the block is 846100000005.
        EXPECT_EQ(r.codBar.linhaDigitavelBloco1, blocos.mid(0, 12)) << d.codigoBarra;
        EXPECT_EQ(r.codBar.linhaDigitavelBloco2, blocos.mid(12, 12)) << d.codigoBarra;
        EXPECT_EQ(r.codBar.linhaDigitavelBloco3, blocos.mid(24, 12)) << d.codigoBarra;
        EXPECT_EQ(r.codBar.linhaDigitavelBloco4, blocos.mid(36, 12)) << d.codigoBarra;
        EXPECT_EQ(r.codBar.linhaDigitavel(), blocos);
        if (d.valor) {
            EXPECT_EQ(r.codBar.Valor, Decimal::fromString(QString::fromLatin1(d.valor)))
                << d.codigoBarra;
        } else {
            EXPECT_FALSE(r.codBar.Valor) << d.codigoBarra;
        }
        // Two default dates compare equal, so this line also covers the documents without a due
        // date.
        EXPECT_EQ(r.codBar.DataVencimento, d.vencimento) << d.codigoBarra;
        // The shorter query has to agree with the full decomposition, as both decide whether a
        // document brings its own due date.
        EXPECT_EQ(CodBarArrecadacaoTemVencimento(texto(d.codigoBarra), Emissao),
                  d.vencimento.isValid());
    }
    // The value is exact: 24.61 is 2461 hundredths, not the double nearest to it.
    const auto r = DecompoeCodBarArrecadacao(texto(Documentos[0].codigoBarra), Emissao);
    EXPECT_EQ(r.codBar.Valor->toString(), QStringLiteral("24.61"));
}

// A date equal to the issue date counts as a due date and one that is a day earlier than the issue
// does not. Without a valid issue date there is no lower bound and the date is taken as it stands.
TEST(Arrecadacao, DueDateAgainstTheTitlesIssueDate)
{
    const QString doc = texto(Documentos[1].codigoBarra); // due 31/12/2026
    EXPECT_EQ(DecompoeCodBarArrecadacao(doc, QDate(2026, 12, 31)).codBar.DataVencimento,
              QDate(2026, 12, 31));
    EXPECT_FALSE(DecompoeCodBarArrecadacao(doc, QDate(2027, 1, 1)).codBar.DataVencimento.isValid());
    EXPECT_EQ(DecompoeCodBarArrecadacao(doc, QDate()).codBar.DataVencimento, QDate(2026, 12, 31));
    EXPECT_FALSE(CodBarArrecadacaoTemVencimento(doc, QDate(2027, 1, 1)));
    // A text one character short gives a plain false, not an error, even with no issue date to
    // compare.
    EXPECT_FALSE(CodBarArrecadacaoTemVencimento(doc.left(43), QDate()));
}

// A text that is too long gets the message about the number of digits, while one that is too short
// gets the general refusal.
TEST(Arrecadacao, RefusesWhatIsNoCollectionDocument)
{
    const QString Invalido = QStringLiteral("Atenção! Código de Barra de arrecadação inválido!");
    const QString doc = texto(Documentos[0].codigoBarra);
    QString primeiro = doc;
    // A collection document starts with 8, so 7 is refused before its check digits matter.
    primeiro[0] = u'7';
    QString identificador = doc;
    // 5 lies outside the value identifiers 6 to 9.
    identificador[2] = u'5';
    QString letra = doc;
    // Here a letter leads to a returned refusal, unlike in VerificaCodBarraBoleto, which throws a
    // ConversionError for it.
    letra[30] = u'X';
    const struct
    {
        QString texto;
        QString mensagem;
    } casos[] = {
        {doc + u'0', QuantidadeCodBar},
        {doc.left(43), Invalido},
        {doc.left(11), Invalido},
        {primeiro, Invalido},
        {identificador, Invalido},
        {letra, Invalido},
        {texto(Boletos[0].codigoBarra), Invalido},
    };
    for (const auto &c : casos) {
        const auto r = DecompoeCodBarArrecadacao(c.texto, Emissao);
        ASSERT_TRUE(r.recusa) << c.texto.toStdString();
        EXPECT_EQ(r.recusa->texto, c.mensagem) << c.texto.toStdString();
        EXPECT_EQ(r.recusa->tipo, MensagemBoleto::Tipo::Erro);
    }
}

TEST(Arrecadacao, EveryOneDigitAlterationIsRefused)
{
    for (const Arrecadacao &d : Documentos) {
        const QString doc = texto(d.codigoBarra);
        // Index 2 is the value identifier. Raised by one, 6 becomes 7, which is still in the range
        // 6 to 9, while 9 becomes 0, which is not. For this position and the first, the test
        // therefore asks for a refusal without fixing its text.
        for (qsizetype i = 0; i < doc.size(); ++i) {
            const auto r = DecompoeCodBarArrecadacao(alterado(doc, i), Emissao);
            ASSERT_TRUE(r.recusa) << d.codigoBarra << " position " << i + 1;
            // The product and value identifiers make it no document.
            if (i != 0 && i != 2) {
                EXPECT_EQ(r.recusa->texto,
                          QStringLiteral("Atenção! Dígito Verificador não confere!"))
                    << d.codigoBarra << " position " << i + 1;
            }
        }
    }
}

// Follows a user who types the four blocks one after another. The index passed in is the block
// just left, counted from 0, and the reasons are tried in order: block length, then block 1, then
// the check digit.
TEST(Arrecadacao, BlockChecks)
{
    const QString blocos = texto(Documentos[0].blocos);
    const std::array<QString, 4> completos{blocos.mid(0, 12), blocos.mid(12, 12),
                                           blocos.mid(24, 12), blocos.mid(36, 12)};
    const QString Tamanho = QStringLiteral(
        "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString Bloco1 = QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de "
                                          "preencher os demais blocos. Por favor verifique.");
    // The block check has its own wording, different from the one DecompoeCodBarArrecadacao gives,
    // and it is compared letter for letter.
    const QString Digito = QStringLiteral("Atenção! Dígito Verificardo não confere!");

    using Motivo = VerificacaoBloco::Motivo;
    using Blocos = std::array<QString, 4>;
    // Defaults to the linha as input kind, because blocks are checked only for that kind; the
    // barcode case below passes its kind explicitly.
    const auto verifica = [](const Blocos &b, int i,
                             TipoLayout tipo = TipoLayout::LinhaDigitavel) {
        return VerificaBlocoLinhaDigitavel(b, i, tipo);
    };

    // An 11-character block.
    auto r = verifica(Blocos{completos[0].left(11), QString(), QString(), QString()}, 0);
    EXPECT_EQ(r.motivo, Motivo::TamanhoBloco);
    // A wrong length or a missing first block is a warning, for input that is not finished; a
    // wrong check digit is an error.
    EXPECT_EQ(r.recusa, advertenciaBoleto(Tamanho));
    // Block 2 typed before block 1.
    r = verifica(Blocos{QString(), completos[1], QString(), QString()}, 1);
    // Block 2 is complete and correct here, but its digit cannot be judged yet: the third
    // character of block 1 tells whether modulus 10 or 11 applies.
    EXPECT_EQ(r.motivo, Motivo::Bloco1Incompleto);
    EXPECT_EQ(r.recusa, advertenciaBoleto(Bloco1));
    // A wrong block digit (modulus 10 by block 1's identifier).
    QString errado = completos[2];
    // Replaces the last character of 005460339004, its check digit 4, and leaves the other 11
    // digits alone.
    errado[11] = u'9';
    r = verifica(Blocos{completos[0], completos[1], errado, QString()}, 2);
    EXPECT_EQ(r.motivo, Motivo::DigitoVerificador);
    EXPECT_EQ(r.recusa, erroBoleto(Digito));
    // Three complete blocks: accepted, the barcode not rebuilt.
    r = verifica(Blocos{completos[0], completos[1], completos[2], QString()}, 2);
    EXPECT_FALSE(r.recusa);
    // An empty barcode without a refusal means that blocks are still to come, so a caller should
    // not take it as a result.
    EXPECT_TRUE(r.codigoBarra.isEmpty());
    // The fourth rebuilds the barcode.
    r = verifica(completos, 3);
    EXPECT_FALSE(r.recusa);
    EXPECT_EQ(r.codigoBarra, texto(Documentos[0].codigoBarra));
    // Input kind barcode, or an empty block: nothing checked.
    EXPECT_EQ(verifica(Blocos{completos[0].left(5), QString(), QString(), QString()}, 0,
                       TipoLayout::CodigoBarra)
                  .motivo,
              Motivo::Nenhum);
    EXPECT_EQ(verifica(Blocos{completos[0], QString(), QString(), QString()}, 1).motivo,
              Motivo::Nenhum);

    // Each page's focus rule.
    EXPECT_EQ(FocoRecusaBloco(33, Motivo::Bloco1Incompleto), FocoBloco::BlocoDeixado);
    // The same reason leads to different fields: the page of bank 33 keeps the focus on the block
    // just left, that of bank 41 moves it to the barcode.
    EXPECT_EQ(FocoRecusaBloco(41, Motivo::Bloco1Incompleto), FocoBloco::CodigoBarra);
    // A wrong digit sends bank 637 back to block 1, while bank 756 stays on the block left.
    EXPECT_EQ(FocoRecusaBloco(637, Motivo::DigitoVerificador), FocoBloco::Bloco1);
    EXPECT_EQ(FocoRecusaBloco(756, Motivo::DigitoVerificador), FocoBloco::BlocoDeixado);
    EXPECT_EQ(FocoRecusaBloco(41, Motivo::TamanhoBloco), FocoBloco::BlocoDeixado);
}

TEST(Arrecadacao, BlockDigitsOfModulus11Documents)
{
    const QString blocos = texto(Documentos[2].blocos); // identifier 8
    const std::array<QString, 4> b{blocos.mid(0, 12), blocos.mid(12, 12), blocos.mid(24, 12),
                                   blocos.mid(36, 12)};
    // Block 1 is the one being checked, yet the barcode is rebuilt, so what counts is that the
    // four blocks are filled and not which was left last. For 85870000012 the modulus 11 sum is
    // 133, which leaves 1 on division by 11 and gives the digit 0.
    const auto r = VerificaBlocoLinhaDigitavel(b, 0, TipoLayout::LinhaDigitavel);
    EXPECT_FALSE(r.recusa);
    EXPECT_EQ(r.codigoBarra, texto(Documentos[2].codigoBarra));
}

// The input kind decides which side stays open: "B" locks the blocks and leaves the barcode open,
// "L" does the reverse. The due date is locked when the barcode supplies one, and stays open for
// typing when it does not.
TEST(Arrecadacao, ProtectionByInputKind)
{
    const QString comData = texto(Documentos[1].codigoBarra);
    const QString semData = texto(Documentos[0].codigoBarra);
    auto p = ProtegeCamposCodBarra(237, QStringLiteral("B"), comData, Emissao);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->codigoBarraSomenteLeitura);
    EXPECT_TRUE(p->blocosSomenteLeitura);
    EXPECT_TRUE(p->vencimentoSomenteLeitura);
    EXPECT_TRUE(p->valorSomenteLeitura);
    p = ProtegeCamposCodBarra(33, QStringLiteral("L"), semData, Emissao);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->codigoBarraSomenteLeitura);
    EXPECT_FALSE(p->blocosSomenteLeitura);
    EXPECT_FALSE(p->vencimentoSomenteLeitura);
    // An empty optional means that the page of this bank has no such rule, which differs from a
    // result that leaves the fields open.
    EXPECT_FALSE(ProtegeCamposCodBarra(1, QStringLiteral("B"), comData, Emissao));
}

TEST(TipoCodBar, DefaultAppliedOncePerSlipBank)
{
    const QString t = QStringLiteral("237");
    // The third argument is the slip bank that last received its default, with nullopt for none
    // yet; the fourth tells whether the type has been emptied.
    EXPECT_TRUE(AplicaTipoCodBarPadrao(t, 237, std::nullopt, false));
    EXPECT_FALSE(AplicaTipoCodBarPadrao(t, 237, 237, false)); // a type chosen by hand stays
    EXPECT_TRUE(AplicaTipoCodBarPadrao(t, 237, 237, true));   // an emptied type comes back
    // Changing to another slip bank applies the default again, even though the type is not empty.
    EXPECT_TRUE(AplicaTipoCodBarPadrao(QStringLiteral("341"), 341, 237, false));
    // With no slip bank chosen there is nothing to apply.
    EXPECT_FALSE(AplicaTipoCodBarPadrao(QStringLiteral(" "), std::nullopt, 237, false));
}
