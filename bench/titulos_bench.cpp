// The payable-title register over 100 000 titles (two companies, due dates spread over two
// years, a third of them settled, payments, approvals and modalities on some): the register's
// statement as its search opens it (open titles not yet due, the user's species) run on bare
// libpq, against B_PesquisaClick of the register through the data-set layer. Both read the
// same rows in the same run.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_titulos_bench
//
// A scratch database is cloned from the template (KORVA_TEMPLATE_DB, default korva_template) on
// the private cluster (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER) and dropped at the end.
#include "U_Titulo_Pagar.h"
#include "funcoes_texto.h"
#include "titulo_pagar_sql.h"

#include "platform/db/sql_statement.h"
#include "platform/ui/control_events.h"

#include "bench_session.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The count goes into each generate_series below and also sets where the title sequence resumes.
constexpr int Titles = 100000;
const char *const BenchDb = "korva_titulos_bench";

using korva_bench::run;

// Fills the new database: first the companies, currencies, species and suppliers, then the titles
// that refer to them by number, then the rows hanging off the titles. Everything derives from the
// series number g, so the distribution is the same on each run.
void fill(PGconn *conn)
{
    run(conn, R"(
        INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
            (1, 'Frigorífico', 1), (2, 'Filial', 1);
        INSERT INTO korva.usuario_empresa VALUES (upper(session_user), 1), (upper(session_user), 2);
        INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real'), (2, 'Dólar');
        INSERT INTO korva_fin.indice_valor VALUES (2, DATE '2020-01-01', 5.1);
        INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
            VALUES (1, 'DUP', 'DUPLICATA'), (2, 'TIT', 'TÍTULO');
        INSERT INTO korva_fin.especie_titulo_usuario VALUES (1, upper(session_user)),
            (2, upper(session_user));
        INSERT INTO korva_fin.banco VALUES (1, 'Banco');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade)
            SELECT g, g, 'Fornecedor ' || g, 'J' FROM generate_series(1, 2000) g;
        INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc,
            tipo_pessoa, codigo_banco) SELECT g, g, 'Fornecedor ' || g, lpad(CAST(g AS text), 14, '0'),
            'J', 1 FROM generate_series(1, 2000) g;
        INSERT INTO korva_rh.funcionario (codigo_funcionario, codigo_empresa, nome, username,
            visualizar_titulo_pagar) VALUES (1, 1, 'Financeiro', upper(session_user), 1);
    )");
    // Due dates run from 365 days ago to 364 days ahead, and title 365 falls due today. Being
    // relative to current_date, the share not yet due does not drift as the calendar moves. Every
    // third title gets a settlement date and every fiftieth is in currency 2. Company and species
    // both follow the parity of g, so company 1 has only species 1.
    run(conn, "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
              "codigo_empresa_local, origem, sequencial_especie_titulo, numero_titulo, "
              "numero_titulo_banco, codigo_fornecedor, data_emissao, data_vencimento_original, "
              "data_vencimento, valor, codigo_indice, multa, juros_mora, usuario_criacao, "
              "data_baixa, situacao_aprovacao) "
              "SELECT g, 1 + g % 2, 1 + g % 2, (ARRAY['D','M','A','T','P'])[1 + g % 5], 1 + g % 2, "
              "'NF' || g, '.', 1 + g % 2000, current_date - 400 + g % 365, "
              "current_date + (g % 730 - 365), current_date + (g % 730 - 365), 100 + g % 5000, "
              "CASE WHEN g % 50 = 0 THEN 2 ELSE 1 END, 2, 0.033, 'FINANCEIRO', "
              "CASE WHEN g % 3 = 0 THEN current_date - 1 END, "
              "(ARRAY['N','V','A','R'])[1 + g % 4] FROM generate_series(1, "
                  + std::to_string(Titles) + ") g");
    // Every seventh title gets a payment of 50, whether it is settled or not. Title 7, worth 107,
    // is therefore partly paid and still without a settlement date.
    run(conn, "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
              "sequencial_titulo_pagar, data_pagamento, valor_pago, moeda_pagamento) "
              "SELECT g, g, current_date - 2, 50, 1 FROM generate_series(1, "
                  + std::to_string(Titles) + ") g WHERE g % 7 = 0");
    // The filter g % 4 = 2 picks exactly the titles whose status above is 'A', the third array
    // element, so approval rows and approval status agree. Changing one expression means changing
    // the other.
    run(conn, "INSERT INTO korva_fin.titulo_pagar_aprovacao SELECT g, 'A', 'DIRETOR', now() "
              "FROM generate_series(1, " + std::to_string(Titles) + ") g WHERE g % 4 = 2");
    run(conn, "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
              "sequencial_titulo_pagar, valor, descricao_modalidade) "
              "SELECT g, g, 100, 'TED' FROM generate_series(1, " + std::to_string(Titles)
                  + ") g WHERE g % 5 = 0");
    // The titles were inserted with explicit keys, which do not advance the sequence. Without this
    // step, the next generated key could collide with an existing title.
    run(conn, "SELECT setval('korva_fin.sq_titulo_pagar', " + std::to_string(Titles + 1) + ")");
    // Gives the planner statistics on the freshly loaded tables, so that its plans do not rest on
    // default estimates or on when autovacuum happens to run.
    run(conn, "ANALYZE");
}

// The static is initialised on the first call, so the database is prepared once and both
// benchmarks and the final cleanup share the same session.
korva_bench::Session &session()
{
    static korva_bench::Session s = korva_bench::openSession(BenchDb, fill);
    return s;
}

// The register's statement with the conditions B_PesquisaClick switches on (open, not yet due,
// the user's species), every cell read as a typed value.
void BareStatement(benchmark::State &state)
{
    PGconn *conn = session().conn;
    QString texto = TituloPagarSql::registro().join(QLatin1Char('\n'));
    // All the criteria are switched off first and the three wanted ones on afterwards. In the
    // opposite order, this call would undo the selection.
    texto = AlternaBlocosTexto(texto, TituloPagarSql::criterios(), false);
    texto = AlternaBlocosTexto(texto, {QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-A"),
                                       QStringLiteral("CRITERIO-B")},
                               true);
    const korva::SqlStatement statement = korva::SqlStatement::parse(texto);
    // The map below stores bare pointers into hoje and usuario, so both arrays must outlive the
    // loop. The user name is put in upper case because fill() stored it through
    // upper(session_user).
    const QByteArray hoje = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    const QByteArray usuario = QByteArray(PQuser(conn)).toUpper();
    const std::map<QString, const char *> valores = {
        {"HOJE", hoje.constData()}, {"USUARIO", usuario.constData()}, {"CHAVE", "0"},
        {"EMPRESA", "0"}, {"ABERTO", "S"}, {"LIQUIDADO", "N"}, {"VENCIDO", "N"},
        {"RETORNO_PAGFOR", "0"}};
    // Lays the values out in the order of the server's placeholders: each bind entry is an index
    // into the parameter names. A name missing from the map becomes a null pointer, which libpq
    // sends as SQL NULL.
    std::vector<const char *> ponteiros;
    for (int index : statement.bindOrder()) {
        auto v = valores.find(statement.paramNames().at(index));
        ponteiros.push_back(v == valores.end() ? nullptr : v->second);
    }
    int linhas = 0;
    for (auto _ : state) {
        // The null type array leaves the parameter types to the server. The null length and format
        // arrays mean text parameters, and the final 0 asks for text results.
        PGresult *r = PQexecParams(conn, statement.serverText().constData(),
                                   int(ponteiros.size()), nullptr, ponteiros.data(), nullptr,
                                   nullptr, 0);
        // On failure the result is cleared here, because the break skips the PQclear at the end of
        // the body. The loop has to be left explicitly, as SkipWithError does not leave it.
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQerrorMessage(conn));
            PQclear(r);
            break;
        }
        linhas = PQntuples(r);
        benchmark::DoNotOptimize(korva_bench::readTyped(r));
        PQclear(r);
    }
    // Both benchmarks report this counter, so a difference in the number of rows read shows up
    // beside the timings.
    state.counters["titles"] = linhas;
}

// B_PesquisaClick of the register: the statement restored, parameters, the conditions switched
// through the data set's BeforeOpen, opened through the data-set layer and every cell read.
void RegisterPesquisa(benchmark::State &state)
{
    // Opens the session before the form is created, since the form needs its application object as
    // owner.
    session();
    korva::createForm(F_Titulo_Pagar, static_cast<QObject *>(session().app));
    // Creating the form and choosing the company happen once per run, outside the timed loop. Only
    // the search and the reading of its rows are measured.
    F_Titulo_Pagar->Q_Empresa.open();
    F_Titulo_Pagar->SelecionaEmpresa(0);
    korva::Query &titulos = F_Titulo_Pagar->Q_TituloPagar;
    for (auto _ : state) {
        korva::click(F_Titulo_Pagar->B_Pesquisa);
        // Adding up the text length of each field forces every cell to be fetched and converted,
        // and passing the sum to DoNotOptimize keeps that work from being discarded.
        double soma = 0;
        for (titulos.first(); !titulos.eof(); titulos.next())
            for (korva::Field *f : titulos.fields())
                soma += f->asString().size();
        benchmark::DoNotOptimize(soma);
    }
    // The count is read before the form is freed, because titulos refers to a member of the form.
    state.counters["titles"] = titulos.recordCount();
    // The library may call this function several times while it settles on an iteration count.
    // Each call therefore frees its form and clears the global pointer, so that the next one
    // starts afresh.
    F_Titulo_Pagar->free();
    F_Titulo_Pagar = nullptr;
}

// Much of the work happens in the server process, which this process's CPU time does not include,
// so wall-clock time is used for both.
BENCHMARK(BareStatement)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RegisterPesquisa)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QApplication is constructed, as it loads the platform
    // plugin then. A value already in the environment is respected.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleanup comes after all benchmarks have finished, because they share this session and its
    // database.
    korva_bench::closeSession(session(), BenchDb);
    return 0;
}
