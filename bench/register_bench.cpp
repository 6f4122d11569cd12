// The purchase-order register over 100 000 orders (two lines, slaughter days spread over
// about three years, items, weighings, owners, assessors and properties): the register's own
// statement for one line and 29 days run on bare libpq, against Localiza of the register with
// its planner built and painted. Both read the same rows in the same run.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_register_bench
//
// A scratch database is cloned from the template (KORVA_TEMPLATE_DB, default korva_template) on
// the private cluster (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER) and dropped at the end.
#include "U_OrdemCompra.h"
#include "ordem_compra_sql.h"

#include "platform/db/database.h"
#include "platform/db/sql_statement.h"
#include "platform/ui/control_events.h"

#include "bench_session.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Orders = 100000;
const char *const BenchDb = "korva_register_bench";

using korva_bench::run;

// The orders and what they refer to; slaughter days from about 500 days back to 500 ahead.
void fill(PGconn *conn)
{
    run(conn, R"(
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');
        INSERT INTO korva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao)
            VALUES (1, 1, 'Abate A'), (2, 1, 'Abate B');
        INSERT INTO korva.usuario_empresa VALUES (upper(session_user), 1);
        INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
        INSERT INTO korva_pec.parametros (codigo_empresa, aprovacao_ordem_compra) VALUES (1, 1);
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa,
            utiliza_fechamento_previsao) VALUES (1, 1);
        INSERT INTO korva_pec.permissao_aprovacao VALUES (1, upper(session_user));
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj)
            SELECT g, g, 'Pecuarista ' || g, 'F', lpad(CAST(g AS text), 11, '0')
              FROM generate_series(1, 2000) g;
        INSERT INTO korva_pec.pecuarista (id_entidade, previdencia)
            SELECT g, 'I' FROM generate_series(1, 2000) g;
        INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
            id_entidade_proprietario) SELECT g, 'Fazenda ' || g, g FROM generate_series(1, 2000) g;
        INSERT INTO korva_pec.propriedade_rural_distancia
            SELECT g, 1, g % 40, g % 300 FROM generate_series(1, 2000) g;
    )");
    run(conn, "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, data_compra, "
              "usuario, situacao, codigo_empresa, id_propriedade_rural, id_entidade_acessor, "
              "id_entidade_proprietario, data_abate, cabeca, codigo_indice, id_linha_producao, "
              "km_frete, negociacao_mercado_futuro, situacao_negociacao_m_futuro) "
              "SELECT g, date_trunc('day', LOCALTIMESTAMP(0)) + (g % 1000 - 510) * interval '1 day', "
              "'COMPRADOR', (ARRAY['PE','FE','AP','RE','AC','CA'])[1 + g % 6], 1, 1 + g % 2000, "
              "1 + (g * 7) % 2000, 1 + g % 2000, "
              "date_trunc('day', LOCALTIMESTAMP(0)) + (g % 1000 - 500) * interval '1 day', "
              "20 + g % 30, 1, 1 + g % 2, 50 + g % 200, g % 4 / 3, "
              "CASE WHEN g % 4 = 3 THEN 'P' END FROM generate_series(1, "
                  + std::to_string(Orders) + ") g");
    run(conn, "INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
              "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba) "
              "SELECT g * 2 + e, g, e, 10 + e, 17.5, 300.25 FROM generate_series(1, "
                  + std::to_string(Orders) + ") g, generate_series(0, 1) e");
    run(conn, "INSERT INTO korva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, "
              "peso_liquido) SELECT g, g, 17000 FROM generate_series(1, "
                  + std::to_string(Orders) + ") g WHERE g % 6 IN (3, 4)");
    run(conn, "INSERT INTO korva_pec.monitoramento_ordem_compra (id_monitoramento, "
              "id_ordem_compra_gado, data, status) SELECT g, g, LOCALTIMESTAMP(0), 'Liberado' "
              "FROM generate_series(1, " + std::to_string(Orders) + ") g WHERE g % 3 = 0");
    run(conn, "ANALYZE");
}

korva_bench::Session &session()
{
    static korva_bench::Session s = korva_bench::openSession(BenchDb, fill);
    return s;
}

// The register's statement as Localiza sets it, for line 1 and the 29 days around today, every
// cell read as a typed value.
void BareStatement(benchmark::State &state)
{
    PGconn *conn = session().conn;
    const korva::SqlStatement statement =
        korva::SqlStatement::parse(OrdemCompraSql::SelectRegistro().join(QLatin1Char('\n')));
    const QDate hoje = QDate::currentDate();
    const std::map<QString, QByteArray> valores = {
        {"EMPRESA", "1"}, {"ID_LINHA_PRODUCAO", "1"}, {"SITUACAO1", "PE"}, {"SITUACAO2", "FE"},
        {"SITUACAO3", "RE"}, {"SITUACAO4", "AC"}, {"SITUACAO5", "AP"}, {"SITUACAO6", "CA"},
        {"ORDEM_COMPRA", "0"}, {"ABATE", "1"}, {"FECHAMENTO", "0"}, {"EMISSAO", "0"},
        {"DATA_INICIO", hoje.addDays(-14).toString(Qt::ISODate).toLatin1()},
        {"DATA_FIM", hoje.addDays(14).toString(Qt::ISODate).toLatin1()},
        {"ASSESSOR", "0"}, {"ID_ORDEM_COMPRA_GADO", "0"}, {"ID_ESPECIE_GADO", "0"},
        {"PROPRIETARIO_NOTA", "0"}, {"PROPRIETARIO", "0"}};
    std::vector<QByteArray> texto;
    for (int index : statement.bindOrder())
        texto.push_back(valores.at(statement.paramNames().at(index)));
    std::vector<const char *> ponteiros;
    for (const QByteArray &t : texto)
        ponteiros.push_back(t.constData());
    int linhas = 0;
    for (auto _ : state) {
        PGresult *r = PQexecParams(conn, statement.serverText().constData(),
                                   int(ponteiros.size()), nullptr, ponteiros.data(), nullptr,
                                   nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQerrorMessage(conn));
            PQclear(r);
            break;
        }
        linhas = PQntuples(r);
        // Every cell read as the typed value a window gets from the data-set layer.
        benchmark::DoNotOptimize(korva_bench::readTyped(r));
        PQclear(r);
    }
    state.counters["orders"] = linhas;
}

// Localiza of the register: parameters, the statement through the data-set layer, the
// planner's cards built and painted.
void RegisterLocaliza(benchmark::State &state)
{
    session();
    korva::createForm(F_OrdemCompra, static_cast<QObject *>(session().app));
    F_OrdemCompra->resize(1280, 800);
    F_OrdemCompra->show();
    for (auto _ : state) {
        korva::click(F_OrdemCompra->B_Localiza);
        F_OrdemCompra->DBPlanner2->viewport()->repaint();
    }
    state.counters["orders"] = F_OrdemCompra->MainTable->recordCount();
    state.counters["cards"] = double(F_OrdemCompra->DBPlanner2->items().size());
    F_OrdemCompra->free();
    F_OrdemCompra = nullptr;
}

BENCHMARK(BareStatement)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RegisterLocaliza)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    korva_bench::closeSession(session(), BenchDb);
    return 0;
}
