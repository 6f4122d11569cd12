/*
 * Builds the surroundings of each purchase test: an application, a data module attached to a test
 * database session, scripted message boxes and a small set of known rows. SetUp creates these in
 * the order in which they depend on each other and TearDown takes them down, so a derived fixture
 * calls the base SetUp first and the base TearDown last. Tests add orders, open the register and
 * read results from its table or by SQL on the same session. Exceptions that reach the
 * application's handler are only collected, so a test has to check for them itself.
 */
#pragma once

#include "U_Datamodule_Library.h"
#include "U_OrdemCompra.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The register over a session of the test database: two companies with one slaughter line each
// (the second company without purchase parameters; the first is the session's, with a slaughter
// window of 30 days around today), one currency, an owner, an assessor, and
// the session user allowed to see both companies and to approve orders of the first. Orders
// are added by each test, dated from the server's today.
class OrdemCompraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        DataModule_Library = new TDataModule_Library(app.get());
        conn = korva::test::TestDatabase::instance().connect();
        // Lowering the message level to warning keeps out the notices, such as those PostgreSQL
        // gives for each table that a TRUNCATE with CASCADE also empties.
        korva::test::exec(conn.get(), "CALL korva.set_nls_parameters(); SET client_min_messages = warning");
        // The first company is the session's: its line comes first in the line list.
        korva::test::exec(conn.get(), "CALL pkg_korva.set_empresa(1)");
        // From here on the register and the test's own SQL share one session.
        DataModule_Library->Database1->attach(conn.get());
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
        app->setExceptionHandler([this](QObject *, const std::exception &error) {
            errors << QString::fromUtf8(error.what());
        });
        // Tests commit, so a rollback could not clean up after them; each one starts by emptying
        // the tables. Rows then go in parents first: companies before lines, entities before
        // properties.
        exec(R"(
            TRUNCATE korva_pec.ordem_compra_gado, korva_pec.item_ordem_compra_gado,
                     korva_pec.monitoramento_ordem_compra, korva_pec.pesagem_gado,
                     korva_pec.acerto, korva_pec.acerto_nota_fiscal, korva_mat.nota_entrada,
                     korva_pec.propriedade_rural, korva_pec.pecuarista, korva_pec.parametros,
                     korva_pec.parametro_ordem_compra_gado, korva_pec.permissao_aprovacao,
                     korva_pec.previsao_escala, korva_pcp.linha_producao, korva_fin.indice,
                     korva.usuario_empresa, korva_ven.entidade, korva_fis.empresa CASCADE;
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES
                (1, 'Frigorífico Um'), (2, 'Frigorífico Dois');
            INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao)
                VALUES (10, 1, 'Abate Um'), (20, 2, 'Abate Dois');
            INSERT INTO korva.usuario_empresa VALUES (upper(session_user), 1), (upper(session_user), 2);
            INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
            INSERT INTO korva_pec.parametros (codigo_empresa, aprovacao_ordem_compra,
                dias_limite_abate) VALUES (1, 1, 30);
            INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa,
                utiliza_fechamento_previsao) VALUES (1, 1);
            INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper(session_user));
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj)
                VALUES (1, 1001, 'Joaquim Ferreira Bastos', 'F', '482.193.776-05'),
                       (2, 2001, 'Renata Albuquerque Pires', 'F', '390.726.514-63'),
                       (3, 1002, 'Agropecuária Rio Formoso Ltda', 'J', '08.441.927/0001-36');
            INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
                id_entidade_proprietario, cnpj_propriedade)
                VALUES (1, 'Fazenda Boa Esperança', 1, NULL),
                       (2, 'Fazenda Rio Formoso', 3, '08.441.927/0002-17');
        )");
    }

    void TearDown() override
    {
        // The register exists only if the test opened it. It goes before the data module, whose
        // database it works on, and the global pointer is cleared for the next test.
        if (F_OrdemCompra) {
            F_OrdemCompra->free();
            F_OrdemCompra = nullptr;
        }
        dialogs.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.reset();
        // Delivers events still in the queue now, so that they do not run in the middle of the
        // next test.
        QCoreApplication::processEvents();
    }

    // An order of company 1, line 10, slaughtered `dias` days from the server's today, owned
    // by entity 1 on property 1 with assessor 2; `extra` adds "column = value" pairs.
    void ordem(int id, int dias, const std::string &situacao, const std::string &extra = {},
               int empresa = 1, int linha = 10)
    {
        // The two lists must keep the same order of columns. ordem(2, 0, "AP") gives 2, 'AP', 1,
        // 10, 1, 1, 1, 2, 20 and today at midnight.
        std::string colunas = "id_ordem_compra_gado, situacao, codigo_empresa, id_linha_producao, "
                              "codigo_indice, id_entidade_proprietario, id_propriedade_rural, "
                              "id_entidade_acessor, cabeca, data_abate";
        std::string valores = std::to_string(id) + ", '" + situacao + "', "
                              + std::to_string(empresa) + ", " + std::to_string(linha)
                              + ", 1, 1, 1, 2, 20, date_trunc('day', LOCALTIMESTAMP(0)) + "
                              + std::to_string(dias) + " * interval '1 day'";
        exec("INSERT INTO korva_pec.ordem_compra_gado (" + colunas + ") VALUES (" + valores + ")");
        // A separate UPDATE lets extra also replace a column that the INSERT has already filled,
        // such as codigo_empresa. Text values in it need their own quotes.
        if (!extra.empty())
            exec("UPDATE korva_pec.ordem_compra_gado SET " + extra
                 + " WHERE id_ordem_compra_gado = " + std::to_string(id));
    }

    TF_OrdemCompra *abre()
    {
        // The form is kept in the global F_OrdemCompra, which TearDown frees. Orders that a test
        // wants in the first listing must be inserted before this call.
        korva::createForm(F_OrdemCompra, static_cast<QObject *>(app.get()));
        F_OrdemCompra->show();
        return F_OrdemCompra;
    }

    // The listed order numbers, in the register's order.
    QStringList listadas()
    {
        QStringList numeros;
        // Needs the register to be open. Values are read by row number, so the current row is not
        // moved.
        korva::DataSet &t = *F_OrdemCompra->MainTable;
        const korva::Field *f = t.fieldByName("Número Ordem Compra");
        for (int row = 0; row < t.recordCount(); ++row)
            numeros << t.valueAt(row, f).toString();
        return numeros;
    }

    // A field of a listed order, as text.
    QString campo(int id, const QString &nome)
    {
        korva::DataSet &t = *F_OrdemCompra->MainTable;
        // The search moves the register's current row. An order that is not listed gives a marker
        // text, so the comparison fails readably and no other row's value is returned.
        if (!t.locate("Número Ordem Compra", id))
            return QStringLiteral("<not listed>");
        return t.fieldByName(nome)->asString();
    }

    korva::Database &database() { return *DataModule_Library->Database1; }
    // Works like campo but returns the text as formatted for display, not the plain value.
    QString exibido(int id, const QString &nome)
    {
        korva::DataSet &t = *F_OrdemCompra->MainTable;
        if (!t.locate("Número Ordem Compra", id))
            return QStringLiteral("<not listed>");
        return t.fieldByName(nome)->displayText();
    }

    // Runs on the register's own session, so it also sees changes that are not committed yet.
    std::string scalar(const std::string &sql) { return korva::test::scalar(conn.get(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn.get(), sql); }

    std::unique_ptr<korva::Application> app;
    korva::test::Connection conn;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
    QStringList errors;
};

// GoogleTest finds this overload through the type of its argument and prints a QString as quoted
// text when a comparison fails.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
