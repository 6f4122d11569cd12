// The price lines of one slaughter lot with 1 000 carcass weighings and 60 price lines: opening
// the lines and the totals panel, and saving one line with its refresh (the line's update, the
// totals and the lines read again), through the data-set layer against the same statements on
// bare libpq, in the same run.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_lots_bench
//
// A scratch database is cloned from the template (KORVA_TEMPLATE_DB, default korva_template) on
// the private cluster (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER) and dropped at the end.
#include "lote_abate_preco_sql.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/sql_statement.h"
#include "platform/db/update_sql.h"

#include "bench_session.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const BenchDb = "korva_lots_bench";

using korva_bench::run;

// One carcass-weight order with one lot: 60 price lines over 3 species x 4 classes x 5
// typifications, 1 000 weighings, and a settlement with an entry invoice and its taxes.
void fill(PGconn *conn)
{
    // The weighings spread evenly over the price lines, because their species, class and
    // typification come from g modulo 3, 4 and 5, which share no factor. For g = 1 that gives
    // species 2, class 22 and typification 2. The pattern repeats every 60 rows, so 1 000
    // weighings give 40 combinations 17 carcasses and the other 20 get 16. The class id must stay
    // species * 10 + 1..4, as the class rows build it. The integer division g % 50 / 49 marks one
    // weighing in 50 as modified, 20 in all. ANALYZE comes last so that the planner has statistics
    // on the loaded rows.
    run(conn, R"(
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');
        INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra_moeda) VALUES (1, 'Real', 'R$');
        INSERT INTO korva_pec.parametros (codigo_empresa, imprime_inss) VALUES (1, 1);
        INSERT INTO korva_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra)
            VALUES (1, '@');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade)
            VALUES (1, 1, 'Pecuarista', 'F');
        INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao)
            VALUES (1, 'BOI'), (2, 'VACA'), (3, 'NOVILHA');
        INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao,
            id_especie_gado, codigo_empresa, tipo_desconto, percentual_desconto, valor_desconto)
            SELECT e * 10 + c, 'CLASSE ' || c, e, 1, CASE WHEN c % 2 = 0 THEN 'P' ELSE 'V' END,
                   1.5, 2.25 FROM generate_series(1, 3) e, generate_series(1, 4) c;
        INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)
            SELECT t, 'TIPIFICAÇÃO ' || t, t % 3 FROM generate_series(1, 5) t;
        INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
            VALUES (1, 'BOA');
        INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa,
            codigo_indice, id_entidade_proprietario, peso_morto, funrural_livre,
            participa_programa_bonus) VALUES (1, 'PE', 1, 1, 1, 1, 0, 1);
        INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
            id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba)
            SELECT e, 1, e, 400, 300 + e FROM generate_series(1, 3) e;
        INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
            sequencia) VALUES (1, 1, 1, 1);
        INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
            id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
            quantidade, quantidade_acerto, peso, desconto, desconto_peso,
            percentual_aproveitamento, peso_liquido, valor_unitario_original, valor_unitario,
            tipo_bonus, valor_bonus, id_especie_gado_nota, especie_pauta, valor_desconto_funrural)
            SELECT row_number() OVER (), 1, 'M', e, e * 10 + c, t, 1, 16, 16, 4200.5, t % 3, 0,
                   100, 4200.5, 300 + e, 300.125 + e, CASE WHEN t = 1 THEN 'V' ELSE 'P' END, 1.5,
                   e, e, 12.34
              FROM generate_series(1, 3) e, generate_series(1, 4) c, generate_series(1, 5) t;
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
            id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
            id_qualidade_carcaca, id_tipificacao_gado, modificado)
            SELECT g, 1, 1, 1 + g % 3, 2 * g - 1, 2 * g, 130 + g % 7, 131 + g % 5,
                   (1 + g % 3) * 10 + 1 + g % 4, 1, 1 + g % 5, g % 50 / 49
              FROM generate_series(1, 1000) g;
        INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa,
            valor_despesas, valor_adiantamento, valor_funrural, cancelado)
            VALUES (1, 1, 1, 350, 1000, 4321.5, 0);
        INSERT INTO korva_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
            VALUES (1, 1, 1);
        INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota,
            id_entidade_fornecedor) VALUES (1, 1, 1, 1);
        INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto,
            id_nota_entrada, tipo_nota) VALUES (1, 1, 1, 'E');
        INSERT INTO korva_mat.tributacao_entrada VALUES (1, 1, 5, 1, 150), (2, 1, 11, 1, 90);
        ANALYZE;
    )");
}

korva_bench::Session &session()
{
    // Being a local static, the session is opened and filled by the first call, and every later
    // call gets the same one. The first call must therefore come after main has built the
    // QApplication. The benchmarks share its data, so what a save writes is seen by those that run
    // after it.
    static korva_bench::Session s = korva_bench::openSession(BenchDb, fill);
    return s;
}

const std::map<QString, QByteArray> &valores()
{
    // Bare::exec looks names up by exact spelling, so some parameters stand here in both upper and
    // lower case. A name missing from this map is bound as NULL by the bare side and left unset by
    // abre.
    static const std::map<QString, QByteArray> v = {
        {"ID_LOTE_ABATE", "1"}, {"ID_ORDEM_COMPRA_GADO", "1"}, {"CODIGO_EMPRESA", "1"},
        {"ADIANTAMENTO", "1000"}, {"TIPO_PESO", "M"}, {"id_lote_abate", "1"},
        {"id_ordem_compra_gado", "1"}, {"codigo_empresa", "1"}, {"participa_programa_bonus", "1"},
        {"propriedade_habilitado_ue", "0"}, {"programa_bonus", "1"}, {"aliquota_funrural", "1.5"}};
    return v;
}

// A statement of the tab on bare libpq: parsed once, its parameters bound as text.
struct Bare
{
    // The lines are joined with a newline, so a line needs no trailing space to stay apart from
    // the next.
    explicit Bare(const QStringList &sql)
        : statement(korva::SqlStatement::parse(sql.join(QLatin1Char('\n'))))
    {
    }
    PGresult *exec(PGconn *conn, const std::map<QString, QByteArray> &v) const
    {
        // bindOrder holds one index into paramNames for each value the server text expects, so a
        // name may be bound more than once: an order of 0, 1, 0 would push the first name's value
        // twice. The pointers refer to the byte arrays inside v, which must stay unchanged until
        // the call returns.
        std::vector<const char *> p;
        for (int index : statement.bindOrder()) {
            const auto it = v.find(statement.paramNames().at(index));
            p.push_back(it == v.end() || it->second.isNull() ? nullptr : it->second.constData());
        }
        // No types are passed, so the server infers them from the statement; the last 0 asks for
        // results as text. The caller owns the result and must PQclear it.
        return PQexecParams(conn, statement.serverText().constData(), int(p.size()), nullptr,
                            p.data(), nullptr, nullptr, 0);
    }
    korva::SqlStatement statement;
};

std::size_t readAll(PGresult *r)
{
    // Each value is measured so that all the cells are really visited. A NULL adds nothing, since
    // PQgetvalue returns an empty string for it.
    std::size_t bytes = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int col = 0; col < PQnfields(r); ++col)
            bytes += std::strlen(PQgetvalue(r, row, col));
    return bytes;
}

void BareOpen(benchmark::State &state)
{
    PGconn *conn = session().conn;
    // Both statements are parsed before the loop, so the timing covers only binding, running and
    // reading.
    const Bare linhas(LoteAbatePrecoSql::SelectLinhas());
    const Bare totais(LoteAbatePrecoSql::SelectTotais());
    int n = 0;
    for (auto _ : state) {
        for (const Bare *b : {&linhas, &totais}) {
            PGresult *r = b->exec(conn, valores());
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                // The error text belongs to the connection, not to the result, so clearing r
                // afterwards is fine. The loop must be left at once after the skip.
                state.SkipWithError(PQerrorMessage(conn));
                PQclear(r);
                return;
            }
            if (b == &linhas)
                n = PQntuples(r);
            benchmark::DoNotOptimize(readAll(r));
            PQclear(r);
        }
    }
    state.counters["lines"] = n;
}

void abre(korva::Query &q, const QStringList &sql)
{
    // The order matters: the query is closed before its text changes, and the values are set on
    // the new text's parameters before it opens.
    q.close();
    q.sql().setLines(sql);
    for (const auto &[nome, valor] : valores()) {
        // The two selects need not use the same parameters, so names the current statement lacks
        // are passed over.
        if (q.params().find(nome))
            q.paramByName(nome).setValue(QString::fromLatin1(valor));
    }
    q.open();
}

std::size_t leTudo(korva::Query &q)
{
    // Reading value() on each field of every row makes the layer deliver each value, as readAll
    // does for libpq. The sum counts non-null fields, not bytes.
    std::size_t n = 0;
    for (q.first(); !q.eof(); q.next())
        for (korva::Field *f : q.fields())
            n += f->value().isNull() ? 0 : 1;
    return n;
}

void LayerOpen(benchmark::State &state)
{
    // Called only for its effect: it makes sure that the session is open before the queries use
    // the database.
    session();
    korva::Query linhas;
    korva::Query totais;
    linhas.setDatabaseName(QStringLiteral("Data_Base"));
    totais.setDatabaseName(QStringLiteral("Data_Base"));
    for (auto _ : state) {
        // Unlike in BareOpen, setting the text and the parameters is inside the timed loop, since
        // abre does it on every open.
        abre(linhas, LoteAbatePrecoSql::SelectLinhas());
        benchmark::DoNotOptimize(leTudo(linhas));
        abre(totais, LoteAbatePrecoSql::SelectTotais());
        benchmark::DoNotOptimize(leTudo(totais));
    }
    state.counters["lines"] = linhas.recordCount();
}

// One line's adjusted price changed: the update, then the totals and the lines read again.
void BareSave(benchmark::State &state)
{
    PGconn *conn = session().conn;
    const Bare linhas(LoteAbatePrecoSql::SelectLinhas());
    const Bare totais(LoteAbatePrecoSql::SelectTotais());
    const Bare modifica(LoteAbatePrecoSql::ModificaLinha());
    PGresult *atual = linhas.exec(conn, valores());
    std::map<QString, QByteArray> linha;
    // The update's parameters are filled from the first price line. An OLD_ name takes the column
    // without its prefix, so OLD_versao_registro reads versao_registro but stays the key. A name
    // with a space is quoted, because PQfnumber folds unquoted names to lower case. A column that
    // is absent or NULL gets no entry, and exec then binds NULL.
    for (const QString &nome : modifica.statement.paramNames()) {
        const QString coluna = nome.startsWith(QLatin1String("OLD_")) ? nome.mid(4) : nome;
        const QByteArray busca = coluna.contains(QLatin1Char(' '))
                                     ? "\"" + coluna.toUtf8() + "\"" : coluna.toLower().toUtf8();
        const int c = PQfnumber(atual, busca.constData());
        if (c >= 0 && !PQgetisnull(atual, 0, c))
            linha[nome] = QByteArray(PQgetvalue(atual, 0, c));
    }
    PQclear(atual);
    int volta = 0;
    for (auto _ : state) {
        // The price alternates 302, 301, 302 and so on, so each save really changes the stored
        // value.
        linha["VALOR_UNITARIO"] = QByteArray::number(301 + (++volta % 2));
        PGresult *r = modifica.exec(conn, linha);
        // The update returns the line's new row version, which the next save must carry.
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) {
            // An update that matches no line is no error for libpq and leaves no message, so that
            // case gets its own text.
            const bool failed = PQresultStatus(r) != PGRES_TUPLES_OK;
            state.SkipWithError(failed ? PQerrorMessage(conn) : "the line was not updated");
            PQclear(r);
            return;
        }
        linha["OLD_versao_registro"] = QByteArray(PQgetvalue(r, 0, 0));
        PQclear(r);
        for (const Bare *b : {&totais, &linhas}) {
            PGresult *s = b->exec(conn, valores());
            benchmark::DoNotOptimize(readAll(s));
            PQclear(s);
        }
    }
}

void LayerSave(benchmark::State &state)
{
    session();
    korva::Query linhas;
    korva::Query totais;
    korva::UpdateSql atualiza;
    atualiza.modifySql().setLines(LoteAbatePrecoSql::ModificaLinha());
    linhas.setDatabaseName(QStringLiteral("Data_Base"));
    totais.setDatabaseName(QStringLiteral("Data_Base"));
    linhas.setUpdateObject(&atualiza);
    linhas.setCachedUpdates(true);
    // The first open is outside the timing; from then on each pass edits the rows that the pass
    // before it read again.
    abre(linhas, LoteAbatePrecoSql::SelectLinhas());
    int volta = 0;
    for (auto _ : state) {
        linhas.first();
        linhas.edit();
        linhas.fieldByName(QStringLiteral("VALOR_UNITARIO"))->setValue(301 + (++volta % 2));
        // The edit takes two steps: post ends the change to the row, and commitUpdates applies it
        // through the update object. Both must come before abre, which closes the query.
        linhas.post();
        linhas.commitUpdates();
        abre(totais, LoteAbatePrecoSql::SelectTotais());
        benchmark::DoNotOptimize(leTudo(totais));
        // Reading the lines again also brings in the row version left by this save, which the next
        // edit starts from.
        abre(linhas, LoteAbatePrecoSql::SelectLinhas());
        benchmark::DoNotOptimize(leTudo(linhas));
    }
}

// Wall time is measured because much of the work is done in the server process, which this
// process's CPU time would miss. The opens are registered before the saves, so they read the lines
// as they were filled.
BENCHMARK(BareOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LayerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LayerSave)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before the QApplication is built. Offscreen lets the run do
    // without a display, and a value already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // This runs after the last benchmark and while the QApplication still exists.
    korva_bench::closeSession(session(), BenchDb);
    return 0;
}
