// The barcode reader's settings from a PARAMETRO_BALANCA row, the edit a read text goes to and
// the reader's texts.
#include "banking/leitor_codbar.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// Builds a parameter row from the texts as the table would hold them, in the member order of
// ParametroLeitorCodBar. The conversion is from UTF-8 because "Ímpar" has a letter outside ASCII.
ParametroLeitorCodBar parametro(const char *porta, const char *bps, const char *dados,
                                const char *parada, const char *paridade, const char *fluxo)
{
    return {QString::fromUtf8(porta),  QString::fromUtf8(bps),      QString::fromUtf8(dados),
            QString::fromUtf8(parada), QString::fromUtf8(paridade), QString::fromUtf8(fluxo)};
}

} // namespace

// Checks the built-in settings first, since the cases below start from them and a value that is
// not understood shows up as one of those defaults.
TEST(LeitorCodBar, SettingsFromTheParameterRow)
{
    using S = SerialSettings;
    const S padrao = ConfiguracaoPadraoLeitorCodBar();
    EXPECT_EQ(padrao.portName, QStringLiteral("COM2"));
    EXPECT_EQ(padrao.baudRate, 9600);
    EXPECT_EQ(padrao.dataBits, 8);
    EXPECT_EQ(padrao.stopBits, S::StopBits::One);
    EXPECT_EQ(padrao.parity, S::Parity::None);
    EXPECT_EQ(padrao.flowControl, S::FlowControl::Hardware);

    // A row and the settings expected from it. Speed and stop bits may be written with decimals:
    // "19200.0" gives 19200 and "1.0" gives one stop bit.
    const struct
    {
        ParametroLeitorCodBar linha;
        S esperado;
    } casos[] = {
        {parametro("COM1", "4800", "7", "1", "Par", "Software"),
         {QStringLiteral("COM1"), 4800, 7, S::StopBits::One, S::Parity::Even,
          S::FlowControl::Software}},
        {parametro("COM3", "38400", "5", "1.5", "Ímpar", "Nenhum"),
         {QStringLiteral("COM3"), 38400, 5, S::StopBits::OneAndHalf, S::Parity::Odd,
          S::FlowControl::None}},
        // Values not understood: speed, data bits and flow control stay; stop bits two; space
        // parity.
        {parametro("/dev/ttyUSB0", "115200", "9", "", "Qualquer", "Outro"),
         {QStringLiteral("/dev/ttyUSB0"), 9600, 8, S::StopBits::Two, S::Parity::Space,
          S::FlowControl::Hardware}},
        {parametro("COM2", "9600", "8", "2", "Marca", "Hardware"),
         {QStringLiteral("COM2"), 9600, 8, S::StopBits::Two, S::Parity::Mark,
          S::FlowControl::Hardware}},
        {parametro("COM2", "19200.0", "6", "1.0", "Nenhum", ""),
         {QStringLiteral("COM2"), 19200, 6, S::StopBits::One, S::Parity::None,
          S::FlowControl::Hardware}},
    };
    // The base is padrao for each case, so nothing set by one row carries over to the next.
    for (const auto &c : casos)
        EXPECT_EQ(AplicaParametroLeitorCodBar(padrao, c.linha), c.esperado)
            << c.linha.porta.toStdString();

    // A value not understood keeps the one chosen before (in the dialog, say).
    S antes = padrao;
    // 2400 differs from the built-in 9600, so the check tells keeping the earlier speed from
    // falling back to the default.
    antes.baudRate = 2400;
    EXPECT_EQ(AplicaParametroLeitorCodBar(antes, parametro("COM2", "", "", "1", "Nenhum", ""))
                  .baudRate,
              2400);
}

// Bank and modality choose the edit, and for bank 237 the layout does too: under "CNAB 240"
// modalities 11 and 31 have separate edits, while "PAGFOR" or an empty layout leads to
// ed_Codigo_Barra. Banks 104 and 0 have no edit here and give an empty name. The names are
// compared exactly, so the mixed "edt" and "Edt" spellings matter.
TEST(LeitorCodBar, PacketsGoToTheEditOfThePayingBanksPage)
{
    const struct
    {
        int banco;
        const char *modalidade;
        const char *leiaute;
        const char *edit;
    } casos[] = {
        {1, "11", "", "edtCodBarBB"},
        {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "31", "", "edtCodBarSantander"},
        {41, "11", "", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "30", "", "edtBanrisulCodBarraTT"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {237, "11", "PAGFOR", "ed_Codigo_Barra"},
        {237, "31", "", "ed_Codigo_Barra"},
        {341, "11", "", "edtCodBarItau"},
        {356, "30", "", "edtCodBarReal"},
        {399, "31", "", "edtCodBarHSBC"},
        {409, "30", "", "edtCodBarUnb"},
        {422, "COB", "", "edtSafraCodBarraTT"},
        {637, "11", "", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "30", "", "edtSofisaCodBarraTT"},
        {745, "081", "", "edtCodBarCtb"},
        {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "30", "", "EdtCodBarraSicoob"},
        {104, "31", "", ""},
        {0, "", "", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(EditLeitorCodBar(c.banco, QString::fromLatin1(c.modalidade),
                                   QString::fromLatin1(c.leiaute)),
                  QString::fromLatin1(c.edit))
            << c.banco << " " << c.modalidade;

    // Compared as a whole with what erroBoleto builds, not by its text alone.
    EXPECT_EQ(
        MensagemBancoModalidadeLeitor(),
        erroBoleto(QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!")));
}

TEST(LeitorCodBar, PacketTextAndTexts)
{
    EXPECT_EQ(TextoPacoteLeitorCodBar(QStringLiteral("  12345  ")), QStringLiteral("12345"));
    // Control characters around the code go along with the blanks: \x02 and the space in front,
    // the tab and \x03 behind. The space inside stays. In the literal, the space after \x02 also
    // ends the hex escape, which would otherwise take in the digits that follow.
    EXPECT_EQ(TextoPacoteLeitorCodBar(QStringLiteral("\x02 8461 0\t\x03")),
              QStringLiteral("8461 0"));
    // A packet of nothing but blanks gives an empty text; QString() compares equal to any empty
    // string, null or not.
    EXPECT_EQ(TextoPacoteLeitorCodBar(QStringLiteral(" \r ")), QString());
    EXPECT_EQ(
        MensagemErroAberturaLeitor().texto,
        QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas "
                       "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta "
                       "Tela!"));
    EXPECT_EQ(LegendaLeitorCodBar(true), QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(LegendaLeitorCodBar(false), QStringLiteral("Leitor CodBar desativado"));
}

// The port in use is kept if it exists; otherwise the first port of the list is proposed, and with
// an empty list the port in use is kept after all.
TEST(LeitorCodBar, TheDialogProposesAPortThisSystemHas)
{
    struct Caso
    {
        const char *emUso;
        // Given apart from the list because a device can exist without being listed: /dev/pts/3 is
        // kept although only ttyS0 is offered.
        bool existe;
        QStringList existentes;
        const char *proposta;
    } casos[] = {
        {"COM2", false, {"ttyUSB0", "ttyS0"}, "ttyUSB0"}, // the built-in port, absent here
        {"COM2", false, {}, "COM2"},                      // nothing else to offer
        {"ttyS0", true, {"ttyUSB0", "ttyS0"}, "ttyS0"},
        {"/dev/pts/3", true, {"ttyS0"}, "/dev/pts/3"},    // a device that exists
    };
    for (const Caso &c : casos)
        EXPECT_EQ(korva::PortaPropostaLeitorCodBar(QString::fromLatin1(c.emUso), c.existe, c.existentes),
                  QString::fromLatin1(c.proposta))
            << c.emUso;
}
