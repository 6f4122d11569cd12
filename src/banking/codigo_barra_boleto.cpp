/*
 * Checks bank slips and collection documents and derives their blocks, value and due date, with
 * refusals and field states handed back as return values. A linha digitável is verified by its own
 * digits and again after being turned back into a barcode. For collection documents the two
 * directions mirror each other: a barcode is split into four blocks with a digit each, and four
 * complete blocks are joined into a barcode. Both take their modulus from the third character. The
 * bank code selects which rules and pages apply, and nothing is kept between calls.
 */
#include "codigo_barra_boleto.h"

#include "check_digits.h"

#include <QStringList>

namespace korva {

namespace {

constexpr qsizetype TamanhoCodigoBarra = 44;
constexpr qsizetype TamanhoLinhaDigitavel = 47;
constexpr qsizetype TamanhoBloco = 12;

// True for an empty text, so callers test the length as well.
bool somenteDigitos(const QString &texto)
{
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Modulus of a collection document's check digits by its value identifier (character 3).
int moduloArrecadacao(QChar identificadorValor)
{
    return identificadorValor == u'6' || identificadorValor == u'7' ? 10 : 11;
}

// A check digit character as a number; a non-digit counts as 0.
int valorDigito(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

QString comDigito(const QString &bloco, int modulo)
{
    return bloco + QString::number(DigitoModulo(bloco, modulo));
}

// The due date of the free field, when its characters form a date (yyyymmdd) not earlier than
// the issue date. Non-digits or an impossible date give none.
QDate vencimentoArrecadacao(const QString &texto, const QDate &dataEmissao)
{
    // The free field starts at character 24 when the second character is "6", otherwise at
    // character 20; its first eight characters are the candidate date.
    const QString campoLivre = texto.size() >= 2 && texto.at(1) == u'6' ? texto.mid(23)
                                                                           : texto.mid(19);
    const QString data = campoLivre.left(8);
    if (data.size() != 8 || !somenteDigitos(data))
        return {};
    // QDate rejects impossible days, so "20240230" gives no due date rather than a shifted one.
    const QDate vencimento(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    if (!vencimento.isValid() || vencimento.year() < 1)
        return {};
    // Without a valid issue date there is nothing to compare with and the date stands; a due date
    // equal to the issue date is accepted too.
    if (dataEmissao.isValid() && dataEmissao > vencimento)
        return {};
    return vencimento;
}

} // namespace

// An empty text passes, so a field can be left blank. Length is tested before the digits, which
// gives a wrong count its own message. A non-digit in a text of the right length produces no
// message: the ConversionError of the digit functions leaves this one.
std::optional<MensagemBoleto> VerificaCodBarraBoleto(const QString &texto, TipoLayout tipo)
{
    if (texto.isEmpty())
        return std::nullopt;

    if (tipo == TipoLayout::LinhaDigitavel) {
        if (texto.size() != TamanhoLinhaDigitavel)
            return erroBoleto(
                QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
        // The three field digits do not cover the general digit, due factor and value at the end
        // of the line, so the rebuilt barcode is checked as well.
        if (!ValidaDVLinhaDigitavel(texto) || !ValidaDVCodBarra(LinhaDigitavelParaCodBarra(texto)))
            return erroBoleto(QStringLiteral("Atenção! Linha Digitável Incorreta!\n"
                                             "Dac´s da Linha Digitável não conferem!"));
        return std::nullopt;
    }

    if (texto.size() != TamanhoCodigoBarra)
        return erroBoleto(
            QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
    if (!ValidaDVCodBarra(texto))
        return erroBoleto(QStringLiteral("Atenção! Código de Barra Incorreto!\n"
                                         "Dígito verificador do Código de Barras não confere!"));
    return std::nullopt;
}

// Reorders the line into 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44 characters. Character 33, the general
// digit, moves to position 5, the 14 characters after it follow, and the free field comes last.
// The field digits at 10, 21 and 32 are dropped. The length is not tested here; a shorter line
// gives a shorter result.
QString LinhaDigitavelParaCodBarra(const QString &l)
{
    return l.mid(0, 3) + l.mid(3, 1) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10)
           + l.mid(21, 10);
}

bool ModalidadeVerificadaBoleto(int banco, const QString &leiautePagfor,
                                const QString &modalidade)
{
    const auto umaDe = [&modalidade](std::initializer_list<const char16_t *> codigos) {
        for (const char16_t *codigo : codigos) {
            if (modalidade == QStringView(codigo))
                return true;
        }
        return false;
    };
    // The newer pages test whether the list's text contains the code.
    const auto contidaEm = [&modalidade](const char16_t *lista) {
        // Every text contains the empty one, hence the first test. Containment is wider than
        // equality: "3" is found in "30, 31" as well as "30".
        return !modalidade.isEmpty() && QStringView(lista).contains(modalidade);
    };

    switch (banco) {
    case 1:
    case 356:
    case 409:
        return umaDe({u"30", u"31"});
    case 33:
        return umaDe({u"11", u"30", u"31"});
    case 41:
    case 637:
    case 756:
        return contidaEm(u"30, 31");
    case 237:
        // For this bank the payment layout decides too: 19 and 30 count only under "CNAB 240",
        // while 31 counts under either.
        return leiautePagfor == u"CNAB 240" ? umaDe({u"19", u"30", u"31"}) : umaDe({u"31"});
    case 341:
        return umaDe({u"13", u"19", u"28", u"30", u"31"});
    case 399:
        return umaDe({u"31"});
    case 422:
        return contidaEm(u"CAB, COB");
    case 745:
        return umaDe({u"081"});
    default:
        return false;
    }
}

bool PaginaBoletoExigeBancoFornecedor(int banco)
{
    return banco == 41 || banco == 422 || banco == 637 || banco == 756;
}

MensagemBoleto MensagemInformeBancoFornecedor()
{
    return advertenciaBoleto(
        QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
        QStringLiteral(".:: Advertência ::."));
}

bool TextoBoletoCortavel(const QString &texto)
{
    return !texto.isEmpty() && texto != u"!";
}

QString TCodBarFEBRABAN::linhaDigitavel() const
{
    return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3
           + linhaDigitavelBloco4;
}

// Tests run from length to content to general digit, and codBar is filled only after all of them
// pass, so a refused result carries no partial blocks.
DecomposicaoArrecadacao DecompoeCodBarArrecadacao(const QString &texto, const QDate &dataEmissao)
{
    DecomposicaoArrecadacao resultado;
    if (texto.size() > TamanhoCodigoBarra) {
        resultado.recusa = erroBoleto(
            QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
        return resultado;
    }
    // Only a complete document of a known kind is decomposed: a shorter text would give blocks
    // without their digits' meaning, and identifiers other than 6 to 9 are not collection
    // documents.
    if (texto.size() != TamanhoCodigoBarra || !somenteDigitos(texto) || texto.at(0) != u'8'
        || texto.at(2) < u'6' || texto.at(2) > u'9') {
        resultado.recusa
            = erroBoleto(QStringLiteral("Atenção! Código de Barra de arrecadação inválido!"));
        return resultado;
    }

    const QChar identificadorValor = texto.at(2);
    const int modulo = moduloArrecadacao(identificadorValor);
    // The general digit is character 4 and is left out of its own sum, which runs over the other
    // 43 characters.
    if (DigitoModulo(texto.left(3) + texto.mid(4), modulo) != valorDigito(texto.at(3))) {
        resultado.recusa = erroBoleto(QStringLiteral("Atenção! Dígito Verificador não confere!"));
        return resultado;
    }

    TCodBarFEBRABAN &codBar = resultado.codBar;
    codBar.codigoBarra = texto;
    // Each block is 11 barcode characters plus its own digit, 12 in all, so the four make a line
    // of 48. The general digit stays inside block 1.
    codBar.linhaDigitavelBloco1 = comDigito(texto.mid(0, 11), modulo);
    codBar.linhaDigitavelBloco2 = comDigito(texto.mid(11, 11), modulo);
    codBar.linhaDigitavelBloco3 = comDigito(texto.mid(22, 11), modulo);
    codBar.linhaDigitavelBloco4 = comDigito(texto.mid(33, 11), modulo);
    // Only identifiers 6 and 8 set Valor. Characters 5 to 15 are read as hundredths: "00000012345"
    // becomes 123.45.
    if (identificadorValor == u'6' || identificadorValor == u'8')
        codBar.Valor = Decimal(texto.mid(4, 11).toLongLong()).movePoint(-2);
    codBar.DataVencimento = vencimentoArrecadacao(texto, dataEmissao);
    return resultado;
}

// Looks only at the length and the date; neither the leading "8" nor the check digits are tested,
// so true does not mean the barcode is valid.
bool CodBarArrecadacaoTemVencimento(const QString &texto, const QDate &dataEmissao)
{
    return texto.size() == TamanhoCodigoBarra
           && vencimentoArrecadacao(texto, dataEmissao).isValid();
}

// Checks the block at indice alone, and returns neither refusal nor barcode when the index is out
// of range, the layout is another one or the block is empty.
VerificacaoBloco VerificaBlocoLinhaDigitavel(const std::array<QString, 4> &blocos, int indice,
                                             TipoLayout tipo)
{
    VerificacaoBloco resultado;
    if (indice < 0 || indice > 3)
        return resultado;
    const QString &bloco = blocos[size_t(indice)];
    if (tipo != TipoLayout::LinhaDigitavel || bloco.isEmpty())
        return resultado;

    if (bloco.size() != TamanhoBloco) {
        resultado.motivo = VerificacaoBloco::Motivo::TamanhoBloco;
        resultado.recusa = advertenciaBoleto(
            QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. "
                           "Por favor verifique."));
        return resultado;
    }
    // Block 1 holds the identifier that sets the modulus for all blocks, so without it no other
    // digit can be checked. It also guarantees that the at(2) below exists.
    if (blocos[0].size() < TamanhoBloco) {
        resultado.motivo = VerificacaoBloco::Motivo::Bloco1Incompleto;
        resultado.recusa = advertenciaBoleto(
            QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais "
                           "blocos. Por favor verifique."));
        return resultado;
    }
    const int modulo = moduloArrecadacao(blocos[0].at(2));
    if (DigitoModulo(bloco.left(11), modulo) != valorDigito(bloco.at(11))) {
        resultado.motivo = VerificacaoBloco::Motivo::DigitoVerificador;
        resultado.recusa
            = erroBoleto(QStringLiteral("Atenção! Dígito Verificardo não confere!"));
        return resultado;
    }

    qsizetype total = 0;
    for (const QString &b : blocos)
        total += b.size();
    // Joined only when the lengths add up to 48; dropping the last character of each block leaves
    // 4 x 11 = 44, the barcode length. Until then codigoBarra stays empty.
    if (total == 4 * TamanhoBloco) {
        for (const QString &b : blocos)
            resultado.codigoBarra += b.left(11);
    }
    return resultado;
}

// A wrong block length returns the focus to the block just left for every bank; the other two
// reasons differ for banks 41 and 637.
FocoBloco FocoRecusaBloco(int bancoModalidade, VerificacaoBloco::Motivo motivo)
{
    const bool banrisulOuSofisa = bancoModalidade == 41 || bancoModalidade == 637;
    if (banrisulOuSofisa && motivo == VerificacaoBloco::Motivo::Bloco1Incompleto)
        return FocoBloco::CodigoBarra;
    if (banrisulOuSofisa && motivo == VerificacaoBloco::Motivo::DigitoVerificador)
        return FocoBloco::Bloco1;
    return FocoBloco::BlocoDeixado;
}

bool TemPaginaArrecadacao(int bancoModalidade)
{
    switch (bancoModalidade) {
    case 33:
    case 41:
    case 237:
    case 637:
    case 756:
        return true;
    default:
        return false;
    }
}

// No value means the bank has no collection page, so there is no field state to apply. Otherwise
// barcode and blocks are exact opposites, one editable while the other is read-only, and the due
// date is locked when the barcode itself supplies one.
std::optional<ProtecaoCodBarra> ProtegeCamposCodBarra(int bancoModalidade, const QString &tipo,
                                                      const QString &codigoBarraBoleto,
                                                      const QDate &dataEmissao)
{
    if (!TemPaginaArrecadacao(bancoModalidade))
        return std::nullopt;
    ProtecaoCodBarra protecao;
    protecao.codigoBarraSomenteLeitura = tipo != u"B";
    protecao.blocosSomenteLeitura = !protecao.codigoBarraSomenteLeitura;
    protecao.vencimentoSomenteLeitura = CodBarArrecadacaoTemVencimento(codigoBarraBoleto,
                                                                        dataEmissao);
    return protecao;
}

// An aggregate without GROUP BY returns one row even when nothing matches; COALESCE turns its null
// into 0, and MIN settles on one type if several are marked as default.
const char *const TipoCodBarPadraoSql
    = "SELECT /*PRG #6018 */ COALESCE(MIN(id_tipo_codbar), 0) AS id_tipo_codbar\n"
      "  FROM korva_fin.tipo_codbar\n"
      " WHERE codigo_banco = :codigo_banco\n"
      "   AND codigo_barra_padrao = 1";

// An empty type always takes the default. A filled one is replaced only when the bank text is not
// blank and the two codes differ: 237 against 341 gives true, while two empty codes are both 0 and
// give false.
bool AplicaTipoCodBarPadrao(const QString &textoBanco, const std::optional<qint64> &codigoBanco,
                            const std::optional<qint64> &novoCodBanco, bool tipoCodBarVazio)
{
    if (tipoCodBarVazio)
        return true;
    // An empty code or an empty NovoCodBanco counts as 0, as the window's number fields read.
    return !textoBanco.trimmed().isEmpty() && codigoBanco.value_or(0) != novoCodBanco.value_or(0);
}

} // namespace korva
