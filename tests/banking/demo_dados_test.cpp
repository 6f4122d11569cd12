// The demo data passes the module's own checks: every CPF and CNPJ, every PIX key and every
// slip barcode or linha digitável stored by db/demo/ is one the windows would accept, so a
// walk through the demo never meets a refusal the data itself causes.
#include "banking/check_digits.h"
#include "banking/chave_pix.h"
#include "banking/cnpj_cpf.h"

#include "support/test_database.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using korva::test::TestDatabase;

QString lido(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + caminho.toStdString());
    return QString::fromUtf8(arquivo.readAll());
}

// The demo files in their load order.
QStringList arquivosDemo()
{
    const QString pasta = QStringLiteral(KORVA_SOURCE_DIR "/db/demo/");
    QStringList arquivos;
    for (QString linha : lido(pasta + QStringLiteral("load-order.txt")).split(QLatin1Char('\n'))) {
        linha = linha.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!linha.isEmpty())
            arquivos << pasta + linha;
    }
    return arquivos;
}

QString digitos(const QString &texto)
{
    QString s = texto;
    s.remove(QRegularExpression(QStringLiteral("[.\\-/ ]")));
    return s;
}

// Why the value is refused, or empty when the module accepts it.
QString recusa(const QString &coluna, const QString &valor)
{
    const QString numero = digitos(valor);
    if (numero.isEmpty())
        return {};
    if (coluna.contains(QLatin1String("chave_pix"))) {
        int tipo = korva::ChavePixAleatoria;
        if (valor.startsWith(QLatin1String("+55")))
            tipo = korva::ChavePixTelefone;
        else if (valor.contains(QLatin1Char('@')))
            tipo = korva::ChavePixEMail;
        else if (numero.size() == 11 || numero.size() == 14)
            tipo = korva::ChavePixCpfCnpj;
        return korva::VerificaChavePix(tipo, valor).recusa == korva::ChavePixRecusa::Nenhuma
                   ? QString()
                   : QStringLiteral("PIX key refused");
    }
    if (coluna.contains(QLatin1String("linha_digitavel")))
        return numero.size() != 47 || korva::ValidaDVLinhaDigitavel(numero)
                   ? QString()
                   : QStringLiteral("wrong check digit of a slip's linha");
    if (coluna.contains(QLatin1String("codigo_barra"))) {
        // Collection documents (first digit 8) have checks of their own.
        return numero.size() != 44 || numero.startsWith(QLatin1Char('8'))
                       || korva::ValidaDVCodBarra(numero)
                   ? QString()
                   : QStringLiteral("wrong check digit of a slip's barcode");
    }
    if (numero.size() == 11)
        return CPFValido(numero) ? QString() : QStringLiteral("CPF refused");
    if (numero.size() == 14)
        return CNPJValido(numero) ? QString() : QStringLiteral("CNPJ refused");
    return QStringLiteral("neither a CPF nor a CNPJ");
}

// The demo loaded once, in load order, inside a transaction that the suite rolls back (a second
// load in the same database would meet the sequences the first one advanced).
class DemoData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        conexao = new korva::test::Connection(TestDatabase::instance().connect());
        korva::test::exec(conexao->get(), "BEGIN");
        for (const QString &arquivo : arquivosDemo()) {
            try {
                korva::test::exec(conexao->get(), lido(arquivo).toStdString());
            } catch (const std::exception &e) {
                carga = arquivo + QStringLiteral(": ") + QString::fromUtf8(e.what());
                return;
            }
        }
    }

    static void TearDownTestSuite()
    {
        korva::test::exec(conexao->get(), "ROLLBACK");
        delete conexao;
        conexao = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(carga.isEmpty()) << carga.toStdString(); }

    static PGconn *conn() { return conexao->get(); }

    static inline korva::test::Connection *conexao = nullptr;
    static inline QString carga;
};

TEST_F(DemoData, EveryTaxpayerNumberPixKeyAndSlipPassesTheModulesChecks)
{
    // Every text column whose name says it holds a taxpayer number, a PIX key or a slip.
    const std::vector<std::string> colunas = korva::test::column(
        conn(),
        "SELECT table_schema || '.' || table_name || '.' || column_name"
        "  FROM information_schema.columns c"
        " WHERE table_schema LIKE 'korva%'"
        "   AND data_type IN ('character varying', 'character', 'text')"
        "   AND (column_name ~ '(cpf|cnpj|cgc)' OR column_name ~ 'chave_pix'"
        "        OR column_name ~ '^(linha_digitavel|codigo_barra)')"
        "   AND column_name !~ '^mascara'"
        "   AND EXISTS (SELECT 1 FROM information_schema.tables t"
        "                WHERE t.table_schema = c.table_schema AND t.table_name = c.table_name"
        "                  AND t.table_type = 'BASE TABLE')"
        " ORDER BY 1");
    ASSERT_FALSE(colunas.empty());
    QStringList recusados;
    int conferidos = 0;
    for (const std::string &nome : colunas) {
        const QStringList partes = QString::fromStdString(nome).split(QLatin1Char('.'));
        const std::vector<std::string> valores = korva::test::column(
            conn(), "SELECT DISTINCT CAST(" + partes[2].toStdString() + " AS text) FROM "
                            + partes[0].toStdString() + "." + partes[1].toStdString()
                            + " WHERE " + partes[2].toStdString() + " IS NOT NULL");
        for (const std::string &v : valores) {
            const QString valor = QString::fromStdString(v);
            ++conferidos;
            if (const QString motivo = recusa(partes[2], valor); !motivo.isEmpty())
                recusados << QString::fromStdString(nome) + QStringLiteral(" '") + valor
                                 + QStringLiteral("': ") + motivo;
        }
    }
    // A receipt attached to a title is signed to the title's company.
    const std::vector<std::string> recibos = korva::test::column(
        conn(),
        "SELECT a.nome_arquivo || ': ' || convert_from(a.arquivo, 'UTF8')"
        "  FROM korva_fin.titulo_pagar_anexos a"
        "  JOIN korva_fin.titulo_pagar t USING (sequencial_titulo_pagar)"
        "  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa"
        " WHERE a.nome_arquivo LIKE 'recibo%'"
        "   AND position(e.razao_social IN convert_from(a.arquivo, 'UTF8')) = 0");
    EXPECT_TRUE(recibos.empty()) << recibos.front();
    EXPECT_GT(conferidos, 10);
    EXPECT_EQ(recusados.join(QLatin1Char('\n')).toStdString(), "");
}

// The detail window clears the carrier of an order whose freight the producer pays, on
// opening too: a demo order holding both would look changed ("Dados alterados. Deseja gravar
// o registro?") as soon as it is opened and left.
TEST_F(DemoData, NoOrderWhoseFreightTheProducerPaysNamesACarrier)
{
    const std::vector<std::string> ordens = korva::test::column(
        conn(),
        "SELECT id_ordem_compra_gado::text FROM korva_pec.ordem_compra_gado"
        " WHERE tipo_frete = 'P' AND sequencial_transportadora IS NOT NULL ORDER BY 1");
    EXPECT_TRUE(ordens.empty()) << ordens.size() << " orders, the first " << ordens.front();
}

// A lot closed at the slaughter is shown ready for the release: each of its priced lines names
// its price-list species, which the release compares with the slaughtered one (the lines of a
// live-weight order's carcass page cannot be unlocked to pick it).
TEST_F(DemoData, TheLinesOfAClosedLotNameTheirPriceListSpecies)
{
    const std::vector<std::string> linhas = korva::test::column(
        conn(),
        "SELECT l.id_ordem_compra_gado || '/' || l.numero_lote || ' ' || p.tipo_peso"
        "  FROM korva_pec.lote_abate_preco p"
        "  JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate"
        " WHERE l.situacao_lote = 'C' AND p.valor_unitario IS NOT NULL"
        "   AND p.especie_pauta IS NULL ORDER BY 1");
    EXPECT_TRUE(linhas.empty()) << linhas.size() << " lines, the first " << linhas.front();
}

// The demo's stand-in for the receiving module brings the producer's invoices with the cattle:
// their species are what the lots tab offers as a price line's "Espécie Nota", so a lot made from
// the schedule can be completed and released.
TEST_F(DemoData, ReceivingALotBringsAnInvoiceForEachSpeciesOfTheOrder)
{
    const std::string ordem = korva::test::column(
        conn(),
        "SELECT max(o.id_ordem_compra_gado)::text FROM korva_pec.ordem_compra_gado o"
        " WHERE o.observacao = 'Demonstração: escala de abate'"
        "   AND NOT EXISTS (SELECT 1 FROM korva_pec.lote_abate l"
        "                    WHERE l.id_ordem_compra_gado = o.id_ordem_compra_gado)")
                                  .at(0);
    ASSERT_FALSE(ordem.empty());
    korva::test::exec(conn(), "SAVEPOINT recebe");
    korva::test::exec(conn(), "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado,"
                              " numero_lote) VALUES (nextval('korva_pec.sq_lote_abate'), "
                                  + ordem + ", 1)");
    korva::test::exec(conn(), "CALL demo.receber_lote(" + ordem + ")");
    const std::vector<std::string> faltam = korva::test::column(
        conn(),
        "SELECT DISTINCT i.id_especie_gado::text FROM korva_pec.item_ordem_compra_gado i"
        " WHERE i.id_ordem_compra_gado = " + ordem + " AND i.quantidade > 0"
        "   AND NOT EXISTS (SELECT 1 FROM korva_pec.nota_fiscal_produtor n"
        "                    WHERE n.id_ordem_compra_gado = i.id_ordem_compra_gado"
        "                      AND n.id_especie_gado = i.id_especie_gado)");
    const std::vector<std::string> notas = korva::test::column(
        conn(), "SELECT count(*)::text FROM korva_pec.nota_fiscal_produtor"
                " WHERE id_ordem_compra_gado = " + ordem);
    korva::test::exec(conn(), "ROLLBACK TO SAVEPOINT recebe");
    EXPECT_NE(notas.at(0), "0");
    EXPECT_TRUE(faltam.empty()) << faltam.size() << " species without an invoice";
}

// An item's mean weight is in arrobas, as the item editor, the order form and the register's
// total ("Média de Peso" x "Valor Unitário @" x heads) take it: a weight in kilograms would make
// a 30-head order worth millions.
TEST_F(DemoData, EveryItemsMeanWeightIsInArrobas)
{
    const std::vector<std::string> itens = korva::test::column(
        conn(), "SELECT id_ordem_compra_gado || ': ' || peso_medio"
                "  FROM korva_pec.item_ordem_compra_gado WHERE peso_medio > 40 ORDER BY 1");
    EXPECT_TRUE(itens.empty()) << itens.size() << " items, the first " << itens.front();
}

// A price line's "Espécie Nota" is picked among, and named from, the species of its order's
// producer invoices: every line that names one finds it there (else the column shows a bare
// code and its list lacks the line's own species).
TEST_F(DemoData, EveryPriceLinesInvoiceSpeciesIsOneOfItsOrdersProducerInvoices)
{
    const std::vector<std::string> linhas = korva::test::column(
        conn(),
        "SELECT DISTINCT l.id_ordem_compra_gado || '/' || p.id_especie_gado_nota"
        "  FROM korva_pec.lote_abate_preco p"
        "  JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate"
        " WHERE p.id_especie_gado_nota IS NOT NULL"
        "   AND NOT EXISTS (SELECT 1 FROM korva_pec.nota_fiscal_produtor n"
        "                    WHERE n.id_ordem_compra_gado = l.id_ordem_compra_gado"
        "                      AND n.id_especie_gado = p.id_especie_gado_nota)"
        " ORDER BY 1");
    EXPECT_TRUE(linhas.empty()) << linhas.size() << " order/species, the first " << linhas.front();
}

} // namespace

// The forecast close of a day counts every pending record of the line on that day, also the
// receiving orders, which the planner never shows. A day the planner shows with no pending order
// holds no pending receiving order either, so its close is not refused for cards nobody can see.
TEST_F(DemoData, NoDayWithoutAPendingOrderHoldsAPendingReceivingOrder)
{
    const std::vector<std::string> recebimentos = korva::test::column(
        conn(),
        "SELECT r.id_ordem_compra_gado || ' ' || to_char(r.data_abate, 'YYYY-MM-DD')"
        "  FROM korva_pec.ordem_compra_gado r"
        " WHERE r.tipo_registro <> 'C' AND r.situacao NOT IN ('AP', 'FE', 'RE', 'CA')"
        "   AND NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado c"
        "                    WHERE c.tipo_registro = 'C'"
        "                      AND c.id_linha_producao = r.id_linha_producao"
        "                      AND CAST(c.data_abate AS date) = CAST(r.data_abate AS date)"
        "                      AND c.situacao NOT IN ('AP', 'FE', 'RE', 'CA'))"
        " ORDER BY r.id_ordem_compra_gado");
    EXPECT_TRUE(recebimentos.empty()) << recebimentos.size() << " records, the first "
                                      << recebimentos.front();
}
