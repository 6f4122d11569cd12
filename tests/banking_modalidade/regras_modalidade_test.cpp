// The rules of a modality row without a window: the CPF and CNPJ check digits, the rounding of
// values and the checks before a row is posted.
#include "modalidade_fixture.h"

#include "banking/check_digits.h"
#include "banking/cnpj_cpf.h"
#include "modalidade_regras.h"

#include <functional>

using korva::Decimal;
using korva::MessageKind;

// Masked and plain forms of a number must get the same verdict, so several numbers stand here in
// both forms. The refused entries fail for different reasons: a wrong last digit, a wrong length,
// an empty text, one digit repeated throughout, or a letter in a check position.
TEST(CnpjCpfTest, CheckDigitsOfMaskedAndPlainNumbers)
{
    // For 123456789 the weights 10 down to 2 sum to 210, and 210 mod 11 is 1, which gives 0. With
    // that 0 appended, the weights 11 down to 2 sum to 255, remainder 2, which gives 9: hence 09.
    // For 112223330001 the sums are 102 and 120, remainders 3 and 10, hence 81.
    struct Caso {
        const char *numero;
        // Picks the function called: true sends the number to CPFValido, false to CNPJValido. The
        // kind is not deduced from the length.
        bool cpf;
        // 111.111.111-11 satisfies the arithmetic, since both sums (54 and 65) leave 10 and give
        // 1, and a CNPJ of zeros does too. Both are expected false, so a repeated digit needs its
        // own refusal. In 12.ABC.345/01DE-35 a letter counts as its ASCII code less 48 (A is 17),
        // and the sums 459 and 424 give 3 and 5.
        bool valido;
    } casos[] = {
        {"123.456.789-09", true, true},   {"12345678909", true, true},
        {"123.456.789-08", true, false},  {"111.111.111-11", true, false}, // one repeated digit
        {"1234567890", true, false},      {"", true, false},
        {"11.222.333/0001-81", false, true}, {"11222333000181", false, true},
        {"11.222.333/0001-80", false, false}, {"00.000.000/0000-00", false, false},
        {"12.ABC.345/01DE-35", false, true}, // alphanumeric CNPJ (from July 2026)
        {"12.ABC.345/01DE-34", false, false}, {"1A.222.333/0001-8B", false, false},
    };
    for (const Caso &c : casos) {
        const QString n = QString::fromUtf8(c.numero);
        // The number is streamed into the failure message because all entries share this one line.
        EXPECT_EQ(c.cpf ? CPFValido(n) : CNPJValido(n), c.valido) << c.numero;
    }
}

TEST(ArredondaValorTest, RoundsHalfToEvenOnTheDecimalDigits)
{
    struct Caso {
        int decimais;
        // Kept as text so that the tie is exact. As a double, 2.675 is stored slightly below its
        // written value and would no longer be a tie.
        const char *valor;
        const char *esperado;
    } casos[] = {
        {2, "2.675", "2.68"}, {2, "2.665", "2.66"}, {2, "2.6651", "2.67"}, {2, "-2.665", "-2.66"},
        {2, "10.005", "10.00"}, {2, "10.015", "10.02"}, {2, "15000", "15000.00"}, {0, "2.5", "2"},
        {1, "0.25", "0.2"},
    };
    for (const Caso &c : casos) {
        // The result is dereferenced unchecked, so each text in the table has to be a valid
        // decimal.
        const Decimal d = *Decimal::fromString(QString::fromLatin1(c.valor));
        EXPECT_EQ(Pagar::ArredondaValor(c.decimais, d), *Decimal::fromString(QString::fromLatin1(c.esperado)))
            << c.valor;
    }
}

namespace {

// The row of modality 1 of title 10, in edit, and the title's values of 15 000,00.
class ChecaModalidadeTest : public ModalidadeTest
{
public:
    // Expects the row with id 1 to be in the table already, so modalidade(1, ...) has to run
    // first. The reference stays good until the next call, which replaces the query.
    korva::Query &linha()
    {
        // A new query for each case, so that no edited value or field state of the previous case
        // reaches the next one.
        q = std::make_unique<korva::Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        // The two payment-code columns are added as typed nulls, so that they can be found by name
        // as fields of the row beside the table's own.
        q->sql().setLines({QStringLiteral("select m.*, CAST(NULL AS numeric) codigo_parametro_pag_inss,"),
                           QStringLiteral("       CAST(NULL AS text) descricao_parametro_pag_inss"),
                           QStringLiteral("  from korva_fin.titulo_pagar_modalidade m"),
                           QStringLiteral(" where id_titulo_pagar_modalidade = 1")});
        // Nothing in this class posts the row. What poe writes is seen by the checks and by le,
        // while the table goes on holding the values that modalidade inserted.
        q->setCachedUpdates(true);
        q->open();
        q->edit();
        return *q;
    }
    // The payee's number is left unchecked by default, so a case about another rule does not have
    // to supply a valid CPF or CNPJ.
    Pagar::ContextoModalidade contexto(bool validar = false)
    {
        Pagar::ContextoModalidade c;
        c.validarCnpjCpf = validar;
        c.leiautePagfor = QStringLiteral("CNAB 240");
        // The four amounts are equal, so these cases cannot show which of them a rule compares.
        // Give them different values to test that.
        c.valorLiquido = c.valor = c.valorAberto = c.valorAtualizado = 15000.0;
        // Run when the rule calls it, not when the context is built. It captures the fixture, so
        // the context must not outlive the test.
        c.totalNaoBaixado = [this] {
            // The sum comes from the table and so still includes the stored value of the row in
            // edit. coalesce turns the null sum of an empty table into 0, which keeps the text
            // parseable.
            return *Decimal::fromString(QString::fromStdString(scalar(
                "SELECT coalesce(sum(valor), 0) FROM korva_fin.titulo_pagar_modalidade")));
        };
        return c;
    }
    // Needs linha() first, since the query pointer is null until then.
    void poe(const char *campo, const QVariant &v) { q->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    QString le(const char *campo) { return q->fieldByName(QString::fromLatin1(campo))->asString(); }

    std::unique_ptr<korva::Query> q;
};

} // namespace

// Each case builds its row, changes a few fields, runs the check once and compares the first
// refusal with the expected text. Some rules also rewrite the row, so fields are read again after
// the check.
TEST_F(ChecaModalidadeTest, ChecksBeforePostInOrder)
{
    struct Caso {
        const char *nome;
        // 0 marks the case without a paying bank: the row is inserted with bank 1 and prepara then
        // empties the field.
        int banco;
        const char *codigo;
        std::function<void(ChecaModalidadeTest &)> prepara;
        // Compared only when a text is expected. In the cases that pass, the Warning is just a
        // filler.
        MessageKind tipo;
        const char *texto; // empty: passes
        // Runs after refusals too. The Bradesco QR case is refused and still expects the account
        // type "2" to have become "02".
        std::function<void(ChecaModalidadeTest &)> depois;
    };
    auto nada = [](ChecaModalidadeTest &) {};
    // A slip value of 15000.004 passes against 15000.00, so less than a cent does not count as a
    // difference. The value 123.45 is refused for payee bank 1 and passes for bank 33, the paying
    // bank being 1 both times: the payee's bank decides.
    const Caso casos[] = {
        {"Bradesco PIX: key type without key", 237, "45",
         [](ChecaModalidadeTest &t) { t.poe("TIPO_CHAVE", "01"); },
         MessageKind::Warning, "O tipo de chave está marcado, necessário informar a chave pix.", nada},
        {"Bradesco PIX: e-mail without @", 237, "45",
         [](ChecaModalidadeTest &t) { t.poe("TIPO_CHAVE", "02"); t.poe("CHAVE_PIX", "joao.fazenda.com"); },
         MessageKind::Error, "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.", nada},
        {"Bradesco PIX: CPF/CNPJ key of 13 characters", 237, "45",
         [](ChecaModalidadeTest &t) { t.poe("TIPO_CHAVE", "03"); t.poe("CHAVE_PIX", " 1234567890123 "); },
         MessageKind::Error, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.", nada},
        {"Bradesco PIX: a CPF typed with its mask passes, account type 1 stored as 01", 237, "45",
         [](ChecaModalidadeTest &t) {
             // The key has 14 characters with its mask and 11 without it. The previous case shows
             // that 13 characters are refused even between spaces.
             t.poe("TIPO_CHAVE", "03"); t.poe("CHAVE_PIX", "123.456.789-09");
             t.poe("TIPO_CONTA", "1"); t.poe("FINALIDADE_DOC", "01");
         },
         MessageKind::Warning, "", [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("TIPO_CONTA"), "01"); }},
        {"Bradesco PIX: every field but the account type", 237, "45",
         [](ChecaModalidadeTest &t) {
             // Key type, key and service type are filled and only the account type is missing, yet
             // the message names all four fields.
             t.poe("TIPO_CHAVE", "04"); t.poe("CHAVE_PIX", "abc-123"); t.poe("FINALIDADE_DOC", "01");
         },
         MessageKind::Warning, "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                               "obrigatórios para a modalidade 45.\nFavor Verificar!", nada},
        {"Bradesco QR without code", 237, "47",
         [](ChecaModalidadeTest &t) { t.poe("TIPO_CONTA", "2"); t.poe("FINALIDADE_DOC", "01"); },
         MessageKind::Warning, "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                               "para a modalidade 47.\nFavor Verificar!",
         [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("TIPO_CONTA"), "02"); }},
        {"Itaú PIX without service type", 341, "45",
         [](ChecaModalidadeTest &t) { t.poe("TIPO_CHAVE", "04"); t.poe("CHAVE_PIX", "abc"); },
         MessageKind::Warning, "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                               "para a modalidade 45.\nFavor Verificar!", nada},
        {"Itaú QR complete", 341, "47",
         [](ChecaModalidadeTest &t) { t.poe("PIX_QRCODE", "000201..."); t.poe("FINALIDADE_DOC", "20"); },
         MessageKind::Warning, "", nada},
        {"Itaú QR without code", 341, "47", [](ChecaModalidadeTest &t) { t.poe("FINALIDADE_DOC", "20"); },
         MessageKind::Warning, "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                               "modalidade 47.\nFavor Verificar!", nada},
        {"value equal to the title's passes (the row's old value leaves the total)", 1, "01",
         [](ChecaModalidadeTest &t) { t.poe("VALOR", 15000.0); }, MessageKind::Warning, "", nada},
        {"value above the title's", 1, "01", [](ChecaModalidadeTest &t) { t.poe("VALOR", 15000.01); },
         MessageKind::Warning, "O valor a pagar não pode ser maior que o valor do título!", nada},
        {"slip value differs from the title's", 1, "31",
         [](ChecaModalidadeTest &t) { t.poe("VALOR_DOCUMENTO", 123.45); t.poe("CODIGO_BANCO_FORNECEDOR", 1); },
         MessageKind::Warning, "Atenção! O valor aberto do título é diferente do valor contido na linha "
                               "digitável do Boleto. Verifique!", nada},
        {"slip value checked on the payee's bank: Santander passes", 1, "31",
         [](ChecaModalidadeTest &t) { t.poe("VALOR_DOCUMENTO", 123.45); t.poe("CODIGO_BANCO_FORNECEDOR", 33); },
         MessageKind::Warning, "", nada},
        {"slip value equal to the title's", 1, "31",
         [](ChecaModalidadeTest &t) { t.poe("VALOR_DOCUMENTO", 15000.004); t.poe("CODIGO_BANCO_FORNECEDOR", 1); },
         MessageKind::Warning, "", nada},
        {"split title: a slip of the modality's own value passes", 1, "31",
         [](ChecaModalidadeTest &t) {
             // The slip's 5000 differs from the title's 15000 but equals the row's own value, and
             // that is enough to pass.
             t.poe("VALOR", 5000.0); t.poe("VALOR_DOCUMENTO", 5000.0); t.poe("CODIGO_BANCO_FORNECEDOR", 1);
         },
         MessageKind::Warning, "", nada},
        {"split title: a slip of another share's value is refused", 1, "31",
         [](ChecaModalidadeTest &t) {
             // 1500 matches neither the row's 5000 nor the title's 15000.
             t.poe("VALOR", 5000.0); t.poe("VALOR_DOCUMENTO", 1500.0); t.poe("CODIGO_BANCO_FORNECEDOR", 1);
         },
         MessageKind::Warning, "Atenção! O valor aberto do título é diferente do valor contido na linha "
                               "digitável do Boleto. Verifique!", nada},
        {"Bradesco payee of a 31: missing check digits computed", 1, "31",
         [](ChecaModalidadeTest &t) {
             // The paying bank is 1 here, so it is the payee's bank 237 that brings the digits in.
             t.poe("CODIGO_BANCO_FORNECEDOR", 237); t.poe("CODIGO_AGENCIA_FORNECEDOR", 1234);
             // The account digit is emptied explicitly, because a digit already present would be
             // kept, as the next case shows.
             t.poe("CONTA_CORRENTE_FORNECEDOR", 56789); t.poe("DIGITO_CONTA_FORNECEDOR", QVariant());
         },
         MessageKind::Warning, "",
         [](ChecaModalidadeTest &t) {
             // The expected digit comes from the same library function, so this proves that the
             // rule applies it, not that its arithmetic is right.
             EXPECT_EQ(t.le("DIGITO_AGENCIA_FORNECEDOR"), korva::DigitoAgenciaConta("1234"));
             EXPECT_EQ(t.le("DIGITO_CONTA_FORNECEDOR"), korva::DigitoAgenciaConta("56789"));
         }},
        {"a slip row keeps the account digits it holds (1234-0 / 56789-1 stay)", 1, "31",
         [](ChecaModalidadeTest &t) {
             t.poe("CODIGO_BANCO_FORNECEDOR", 237); t.poe("CODIGO_AGENCIA_FORNECEDOR", 1234);
             // Both digits are filled before the check, so the rule has nothing to complete and
             // must leave them as they are.
             t.poe("DIGITO_AGENCIA_FORNECEDOR", "0"); t.poe("CONTA_CORRENTE_FORNECEDOR", 56789);
             t.poe("DIGITO_CONTA_FORNECEDOR", "1");
         },
         MessageKind::Warning, "",
         [](ChecaModalidadeTest &t) {
             EXPECT_EQ(t.le("DIGITO_AGENCIA_FORNECEDOR"), "0");
             EXPECT_EQ(t.le("DIGITO_CONTA_FORNECEDOR"), "1");
         }},
        {"no paying bank", 0, "01", [](ChecaModalidadeTest &t) { t.poe("CODIGO_BANCO_MODALIDADE", QVariant()); },
         MessageKind::Error, "É necessário informar o Banco! ", nada},
        {"HSBC 03 between accounts of the same bank", 399, "03",
         [](ChecaModalidadeTest &t) { t.poe("CODIGO_BANCO_FORNECEDOR", 399); },
         MessageKind::Warning, "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", nada},
        {"HSBC 01 to another bank", 399, "01", [](ChecaModalidadeTest &t) { t.poe("CODIGO_BANCO_FORNECEDOR", 237); },
         MessageKind::Warning, "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", nada},
        {"Unibanco 02 to another bank", 409, "02", [](ChecaModalidadeTest &t) { t.poe("CODIGO_BANCO_FORNECEDOR", 237); },
         MessageKind::Warning, "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", nada},
        {"Santander 01 loses the barcode", 33, "01", [](ChecaModalidadeTest &t) { t.poe("CODIGO_BARRA_BOLETO", "2379"); },
         MessageKind::Warning, "", [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("CODIGO_BARRA_BOLETO"), ""); }},
        {"Santander 11 keeps it", 33, "11", [](ChecaModalidadeTest &t) { t.poe("CODIGO_BARRA_BOLETO", "8369"); },
         MessageKind::Warning, "", [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("CODIGO_BARRA_BOLETO"), "8369"); }},
        {"Bradesco CNAB 240 bill without barcode; slip bank defaults to the paying bank", 237, "11", nada,
         MessageKind::Error, "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
         [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("CODIGO_BANCO"), "237"); }},
        {"Bradesco CNAB 240 bill without due date", 237, "11",
         [](ChecaModalidadeTest &t) { t.poe("CODIGO_BARRA_BOLETO", "8369"); },
         MessageKind::Error, "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", nada},
        {"Sicoob 17 loses the GPS code", 756, "17",
         [](ChecaModalidadeTest &t) { t.poe("ID_PARAMETRO_PAGAMENTO_INSS", 3); t.poe("NUMERO_REFERENCIA_TRIBUTO", "R1"); },
         MessageKind::Warning, "",
         [](ChecaModalidadeTest &t) {
             // The tax reference goes together with the payment code. For form 16, in the next
             // case, the code stays.
             EXPECT_EQ(t.le("ID_PARAMETRO_PAGAMENTO_INSS"), "");
             EXPECT_EQ(t.le("NUMERO_REFERENCIA_TRIBUTO"), "");
             // The case never sets this column: the check fills it with the paying bank, as it
             // does for Bradesco form 11.
             EXPECT_EQ(t.le("CODIGO_BANCO"), "756");
         }},
        {"Sicoob 16 keeps it", 756, "16", [](ChecaModalidadeTest &t) { t.poe("ID_PARAMETRO_PAGAMENTO_INSS", 3); },
         MessageKind::Warning, "", [](ChecaModalidadeTest &t) { EXPECT_EQ(t.le("ID_PARAMETRO_PAGAMENTO_INSS"), "3"); }},
    };
    for (const Caso &c : casos) {
        // Frees id 1 for the next row and keeps the total down to that one row.
        exec("DELETE FROM korva_fin.titulo_pagar_modalidade");
        modalidade(1, c.banco == 0 ? 1 : c.banco, c.codigo);
        linha();
        c.prepara(*this);
        // In the case of 15000.00 equal to the title's value, the stored value is also in the
        // table's total. It passes only if the check takes the old value out before adding the new
        // one.
        const auto r = Pagar::ChecaModalidade(*q, contexto());
        if (!*c.texto) {
            EXPECT_FALSE(r) << c.nome << ": " << (r ? r->texto.toStdString() : "");
        } else {
            // ASSERT ends the test here, so the lines below never dereference an empty result.
            ASSERT_TRUE(r) << c.nome;
            EXPECT_EQ(r->texto, QString::fromUtf8(c.texto)) << c.nome;
            EXPECT_EQ(r->tipo, c.tipo) << c.nome;
        }
        c.depois(*this);
    }
}

TEST_F(ChecaModalidadeTest, BradescoDigitPStaysWhereTheRuleGivesZero)
{
    // The number is searched for rather than written down, so the test follows the library's rule.
    // The loop relies on some number having the digit "0".
    int agencia = 1;
    while (korva::DigitoAgenciaConta(QString::number(agencia)) != QLatin1String("0"))
        ++agencia;
    modalidade(1, 1, "31");
    linha();
    poe("CODIGO_BANCO_FORNECEDOR", 237);
    poe("CODIGO_AGENCIA_FORNECEDOR", agencia);
    // "P" stands where the computed digit would be "0". The check must accept it as it is and not
    // overwrite it.
    poe("DIGITO_AGENCIA_FORNECEDOR", "P");
    // The same number serves as the account, so its computed digit is also "0". With the account
    // digit emptied, one run shows both outcomes: "P" kept for the branch, "0" filled in for the
    // account.
    poe("CONTA_CORRENTE_FORNECEDOR", agencia);
    poe("DIGITO_CONTA_FORNECEDOR", QVariant());
    EXPECT_FALSE(Pagar::ChecaModalidade(*q, contexto()));
    EXPECT_EQ(le("DIGITO_AGENCIA_FORNECEDOR"), "P");
    EXPECT_EQ(le("DIGITO_CONTA_FORNECEDOR"), "0");
}

// The wrong CPF 111.111.111-11 appears twice, with the setting on and off, and is refused only
// when it is on.
TEST_F(ChecaModalidadeTest, PayeeNumberCheckedOnlyWhenTheSettingAsks)
{
    struct Caso {
        const char *tipo;
        const char *numero;
        // The name decides what an empty number means: with "JOAO" it is an invalid CPF, and with
        // no name either it passes.
        const char *nome;
        bool validar;
        const char *texto;
    } casos[] = {
        {"J", "11.222.333/0001-80", "AGRO", true, "CNPJ do Favorecido inválido !"},
        {"J", "11.222.333/0001-81", "AGRO", true, ""},
        {"F", "111.111.111-11", "JOAO", true, "CPF do Favorecido inválido !"},
        {"F", "", "JOAO", true, "CPF do Favorecido inválido !"},
        {"F", "", "", true, ""}, // no payee given
        {"F", "111.111.111-11", "JOAO", false, ""},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM korva_fin.titulo_pagar_modalidade");
        modalidade(1, 1, "01");
        linha();
        poe("TIPO_PESSOA_FAVORECIDO", c.tipo);
        // An empty text in the table becomes a null field, so these cases test a missing value and
        // not an empty string.
        poe("CNPJ_CPF_FAVORECIDO", *c.numero ? QVariant(c.numero) : QVariant());
        poe("RAZAO_SOCIAL_FAVORECIDO", *c.nome ? QVariant(c.nome) : QVariant());
        const auto r = Pagar::ChecaModalidade(*q, contexto(c.validar));
        // A pass gives a null QString, which Qt compares as equal to the empty expected text, so
        // one line covers both outcomes.
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(c.texto)) << c.numero << c.validar;
        if (r) {
            EXPECT_EQ(r->tipo, MessageKind::Error);
        }
    }
}
