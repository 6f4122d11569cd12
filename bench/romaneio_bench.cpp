// The weighing slip of a 1 000-carcass lot, layout A (two carcasses per line) and one carcass per
// line: the slip read from the database and written to a text file (for reference); then, turn
// by turn, the slip composed into pages from data already fetched (its reads made once
// beforehand), the same writes replayed into the text printer's pages (writing the same bytes
// where the slip writes them) and a plain loop writing the same bytes to a file. All run in the
// same process on the same slip.
//
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_romaneio_bench
//
// A scratch database is cloned from the template (KORVA_TEMPLATE_DB, default korva_template) on
// the private cluster (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER) and dropped at the end.
#include "U_Datamodule_Library.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "weighing/romaneio_consultas.h"
#include "weighing/romaneio_texto.h"

#include "bench_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Creation, connection and removal use this one name, so the bench works only on the scratch
// database it makes itself.
const char *const BenchDb = "korva_romaneio_bench";
// Passes through the database for each layout; the in-memory loop runs three times as many, 21.
// Both counts are odd, so a median is a real middle sample.
constexpr int Repeticoes = 7;

using korva_bench::conninfo;
using korva_bench::env;
using korva_bench::run;

// Called with true before main connects and with false after PQfinish, since PostgreSQL refuses a
// plain drop while a session is still connected.
void recreateDatabase(bool create)
{
    korva_bench::recreateDatabase(BenchDb, create);
}

// Parents go in before the rows that refer to them, all hanging from lot 1, the id Janela asks
// for. Each weighing row n carries two carcass numbers and two weights: n = 40 gives carcasses 79
// and 80, weights 120 + 3 = 123 and 119 + 40 = 159, and kind 1 in each two-way lookup. Slaughter
// record n points to weighing n, so both run in the same sequence.
void fill(PGconn *conn)
{
    run(conn, R"(
        INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT DO NOTHING;
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
            VALUES (1, 1, 'Pecuarista');
        INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao)
            VALUES (1, 'BOI'), (2, 'VACA');
        INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao)
            VALUES (1, 'LEVE'), (2, 'PESADO');
        INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla)
            VALUES (1, 'MACHO', 'MJ'), (2, 'FEMEA', 'N');
        INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
            VALUES (1, 'BOA'), (2, 'REGULAR');
        INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,
            id_entidade_proprietario, data_abate) VALUES (1, 1, 1, DATE '2026-12-10');
        INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
            sequencia, data_inicio) VALUES (1, 1, 1, 1, TIMESTAMP '2026-12-10 07:00');
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado,
            carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem, id_tipificacao_gado,
            id_qualidade_carcaca)
        SELECT n, 1, 1 + n % 2, 2 * n - 1, 2 * n, 120 + n % 37, 119 + n % 41, 1 + n % 2,
               1 + n % 2, 1 + n % 2
          FROM generate_series(1, 1000) n;
        INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
            sequencia, id_carcaca_pesagem)
        SELECT n, 1, TIMESTAMP '2026-12-10 07:00', n, n FROM generate_series(1, 1000) n;
    )");
}

// Takes its own copy, so sorting leaves the caller's samples in run order. The vector must not be
// empty. With 7 samples it returns index 3, with 21 index 10; an even count would give the upper
// of the two middle values.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Owns the queries and the two running values that a DadosRomaneio is built from, so it is
// declared before that object and outlives it. A new Janela means a new read of the lot.
struct Janela
{
    korva::Query Q_PesagemCarcaca, Q_Principal, Q_Totalizacao, Q_TotalEspecie, Q_CalcTotalClassif,
        Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D;
    double primeira = 0;
    double ultima = 0;

    Janela()
    {
        using namespace korva::romaneio;
        // The database is found by name, not by pointer, so a Janela is built only after main has
        // created the data module and attached the connection.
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
        // The parameter must be set before the open. Only the heading and carcass queries are
        // opened here; the six totals just get their SQL.
        Q_PesagemCarcaca.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(1);
        Q_PesagemCarcaca.open();
        Q_Principal.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(1);
        Q_Principal.open();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this comes first. It
    // replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    recreateDatabase(true);
    PGconn *conn = PQconnectdb(conninfo(BenchDb).c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::cerr << "korva_romaneio_bench: " << PQerrorMessage(conn) << "\n";
        return 1;
    }
    fill(conn);
    {
        // This block ends before PQfinish, so the application and data module are gone while the
        // connection still exists.
        korva::Application app;
        auto *dm = new TDataModule_Library(&app);
        // Session settings belong to the connection, so they are made on the same one the data
        // module is about to use.
        run(conn, "CALL korva.set_nls_parameters()");
        // The connection stays main's: it goes on running statements on it below, detaches it
        // before deleting the module and closes it itself.
        dm->Database1->attach(conn);
        QTemporaryDir dir;

        for (const char *layout : {"LAYOUT_A", "LAYOUT_C"}) {
            // The slip gets no layout argument; the choice is stored in the configuration table,
            // so it must be written before this turn's queries open.
            run(conn, std::string("UPDATE korva.config_korva SET layout_pesagem_carcaca = '")
                          + layout + "'");
            std::vector<double> banco, lido, impressora, laco;
            // Keeps the printer of the last database pass, whose writes and bytes are the
            // reference for the three in-memory cases.
            korva::TextPrinter modelo;
            for (int i = 0; i < Repeticoes; ++i) {
                // The slip read from the database and written to its file.
                QElapsedTimer t;
                // Started before Janela is built, because its constructor already opens two
                // queries and that time belongs to this case.
                t.start();
                Janela janela;
                korva::romaneio::DadosRomaneio dados{
                    janela.Q_PesagemCarcaca,   janela.Q_Principal,        janela.Q_Totalizacao,
                    janela.Q_TotalEspecie,     janela.Q_CalcTotalClassif, janela.Q_TotalTipificacao,
                    janela.Q_TotalQualidade,   janela.Q_TotalLayout_D,    janela.primeira,
                    janela.ultima,             1};
                korva::TextPrinter rd;
                korva::romaneio::PreparaPaginaRomaneio(rd);
                rd.Abrir();
                korva::romaneio::ImprimeRomaneioPadrao(rd, dados);
                rd.gerarTXT(dir.filePath("banco.txt"));
                rd.Fechar();
                // Nanoseconds to milliseconds: 2 500 000 becomes 2.5. The copy into modelo comes
                // after, so it isn't counted.
                banco.push_back(t.nsecsElapsed() / 1e6);
                modelo = rd;
            }
            const std::vector<korva::TextPrinter::Escrita> escritas = modelo.escritas();
            const QByteArray bytes = modelo.textoArquivo();
            // Read once; then, turn by turn so the machine's load weighs on each alike: the slip
            // composed from what was read, the same writes replayed, the same bytes to a file.
            Janela janela;
            korva::romaneio::DadosRomaneio dados{
                janela.Q_PesagemCarcaca,   janela.Q_Principal,        janela.Q_Totalizacao,
                janela.Q_TotalEspecie,     janela.Q_CalcTotalClassif, janela.Q_TotalTipificacao,
                janela.Q_TotalQualidade,   janela.Q_TotalLayout_D,    janela.primeira,
                janela.ultima,             1};
            // Built outside the timers, so the rounds below measure composing alone.
            korva::romaneio::RomaneioPadraoLido leitura(dados);
            for (int i = 0; i < 3 * Repeticoes; ++i) {
                // Composed from the data already fetched, into pages.
                QElapsedTimer t;
                t.start();
                {
                    korva::TextPrinter rd;
                    korva::romaneio::PreparaPaginaRomaneio(rd);
                    rd.Abrir();
                    leitura.compoe(rd);
                    // Taken before the comparison and before rd is destroyed, so neither weighs on
                    // the figure; the restart after the block keeps them out of the next case too.
                    lido.push_back(t.nsecsElapsed() / 1e6);
                    // The timings compare only if both ways give the same slip, byte for byte.
                    if (rd.textoArquivo() != bytes) {
                        std::cerr << "korva_romaneio_bench: the slip composed from what was read"
                                     " differs from the slip read as it goes\n";
                        return 1;
                    }
                }

                // The same writes into pages.
                t.restart();
                {
                    korva::TextPrinter rd;
                    korva::romaneio::PreparaPaginaRomaneio(rd);
                    rd.Abrir();
                    int pagina = 0;
                    for (const auto &e : escritas) {
                        // Pages count from 0, and the writes are expected in page order. Going
                        // from page 0 to a write on page 2 calls Novapagina twice, which keeps an
                        // empty page in between.
                        while (pagina < e.pagina) {
                            rd.Novapagina();
                            ++pagina;
                        }
                        rd.ImpF(e.linha, e.coluna, e.texto, e.estilos);
                    }
                    impressora.push_back(t.nsecsElapsed() / 1e6);
                }

                // A plain loop writing the same bytes, line by line.
                t.restart();
                QFile f(dir.filePath("laco.txt"));
                if (!f.open(QIODevice::WriteOnly))
                    return 1;
                qsizetype inicio = 0;
                while (inicio < bytes.size()) {
                    // The newline goes out with its line: for "abc\nde\n" the pieces are bytes 0
                    // to 3 and 4 to 6. This counts on the text ending in a newline.
                    const qsizetype fim = bytes.indexOf('\n', inicio) + 1;
                    f.write(bytes.constData() + inicio, fim - inicio);
                    inicio = fim;
                }
                // Closing flushes QFile's buffer, so it falls inside the measured time.
                f.close();
                laco.push_back(t.nsecsElapsed() / 1e6);
            }
            std::printf("%s: %d pages, %lld bytes, %zu writes\n", layout, modelo.paginas(),
                        static_cast<long long>(bytes.size()), escritas.size());
            std::printf("  slip from the database to the file: %8.2f ms\n", mediana(banco));
            std::printf("  composed from data fetched (pages): %8.2f ms\n", mediana(lido));
            std::printf("  same writes replayed (pages):       %8.2f ms\n", mediana(impressora));
            std::printf("  plain loop (same bytes to a file):  %8.2f ms\n", mediana(laco));
            // The floor of 0.001 ms keeps the division from hitting zero. Medians of 6 ms and 1.5
            // ms print 4.00.
            std::printf("  composed / plain loop:              %8.2f\n",
                        mediana(lido) / std::max(mediana(laco), 1e-3));
            std::printf("  composed / replayed writes:         %8.2f\n",
                        mediana(lido) / std::max(mediana(impressora), 1e-3));
            std::printf("  replayed writes / plain loop:       %8.1f\n",
                        mediana(impressora) / std::max(mediana(laco), 1e-3));
        }
        dm->Database1->detach();
        delete dm;
    }
    PQfinish(conn);
    recreateDatabase(false);
    return 0;
}
