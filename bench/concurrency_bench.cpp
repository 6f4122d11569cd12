// Twenty users at once over 200 orders: each a client process of the concurrency harness
// (tests/concurrency), the module on a session of its own; buyers add items, close and reopen
// orders and drag cards, and every fourth user is a finance clerk making the payable titles of
// the orders' advances ("Gera Título") or moving the due date of a title already made ("Modifica
// Título"), for a while. Reports per action how many were done, refused and
// failed, the median and 95th-percentile time, and checks that nothing was lost or doubled.
//
//   eval "$(scripts/localdb.sh env)"
//   taskset -c 1-7 build/debug/tests/concurrency/korva_concurrency_bench [buyers] [seconds]
#include "harness/controlador.h"
#include "harness/dados.h"

#include "support/test_database.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

using namespace korva::concorrencia;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int compradoresN = argc > 1 ? std::atoi(argv[1]) : 20;
    const int segundos = argc > 2 ? std::atoi(argv[2]) : 120;
    constexpr int Ordens = 200;
    constexpr int Primeira = 20001;

    auto &banco = korva::test::TestDatabase::instance();
    banco.create("korva_concurrency_bench");
    int status = 0;
    try {
        korva::test::Connection conn = banco.connect();
        const auto compradores = criaCompradores(
            conn.get(), compradoresN,
            "korva_t_carga_" + std::to_string(QCoreApplication::applicationPid()) + "_");
        dados::prepara(conn.get(), compradores);
        std::string sql;
        for (int i = 0; i < Ordens; ++i)
            sql += dados::ordem(Primeira + i, i % 11 - 5, "PE")
                   + dados::adiantamento(Primeira + i, Primeira + i);
        // The clerks change each other's titles.
        sql += "UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1;";
        korva::test::exec(conn.get(), sql);

        Controlador c(banco.name(), 1);
        for (int i = 0; i < compradoresN; ++i)
            c.inicia(compradores[i],
                     i % 4 == 3 ? QStringLiteral("carga_financeiro") : QStringLiteral("carga"), i,
                     {QStringLiteral("--arg"), QString::number(segundos), QStringLiteral("--arg"),
                      QString::number(Primeira), QStringLiteral("--arg"),
                      QString::number(Ordens)});
        c.libera(1, -1, 300000);
        const auto rs = c.termina(1000LL * segundos + 300000);

        struct Soma
        {
            int feitas = 0, recusadas = 0, falhas = 0;
            std::vector<double> tempos;
        };
        std::map<QString, Soma> porAcao;
        std::map<QString, int> mensagens;
        int cruas = 0, emUso = 0, itensFeitos = 0;
        static const QRegularExpression cru(QStringLiteral(
            "deadlock detected|could not obtain lock|canceling statement|lock timeout|ERROR:|"
            "violates|duplicate key|server closed"));
        for (const ResultadoAcao &r : rs) {
            Soma &s = porAcao[r.acao];
            s.tempos.push_back(r.ms);
            (r.desfecho == Desfecho::Feita      ? s.feitas
             : r.desfecho == Desfecho::Recusada ? s.recusadas
                                                : s.falhas)++;
            if (!r.mensagem.isEmpty())
                ++mensagens[r.mensagem.left(90)];
            cruas += cru.match(r.mensagem).hasMatch() ? 1 : 0;
            emUso += r.mensagem.contains(QStringLiteral("sendo alterada por outro usuário")) ? 1 : 0;
            itensFeitos += r.acao == QLatin1String("item") && r.desfecho == Desfecho::Feita;
        }
        std::printf("%d buyers, %d orders, %d s\n\n", compradoresN, Ordens, segundos);
        std::printf("%-14s %7s %9s %7s %10s %10s\n", "action", "done", "refused", "failed",
                    "median ms", "p95 ms");
        for (const auto &[acao, s] : porAcao)
            std::printf("%-14s %7d %9d %7d %10.0f %10.0f\n", acao.toUtf8().constData(), s.feitas,
                        s.recusadas, s.falhas, percentil(s.tempos, 50), percentil(s.tempos, 95));
        std::printf("\nmessages the buyers read:\n");
        for (const auto &[m, n] : mensagens)
            std::printf("  %5d  %s\n", n, m.toUtf8().constData());

        // Lost or doubled: every item a buyer saved is there, once, and nothing else was added.
        const int itens = std::stoi(korva::test::scalar(
            conn.get(), "SELECT count(*) FROM korva_pec.item_ordem_compra_gado"));
        const int duplicados = std::stoi(korva::test::scalar(
            conn.get(), "SELECT count(*) FROM (SELECT 1 FROM korva_pec.item_ordem_compra_gado "
                        "GROUP BY id_ordem_compra_gado, id_especie_gado HAVING count(*) > 1) d"));
        const int cabecas = std::stoi(korva::test::scalar(
            conn.get(), "SELECT count(*) FROM korva_pec.ordem_compra_gado o WHERE o.cabeca <> "
                        "(SELECT coalesce(sum(quantidade), 0) FROM "
                        "korva_pec.item_ordem_compra_gado i "
                        "WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado)"));
        std::printf("\nitems stored %d, expected %d (200 + %d saved); doubled %d; orders whose "
                    "head count is not the sum of their items %d\n",
                    itens, Ordens + itensFeitos, itensFeitos, duplicados, cabecas);
        std::printf("raw server texts shown %d; lock waits or deadlocks reaching a user %d\n",
                    cruas, emUso);
        // The clerks: every advance title is linked to its advance, none twice.
        const int orfaos = std::stoi(korva::test::scalar(
            conn.get(), "SELECT count(*) FROM korva_fin.titulo_pagar t WHERE t.origem = 'A' "
                        "AND NOT EXISTS (SELECT 1 FROM korva_pec.adiantamento_compra_gado a "
                        "WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"));
        const int titulos = std::stoi(korva::test::scalar(
            conn.get(), "SELECT count(*) FROM korva_fin.titulo_pagar WHERE origem = 'A'"));
        std::printf("advance titles stored %d; linked to no advance %d\n", titulos, orfaos);
        const QString erros = c.saidaErros();
        if (!erros.isEmpty())
            std::cerr << erros.toStdString();
        removeCompradores(conn.get(), compradores);
        status = itens == Ordens + itensFeitos && duplicados == 0 && cruas == 0 && orfaos == 0 ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << "korva_concurrency_bench: " << e.what() << "\n";
        status = 1;
    }
    banco.drop();
    return status;
}
