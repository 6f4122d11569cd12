/*
 * Gives the slip tests a database with known lots and a short way to compose a slip from them.
 * SetUp attaches a test connection to the global data module, opens a transaction and inserts the
 * rows of dadosLotes; TearDown rolls it back, so a test may change rows or even tables through
 * exec. A test usually stores the layouts first and then calls compoe, which builds a Janela for
 * the lot and hands its eight queries to a slip routine writing on a TextPrinter. The pages are
 * then read line by line or compared as bytes by confereGolden.
 */
#pragma once

#include "U_Datamodule_Library.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "weighing/romaneio_consultas.h"
#include "weighing/romaneio_texto.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// Two lots of one order: lot 10, small (a species weighed whole, a sanitary slaughter, a
// carcass whose half B has its own typification and quality, a carcass without slaughter
// record, an acronym "N", a carcass of 1000 kg, price lines of two unit values for one
// classification, seven heads received in two pens, one of them dead) and lot 20, 80
// carcasses for page breaks (82 heads received).
class RomaneioTest : public ::testing::Test
{
protected:
    // The order counts: the connection is attached before anything queries through Database1, and
    // BEGIN comes before the inserts so that the ROLLBACK in TearDown covers them. The CALL runs
    // ahead of BEGIN and is therefore outside the test's transaction.
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        // A global, not a fixture member, so TearDown has to delete it and set it back to null
        // itself.
        DataModule_Library = new TDataModule_Library(app.get());
        conn = korva::test::TestDatabase::instance().connect();
        korva::test::exec(conn.get(), "CALL korva.set_nls_parameters()");
        // Slip queries now run on the same connection as exec, which is what lets them see rows
        // that are inserted but not committed.
        DataModule_Library->Database1->attach(conn.get());
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
        exec("BEGIN");
        exec(dadosLotes());
    }

    // Takes SetUp apart again: the transaction is rolled back while the connection is still held,
    // and the data module is deleted before the application it was constructed with. conn is not
    // reset here; it lives until the fixture object is destroyed.
    void TearDown() override
    {
        exec("ROLLBACK");
        dialogs.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
    }

    // Lot 10 of the class comment has the id 9010 and prints as lot number 3; lot 20 has the id
    // 9020. In lot 9010, carcass 90003 points to typification 9999, which has no row, and is also
    // the one left out of registro_abate. Carcasses 90004 and 90005 belong to the species marked
    // 'U' and have no second half. The pens hold 4 + 1 dead + 2 = 7 heads, with a NULL count of
    // dead in the second pen.
    static std::string dadosLotes()
    {
        // The rows of lot 9020 are generated from n = 1 to 80: n = 1 gives carcass 91001 with
        // halves 1 and 2, weights 120.25 and 121.20, and classification and quality 9002; n = 80
        // gives halves 159 and 160, weights 140 and 137, and 9001 for both. Classification and
        // quality thus alternate with odd and even n. Tests add their own ids beside these, so a
        // new row here must not take an id that a test inserts.
        return R"(
            SET client_min_messages = warning;
            DELETE FROM korva.config_korva;
            INSERT INTO korva.config_korva (id) VALUES (1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social)
                VALUES (901, 'Frigorífico Modelo do Centro-Oeste Ltda') ON CONFLICT DO NOTHING;
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
                VALUES (9001, 9001, 'João Conceição Pecuária');
            INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf)
                VALUES (9001, 'Três Lagoas', 'MS');
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79600000', 9001);
            INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
                id_entidade_proprietario, cep) VALUES (9001, 'Fazenda São Bento', 9001, '79600000');
            INSERT INTO korva_pec.destino_abate (id_destino_abate, sigla, descricao)
                VALUES (9001, 'MI', 'Mercado Interno');
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, pesagem_unica)
                VALUES (9001, 'Boi Gordo', NULL), (9002, 'Vaca Gorda', NULL),
                       (9003, 'Ovino', 'U');
            INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao)
                VALUES (9001, 'LEVE'), (9002, 'PESADO');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla)
                VALUES (9001, 'Macho Jovem', 'MJ'), (9002, 'Fêmea', 'N'),
                       (9003, 'Touro', 'TOURO');
            INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
                VALUES (9001, 'Boa'), (9002, 'Regular');
            INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,
                id_propriedade_rural, id_entidade_proprietario, data_abate, id_destino_abate)
                VALUES (9100, 901, 9001, 9001, '2026-12-10', 9001);
            -- The slip's rancher and property come from the receiving (no settlement yet).
            INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,
                codigo_empresa, id_propriedade_rural, id_entidade_proprietario)
                VALUES (9100, 9100, 901, 9001, 9001);
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                sequencia, data, data_inicio, observacoes)
                VALUES (9010, 9100, 3, 7, '2026-12-10', '2026-12-10 07:45',
                        'Lote com um animal machucado na chegada'),
                       (9020, 9100, 4, 8, '2026-12-10', NULL, NULL);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
                id_tipificacao_gado_b, id_qualidade_carcaca_b)
                VALUES (90001, 9010, 901, 9001, 1, 2, 125.40, 125.00, 9001, 9001, 9001, 9003, 9002),
                       (90002, 9010, 901, 9001, 3, 4, 500.00, 500.00, 9002, 9002, 9001, NULL, NULL),
                       (90003, 9010, 901, 9002, 5, 6, 100.10, 99.90, 9001, 9999, 9002, NULL, NULL),
                       (90004, 9010, 901, 9003, 7, NULL, 45.50, 0, NULL, 9001, 9001, NULL, NULL),
                       (90005, 9010, 901, 9003, 8, NULL, 40.25, 0, NULL, 9001, 9001, NULL, NULL);
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
                sequencia, id_carcaca_pesagem)
                VALUES (9001, 9010, '2026-12-10 08:00', 1, 90001),
                       (9002, 9010, '2026-12-10 08:01', 2, 90002),
                       (9004, 9010, '2026-12-10 08:03', 4, 90004),
                       (9005, 9010, '2026-12-10 08:04', 5, 90005);
            INSERT INTO korva_pec.abate_sanitario (id_abate_sanitario, id_lote_abate,
                id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, peso_medio)
                VALUES (9001, 9010, 9002, 9001, 9002, 180.00);
            INSERT INTO korva_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral,
                quantidade, quantidade_morto)
                VALUES (9001, 9010, 'C-01', 4, 1), (9002, 9010, 'C-02', 2, NULL),
                       (9003, 9020, 'C-03', 81, 1);
            INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
                id_especie_gado, id_classificacao_pesagem, valor_unitario)
                VALUES (9001, 9010, 'M', 9001, 9001, 310.50),
                       (9002, 9010, 'M', 9001, 9002, 300.00),
                       (9003, 9010, 'M', 9001, 9002, 305.00);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca)
                SELECT 91000 + n, 9020, 901, 9001, 2 * n - 1, 2 * n, 120 + n / 4.0, 121 + n / 5.0,
                       9001 + n % 2, 9001, 9001 + n % 2
                FROM generate_series(1, 80) n;
        )";
    }

    // Runs inside the transaction that SetUp opened, and accepts several statements in one string,
    // as dadosLotes shows.
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    // Must be called before the slip is composed. The UPDATE has no WHERE because dadosLotes
    // leaves exactly one configuration row.
    void layouts(const QString &romaneio, const QString &pesagem)
    {
        // Both values go into one arg call, which fills the two markers in a single pass, so a
        // percent sign inside the first value is not taken for a marker.
        exec(QStringLiteral("UPDATE korva.config_korva SET layout_romaneio_ordem_compra = %1,"
                            " layout_pesagem_carcaca = %2")
                 .arg(literal(romaneio), literal(pesagem))
                 .toStdString());
    }

    // Turns a value into an SQL literal by doubling its single quotes: D'Oeste becomes 'D''Oeste'.
    static QString literal(const QString &valor)
    {
        // Only a null QString becomes NULL; an empty one that is not null is written as a quoted
        // empty string, so a test can store either.
        if (valor.isNull())
            return QStringLiteral("NULL");
        QString v = valor;
        v.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + v + QLatin1Char('\'');
    }

    // The detail window's print data sets, as the window defines them.
    struct Janela
    {
        // The constructor gives each of these its SQL but opens only the header query
        // Q_PesagemCarcaca and the carcass query Q_Principal. The six totals queries are handed
        // over closed.
        korva::Query Q_PesagemCarcaca, Q_Principal, Q_Totalizacao, Q_TotalEspecie,
            Q_CalcTotalClassif, Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D;
        // These two stay at zero here and are passed on with the queries.
        double primeira_cabeca = 0;
        double ultima_cabeca = 0;

        // Takes the id of the lot, such as 9010, not its printed number. Data changed after
        // construction calls for a new Janela, since the two opened queries have already run.
        Janela(double lote)
        {
            using namespace korva::romaneio;
            const auto define = [](korva::Query &q, const QString &sql) {
                q.setDatabaseName(QStringLiteral("Data_Base"));
                q.sql().setLines({sql});
            };
            define(Q_PesagemCarcaca, sqlCabecalho());
            define(Q_Principal, sqlCarcacas());
            define(Q_Totalizacao, sqlTotalizacao());
            define(Q_TotalEspecie, sqlTotalEspecie());
            define(Q_CalcTotalClassif, sqlTotalClassificacao());
            define(Q_TotalTipificacao, sqlTotalTipificacao(Contagem::MeiaCabeca));
            define(Q_TotalQualidade, sqlTotalQualidade(Contagem::MeiaCabeca));
            define(Q_TotalLayout_D, sqlTotalLayoutD(Contagem::MeiaCabeca));
            // The parameter has to be set before open, which runs the query with the value it
            // holds at that moment.
            Q_PesagemCarcaca.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
            Q_PesagemCarcaca.open();
            Q_Principal.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
            Q_Principal.open();
        }

        korva::romaneio::DadosRomaneio dados(double empresa = 901)
        {
            // The values are matched by position, so their order has to follow that of
            // DadosRomaneio; two queries swapped here would still compile.
            return {Q_PesagemCarcaca,   Q_Principal,        Q_Totalizacao,
                    Q_TotalEspecie,     Q_CalcTotalClassif, Q_TotalTipificacao,
                    Q_TotalQualidade,   Q_TotalLayout_D,    primeira_cabeca,
                    ultima_cabeca,      empresa};
        }
    };

    using Romaneio = void (*)(korva::TextPrinter &, korva::romaneio::DadosRomaneio &);

    // Composes a detail-window slip of a lot as the slip button frames it.
    static korva::TextPrinter compoe(Romaneio romaneio, double lote, double empresa = 901)
    {
        // The window and its data stay in scope until the routine has returned. The page is
        // prepared before the job is opened, and the routine finds the printer already open.
        Janela janela(lote);
        auto dados = janela.dados(empresa);
        korva::TextPrinter rd;
        korva::romaneio::PreparaPaginaRomaneio(rd);
        rd.Abrir();
        romaneio(rd, dados);
        return rd;
    }

    // All pages, one line each, a form feed line between pages.
    static QStringList paginas(const korva::TextPrinter &rd)
    {
        QStringList linhas;
        for (int p = 0; p < rd.paginas(); ++p) {
            // The separator precedes the second and later pages, so a slip of one page holds no
            // form feed entry.
            if (p > 0)
                linhas << QStringLiteral("\f");
            linhas << rd.linhasPagina(p);
        }
        return linhas;
    }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
};

// Compares the file bytes of a slip with a golden file of tests/weighing/golden; with
// KORVA_UPDATE_GOLDEN=1 in the environment the golden file is written instead.
::testing::AssertionResult confereGolden(const QByteArray &bytes, const QString &nome);
