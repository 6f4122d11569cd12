// The database's side of slips: a bank's default barcode type, and the slip-field rows as the
// cut, the grid and the bank's list read them through KORVA_FIN.V_CONFIG_BOLETO.
#include "banking/campos_boleto.h"
#include "banking/codigo_barra_boleto.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korva;

namespace {

// Runs the SQL constants against rows seeded for one test. SetUp opens a transaction and inserts
// the banks, db_ is attached to that same connection so that a Query sees the uncommitted rows,
// and TearDown rolls everything back.
class ConfigBoletoBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conn_ = test::TestDatabase::instance().connect();
        // Has to precede the inserts, or the ROLLBACK in TearDown would not undo them.
        test::exec(conn_.get(), "BEGIN");
        // Bank 900 has three types, two of them marked default; 901 has one type, not default;
        // 902 has slip-field rows but no type.
        test::exec(conn_.get(), R"(
            INSERT INTO korva_fin.banco (codigo_banco, nome)
            VALUES (900, 'Banco Novecentos'), (901, 'Banco Um'), (902, 'Banco Dois');
            INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco,
                                               codigo_barra_padrao)
            VALUES (912, 'PADRAO B', 900, 1), (911, 'PADRAO A', 900, 1), (905, 'OUTRO', 900, 0),
                   (920, 'UNICO', 901, 0);
            INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao,
                                                 tamanho, descricao, tipo)
            VALUES (900, 4, 'NOSSO_NUMERO', 31, 2, 'NOSSO NÚMERO', 0),
                   (900, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
                   (900, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0),
                   (900, 3, 'NOSSO_NUMERO', 20, 11, 'NOSSO NÚMERO', 0),
                   (900, 5, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
                   (902, 6, 'CODIGO_BANCO', 1, 3, 'BANCO', 0);
        )");
        db_ = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db_->attach(conn_.get());
    }

    void TearDown() override { test::exec(conn_.get(), "ROLLBACK"); }

    // The query must give exactly one row even for a bank with no default type, with 0 as its
    // value. The count uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    qint64 tipoPadrao(qint64 banco)
    {
        Query q(db_.get());
        q.sql().add(QString::fromLatin1(TipoCodBarPadraoSql));
        q.paramByName(QStringLiteral("codigo_banco")).setAsInteger(banco);
        q.open();
        EXPECT_EQ(q.recordCount(), 1);
        return q.field(0)->asInteger();
    }

    // The cut's rows of a type and input kind, read as the window reads them.
    QList<ConfigBoleto> configuracao(qint64 tipoCodBar, int tipo, int *posicaoMaxima = nullptr)
    {
        Query q(db_.get());
        q.sql().add(QString::fromLatin1(ConfigBoletoSql));
        q.paramByName(QStringLiteral("id_tipo_codbar")).setAsInteger(tipoCodBar);
        q.paramByName(QStringLiteral("tipo")).setAsInteger(tipo);
        q.open();
        QList<ConfigBoleto> rows;
        for (q.first(); !q.eof(); q.next()) {
            // Filled by position, so the values must stay in the order in which ConfigBoleto
            // declares its members.
            rows.append({int(q.fieldByName(QStringLiteral("ordem"))->asInteger()),
                         q.fieldByName(QStringLiteral("nome_campo"))->asString(),
                         int(q.fieldByName(QStringLiteral("posicao"))->asInteger()),
                         int(q.fieldByName(QStringLiteral("tamanho"))->asInteger()),
                         q.fieldByName(QStringLiteral("descricao"))->asString()});
            // posicao_maxima is a column of the rows themselves, so the last row read sets it;
            // with no rows the caller's variable keeps its old value.
            if (posicaoMaxima)
                *posicaoMaxima = int(q.fieldByName(QStringLiteral("posicao_maxima"))->asInteger());
        }
        return rows;
    }

    // Declared before db_, so db_, which is attached to it, is destroyed first.
    test::Connection conn_;
    std::unique_ptr<Database> db_;
};

} // namespace

// In bank 900 the unmarked 905 is lower than 911, and the marked 912 is inserted ahead of it, so
// neither the lowest key nor the first row would pass.
TEST_F(ConfigBoletoBanco, DefaultTypeIsTheLowestMarkedKeyOrZero)
{
    EXPECT_EQ(tipoPadrao(900), 911);
    EXPECT_EQ(tipoPadrao(901), 0);
    EXPECT_EQ(tipoPadrao(902), 0);
    EXPECT_EQ(tipoPadrao(12345), 0);
}

// Rows are tied to the bank, so types 905, 911 and 912 all reach those of bank 900. They are
// inserted with ordem 4 first, so the expected sequence shows the sorting.
TEST_F(ConfigBoletoBanco, EachTypeOfTheBankFindsTheBanksRowsInOrder)
{
    for (const qint64 tipoCodBar : {905, 911, 912}) {
        int maxima = 0;
        const QList<ConfigBoleto> rows = configuracao(tipoCodBar, 0, &maxima);
        ASSERT_EQ(rows.size(), 4) << tipoCodBar;
        QStringList ordem;
        for (const ConfigBoleto &c : rows)
            ordem << c.nomeCampo;
        EXPECT_EQ(ordem, QStringList({"CODIGO_BANCO", "VALOR_DOCUMENTO", "NOSSO_NUMERO",
                                      "NOSSO_NUMERO"}));
        // The last position any of the four rows covers, counted from 1 and inclusive: the final
        // piece starts at 31 with size 2, and 31 + 2 - 1 = 32.
        EXPECT_EQ(maxima, 32);
    }
    EXPECT_EQ(configuracao(911, 1).size(), 1);
    // Another bank's type, an empty type (0) and a bank without types find nothing.
    EXPECT_TRUE(configuracao(920, 0).isEmpty());
    EXPECT_TRUE(configuracao(0, 0).isEmpty());
}

TEST_F(ConfigBoletoBanco, TheCutOverTheDatabasesRows)
{
    const QList<ColunaModalidade> linha{
        ColunaModalidade::vazia(QStringLiteral("CODIGO_BANCO"), ColunaModalidade::Tipo::Texto),
        ColunaModalidade::vazia(QStringLiteral("VALOR_DOCUMENTO"),
                                ColunaModalidade::Tipo::Flutuante),
        ColunaModalidade::vazia(QStringLiteral("NOSSO_NUMERO"), ColunaModalidade::Tipo::Texto),
    };
    // Positions 1-3 give 237. Positions 10-19 give 0000370000, read with two decimals as 3700. The
    // two NOSSO_NUMERO rows give 33812600078 (from 20) and 27 (from 31), joined in ordem into one
    // column, so four rows change three columns.
    const CorteBoleto c = CortaCodBarraBoleto(
        QStringLiteral("23799755200003700003381260007827139500006330"), configuracao(911, 0), linha,
        u',');
    ASSERT_FALSE(c.erro);
    ASSERT_EQ(c.alteradas.size(), 3);
    EXPECT_EQ(c.alteradas[0].texto, QStringLiteral("237"));
    EXPECT_EQ(c.alteradas[1].numero, Decimal(3700));
    EXPECT_EQ(c.alteradas[2].texto, QStringLiteral("3381260007827"));
}

// The two NOSSO_NUMERO rows share name and description and differ only in order, position and
// size, so four rows of kind 0 make three pairs.
TEST_F(ConfigBoletoBanco, TheGridListsDistinctPairs)
{
    Query q(db_.get());
    q.sql().add(QString::fromLatin1(CamposGridBoletoSql));
    q.paramByName(QStringLiteral("id_tipo_codbar")).setAsInteger(912);
    q.paramByName(QStringLiteral("tipo")).setAsInteger(0);
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
}

// Bank 900 has three types and five rows: a plain join to the types would list 15. Bank 902 has no
// type, and its row must still appear.
TEST_F(ConfigBoletoBanco, TheBanksListShowsEachRowOnce)
{
    const auto contagem = [this](const char *sql) {
        return std::stoi(test::scalar(conn_.get(), sql));
    };
    EXPECT_EQ(contagem("SELECT count(*) FROM korva_fin.v_config_boleto WHERE codigo_banco = 900"),
              5);
    // DISTINCT skips nulls, so five here also means that the rows carry five different keys.
    EXPECT_EQ(contagem("SELECT count(DISTINCT sequencial_config_boleto) FROM "
                       "korva_fin.v_config_boleto WHERE codigo_banco = 900"),
              5);
    EXPECT_EQ(contagem("SELECT count(*) FROM korva_fin.v_config_boleto WHERE codigo_banco = 902"),
              1);
    // The keys came from the sequence.
    EXPECT_EQ(contagem("SELECT count(*) FROM korva_fin.config_boleto "
                       "WHERE sequencial_config_boleto IS NULL"),
              0);
}
