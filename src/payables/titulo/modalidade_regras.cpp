/*
 * Decides whether a payment modality row of a title can be accepted, and completes or normalises
 * some of its fields on the way. ChecaModalidade runs numbered steps in order and returns the
 * first refusal, a message with a kind and a focus target; an empty optional means accepted. Its
 * first step branches on the paying bank to the payee and PIX checks, and later steps compare
 * amounts and apply bank-specific rules. Fields written by one step stay written when a later step
 * refuses, so the order of the steps matters to the row as well as to the message.
 */
#include "modalidade_regras.h"

#include "banking/check_digits.h"
#include "banking/cnpj_cpf.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"

namespace Pagar {

namespace {

using korva::Decimal;
using korva::MessageKind;
using Recusa = std::optional<RecusaModalidade>;

// The field has to exist in the data set, since the result of the lookup is dereferenced directly;
// the same holds for the helpers below.
QString texto(const korva::DataSet &m, const char *campo)
{
    return m.fieldByName(QString::fromLatin1(campo))->asString();
}

korva::Field *campo(korva::DataSet &m, const char *nome)
{
    return m.fieldByName(QString::fromLatin1(nome));
}

// Tests the text without trimming it in this function, so a value made of spaces counts as filled.
bool vazio(const korva::DataSet &m, const char *nome)
{
    return m.fieldByName(QString::fromLatin1(nome))->asString().isEmpty();
}

// Goes through the text first, so a decimal value is read digit by digit and not by way of binary
// floating point; the double is only a fallback for text that does not parse. A null or invalid
// variant gives a default Decimal.
Decimal decimal(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return Decimal();
    if (auto d = Decimal::fromString(v.toString()))
        return *d;
    return Decimal::fromDouble(v.toDouble());
}

Decimal decimalDe(const korva::DataSet &m, const char *nome)
{
    return decimal(m.fieldByName(QString::fromLatin1(nome))->value());
}

bool umDe(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

// Sets no focus target; a caller that wants one changes `foco` on the returned value, as the
// amount checks in ChecaModalidade do.
RecusaModalidade aviso(const QString &t)
{
    return {MessageKind::Warning, t, RecusaModalidade::Foco::Nenhum};
}

RecusaModalidade erro(const QString &t)
{
    return {MessageKind::Error, t, RecusaModalidade::Foco::Nenhum};
}

// "1"/"2" written as the PIX layouts' "01"/"02".
void normalizaTipoConta(korva::DataSet &m)
{
    // Changes the row itself. Values other than "1" and "2" are left alone, so running it again on
    // "01" has no effect.
    korva::Field *f = campo(m, "TIPO_CONTA");
    if (f->asString() == QLatin1String("1"))
        f->setValue(QStringLiteral("01"));
    else if (f->asString() == QLatin1String("2"))
        f->setValue(QStringLiteral("02"));
}

// The type counts as marked when it is not null, whereas the key is tested for empty text. The
// const_cast is there only because campo() takes a non-const data set; nothing is written.
Recusa chaveMarcadaSemChave(const korva::DataSet &m)
{
    if (!campo(const_cast<korva::DataSet &>(m), "TIPO_CHAVE")->isNull() && vazio(m, "CHAVE_PIX"))
        return aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
    return {};
}

// Only types 02 and 03 are examined; other types, or none, pass.
Recusa formatoDaChave(const korva::DataSet &m)
{
    const QString tipo = texto(m, "TIPO_CHAVE");
    const QString chave = texto(m, "CHAVE_PIX");
    if (tipo == QLatin1String("02") && !chave.contains(u'@'))
        return erro(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."));
    // The length is taken without surrounding spaces: eleven digits followed by two blanks still
    // count as 11.
    const qsizetype n = chave.trimmed().size();
    if (tipo == QLatin1String("03") && n != 14 && n != 11)
        return erro(QStringLiteral(
            "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."));
    return {};
}

Recusa pixBradesco(korva::DataSet &m)
{
    // Goes before the format test so that a marked e-mail type with an empty key is reported as a
    // missing key and not as a malformed one.
    if (Recusa r = chaveMarcadaSemChave(m))
        return r;
    if (Recusa r = formatoDaChave(m))
        return r;
    // Runs after the two key checks, so a refusal there leaves TIPO_CONTA as it was typed.
    normalizaTipoConta(m);
    if (vazio(m, "TIPO_CHAVE") || vazio(m, "CHAVE_PIX") || vazio(m, "TIPO_CONTA")
        || vazio(m, "FINALIDADE_DOC"))
        return aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de "
                                    "serviço são obrigatórios para a modalidade 45.\nFavor Verificar!"));
    return {};
}

Recusa qrBradesco(korva::DataSet &m)
{
    normalizaTipoConta(m);
    if (vazio(m, "PIX_QRCODE") || vazio(m, "TIPO_CONTA") || vazio(m, "FINALIDADE_DOC"))
        return aviso(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são "
                                    "obrigatórios para a modalidade 47.\nFavor Verificar!"));
    return {};
}

// Unlike the rule for bank 237, TIPO_CONTA is not required, and it is normalised before the format
// test, so the change remains even if the key's format is refused.
Recusa pixItau(korva::DataSet &m)
{
    if (Recusa r = chaveMarcadaSemChave(m))
        return r;
    normalizaTipoConta(m);
    if (Recusa r = formatoDaChave(m))
        return r;
    if (vazio(m, "TIPO_CHAVE") || vazio(m, "CHAVE_PIX") || vazio(m, "FINALIDADE_DOC"))
        return aviso(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são "
                                    "obrigatórios para a modalidade 45.\nFavor Verificar!"));
    return {};
}

Recusa qrItau(korva::DataSet &m)
{
    normalizaTipoConta(m);
    if (vazio(m, "PIX_QRCODE") || vazio(m, "FINALIDADE_DOC"))
        return aviso(QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios "
                                    "para a modalidade 47.\nFavor Verificar!"));
    return {};
}

// 1899-12-30 is day zero of the Delphi date type, so a date stored as 0 is treated as not filled
// in.
bool dataVazia(const korva::DataSet &m, const char *nome)
{
    const korva::Field *f = m.fieldByName(QString::fromLatin1(nome));
    return f->isNull() || f->asDateTime().date() == QDate(1899, 12, 30);
}

// Reports one missing item at a time, in the order barcode, due date, payment date.
Recusa boletoObrigatorio(const korva::DataSet &m)
{
    if (vazio(m, "CODIGO_BARRA_BOLETO"))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (dataVazia(m, "DATA_VENCIMENTO_BOLETO"))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (dataVazia(m, "DATA_PAGAMENTO_BOLETO"))
        return erro(QStringLiteral(
            "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    return {};
}

// Step 1: payee and PIX checks by paying bank.
Recusa favorecidoPorBanco(korva::DataSet &m, const ContextoModalidade &c, int banco,
                          const QString &mod)
{
    // Wrapped in a lambda so the payee check runs only in the branches that need it and not for
    // exempt modalities.
    auto valida = [&] { return ValidaFavorecido(m, c.validarCnpjCpf); };
    switch (banco) {
    case 237:
        // For this bank the PIX checks come first and the payee check follows for every modality,
        // 45 and 47 included.
        if (mod == QLatin1String("45"))
            if (Recusa r = pixBradesco(m))
                return r;
        if (mod == QLatin1String("47"))
            if (Recusa r = qrBradesco(m))
                return r;
        return valida();
    case 399:
        // Here the exemption depends on FINALIDADE_DOC, not on the modality as in the banks below.
        return texto(m, "FINALIDADE_DOC") == QLatin1String("22") ? Recusa() : valida();
    case 1:
        return umDe(mod, {"11", "16", "17", "18", "21", "22", "23", "24"}) ? Recusa() : valida();
    case 275:
        return umDe(mod, {"16", "17", "18", "22", "23", "24", "25", "26", "27"}) ? Recusa()
                                                                                  : valida();
    case 409:
        return umDe(mod, {"05", "06", "07"}) ? Recusa() : valida();
    case 341:
        // Reversed order compared with 237: the payee is checked first, and the PIX checks run
        // only if that passes. 45 and 47 are not in the exempt list, so they go through both.
        if (!umDe(mod, {"16", "17", "18", "19", "22", "25", "27", "28"}))
            if (Recusa r = valida())
                return r;
        if (mod == QLatin1String("45"))
            return pixItau(m);
        if (mod == QLatin1String("47"))
            return qrItau(m);
        return {};
    // Banks without a case pass this step, including 0, which stands for a null bank and is
    // refused in step 6, and 756, whose payee check is in step 10.
    default:
        return {};
    }
}

} // namespace

// Rounds half to even in exact decimals. With two places, 2.345 becomes 234.5, its integer part
// ends in 4, and the result is 2.34; 2.355 becomes 235.5, ends in 5, and gives 2.36.
Decimal ArredondaValor(int decimais, const Decimal &valor)
{
    const Decimal escalado = valor.movePoint(decimais);
    const Decimal inteiro = escalado.truncated(0);
    const Decimal resto = escalado - inteiro;
    const Decimal meio = *Decimal::fromString(u"0.5");
    const Decimal absResto = resto.sign() < 0 ? -resto : resto;
    Decimal arredondado = inteiro;
    // The direction comes from the scaled value, because truncation loses the sign of small
    // negatives: -0.7 truncates to 0 but must step to -1.
    const Decimal passo = escalado.sign() < 0 ? Decimal(-1) : Decimal(1);
    if (absResto > meio) {
        arredondado = inteiro + passo;
    } else if (absResto == meio) {
        // Half to even: the integer part's last digit decides.
        const QString digitos = inteiro.toString();
        // A minus sign stands in front of the digits, so the last character serves for negatives
        // too: -235.5 has integer part -235, last digit 5, and moves to -236.
        const int ultimo = digitos.isEmpty() ? 0 : digitos.back().digitValue();
        if (ultimo % 2 != 0)
            arredondado = inteiro + passo;
    }
    return arredondado.movePoint(-decimais);
}

Decimal ArredondaValor(int decimais, const QVariant &valor)
{
    return ArredondaValor(decimais, decimal(valor));
}

// Passes when the check is switched off or when both name and number are blank; a name without a
// number is refused. Any person type other than "J", an empty one included, is validated as a CPF.
std::optional<RecusaModalidade> ValidaFavorecido(const korva::DataSet &m, bool validarCnpjCpf)
{
    if (!validarCnpjCpf)
        return {};
    const QString nome = texto(m, "RAZAO_SOCIAL_FAVORECIDO").trimmed();
    const QString numero = texto(m, "CNPJ_CPF_FAVORECIDO").trimmed();
    if (nome.isEmpty() && numero.isEmpty())
        return {};
    if (texto(m, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        if (numero.isEmpty() || !CNPJValido(numero))
            return erro(QStringLiteral("CNPJ do Favorecido inválido !"));
        return {};
    }
    if (numero.isEmpty() || !CPFValido(numero))
        return erro(QStringLiteral("CPF do Favorecido inválido !"));
    return {};
}

// Expects a row that can be written to, since several steps set or clear fields. An accepted row
// may therefore differ from the one passed in.
std::optional<RecusaModalidade> ChecaModalidade(korva::DataSet &m, const ContextoModalidade &c)
{
    const korva::Field *bancoModalidade = campo(m, "CODIGO_BANCO_MODALIDADE");
    // A null paying bank becomes 0 so that steps 1 to 5 can still run; its refusal waits until
    // step 6, after the amount checks.
    const int banco = bancoModalidade->isNull() ? 0 : int(bancoModalidade->asInteger());
    const QString mod = texto(m, "MODALIDADE_PAGAMENTO");
    const korva::Field *bancoFornecedor = campo(m, "CODIGO_BANCO_FORNECEDOR");
    // -1 matches no bank code, so a supplier without a bank fails the "same bank" rules of step 7
    // and passes the "different banks" ones.
    const qint64 bancoFavorecido = bancoFornecedor->isNull() ? -1 : bancoFornecedor->asInteger();

    // 1
    if (Recusa r = favorecidoPorBanco(m, c, banco, mod))
        return r;
    // 2
    if (c.setaCamposBoleto)
        c.setaCamposBoleto();
    // 3: the row's own old value leaves the total before its new one comes in.
    const Decimal base = c.totalNaoBaixado ? c.totalNaoBaixado() : Decimal();
    // Read after setaCamposBoleto has run, so anything that callback writes to the row is what
    // gets tested.
    const Decimal novo = decimalDe(m, "VALOR");
    const bool editando = m.state() == korva::DataSetState::Edit;
    // With 100 not yet paid off, of which this row held 40, changing it to 60 gives 100 - 40 + 60
    // = 120. A row being inserted is not in the base yet, so it is simply added: 100 + 60 = 160.
    const Decimal total = editando ? base - decimal(campo(m, "VALOR")->oldValue()) + novo
                                   : base + novo;
    // Both sides are rounded to cents first, so a total of 120.004 against a net value of 120.00
    // is accepted and 120.01 is refused. Equality passes.
    if (ArredondaValor(2, c.valorLiquido) < ArredondaValor(2, total)) {
        RecusaModalidade r = aviso(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
        r.foco = RecusaModalidade::Foco::ValorPagFor;
        return r;
    }
    // 4: a slip pays the title's value, or, on a title split over modalities, this row's share.
    const Decimal documento = decimalDe(m, "VALOR_DOCUMENTO").rounded(2);
    // Refuses only if the slip's amount matches none of the four candidates. On a title of 1000
    // split in two, a row of 400 with a slip of 400 passes through the row's own value; a slip of
    // 450 is refused unless the open or updated value is 450. A slip amount of zero or less skips
    // the test, as does supplier bank 33.
    if (bancoFavorecido != 33 && documento.sign() > 0 && documento != novo.rounded(2)
        && documento != decimal(c.valor).rounded(2)
        && documento != decimal(c.valorAberto).rounded(2)
        && documento != decimal(c.valorAtualizado).rounded(2)) {
        RecusaModalidade r = aviso(QStringLiteral(
            "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
            "Boleto. Verifique!"));
        r.foco = RecusaModalidade::Foco::ListaPagFor;
        return r;
    }
    // 5
    if (bancoFavorecido == 237 && mod == QLatin1String("31")) {
        // Punctuation is refused before the digits are computed, so DigitoAgenciaConta does not
        // receive an account number with a dot or hyphen.
        const QString conta = texto(m, "CONTA_CORRENTE_FORNECEDOR");
        if (conta.contains(u'.') || conta.contains(u'-'))
            return aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                         + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de "
                                          "Entidades!"));
        // Only a missing digit is computed. A stored one is the account's own (Bradesco writes a
        // check digit 10 as "P"), and the account a slip row shows may be another bank's, whose
        // digits Bradesco's rule would corrupt.
        auto digito = [&](const char *numero, const char *nomeDigito) {
            korva::Field *f = campo(m, nomeDigito);
            if (f->asString().trimmed().isEmpty())
                f->setValue(korva::DigitoAgenciaConta(texto(m, numero)));
        };
        // These digits are set before steps 6 to 10, so they stay in the row even if one of those
        // refuses it.
        digito("CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR");
        digito("CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR");
    }
    // 6
    if (bancoModalidade->isNull())
        return erro(QStringLiteral("É necessário informar o Banco! "));
    // 7
    if (banco == 399) {
        // The two lists are opposites: the first demands that supplier and paying bank coincide,
        // the second that they differ. Modalities in neither list are not restricted here.
        if (umDe(mod, {"01", "02", "05", "07", "34", "30"}) && bancoFavorecido != banco)
            return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida "
                                        "entre contas do mesmo banco"));
        if (umDe(mod, {"03", "31"}) && bancoFavorecido == banco)
            return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida "
                                        "entre contas de bancos diferentes"));
    } else if (banco == 409 && umDe(mod, {"02", "03", "04"}) && bancoFavorecido != 409) {
        // Also reached when the supplier has no bank, because -1 differs from 409.
        return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre "
                                    "contas do banco 409-Unibanco!."));
    }
    // 8
    if (banco == 33 && !umDe(mod, {"11", "30", "31"}))
        campo(m, "CODIGO_BARRA_BOLETO")->clear();
    // 9
    if (banco == 237 && c.leiautePagfor == QLatin1String("CNAB 240")) {
        // Fills the bank only when it is null; a bank already stored in the row is kept, even if
        // it differs from the paying one.
        if (campo(m, "CODIGO_BANCO")->isNull())
            campo(m, "CODIGO_BANCO")->setValue(banco);
        if (mod == QLatin1String("11"))
            if (Recusa r = boletoObrigatorio(m))
                return r;
    }
    // 10
    if (banco == 756) {
        // Step 1 has no case for this bank, so its payee is validated here, after the amount
        // checks, and for every modality.
        if (Recusa r = ValidaFavorecido(m, c.validarCnpjCpf))
            return r;
        if (campo(m, "CODIGO_BANCO")->isNull())
            campo(m, "CODIGO_BANCO")->setValue(756);
        if (mod == QLatin1String("11"))
            if (Recusa r = boletoObrigatorio(m))
                return r;
        // Clears the tax fields for any modality but 16, so values left from an earlier choice of
        // 16 do not stay in the row. It comes after the slip checks, so a refused row keeps them.
        if (mod != QLatin1String("16"))
            for (const char *nome : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                     "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                campo(m, nome)->clear();
    }
    return {};
}

} // namespace Pagar
