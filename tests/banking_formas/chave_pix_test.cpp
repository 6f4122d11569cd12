// PIX keys: maximum length by type, the keystroke filter with the automatic "+55", and the check
// and upper-casing when a key is left.
#include "banking/chave_pix.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// The key after typing the characters one by one at its end, as the window's filter lets them
// through ('\b' erases the last character).
QString digita(int tipo, QString chave, const QString &teclas)
{
    // The filter sees the key as the earlier characters left it, so the order matters: typing
    // "1198" on an empty telephone first gives "1", and only the second digit brings the prefix,
    // "+551" plus "1".
    for (QChar t : teclas) {
        const TeclaChavePix r = FiltraTeclaChavePix(tipo, chave, t);
        // The rewritten text has to replace the key before the character is applied, since the
        // character then acts on the new text: backspace on "1" becomes "+551" and then "+55".
        if (r.reescreve)
            chave = r.texto;
        // A null character means the filter refused the key. The rewrite above still stands, which
        // is why "a" on "1" ends as "+551".
        if (r.tecla.isNull())
            continue;
        // Backspace is taken before the length check, so a key already at its maximum can still be
        // shortened. On an empty key, chop(1) changes nothing.
        if (r.tecla == QLatin1Char('\b'))
            chave.chop(1);
        else if (chave.size() < TamanhoMaximoChavePix(tipo))
            chave += r.tecla;
    }
    return chave;
}

} // namespace

// The 14 of a telephone is "+55" (3), the area code (2) and a nine-digit mobile number (9). Bank
// data and no type at all share the 36 of the random key.
TEST(ChavePix, MaximumLengthFollowsTheKeyType)
{
    const std::pair<int, int> casos[] = {{ChavePixTelefone, 14}, {ChavePixEMail, 77},
                                         {ChavePixCpfCnpj, 14},  {ChavePixAleatoria, 36},
                                         {ChavePixDadosBancarios, 36}, {ChavePixNenhuma, 36}};
    for (const auto &[tipo, tamanho] : casos)
        EXPECT_EQ(TamanhoMaximoChavePix(tipo), tamanho) << tipo;
}

// Runs each case through digita, so filter, rewrite and length limit are checked together by the
// text they leave.
TEST(ChavePix, KeystrokesGiveTheStoredText)
{
    struct Caso
    {
        int tipo;
        // May hold text that typing would not produce, such as a pasted "x", to show how the
        // filter goes on from there.
        QString antes;
        QString teclas;
        QString depois;
    };
    // In the third case the key reaches 14 characters with the eleventh digit, and the final "0"
    // is dropped by the length check in digita. The "+1" case ends as "1" because the refused plus
    // leaves the key empty and a first digit brings no prefix.
    const Caso casos[] = {
        {ChavePixTelefone, "", "1198", "+551198"},
        {ChavePixTelefone, "", "11987654321", "+5511987654321"},
        {ChavePixTelefone, "", "119876543210", "+5511987654321"}, // 14 at most
        {ChavePixTelefone, "", "+1", "1"},                        // the plus sign is refused
        {ChavePixTelefone, "1", "\b", "+55"},                     // "+55" first, then backspace
        {ChavePixTelefone, "1", "a", "+551"},                     // a refused letter still adds "+55"
        {ChavePixTelefone, "x", "12", "x12"},                     // a pasted non-digit: no "+55"
        {ChavePixTelefone, "+5511", "9\b", "+5511"},
        {ChavePixCpfCnpj, "", "123.456", "123456"},
        {ChavePixCpfCnpj, "1", "2", "12"},                        // no "+55" outside telephones
        {ChavePixEMail, "", "Joao@X.com", "Joao@X.com"},
        {ChavePixAleatoria, "", "abc-DEF", "abc-DEF"},
        {ChavePixNenhuma, "", "1a-", "1a-"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(digita(c.tipo, c.antes, c.teclas), c.depois)
            << c.tipo << " " << c.antes.toStdString() << " + " << c.teclas.toStdString();
}

TEST(ChavePix, NavigationSelectionCopyAndPasteKeysPass)
{
    // Tab, Enter, Escape, Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Delete: the control handles them.
    const char16_t teclas[] = {u'\t', u'\r', 0x1b, 0x01, 0x03, 0x16, 0x18, 0x1a, 0x7f};
    for (int tipo : {int(ChavePixTelefone), int(ChavePixCpfCnpj), int(ChavePixEMail)}) {
        for (const char16_t t : teclas) {
            // An empty key, a lone digit and a full key of 14 characters. The lone digit matters
            // most: there a refused letter would add "+55", and these control characters must not.
            for (const QString &chave : {QString(), QStringLiteral("1"), QStringLiteral("+5511987654321")}) {
                const TeclaChavePix r = FiltraTeclaChavePix(tipo, chave, QChar(t));
                EXPECT_EQ(r.tecla, QChar(t)) << tipo << " " << int(t);
                // A rewrite here would change the text under a mere Tab or Ctrl+C.
                EXPECT_FALSE(r.reescreve) << tipo << " " << int(t);
            }
        }
    }
}


// An accepted key comes back in its stored form, upper-cased and, for CPF or CNPJ, without its
// mask. A refused one comes back exactly as typed.
TEST(ChavePix, LeavingAKeyChecksItsFormAndUpperCasesIt)
{
    struct Caso
    {
        int tipo;
        QString chave;
        ChavePixRecusa recusa;
        QString guardada; // the key afterwards (as typed when refused)
    };
    using R = ChavePixRecusa;
    // "@fazenda.com" has 12 characters, so 66 letters before it make 78, one too many, and 65 make
    // 77, the most an e-mail key may have.
    const QString email78 = QString(66, QLatin1Char('a')) + QStringLiteral("@fazenda.com");
    const QString email77 = QString(65, QLatin1Char('a')) + QStringLiteral("@fazenda.com");
    // The whole address has only 70 characters, so its refusal can come only from the 64-character
    // label; 63 is the longest that passes.
    const QString label64 = QStringLiteral("j@") + QString(64, QLatin1Char('b')) + QStringLiteral(".com");
    const QString label63 = QStringLiteral("j@") + QString(63, QLatin1Char('b')) + QStringLiteral(".com");
    // CPF 123456789 gives the sums 210 and 255, with remainders 1 and 2 by 11, hence the digits 0
    // and 9. "11111111111" also satisfies that arithmetic, yet is refused for repeating one digit.
    // Twelve characters fit neither CPF nor CNPJ and have a refusal of their own. "ação" becomes
    // "AçãO" because only the unaccented letters are upper-cased.
    const Caso casos[] = {
        {ChavePixTelefone, "", R::Nenhuma, ""},
        {ChavePixTelefone, "   ", R::Nenhuma, "   "},
        {ChavePixTelefone, "+5511987654321", R::Nenhuma, "+5511987654321"},   // mobile
        {ChavePixTelefone, "+551132654321", R::Telefone, "+551132654321"},    // landline
        {ChavePixTelefone, "+5500987654321", R::Telefone, "+5500987654321"},  // area code 00
        {ChavePixTelefone, "+5511887654321", R::Telefone, "+5511887654321"},
        {ChavePixEMail, "joao.fazenda.com.br", R::EMailSemArroba, "joao.fazenda.com.br"},
        {ChavePixEMail, "joao@fazenda.com.br", R::Nenhuma, "JOAO@FAZENDA.COM.BR"},
        {ChavePixEMail, "o'neil+pix@Fazenda-Boa.com", R::Nenhuma, "O'NEIL+PIX@FAZENDA-BOA.COM"},
        {ChavePixEMail, email77, R::Nenhuma, MaiusculaChavePix(email77)},
        {ChavePixEMail, email78, R::EMail, email78},
        {ChavePixEMail, "joao@@fazenda.com", R::EMail, "joao@@fazenda.com"},
        {ChavePixEMail, label64, R::EMail, label64},                                    // label of 64
        {ChavePixEMail, label63, R::Nenhuma, MaiusculaChavePix(label63)},
        {ChavePixEMail, "j@" + QString(64, QLatin1Char('b')), R::EMail, "j@" + QString(64, QLatin1Char('b'))},
        {ChavePixEMail, "joao@-fazenda.com", R::EMail, "joao@-fazenda.com"},
        {ChavePixEMail, "joão@fazenda.com", R::EMail, "joão@fazenda.com"},
        {ChavePixCpfCnpj, "12345678909", R::Nenhuma, "12345678909"},
        {ChavePixCpfCnpj, "12345678900", R::CpfCnpj, "12345678900"},          // bad digits
        {ChavePixCpfCnpj, "11111111111", R::CpfCnpj, "11111111111"},
        {ChavePixCpfCnpj, "11222333000181", R::Nenhuma, "11222333000181"},    // CNPJ
        {ChavePixCpfCnpj, "11222333000182", R::CpfCnpj, "11222333000182"},
        {ChavePixCpfCnpj, "12abc34501de35", R::Nenhuma, "12ABC34501DE35"},    // alphanumeric
        {ChavePixCpfCnpj, "123.456.789-09", R::Nenhuma, "12345678909"},       // pasted masked
        {ChavePixCpfCnpj, "11.222.333/0001-81", R::Nenhuma, "11222333000181"},
        {ChavePixCpfCnpj, "123456789012", R::CpfCnpjTamanho, "123456789012"},
        {ChavePixAleatoria, "123e4567-e89b-12d3-a456-426614174000", R::Nenhuma,
         "123E4567-E89B-12D3-A456-426614174000"},
        {ChavePixAleatoria, "123E4567-E89B-12D3-A456-426614174000", R::Nenhuma,
         "123E4567-E89B-12D3-A456-426614174000"},
        {ChavePixAleatoria, "123e4567-e89b-12d3-a456-42661417400", R::Aleatoria,
         "123e4567-e89b-12d3-a456-42661417400"}, // a short last group
        {ChavePixAleatoria, "123e4567-e89-12d3-a456-426614174000", R::Aleatoria,
         "123e4567-e89-12d3-a456-426614174000"},
        {ChavePixDadosBancarios, "conta 1234-5", R::Nenhuma, "CONTA 1234-5"},
        {ChavePixNenhuma, "ação", R::Nenhuma, "AçãO"},
    };
    for (const Caso &c : casos) {
        const ChecagemChavePix r = VerificaChavePix(c.tipo, c.chave);
        EXPECT_EQ(r.recusa, c.recusa) << c.tipo << " " << c.chave.toStdString();
        // Compared for refused keys as well, so a check that altered the text while refusing it
        // would fail.
        EXPECT_EQ(r.chave, c.guardada) << c.tipo << " " << c.chave.toStdString();
    }
}
