/*
 * Turns stored reader parameters into serial port settings, cleans what the reader sends and picks
 * the edit that receives it. Settings start from a complete default set, and a parameter row is
 * then laid over it field by field, its text compared as exact decimals or exact words. The fields
 * differ in how they treat text they don't recognise: some keep the setting passed in, others fall
 * to a fixed last choice. The functions share no state and open no port, so each can be called
 * alone.
 */
#include "leitor_codbar.h"

#include "platform/db/decimal.h"

namespace korva {

namespace {

std::optional<Decimal> numero(const QString &texto)
{
    return Decimal::fromString(texto);
}

// Compares by value against a closed list and writes resultado only on a match. A text that is no
// number, or a number outside the list such as "1200" for the speed, returns false and leaves
// resultado alone, so the caller must test the return value before using it.
bool valeInteiro(const QString &texto, std::initializer_list<int> valores, int &resultado)
{
    const std::optional<Decimal> valor = numero(texto);
    if (!valor)
        return false;
    for (const int v : valores) {
        if (*valor == Decimal(v)) {
            resultado = v;
            return true;
        }
    }
    return false;
}

} // namespace

SerialSettings ConfiguracaoPadraoLeitorCodBar()
{
    SerialSettings s;
    s.portName = QStringLiteral("COM2");
    s.baudRate = 9600;
    s.dataBits = 8;
    s.stopBits = SerialSettings::StopBits::One;
    s.parity = SerialSettings::Parity::None;
    s.flowControl = SerialSettings::FlowControl::Hardware;
    return s;
}

SerialSettings AplicaParametroLeitorCodBar(SerialSettings s, const ParametroLeitorCodBar &p)
{
    // The port name is taken without any check, so an empty porta replaces the current name too.
    s.portName = p.porta;

    int valor = 0;
    if (valeInteiro(p.bitsSegundos, {2400, 4800, 9600, 14400, 19200, 38400}, valor))
        s.baudRate = valor;
    if (valeInteiro(p.bitsDados, {5, 6, 7, 8}, valor))
        s.dataBits = valor;

    // Unlike speed and data bits, stop bits don't keep the current setting: an empty or unknown
    // text ends in Two. The 1.5 is built as 15 moved one decimal place, which keeps the comparison
    // exact.
    const std::optional<Decimal> parada = numero(p.bitsParada);
    if (parada && *parada == Decimal(1))
        s.stopBits = SerialSettings::StopBits::One;
    else if (parada && *parada == Decimal(15).movePoint(-1))
        s.stopBits = SerialSettings::StopBits::OneAndHalf;
    else
        s.stopBits = SerialSettings::StopBits::Two;

    // The match is exact, case and accent included: "par" or an empty text gives Space, not the
    // parity already set.
    if (p.paridade == u"Nenhum")
        s.parity = SerialSettings::Parity::None;
    else if (p.paridade == u"Par")
        s.parity = SerialSettings::Parity::Even;
    else if (p.paridade == u"Ímpar")
        s.parity = SerialSettings::Parity::Odd;
    else if (p.paridade == u"Marca")
        s.parity = SerialSettings::Parity::Mark;
    else
        s.parity = SerialSettings::Parity::Space;

    // There is no final else here, so an unknown or empty text keeps the flow control passed in.
    if (p.controleFluxo == u"Nenhum")
        s.flowControl = SerialSettings::FlowControl::None;
    else if (p.controleFluxo == u"Hardware")
        s.flowControl = SerialSettings::FlowControl::Hardware;
    else if (p.controleFluxo == u"Software")
        s.flowControl = SerialSettings::FlowControl::Software;
    return s;
}

const char *const ParametroPerifericosSql
    = "SELECT /*PRG #6018 */ *\n"
      "  FROM korva_pcp.parametro_balanca\n"
      " WHERE codigo_empresa = :codigo_empresa\n"
      "   AND estacao = :estacao";

// Cuts only the ends; blanks and control characters inside the text stay. For "836" followed by CR
// and LF, fim goes from 5 to 3 and mid(0, 3) gives "836". When everything is blank, inicio reaches
// fim, the second loop doesn't run and the result is empty.
QString TextoPacoteLeitorCodBar(const QString &pacote)
{
    qsizetype inicio = 0;
    qsizetype fim = pacote.size();
    while (inicio < fim && pacote.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && pacote.at(fim - 1).unicode() <= 0x20)
        --fim;
    return pacote.mid(inicio, fim - inicio);
}

QString EditLeitorCodBar(int banco, const QString &modalidade, const QString &leiautePagfor)
{
    const bool arrecadacao = modalidade == u"11";
    // Takes the first name for modality "11" and the second for any other; a bank that passes the
    // same name twice uses one edit for both.
    const auto por = [arrecadacao](const char *contas, const char *outras) {
        return QString::fromLatin1(arrecadacao ? contas : outras);
    };
    switch (banco) {
    case 1:
        return por("edtCodBarBB", "edtCodBarBB");
    case 33:
        return por("edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander");
    case 41:
        return por("EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT");
    case 237:
        if (leiautePagfor == u"CNAB 240")
            return por("edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco");
        return por("ed_Codigo_Barra", "ed_Codigo_Barra");
    case 341:
        return por("edtCodBarItau", "edtCodBarItau");
    case 356:
        return por("edtCodBarReal", "edtCodBarReal");
    case 399:
        return por("edtCodBarHSBC", "edtCodBarHSBC");
    case 409:
        return por("edtCodBarUnb", "edtCodBarUnb");
    case 422:
        return por("edtSafraCodBarraTT", "edtSafraCodBarraTT");
    case 637:
        return por("EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT");
    case 745:
        return por("edtCodBarCtb", "edtCodBarCtb");
    case 756:
        return por("EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob");
    default:
        return QString();
    }
}

MensagemBoleto MensagemBancoModalidadeLeitor()
{
    return erroBoleto(QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!"));
}

MensagemBoleto MensagemErroAberturaLeitor()
{
    return erroBoleto(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\n"
                                     "Verifique as suas configurações no cadastro de parâmetros "
                                     "ou no botão \"Leitor\" desta Tela!"));
}

QString LegendaLeitorCodBar(bool ativado)
{
    return ativado ? QStringLiteral("Leitor CodBar ativado")
                   : QStringLiteral("Leitor CodBar desativado");
}

QString PortaPropostaLeitorCodBar(const QString &emUso, bool emUsoExiste, const QStringList &existentes)
{
    // With COM2 in use but absent and COM3, COM4 present, this falls through and proposes COM3.
    if (emUsoExiste || existentes.isEmpty())
        return emUso;
    return existentes.first();
}

} // namespace korva
