// The user actions that matter on a plant's wide-area link, through the TCP relay of
// tcp_relay.h with 0 and 30 ms added to every round trip: each action's round trips and time.
//
//   scripts/localdb.sh init-demo      (once: the bench starts from the demo database)
//   eval "$(scripts/localdb.sh env)"; build/release/bench/korva_latency_bench
//
// KORVA_LATENCY_ROUNDS=1 runs the round without added delay only; KORVA_LATENCY_TRACE=<file>
// appends the protocol messages of each opening of the detail window, of each lot release, of
// each title's opening and of the other payables actions to the file.
//
// The actions: the register opened for a period of about 1 500 orders; the detail window of an
// order with items and a lot (and of the order of the 1 000-carcass lot, to see that its round
// trips do not grow with the rows); an item saved through the item editor; a lot released for
// invoicing; the weighing slip of a 1 000-carcass lot in layouts A and C; the price lines and
// totals of that lot (1 000 weighings); a 20 000-row listing to PDF; the settlements of the
// demo's settled order 67 from its lots tab, a settlement opened and a payment form of it saved
// with its value changed, the settlement statement's preview; an advance of order 47 saved with
// its value changed from the advances tab. The payables road, on the
// titles of the demo's order 47 opened from the hidden payable-title register: an advance's
// title and an entry-invoice instalment opened for editing, the modality tab, a modality opened
// ("&Modifica"), saved with its value changed ("&Grava") and added ("Ad&iciona"), and a copy of
// the instalment with 300 more cost lines, occurrences and fellow titles (its round trips must
// not grow with them).
//
// A scratch database is cloned from the demo database (KORVA_DEMO_DB, default korva_demo) on
// the private cluster (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGSUPERUSER), filled with the bulk
// rows below, used as the demo buyer (SET SESSION AUTHORIZATION comprador) and dropped at the
// end. What the windows show or refuse goes through a dialogs service that answers Yes and
// prints every message, so a refusal is seen in the output.
#include "U_Acerto.h"
#include "U_AcertoDetalhe.h"
#include "U_AcertoDetalheItem.h"
#include "U_Datamodule_Library.h"
#include "U_Listagem5.h"
#include "U_OrdemCompra.h"
#include "U_OrdemCompraAdiantamento.h"
#include "U_OrdemCompraDetalhe.h"
#include "U_OrdemCompraDetalheAdiantamentos.h"
#include "U_OrdemCompraDetalheLotes.h"
#include "U_OrdemCompraDetalheRelAdiantamento.h"
#include "U_OrdemCompraItens.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "U_TituloPagarModalidades.h"
#include "lote_abate_preco_sql.h"

#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dialogs.h"
#include "weighing/romaneio_consultas.h"
#include "weighing/romaneio_texto.h"

#include "bench_database.h"
#include "tcp_relay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const BenchDb = "korva_latency_bench";
constexpr int OrdemDetalhe = 72;   // the demo's order released for invoicing (items, one lot)
constexpr int LoteLiberacao = 12;  // its lot, closed and ready to be released
constexpr int OrdemGrande = 900001; // the bulk order and its 1 000-carcass lot
constexpr int LoteGrande = 900001;
constexpr int TituloAdiantamento = 12; // the demo's advance title of order 47 (two modalities)
constexpr int TituloParcela = 14;      // an entry-invoice instalment of it (no modality)
constexpr int TituloGrande = 900001;   // title 14 copied with 300 more of each satellite list
constexpr int OrdemAcerto = 67;        // the demo's settled order (settlement 2, two payment forms)
constexpr int OrdemAdiantamento = 47;  // the order of the advances and titles above
constexpr int Adiantamento = 1;        // its advance without a title

using korva_bench::run;

// What the demo lacks for the actions: a period of about 1 500 orders around today on the
// register's first line, and an order whose lot has 1 000 weighed carcasses (slaughter
// records, price lines) copied from the demo's order 72.
void fill(PGconn *conn)
{
    run(conn, R"(
        INSERT INTO korva_pec.ordem_compra_gado
        SELECT (jsonb_populate_record(o, jsonb_build_object(
                   'id_ordem_compra_gado', 800000 + g,
                   'data_abate', date_trunc('day', LOCALTIMESTAMP(0)) + (g % 29 - 14) * interval '1 day',
                   'observacao', NULL))).*
          FROM korva_pec.ordem_compra_gado o, generate_series(1, 1500) g
         WHERE o.id_ordem_compra_gado = 72;
        INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
            id_ordem_compra_gado, id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba,
            situacao)
        SELECT 800000 + g * 2 + e, 800000 + g, 1 + 2 * e, 1, 10 + e, 17.5, 300.25, 'O'
          FROM generate_series(1, 1500) g, generate_series(0, 1) e;

        INSERT INTO korva_pec.ordem_compra_gado
        SELECT (jsonb_populate_record(o, jsonb_build_object(
                   'id_ordem_compra_gado', 900001, 'cabeca', 1000,
                   'observacao', 'Latência: lote de 1 000 carcaças'))).*
          FROM korva_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 72;
        INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado,
            id_ordem_compra_gado, id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba,
            situacao)
        VALUES (900001, 900001, 1, 1, 500, 480, 300, 'O'), (900002, 900001, 3, 1, 500, 390, 285, 'O');
        INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
            sequencia, data, data_inicio)
        VALUES (900001, 900001, 9001, 1, date_trunc('day', LOCALTIMESTAMP(0)),
                date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours');
        INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, codigo_empresa,
            id_especie_gado, carcaca1, carcaca2, peso1, peso2, id_classificacao_pesagem,
            id_tipificacao_gado, id_qualidade_carcaca, modificado)
        SELECT 900000 + n, 900001, 1, CASE WHEN n % 2 = 0 THEN 1 ELSE 3 END, 2 * n - 1, 2 * n,
               120 + n % 37, 119 + n % 41,
               CASE WHEN n % 2 = 0 THEN 1001 + n % 3 ELSE 1007 + n % 3 END,
               CASE WHEN n % 2 = 0 THEN 911 ELSE 913 END, CASE WHEN n % 3 = 0 THEN 902 ELSE 901 END,
               CASE WHEN n % 50 = 0 THEN 1 ELSE 0 END
          FROM generate_series(1, 1000) n;
        INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
            sequencia, id_carcaca_pesagem)
        SELECT 900000 + n, 900001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours', n,
               900000 + n
          FROM generate_series(1, 1000) n;
        INSERT INTO korva_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso,
            id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca,
            quantidade, quantidade_acerto, peso, desconto, desconto_peso,
            percentual_aproveitamento, peso_liquido, valor_unitario_original, valor_unitario,
            tipo_bonus, valor_bonus, id_especie_gado_nota, especie_pauta, valor_desconto_funrural)
        SELECT 900000 + row_number() OVER (), 900001, 'M', e, c, t, 901, 16, 16, 4200.5, 1, 0,
               100, 4200.5, 300 + e, 300.125 + e, 'P', 1.5, e, e, 12.34
          FROM (VALUES (1, 1001), (1, 1002), (1, 1003), (3, 1007), (3, 1008), (3, 1009)) k(e, c),
               (VALUES (911), (912), (913), (921), (922)) tp(t);
        INSERT INTO korva_fin.titulo_pagar
        SELECT (jsonb_populate_record(t, jsonb_build_object(
                   'sequencial_titulo_pagar', 900001))).*
          FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 14;
        INSERT INTO korva_fin.titulo_pagar
        SELECT (jsonb_populate_record(t, jsonb_build_object(
                   'sequencial_titulo_pagar', 900001 + g, 'numero_titulo', 'LAT-' || g))).*
          FROM korva_fin.titulo_pagar t, generate_series(1, 300) g
         WHERE t.sequencial_titulo_pagar = 14;
        INSERT INTO korva_fin.custo_titulo_pagar
        SELECT (jsonb_populate_record(NULL::korva_fin.custo_titulo_pagar, to_jsonb(c)
                   || jsonb_build_object('id_custo_titulo_pagar', 900000 + g,
                                         'sequencial_titulo_pagar', 900001, 'valor', 0.01))).*
          FROM (SELECT * FROM korva_fin.custo_titulo_pagar ORDER BY 1 LIMIT 1) c,
               generate_series(1, 300) g;
        -- Copied as they are: the occurrence triggers (rights, the title's values) stay out.
        SET session_replication_role = replica;
        INSERT INTO korva_fin.historico_ocorrencia
        SELECT (jsonb_populate_record(NULL::korva_fin.historico_ocorrencia, to_jsonb(h)
                   || jsonb_build_object('id_historico_ocorrencia', 900000 + g,
                                         'sequencial_titulo_pagar', 900001))).*
          FROM (SELECT * FROM korva_fin.historico_ocorrencia ORDER BY 1 LIMIT 1) h,
               generate_series(1, 300) g;
        RESET session_replication_role;
        -- The released lot's price lines of its weight type name their tax-table species, as
        -- the release requires.
        UPDATE korva_pec.lote_abate_preco SET especie_pauta = id_especie_gado
         WHERE id_lote_abate = 12 AND especie_pauta IS NULL;
        ANALYZE;
    )");
}

// Every message a window shows is printed; confirmations are answered Yes.
class BenchDialogs : public korva::Dialogs
{
public:
    void setClipboardText(const QString &text) override { clipboard_ = text; }
    QString clipboardText() const override { return clipboard_; }
    void beep() override { }

protected:
    int showMessage(const korva::MessageRequest &request) override
    {
        std::fprintf(stderr, "  [message] %s\n", qPrintable(request.text));
        if (request.buttonResults.contains(korva::ModalResult::Yes))
            return korva::ModalResult::Yes;
        return request.buttonResults.isEmpty() ? int(korva::ModalResult::Ok)
                                               : request.buttonResults.first();
    }
    bool showInput(korva::InputRequest &) override { return false; }
    std::optional<QString> showFile(const korva::FileRequest &) override { return std::nullopt; }
    bool showPrinter(korva::PrintRequest &) override { return false; }
    bool showDocument(const QString &) override { return true; }

private:
    QString clipboard_;
};

// Modal windows are handled by the action that opens them, by the form's name.
std::map<QString, std::function<void(korva::Form &)>> &modalHandlers()
{
    static std::map<QString, std::function<void(korva::Form &)>> handlers;
    return handlers;
}

void onModal(korva::Form &form)
{
    const auto found = modalHandlers().find(form.objectName());
    if (found == modalHandlers().end()) {
        std::fprintf(stderr, "  [window] %s closed unhandled\n", qPrintable(form.objectName()));
        form.endModal(korva::ModalResult::Cancel);
        return;
    }
    const std::function<void(korva::Form &)> handler = found->second;
    handler(form);
}

struct Measure {
    long roundTrips = 0;
    double ms = 0;
};

class Meter
{
public:
    explicit Meter(const korva_bench::TcpRelay &relay) : relay_(relay)
    {
        trips_ = relay.roundTrips();
        timer_.start();
    }
    Measure done() const { return {relay_.roundTrips() - trips_, timer_.nsecsElapsed() / 1e6}; }

private:
    const korva_bench::TcpRelay &relay_;
    long trips_ = 0;
    QElapsedTimer timer_;
};

// KORVA_LATENCY_TRACE=<file>: the protocol messages of an action appended to the file, headed
// by its name, to see what it asks; stopped by stop() or at the end of the scope.
class Rastro
{
public:
    explicit Rastro(const QString &cabecalho)
    {
        if (const char *path = std::getenv("KORVA_LATENCY_TRACE")) {
            file_ = std::fopen(path, "a");
            std::fprintf(file_, "---- %s\n", qPrintable(cabecalho));
            std::fflush(file_);
            PQtrace(DataModule_Library->Database1->handle(), file_);
            PQsetTraceFlags(DataModule_Library->Database1->handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
        }
    }
    ~Rastro() { stop(); }
    void stop()
    {
        if (!file_)
            return;
        PQuntrace(DataModule_Library->Database1->handle());
        std::fclose(file_);
        file_ = nullptr;
    }

private:
    FILE *file_ = nullptr;
};

// ---- the detail window: every member path the bench uses is in this section -------------

// Opens the detail window of a listed order through "&Altera" of the register, measures until
// it is shown, runs `acao` while it is open and leaves it without saving. The window and its
// member paths are reached only in this section.
Measure abreDetalhe(const korva_bench::TcpRelay &relay, TF_OrdemCompra &registro, int ordem,
                    const std::function<void(TF_OrdemCompraDetalhe &)> &acao)
{
    if (!registro.MainTable->locate(QStringLiteral("Número Ordem Compra"), ordem)) {
        std::fprintf(stderr, "  order %d is not listed\n", ordem);
        return {};
    }
    Measure aberta;
    Rastro rastro(QStringLiteral("order %1").arg(ordem));
    Meter meter(relay);
    modalHandlers()[QStringLiteral("F_OrdemCompraDetalhe")] = [&](korva::Form &f) {
        aberta = meter.done();
        rastro.stop();
        auto &w = static_cast<TF_OrdemCompraDetalhe &>(f);
        if (acao)
            acao(w);
        if (w.modalResult() == korva::ModalResult::None) {
            w.MainTable->cancel();
            korva::userClick(w.B_Sair);
        }
    };
    korva::userClick(registro.B_Altera);
    modalHandlers().erase(QStringLiteral("F_OrdemCompraDetalhe"));
    return aberta;
}

// Changes the first item's quantity in the item editor and saves it: from the editor's save
// button until the detail window has the item and its totals again.
Measure gravaItem(const korva_bench::TcpRelay &relay, TF_OrdemCompraDetalhe &w)
{
    std::unique_ptr<Meter> meter;
    modalHandlers()[QStringLiteral("F_OrdemCompraItens")] = [&](korva::Form &f) {
        auto &e = static_cast<TF_OrdemCompraItens &>(f);
        korva::Field *quantidade =
            w.paginaItens()->Q_Item_Ordem_Compra_Gado.fieldByName(QStringLiteral("Quantidade"));
        quantidade->setAsFloat(quantidade->asFloat() + 1);
        meter = std::make_unique<Meter>(relay);
        korva::userClick(e.B_Grava);
        if (e.modalResult() == korva::ModalResult::None)
            e.endModal(korva::ModalResult::Cancel);
    };
    w.paginaItens()->Q_Item_Ordem_Compra_Gado.first();
    korva::userClick(w.paginaItens()->SpeedButton11);
    modalHandlers().erase(QStringLiteral("F_OrdemCompraItens"));
    return meter ? meter->done() : Measure{};
}

// Releases the lot for invoicing from the lots tab (the toggle), then undoes the release
// (not measured) so the next round finds it as it was.
Measure liberaLote(const korva_bench::TcpRelay &relay, TF_OrdemCompraDetalhe &w, int lote)
{
    w.PageControl2->setCurrentWidget(w.TabSheet12);
    if (!w.paginaLotes()->Q_LoteAbate.locate(QStringLiteral("id_lote_abate"), lote)) {
        std::fprintf(stderr, "  lot %d is not in the window\n", lote);
        return {};
    }
    w.paginaLotes()->cxGrid2DBTableView1FocusedRecordChanged(w.paginaLotes()->cxGrid2);
    auto toggle = [&w] {
        korva::Application::guard(w.paginaLotes()->b_LiberaFaturamento,
                                  [&] { w.paginaLotes()->b_LiberaFaturamentoClick(w.paginaLotes()->b_LiberaFaturamento); });
    };
    Rastro rastro(QStringLiteral("release"));
    Meter meter(relay);
    toggle();
    const Measure liberada = meter.done();
    rastro.stop();
    toggle();
    return liberada;
}

// A value one cent up when its cents are even, one cent down when odd: each round changes it
// and two rounds bring it back.
QString umCentavo(const korva::Field *valor)
{
    const long centavos = std::lround(valor->asFloat() * 100);
    return QString::number(centavos % 2 == 0 ? centavos + 1 : centavos - 1).insert(-2, QLatin1Char('.'));
}

// The settlements of the order from its lots tab ("Acerto") until their list shows; in it
// "&Altera" on the first settlement until the settlement shows, and there its first payment
// form changed by a cent ("Altera Forma Pagamento", "&Grava") until the settlement has its
// lines again, as a clerk does. Every window is left without other changes.
void acertos(const korva_bench::TcpRelay &relay, TF_OrdemCompraDetalhe &w, Measure &lista,
             Measure &acerto, Measure &forma)
{
    w.PageControl2->setCurrentWidget(w.TabSheet12);
    TP_OrdemCompraDetalheLotes &lotes = *w.paginaLotes();
    if (!lotes.btnAcerto->isEnabled())
        std::fprintf(stderr, "  \"Acerto\" is disabled\n");
    std::unique_ptr<Rastro> rastro = std::make_unique<Rastro>(QStringLiteral("settlements"));
    std::unique_ptr<Meter> meter = std::make_unique<Meter>(relay);
    modalHandlers()[QStringLiteral("F_Acerto")] = [&](korva::Form &f) {
        lista = meter->done();
        rastro.reset();
        auto &l = static_cast<TF_Acerto &>(f);
        modalHandlers()[QStringLiteral("F_AcertoDetalhe")] = [&](korva::Form &d) {
            acerto = meter->done();
            rastro.reset();
            auto &a = static_cast<TF_AcertoDetalhe &>(d);
            modalHandlers()[QStringLiteral("F_AcertoDetalheItem")] = [&](korva::Form &i) {
                auto &item = static_cast<TF_AcertoDetalheItem &>(i);
                korva::Field *valor = item.MainTable->fieldByName(QStringLiteral("VALOR"));
                item.MainTable->edit();
                valor->setAsString(umCentavo(valor));
                rastro = std::make_unique<Rastro>(QStringLiteral("payment form save"));
                meter = std::make_unique<Meter>(relay);
                korva::userClick(item.B_Grava);
                if (item.modalResult() == korva::ModalResult::None) {
                    std::fprintf(stderr, "  the payment form was not saved\n");
                    item.MainTable->cancel();
                    item.close();
                }
            };
            a.Q_FormaPagamento.first();
            korva::userClick(a.btnAlteraForma);
            forma = meter->done();
            rastro.reset();
            a.close();
        };
        if (l.MainTable->isEmpty())
            std::fprintf(stderr, "  the order has no settlement listed\n");
        rastro = std::make_unique<Rastro>(QStringLiteral("settlement"));
        meter = std::make_unique<Meter>(relay);
        korva::userClick(l.B_Altera);
        l.close();
    };
    korva::userClick(lotes.btnAcerto);
    for (const char *nome : {"F_Acerto", "F_AcertoDetalhe", "F_AcertoDetalheItem"})
        modalHandlers().erase(QString::fromLatin1(nome));
}

// The settlement statement of the order from its lots tab: "&Visualiza" of its options window
// until the preview shows.
Measure demonstrativo(const korva_bench::TcpRelay &relay, TF_OrdemCompraDetalhe &w)
{
    w.PageControl2->setCurrentWidget(w.TabSheet12);
    Measure mostrado;
    modalHandlers()[QStringLiteral("F_OrdemCompraDetalheRelAdiantamento")] = [&](korva::Form &f) {
        auto &opcoes = static_cast<TF_OrdemCompraDetalheRelAdiantamento &>(f);
        Rastro rastro(QStringLiteral("statement preview"));
        Meter meter(relay);
        modalHandlers()[QStringLiteral("F_Preview")] = [&](korva::Form &preview) {
            mostrado = meter.done();
            rastro.stop();
            preview.close();
        };
        korva::userClick(opcoes.B_Visualiza);
        if (mostrado.roundTrips == 0)
            std::fprintf(stderr, "  the statement was not shown\n");
        opcoes.close();
    };
    korva::userClick(w.paginaLotes()->SpeedButton5);
    for (const char *nome : {"F_OrdemCompraDetalheRelAdiantamento", "F_Preview"})
        modalHandlers().erase(QString::fromLatin1(nome));
    return mostrado;
}

// An advance of the order's advances tab modified ("Modifica"), its value changed by a cent,
// and saved ("&Grava") until the tab has it again.
Measure gravaAdiantamento(const korva_bench::TcpRelay &relay, TF_OrdemCompraDetalhe &w, int id)
{
    w.PageControl2->setCurrentWidget(w.TabSheet5);
    TP_OrdemCompraDetalheAdiantamentos &a = *w.paginaAdiantamentos();
    if (!a.Q_Adiantamento.locate(QStringLiteral("id_adiantamento_compra_gado"), id)) {
        std::fprintf(stderr, "  advance %d is not in the tab\n", id);
        return {};
    }
    std::unique_ptr<Rastro> rastro;
    std::unique_ptr<Meter> meter;
    modalHandlers()[QStringLiteral("F_OrdemCompraAdiantamento")] = [&](korva::Form &f) {
        auto &e = static_cast<TF_OrdemCompraAdiantamento &>(f);
        korva::Field *valor = e.MainTable->fieldByName(QStringLiteral("Valor"));
        if (e.MainTable->state() == korva::DataSetState::Browse)
            e.MainTable->edit();
        valor->setAsString(umCentavo(valor));
        rastro = std::make_unique<Rastro>(QStringLiteral("advance save"));
        meter = std::make_unique<Meter>(relay);
        korva::userClick(e.B_Grava);
        if (e.MainTable->state() != korva::DataSetState::Browse) {
            std::fprintf(stderr, "  the advance was not saved\n");
            e.MainTable->cancel();
        }
        if (e.isVisible())
            korva::userClick(e.B_Sair);
    };
    korva::userClick(a.SpeedButton19);
    modalHandlers().erase(QStringLiteral("F_OrdemCompraAdiantamento"));
    const Measure gravado = meter ? meter->done() : Measure{};
    rastro.reset();
    return gravado;
}

// ---- the payable title's detail window and its modalities: their member paths are here ----

// Opens a title of the hidden register for editing through its "&Altera", measures until the
// detail window shows, runs `acao` while it is open and leaves it without saving.
Measure abreTitulo(const korva_bench::TcpRelay &relay, TF_Titulo_Pagar &registro, int titulo,
                   const std::function<void(TF_Titulo_Pagar_Detalhe &)> &acao)
{
    korva::Query &q = registro.Q_TituloPagar;
    if (!registro.Q_Empresa.isActive())
        registro.Q_Empresa.open();
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setValue(titulo);
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("S"));
    q.open();
    if (q.isEmpty()) {
        std::fprintf(stderr, "  title %d is not listed\n", titulo);
        return {};
    }
    Measure aberta;
    Rastro rastro(QStringLiteral("title %1").arg(titulo));
    Meter meter(relay);
    modalHandlers()[QStringLiteral("F_Titulo_Pagar_Detalhe")] = [&](korva::Form &f) {
        aberta = meter.done();
        rastro.stop();
        auto &w = static_cast<TF_Titulo_Pagar_Detalhe &>(f);
        if (acao)
            acao(w);
        if (w.MainTable->state() != korva::DataSetState::Browse)
            w.MainTable->cancel();
        w.close();
    };
    korva::userClick(registro.B_Altera);
    modalHandlers().erase(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    return aberta;
}

// The "Modalidade Pagamento" tab made the current page.
Measure abaModalidades(const korva_bench::TcpRelay &relay, TF_Titulo_Pagar_Detalhe &w)
{
    w.PageControl1->setCurrentWidget(w.TabSheet1);
    Meter meter(relay);
    w.PageControl1->setCurrentWidget(w.TabSheet4);
    return meter.done();
}

// "&Modifica" on the first modality until its window shows, then its value changed by a cent
// and "&Grava" until the list has it again.
void modificaModalidade(const korva_bench::TcpRelay &relay, TF_Titulo_Pagar_Detalhe &w,
                        Measure &aberta, Measure &gravada)
{
    w.paginaModalidades()->Q_Titulo_Modalidade.first();
    std::unique_ptr<Rastro> rastro;
    std::unique_ptr<Meter> meter = std::make_unique<Meter>(relay);
    modalHandlers()[QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade")] = [&](korva::Form &f) {
        aberta = meter->done();
        auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(f);
        korva::Field *valor = m.MainTable->fieldByName(QStringLiteral("VALOR"));
        m.MainTable->edit();
        valor->setAsString(umCentavo(valor));
        rastro = std::make_unique<Rastro>(QStringLiteral("modality save"));
        meter = std::make_unique<Meter>(relay);
        korva::userClick(m.B_Grava);
        if (m.modalResult() == korva::ModalResult::None) {
            std::fprintf(stderr, "  the modality was not saved\n");
            m.MainTable->cancel();
            korva::userClick(m.B_Sair);
        }
    };
    korva::userClick(w.paginaModalidades()->SpeedButton2);
    gravada = meter->done();
    rastro.reset();
    modalHandlers().erase(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
}

// "Ad&iciona" until the new modality's window shows; left without saving.
Measure adicionaModalidade(const korva_bench::TcpRelay &relay, TF_Titulo_Pagar_Detalhe &w)
{
    Measure aberta;
    Rastro rastro(QStringLiteral("new modality"));
    Meter meter(relay);
    modalHandlers()[QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade")] = [&](korva::Form &f) {
        aberta = meter.done();
        rastro.stop();
        auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(f);
        m.MainTable->cancel();
        korva::userClick(m.B_Sair);
    };
    if (!w.paginaModalidades()->SpeedButton1->isEnabled())
        std::fprintf(stderr, "  \"Ad&iciona\" is disabled\n");
    korva::userClick(w.paginaModalidades()->SpeedButton1);
    modalHandlers().erase(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    return aberta;
}

// ---- the other actions --------------------------------------------------------------------

// The register's Localiza for its default period, the planner painted.
Measure localiza(const korva_bench::TcpRelay &relay, TF_OrdemCompra &registro)
{
    Meter meter(relay);
    korva::click(registro.B_Localiza);
    registro.DBPlanner2->viewport()->repaint();
    return meter.done();
}

// The weighing slip of a lot, from the database to its file, as the slip window composes it.
Measure romaneio(const korva_bench::TcpRelay &relay, int lote, const QString &arquivo)
{
    using namespace korva::romaneio;
    Meter meter(relay);
    korva::Query Q_PesagemCarcaca, Q_Principal, Q_Totalizacao, Q_TotalEspecie,
        Q_CalcTotalClassif, Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D;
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
    Q_PesagemCarcaca.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    Q_PesagemCarcaca.open();
    Q_Principal.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    Q_Principal.open();
    double primeira = 0;
    double ultima = 0;
    DadosRomaneio dados{Q_PesagemCarcaca,  Q_Principal,        Q_Totalizacao,
                        Q_TotalEspecie,    Q_CalcTotalClassif, Q_TotalTipificacao,
                        Q_TotalQualidade,  Q_TotalLayout_D,    primeira,
                        ultima,            1};
    korva::TextPrinter rd;
    PreparaPaginaRomaneio(rd);
    rd.Abrir();
    ImprimeRomaneioPadrao(rd, dados);
    rd.gerarTXT(arquivo);
    rd.Fechar();
    return meter.done();
}

// The lots tab's price lines and totals panel of a lot, every cell read.
Measure linhasPreco(const korva_bench::TcpRelay &relay, int ordem, int lote)
{
    const QByteArray o = QByteArray::number(ordem);
    const QByteArray l = QByteArray::number(lote);
    const std::map<QString, QByteArray> valores = {
        {"ID_LOTE_ABATE", l}, {"ID_ORDEM_COMPRA_GADO", o}, {"CODIGO_EMPRESA", "1"},
        {"ADIANTAMENTO", "0"}, {"TIPO_PESO", "M"}, {"id_lote_abate", l},
        {"id_ordem_compra_gado", o}, {"codigo_empresa", "1"}, {"participa_programa_bonus", "0"},
        {"propriedade_habilitado_ue", "0"}, {"programa_bonus", "0"}, {"aliquota_funrural", "1.5"}};
    Meter meter(relay);
    std::size_t celulas = 0;
    for (const QStringList &sql : {LoteAbatePrecoSql::SelectLinhas(), LoteAbatePrecoSql::SelectTotais()}) {
        korva::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().setLines(sql);
        for (const auto &[nome, valor] : valores) {
            if (q.params().find(nome))
                q.paramByName(nome).setValue(QString::fromLatin1(valor));
        }
        q.open();
        for (q.first(); !q.eof(); q.next())
            for (korva::Field *f : q.fields())
                celulas += f->isNull() ? 0 : 1;
    }
    const Measure m = meter.done();
    if (celulas == 0)
        std::fprintf(stderr, "  the price lines of lot %d are empty\n", lote);
    return m;
}

// A 20 000-row listing of the grid's rows to PDF.
Measure listagem(const korva_bench::TcpRelay &relay, const QString &arquivo)
{
    Meter meter(relay);
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({QStringLiteral("select g as id, 'Pecuarista número ' || g as nome,"),
                      QStringLiteral("       CAST((g % 997) * 1.25 AS numeric(12,2)) as valor,"),
                      QStringLiteral("       date '2024-01-01' + g % 365 as data,"),
                      QStringLiteral("       'Fazenda ' || (g % 300) as propriedade"),
                      QStringLiteral("  from generate_series(1, 20000) g order by g")});
    q.open();
    korva::DataSource source(&q);
    korva::DBGrid grid;
    grid.setDataSource(&source);
    grid.setColumns({{"id", "Código", 60},
                     {"nome", "Nome", 200},
                     {"valor", "Valor", 90},
                     {"data", "Data", 90},
                     {"propriedade", "Propriedade", 160}});
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1->caption = QStringLiteral("Listagem Pecuaristas");
    korva::ReportEngine::writePdf(korva::ReportEngine::build(listing), arquivo);
    return meter.done();
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication qt(argc, argv);
    using korva_bench::env;

    // The scratch database from the demo.
    {
        PGconn *admin = PQconnectdb(korva_bench::conninfo("postgres").c_str());
        run(admin, std::string("DROP DATABASE IF EXISTS ") + BenchDb);
        run(admin, std::string("CREATE DATABASE ") + BenchDb + " TEMPLATE "
                       + env("KORVA_DEMO_DB", "korva_demo"));
        PQfinish(admin);
        PGconn *filler = PQconnectdb(korva_bench::conninfo(BenchDb).c_str());
        fill(filler);
        PQfinish(filler);
    }

    korva_bench::TcpRelay relay(env("KORVA_PGHOST", "/tmp") + "/.s.PGSQL."
                                + env("KORVA_PGPORT", "5432"));
    PGconn *conn = PQconnectdb((relay.conninfo() + " user="
                                + env("KORVA_PGSUPERUSER", "postgres") + " dbname=" + BenchDb)
                                   .c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::cerr << "korva_latency_bench: " << PQerrorMessage(conn) << "\n";
        return 1;
    }
    // The demo's buyer, as the host would log in.
    run(conn, "SET SESSION AUTHORIZATION comprador");
    run(conn, "CALL korva.set_nls_parameters()");
    run(conn, "CALL pkg_korva.set_empresa(1)");
    PGconn *admin = PQconnectdb(korva_bench::conninfo(BenchDb).c_str());

    QTemporaryDir pasta;
    struct Linha {
        std::string acao;
        Measure medidas[2];
    };
    std::vector<Linha> tabela;
    auto anota = [&](const std::string &acao, int rodada, const Measure &m) {
        auto it = std::find_if(tabela.begin(), tabela.end(),
                               [&](const Linha &l) { return l.acao == acao; });
        if (it == tabela.end()) {
            tabela.push_back({acao, {}});
            it = tabela.end() - 1;
        }
        it->medidas[rodada] = m;
        std::fprintf(stderr, "%-44s %3d ms added: %6ld round trips %10.1f ms\n", acao.c_str(),
                     relay.delayMs(), m.roundTrips, m.ms);
    };
    {
        korva::Application app;
        BenchDialogs dialogs;
        app.setDialogs(&dialogs);
        app.setExceptionHandler([](QObject *, const std::exception &error) {
            std::fprintf(stderr, "  [error] %s\n", error.what());
        });
        app.setModalHook(onModal);
        DataModule_Library = new TDataModule_Library(&app);
        DataModule_Library->Database1->attach(conn);

        korva::createForm(F_OrdemCompra, static_cast<QObject *>(&app));
        F_OrdemCompra->resize(1280, 800);
        F_OrdemCompra->show();
        const int delays[2] = {0, 30};
        // KORVA_LATENCY_ROUNDS=1: the round without added delay only.
        const int rodadas = std::getenv("KORVA_LATENCY_ROUNDS")
            ? std::clamp(std::atoi(std::getenv("KORVA_LATENCY_ROUNDS")), 1, 2)
            : 2;
        for (int rodada = 0; rodada < rodadas; ++rodada) {
            relay.setDelayMs(delays[rodada]);
            anota("open the register for a period", rodada, localiza(relay, *F_OrdemCompra));
            if (rodada == 0) {
                std::fprintf(stderr, "  (%d orders listed)\n", F_OrdemCompra->MainTable->recordCount());
                // An advance's first save registers its payee account (a question answered
                // Yes): the rounds measure the saves after it.
                abreDetalhe(relay, *F_OrdemCompra, OrdemAdiantamento, [&](TF_OrdemCompraDetalhe &w) {
                    gravaAdiantamento(relay, w, Adiantamento);
                });
            }
            Measure item;
            Measure liberacao;
            const Measure detalhe
                = abreDetalhe(relay, *F_OrdemCompra, OrdemDetalhe, [&](TF_OrdemCompraDetalhe &w) {
                      item = gravaItem(relay, w);
                      liberacao = liberaLote(relay, w, LoteLiberacao);
                  });
            anota("open the detail window (items, a lot)", rodada, detalhe);
            anota("save an item", rodada, item);
            anota("release a lot for invoicing", rodada, liberacao);
            // The same window over the order whose lot has 1 000 weighings: its round trips
            // must not grow with the rows.
            anota("open the detail window (1 000-carcass lot)", rodada,
                  abreDetalhe(relay, *F_OrdemCompra, OrdemGrande, {}));
            Measure listaAcertos, acerto, forma, preview;
            abreDetalhe(relay, *F_OrdemCompra, OrdemAcerto, [&](TF_OrdemCompraDetalhe &w) {
                acertos(relay, w, listaAcertos, acerto, forma);
                preview = demonstrativo(relay, w);
            });
            anota("open an order's settlements (\"Acerto\")", rodada, listaAcertos);
            anota("open a settlement (\"Altera\")", rodada, acerto);
            anota("save a settlement's payment form (value changed)", rodada, forma);
            anota("preview the settlement statement", rodada, preview);
            Measure adiantamento;
            abreDetalhe(relay, *F_OrdemCompra, OrdemAdiantamento, [&](TF_OrdemCompraDetalhe &w) {
                adiantamento = gravaAdiantamento(relay, w, Adiantamento);
            });
            anota("save an advance (value changed)", rodada, adiantamento);
            for (const char *layout : {"LAYOUT_A", "LAYOUT_C"}) {
                run(admin, std::string("UPDATE korva.config_korva SET layout_pesagem_carcaca = '")
                               + layout + "'");
                anota(std::string("print a 1 000-carcass slip, ") + layout, rodada,
                      romaneio(relay, LoteGrande, pasta.filePath(QStringLiteral("romaneio.txt"))));
            }
            anota("open the price lines of a 1 000-weighing lot", rodada,
                  linhasPreco(relay, OrdemGrande, LoteGrande));
            anota("run a 20 000-row listing to PDF", rodada,
                  listagem(relay, pasta.filePath(QStringLiteral("listagem.pdf"))));
        }
        // The payables road: the titles of the demo's order 47, opened from the hidden
        // register as the order's advances page opens them.
        korva::createForm(F_Titulo_Pagar, static_cast<QObject *>(&app));
        // Each title opened twice first: an opening stores a portfolio value that changed since
        // the last one (the copied title's, here, whose first save sets its rebate), and the
        // rounds measure the openings after it.
        for (int vez = 0; vez < 2; ++vez)
            for (int titulo : {TituloAdiantamento, TituloParcela, TituloGrande})
                abreTitulo(relay, *F_Titulo_Pagar, titulo, {});
        for (int rodada = 0; rodada < rodadas; ++rodada) {
            relay.setDelayMs(delays[rodada]);
            Measure aba, aberta, gravada;
            anota("open a title's detail window (an advance)", rodada,
                  abreTitulo(relay, *F_Titulo_Pagar, TituloAdiantamento,
                             [&](TF_Titulo_Pagar_Detalhe &w) {
                                 aba = abaModalidades(relay, w);
                                 modificaModalidade(relay, w, aberta, gravada);
                             }));
            anota("its modality tab", rodada, aba);
            anota("open a modality (\"Modifica\")", rodada, aberta);
            anota("save a modality (value changed, \"Grava\")", rodada, gravada);
            Measure nova;
            anota("open a title's detail window (an instalment)", rodada,
                  abreTitulo(relay, *F_Titulo_Pagar, TituloParcela, [&](TF_Titulo_Pagar_Detalhe &w) {
                      w.PageControl1->setCurrentWidget(w.TabSheet4);
                      nova = adicionaModalidade(relay, w);
                  }));
            anota("open a new modality (\"Adiciona\")", rodada, nova);
            anota("the same title with 300 more instalments, costs, occurrences", rodada,
                  abreTitulo(relay, *F_Titulo_Pagar, TituloGrande, {}));
        }
        F_Titulo_Pagar->free();
        F_Titulo_Pagar = nullptr;
        F_OrdemCompra->free();
        F_OrdemCompra = nullptr;
        DataModule_Library->Database1->detach();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app.setDialogs(nullptr);
    }
    std::printf("| action | round trips (0 ms) | time at 0 ms | round trips (30 ms) | time at 30 ms |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const Linha &l : tabela)
        std::printf("| %s | %ld | %.0f ms | %ld | %.0f ms |\n", l.acao.c_str(),
                    l.medidas[0].roundTrips, l.medidas[0].ms, l.medidas[1].roundTrips,
                    l.medidas[1].ms);
    PQfinish(conn);
    PQfinish(admin);
    korva_bench::recreateDatabase(BenchDb, false);
    return 0;
}
