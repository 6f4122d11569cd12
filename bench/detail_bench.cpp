// Opening the order detail window of a demo order: from the register's "&Altera" until the
// window is shown (its whole opening: the order's switches, rights, items, terms, lots and the
// state rules), and the full round of opening and leaving it. With --grab DIR every tab of the
// window (and the inner tabs of the negotiation and lot-price pages) is saved as a PNG, to
// compare the window's look across changes.
//
//   scripts/localdb.sh init-demo; eval "$(scripts/localdb.sh env)"
//   build/release/bench/korva_detail_bench [--runs N] [--grab DIR]
//
// A scratch database is cloned from the demo database (KORVA_DEMO_DB, default korva_demo)
// on the private cluster and dropped at the end. The order is the demo order with the most
// lot-price lines.
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalhe.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/ui/control_events.h"

#include "bench_session.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

const char *const BenchDb = "korva_detail_bench";

// The bench logs in as the cluster's superuser: it sees the demo companies as the buyer does.
void fill(PGconn *conn)
{
    korva_bench::run(conn, "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)"
                           " SELECT upper(session_user), codigo_empresa FROM korva_fis.empresa"
                           " ON CONFLICT DO NOTHING");
}

QString valor(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    QString texto;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
        texto = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return texto;
}

// Every page of the tab widgets under the window, in tab order, the visible ones only.
void grabTabs(TF_OrdemCompraDetalhe &w, const QString &pasta)
{
    int n = 0;
    auto salva = [&](const QString &nome) {
        QCoreApplication::processEvents();
        const QString arquivo =
            QStringLiteral("%1/%2-%3.png").arg(pasta).arg(++n, 2, 10, QLatin1Char('0')).arg(nome);
        w.grab().save(arquivo);
    };
    auto percorre = [&](QTabWidget *abas, const QString &prefixo, auto &&dentro) {
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabVisible(i))
                continue;
            abas->setCurrentIndex(i);
            const QString nome = prefixo + abas->widget(i)->objectName();
            salva(nome);
            dentro(abas->widget(i), nome);
        }
    };
    auto nada = [](QWidget *, const QString &) {};
    // A message that pops up while the tabs are walked is named and answered, not waited for.
    QTimer vigia;
    vigia.setInterval(200);
    QObject::connect(&vigia, &QTimer::timeout, [&w] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == &w)
            return;
        QString texto;
        for (QLabel *l : modal->findChildren<QLabel *>())
            texto += l->text() + QLatin1Char(' ');
        std::cerr << "detail bench: a message while grabbing: " << texto.toStdString() << "\n";
        if (auto *d = qobject_cast<QDialog *>(modal))
            d->reject();
        else
            modal->close();
    });
    vigia.start();
    percorre(w.PageControl2, QString(), [&](QWidget *pagina, const QString &nome) {
        if (pagina->objectName() == QLatin1String("TabSheet2")) {
            percorre(w.PageControl1, nome + QLatin1Char('_'), nada);
            w.PageControl1->setCurrentIndex(0);
            for (QTabWidget *itens : pagina->findChildren<QTabWidget *>(QStringLiteral("pageControlItens")))
                percorre(itens, nome + QLatin1Char('_'), nada);
        } else if (pagina->objectName() == QLatin1String("TabSheet12")) {
            for (QTabWidget *precos : pagina->findChildren<QTabWidget *>(QStringLiteral("pcLotePreco")))
                percorre(precos, nome + QLatin1Char('_'), nada);
        }
    });
    w.PageControl2->setCurrentIndex(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The demo database is the template here, whatever the test environment names.
    const char *demo = std::getenv("KORVA_DEMO_DB");
    setenv("KORVA_TEMPLATE_DB", demo && *demo ? demo : "korva_demo", 1);
    QApplication qt(argc, argv);
    int runs = 7;
    QString pasta;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--grab") && i + 1 < argc)
            pasta = QString::fromLocal8Bit(argv[++i]);
    }

    korva_bench::Session session = korva_bench::openSession(BenchDb, fill);
    korva::createForm(F_OrdemCompra, static_cast<QObject *>(session.app));
    F_OrdemCompra->resize(1280, 800);
    F_OrdemCompra->show();
    // The listed order with the most lot-price lines (the register shows one line's orders
    // around its base date).
    QString ordem;
    for (int posicao = 0; posicao < 20 && ordem.isEmpty(); ++posicao) {
        const std::string sql =
            "select la.id_ordem_compra_gado || ' ' || to_char(o.data_abate, 'YYYY-MM-DD')"
            "  from korva_pec.lote_abate la"
            "  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = la.id_ordem_compra_gado"
            "  join korva_pec.lote_abate_preco p on p.id_lote_abate = la.id_lote_abate"
            " group by 1 order by count(*) desc, 1 offset " + std::to_string(posicao) + " limit 1";
        const QStringList candidata = valor(session.conn, sql.c_str()).split(QLatin1Char(' '));
        if (candidata.size() != 2)
            break;
        F_OrdemCompra->cxDatePeriodo->setDate(QDate::fromString(candidata[1], Qt::ISODate));
        korva::click(F_OrdemCompra->B_Localiza);
        if (F_OrdemCompra->MainTable->locate(QStringLiteral("Número Ordem Compra"),
                                             candidata[0].toDouble()))
            ordem = candidata[0];
    }
    if (ordem.isEmpty()) {
        std::cerr << "detail bench: no demo order with lot prices is listed\n";
        return 1;
    }

    std::vector<double> abertura;
    std::vector<double> ciclo;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer relogio;
        bool grab = run == 0 && !pasta.isEmpty();
        // Runs once the window is shown, inside its modal loop.
        QTimer espera;
        espera.setInterval(0);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            TF_OrdemCompraDetalhe *w = F_OrdemCompraDetalhe;
            if (!w || !w->isVisible())
                return;
            espera.stop();
            abertura.push_back(double(relogio.nsecsElapsed()) / 1e6);
            if (grab) {
                QDir().mkpath(pasta);
                grabTabs(*w, pasta);
            }
            w->MainTable->cancel();
            korva::userClick(w->B_Sair);
        });
        espera.start();
        relogio.start();
        korva::userClick(F_OrdemCompra->B_Altera);
        ciclo.push_back(double(relogio.nsecsElapsed()) / 1e6);
        if (grab) // the grabs are not part of the round
            ciclo.pop_back();
    }
    auto mediana = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::cout << "order " << ordem.toStdString() << ", " << runs << " runs\n"
              << "open (click to shown), median: " << mediana(abertura) << " ms\n"
              << "open and leave, median: " << mediana(ciclo) << " ms\n";

    F_OrdemCompra->free();
    F_OrdemCompra = nullptr;
    korva_bench::closeSession(session, BenchDb);
    return 0;
}
