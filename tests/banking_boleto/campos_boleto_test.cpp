// The slip-field cut over configuration rows and a modality row's values, and the texts of the
// slip-field grid.
#include "banking/campos_boleto.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

using Tipo = ColunaModalidade::Tipo;

// A barcode of 44 digits. Counting from 1, as the configuration does, characters 1-3 are "237",
// 10-19 are "0000370000", 20-30 are "33812600078" and 31-32 are "27"; the expected values below
// come from these pieces.
const QString Bradesco = QStringLiteral("23799755200003700003381260007827139500006330");

// Dereferences the parse result unchecked, so it is meant for literals that are valid numbers
// written with a decimal point.
Decimal dec(const char *texto)
{
    return *Decimal::fromString(QString::fromLatin1(texto));
}

// The modality row's slip columns before a cut.
QList<ColunaModalidade> linhaModalidade()
{
    // The configured columns start with values other than the expected ones, so leftovers would
    // show. "fica" stands in a column that no configuration here names and has to survive, and
    // FATOR_VENCIMENTO starts out null.
    return {
        ColunaModalidade::comTexto(QStringLiteral("CODIGO_BANCO"), QStringLiteral("001")),
        ColunaModalidade::comNumero(QStringLiteral("VALOR_DOCUMENTO"), Tipo::Flutuante, dec("1.5")),
        ColunaModalidade::comTexto(QStringLiteral("NOSSO_NUMERO"), QStringLiteral("ABC")),
        ColunaModalidade::comTexto(QStringLiteral("CAMPO_LIVRE"), QStringLiteral("fica")),
        ColunaModalidade::vazia(QStringLiteral("FATOR_VENCIMENTO"), Tipo::Inteiro),
    };
}

// The example configuration: bank, value and "nosso número" in two pieces (given out of order:
// the cut follows ORDEM).
QList<ConfigBoleto> configuracao()
{
    // The values are the order, the column, the first character counted from 1, the length and a
    // label. A piece ends at start + length - 1, so the one at 31 with length 2 ends at character
    // 32.
    return {
        {4, QStringLiteral("NOSSO_NUMERO"), 31, 2, QStringLiteral("NOSSO NÚMERO")},
        {1, QStringLiteral("CODIGO_BANCO"), 1, 3, QStringLiteral("BANCO")},
        {2, QStringLiteral("VALOR_DOCUMENTO"), 10, 10, QStringLiteral("VALOR")},
        {3, QStringLiteral("NOSSO_NUMERO"), 20, 11, QStringLiteral("NOSSO NÚMERO")},
    };
}

// Finds a changed column by its exact name. The pointer leads into c.alteradas and is valid only
// while that result lives; nullptr means that the cut did not touch the column.
const ColunaModalidade *coluna(const CorteBoleto &c, const char *nome)
{
    for (const ColunaModalidade &col : c.alteradas) {
        if (col.nome == QLatin1String(nome))
            return &col;
    }
    return nullptr;
}

} // namespace

TEST(CorteBoleto, CutsPiecesInOrderAndJoinsRepeatedColumns)
{
    const CorteBoleto c = CortaCodBarraBoleto(Bradesco, configuracao(), linhaModalidade(), u',');
    ASSERT_FALSE(c.erro) << c.erro->texto.toStdString();
    // Four pieces give three columns, because both NOSSO_NUMERO pieces end up in one entry. The
    // entries stand in the order of the pieces, not in that of the configuration list.
    ASSERT_EQ(c.alteradas.size(), 3);
    EXPECT_EQ(c.alteradas[0], ColunaModalidade::comTexto(QStringLiteral("CODIGO_BANCO"),
                                                         QStringLiteral("237")));
    EXPECT_EQ(c.alteradas[1].nome, QStringLiteral("VALOR_DOCUMENTO"));
    // The last two digits of a value piece are cents: "0000370000" is 3700.00, which equals 3700
    // as a number.
    EXPECT_EQ(c.alteradas[1].numero, dec("3700"));
    // "ABC" was cleared first: only the two pieces, characters 20-30 and 31-32.
    EXPECT_EQ(c.alteradas[2], ColunaModalidade::comTexto(QStringLiteral("NOSSO_NUMERO"),
                                                         QStringLiteral("3381260007827")));
    // The largest end among the pieces: 3, 19, 30 and 32.
    EXPECT_EQ(PosicaoMaxima(configuracao()), 32);
    EXPECT_EQ(coluna(c, "CAMPO_LIVRE"), nullptr); // not configured: untouched
}

// The length is compared with the furthest configured position before a column is changed. With 31
// characters the first three pieces would still fit, yet none of them is cut.
TEST(CorteBoleto, TooShortATextChangesNothing)
{
    const CorteBoleto c = CortaCodBarraBoleto(Bradesco.left(31), configuracao(), linhaModalidade(),
                                              u',');
    ASSERT_TRUE(c.erro);
    EXPECT_EQ(c.erro->tipo, MensagemBoleto::Tipo::Erro);
    EXPECT_EQ(
        c.erro->texto,
        QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                       "parametrização desse banco!\nExistem campos parametrizados que vão "
                       "até a posição 32 e o código de barras informado possui apenas 31 "
                       "posições."));
    EXPECT_TRUE(c.alteradas.isEmpty());
    // Exactly as long as the last piece's end is enough.
    EXPECT_FALSE(
        CortaCodBarraBoleto(Bradesco.left(32), configuracao(), linhaModalidade(), u',').erro);
}

// The unknown column comes last in order and lies within the barcode. The empty result shows that
// names are looked up before the first piece is cut; otherwise the bank and the value would
// already be in it.
TEST(CorteBoleto, AnUnknownColumnChangesNothing)
{
    QList<ConfigBoleto> config = configuracao();
    config.append({5, QStringLiteral("NOSSO_NUMERU"), 33, 1, QStringLiteral("ERRADO")});
    const CorteBoleto c = CortaCodBarraBoleto(Bradesco, config, linhaModalidade(), u',');
    ASSERT_TRUE(c.erro);
    EXPECT_EQ(c.erro->texto, QStringLiteral("Field 'NOSSO_NUMERU' not found"));
    EXPECT_TRUE(c.alteradas.isEmpty());
}

TEST(CorteBoleto, ColumnNamesAreFoundWithoutRegardToCase)
{
    const QList<ConfigBoleto> config{{1, QStringLiteral("nosso_numero"), 20, 3, {}}};
    const CorteBoleto c = CortaCodBarraBoleto(Bradesco, config, linhaModalidade(), u'.');
    ASSERT_FALSE(c.erro);
    // The result carries the row's spelling of the name, not the configuration's. value(0) gives a
    // default entry for an empty list, so a missing column fails the comparison instead of reading
    // out of range.
    EXPECT_EQ(c.alteradas.value(0), ColunaModalidade::comTexto(QStringLiteral("NOSSO_NUMERO"),
                                                               QStringLiteral("338")));
}

TEST(CorteBoleto, NumbersFollowTheDecimalSeparatorOfTheSettings)
{
    // A value with cents, and a second piece joined to it as text: "123,45" + "67" under a comma
    // setting, "123.45" + "67" under a point; the same number either way.
    const QString barra = QStringLiteral("00199901200000123450000002712345600000123417");
    // Characters 10-19 are "0000012345", so 123.45, and 28-29 are "12"; joined as text they read
    // 123.4512. The factor in characters 6-9 is "9012" and goes into an integer column, without
    // cents.
    const QList<ConfigBoleto> config{
        {1, QStringLiteral("VALOR_DOCUMENTO"), 10, 10, {}},
        {2, QStringLiteral("VALOR_DOCUMENTO"), 28, 2, {}},
        {3, QStringLiteral("FATOR_VENCIMENTO"), 6, 4, {}},
    };
    for (const QChar separador : {QChar(u','), QChar(u'.')}) {
        const CorteBoleto c = CortaCodBarraBoleto(barra, config, linhaModalidade(), separador);
        ASSERT_FALSE(c.erro) << c.erro->texto.toStdString();
        ASSERT_TRUE(coluna(c, "VALOR_DOCUMENTO"));
        EXPECT_EQ(coluna(c, "VALOR_DOCUMENTO")->numero, dec("123.4512"));
        EXPECT_EQ(coluna(c, "FATOR_VENCIMENTO")->numero, dec("9012"));
    }
    // Keeps just the first piece, which leaves 123.45. The stored number does not depend on the
    // separator; the grid text does.
    const CorteBoleto c = CortaCodBarraBoleto(barra, config.mid(0, 1), linhaModalidade(), u',');
    EXPECT_EQ(TextoCampoGrid(*coluna(c, "VALOR_DOCUMENTO"), u','), QStringLiteral("123,45"));
    EXPECT_EQ(TextoCampoGrid(*coluna(c, "VALOR_DOCUMENTO"), u'.'), QStringLiteral("123.45"));
}

// Unlike a short text or an unknown column, a piece that is no number is found while cutting. The
// result then holds an error together with changed columns, so a caller cannot take the error as a
// sign that alteradas is empty.
TEST(CorteBoleto, ANonNumericValuePieceFailsAfterTheColumnsAlreadyCut)
{
    QString barra = Bradesco;
    // Index 14 is character 15, inside the value piece at 10-19.
    barra[14] = u'X';
    const CorteBoleto c = CortaCodBarraBoleto(barra, configuracao(), linhaModalidade(), u',');
    ASSERT_TRUE(c.erro);
    EXPECT_EQ(c.erro->texto, QStringLiteral("'00003X0000' is not a valid floating point value"));
    EXPECT_EQ(coluna(c, "CODIGO_BANCO")->texto, QStringLiteral("237"));
    // The value is the second piece, so the cut stops before NOSSO_NUMERO is filled. That it is
    // null, and no longer "ABC", shows that the configured columns are cleared before the first
    // piece is cut.
    EXPECT_TRUE(coluna(c, "NOSSO_NUMERO")->nulo);
}

// A bank without slip-field rows is reported by a flag of its own and not as an error, so a caller
// must test semConfiguracao separately.
TEST(CorteBoleto, NoConfigurationCutsNothing)
{
    const CorteBoleto c = CortaCodBarraBoleto(Bradesco, {}, linhaModalidade(), u',');
    EXPECT_TRUE(c.semConfiguracao);
    EXPECT_FALSE(c.erro);
    EXPECT_TRUE(c.alteradas.isEmpty());
}

TEST(CamposGrid, TextsShownAndWrittenBack)
{
    EXPECT_EQ(TextoCampoGrid(ColunaModalidade::vazia(QStringLiteral("V"), Tipo::Flutuante), u','),
              QStringLiteral("0"));
    EXPECT_EQ(TextoCampoGrid(ColunaModalidade::vazia(QStringLiteral("T"), Tipo::Texto), u','),
              QStringLiteral(" "));
    // Rounded half up to two places on the exact decimal. The double nearest to 2.675 lies
    // slightly below it and would round to 2,67.
    EXPECT_EQ(TextoCampoGrid(ColunaModalidade::comNumero(QStringLiteral("V"), Tipo::Flutuante,
                                                         dec("2.675")),
                             u','),
              QStringLiteral("2,68"));
    // Cents that are zero are dropped from the text.
    EXPECT_EQ(TextoCampoGrid(ColunaModalidade::comNumero(QStringLiteral("V"), Tipo::Flutuante,
                                                         dec("3700.00")),
                             u','),
              QStringLiteral("3700"));

    const ColunaModalidade texto = ColunaModalidade::vazia(QStringLiteral("T"), Tipo::Texto);
    // The blank shown for a null text is stored as a blank when written back, not turned into null
    // again.
    EXPECT_EQ(ColunaComTexto(texto, QStringLiteral(" "), u',')->texto, QStringLiteral(" "));
    const ColunaModalidade numero = ColunaModalidade::vazia(QStringLiteral("V"), Tipo::Flutuante);
    EXPECT_EQ(ColunaComTexto(numero, QStringLiteral("0"), u',')->numero, Decimal(0));
    // A null number shown as "0" therefore becomes a real zero once its text is written back.
    EXPECT_FALSE(ColunaComTexto(numero, QStringLiteral("0"), u',')->nulo);
    EXPECT_EQ(ColunaComTexto(numero, QStringLiteral("12,5"), u',')->numero, dec("12.5"));
    // A refused text gives an empty optional. A point is refused under a comma setting, not read
    // as a separator for thousands.
    EXPECT_FALSE(ColunaComTexto(numero, QStringLiteral("12.5"), u','));
    EXPECT_FALSE(ColunaComTexto(numero, QStringLiteral("abc"), u'.'));
    // Emptying the field is accepted and makes the column null, which differs from the empty
    // optional of a refused text.
    EXPECT_TRUE(ColunaComTexto(numero, QString(), u',')->nulo);
}
