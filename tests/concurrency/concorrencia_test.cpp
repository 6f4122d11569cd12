// Buyers and finance clerks colliding on purpose: two or three client processes, each the module
// on a session of its own as a different user, line up at a barrier held in the database and
// then act on the same order, lot, title or settlement at once. Each scenario ends with what
// must hold in the database.
#include "harness/controlador.h"
#include "harness/dados.h"

#include "support/test_database.h"

#include "fake_partner.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace korva::concorrencia;
using korva::test::TestDatabase;

namespace {

const QString RegistroAlterado =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário.");
const QString OrdemAlterada = QStringLiteral(
    "Esta Ordem de Compra foi alterada por outro usuário. Atualize a tela e tente novamente.");
const QString OrdemEmUso =
    QStringLiteral("A ordem de compra está sendo alterada por outro usuário. Tente novamente.");

// What no user may ever read: the server's own texts.
bool textoDoServidor(const QString &mensagem)
{
    static const QRegularExpression cru(QStringLiteral(
        "deadlock detected|could not obtain lock|canceling statement|lock timeout|"
        "could not serialize|ERROR:|SQLSTATE|violates|duplicate key|server closed"));
    return cru.match(mensagem).hasMatch();
}

std::string descreve(const std::vector<ResultadoAcao> &rs)
{
    std::string s;
    for (const ResultadoAcao &r : rs)
        s += std::to_string(r.cliente) + " " + r.acao.toStdString() + " "
             + nomeDesfecho(r.desfecho) + " (" + std::to_string(int(r.ms)) + " ms) "
             + r.mensagem.toStdString() + "\n";
    return s;
}

class Concorrencia : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        admin = new korva::test::Connection(TestDatabase::instance().connect());
        compradores = criaCompradores(admin->get(), 3,
                                      "korva_t_conc_"
                                          + std::to_string(QCoreApplication::applicationPid())
                                          + "_");
    }
    static void TearDownTestSuite()
    {
        removeCompradores(admin->get(), compradores);
        delete admin;
        admin = nullptr;
    }

    void SetUp() override { dados::prepara(conn(), compradores); }

    static PGconn *conn() { return admin->get(); }
    std::string scalar(const std::string &sql) { return korva::test::scalar(conn(), sql); }
    void exec(const std::string &sql) { korva::test::exec(conn(), sql); }

    // Runs `roteiro` on n clients with these arguments through its barriers.
    std::vector<ResultadoAcao> roda(const QString &roteiro, int n, const QStringList &argumentos,
                                    int barreiras = 1)
    {
        Controlador c(TestDatabase::instance().name(), barreiras);
        for (int i = 0; i < n; ++i)
            c.inicia(compradores[i], roteiro, i, extras(argumentos));
        c.executa();
        auto rs = c.termina();
        erros = c.saidaErros();
        return rs;
    }

    static QStringList extras(const QStringList &argumentos)
    {
        QStringList e;
        for (const QString &a : argumentos)
            e << QStringLiteral("--arg") << a;
        return e;
    }

    // Every action ended as done or refused with a text a user can read; none failed.
    void confereMensagens(const std::vector<ResultadoAcao> &rs)
    {
        for (const ResultadoAcao &r : rs) {
            EXPECT_NE(r.desfecho, Desfecho::Falhou) << descreve(rs) << erros.toStdString();
            EXPECT_FALSE(textoDoServidor(r.mensagem)) << descreve(rs);
            if (r.desfecho == Desfecho::Recusada) {
                EXPECT_FALSE(r.mensagem.trimmed().isEmpty()) << descreve(rs);
            }
        }
    }

    static std::vector<ResultadoAcao> comNome(const std::vector<ResultadoAcao> &rs,
                                              const QString &acao)
    {
        std::vector<ResultadoAcao> f;
        for (const ResultadoAcao &r : rs)
            if (r.acao == acao)
                f.push_back(r);
        return f;
    }

    static int feitas(const std::vector<ResultadoAcao> &rs)
    {
        int n = 0;
        for (const ResultadoAcao &r : rs)
            n += r.desfecho == Desfecho::Feita ? 1 : 0;
        return n;
    }

    static inline korva::test::Connection *admin = nullptr;
    static inline std::vector<Comprador> compradores;
    QString erros;
};

} // namespace

// Two buyers add an item each to the same order and save its header. Adding an item saves the
// order first, so the later buyer may be refused with the order's message; every item that was
// saved is there once, and the order's head count is the sum of its items.
TEST_F(Concorrencia, TwoBuyersAddItemsToOneOrderAndEverySavedItemIsKeptOnce)
{
    exec(dados::ordem(9001, 3, "PE", false));
    const auto rs = roda(QStringLiteral("itens"), 2, {QStringLiteral("9001")}, 2);
    confereMensagens(rs);
    const auto itens = comNome(rs, QStringLiteral("item"));
    ASSERT_EQ(itens.size(), 2u) << descreve(rs) << erros.toStdString();
    EXPECT_GE(feitas(itens), 1) << descreve(rs);
    QStringList esperados;
    for (const ResultadoAcao &r : itens) {
        if (r.desfecho == Desfecho::Feita)
            esperados << QStringLiteral("%1:%2").arg(r.cliente + 1).arg(10 + r.cliente);
        else
            EXPECT_TRUE(r.mensagem == OrdemAlterada || r.mensagem == RegistroAlterado)
                << descreve(rs);
    }
    for (const ResultadoAcao &g : comNome(rs, QStringLiteral("grava"))) {
        if (g.desfecho == Desfecho::Recusada) {
            EXPECT_TRUE(g.mensagem == OrdemAlterada || g.mensagem == RegistroAlterado)
                << descreve(rs);
        }
    }
    esperados.sort();
    EXPECT_EQ(scalar("SELECT string_agg(id_especie_gado || ':' || quantidade, ',' ORDER BY "
                     "id_especie_gado) FROM korva_pec.item_ordem_compra_gado "
                     "WHERE id_ordem_compra_gado = 9001"),
              esperados.join(',').toStdString());
    EXPECT_EQ(scalar("SELECT o.cabeca = sum(i.quantidade) FROM korva_pec.ordem_compra_gado o "
                     "JOIN korva_pec.item_ordem_compra_gado i USING (id_ordem_compra_gado) "
                     "WHERE o.id_ordem_compra_gado = 9001 GROUP BY o.cabeca"),
              "t")
        << descreve(rs);
}

// Close, cancel, approve and "&Modificar" of one order from two detail windows, in every
// pairing: exactly one of them changes the order, the other is refused with its message, and
// the approval history, the change requests and the partner's webhook calls and their log rows
// follow the change that happened.
TEST_F(Concorrencia, TwoStateChangesOfOneOrderLetExactlyOneWin)
{
    korva::test::FakePartner parceiro;
    parceiro.answer(200, R"({"status":"OK","message":"recebido"})");
    exec("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
         "VALUES (1, 'TolvaranWebhooks', '" + parceiro.url() + "', 'parceiro', 'segredo');"
         "INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
         "nome_recurso, stored_procedure) VALUES (7, 1, 'OrdemCompraAnimais', 'api/ordem_compra')");
    struct Efeito
    {
        const char *situacao;  // the order's state afterwards
        const char *historico; // approval history rows written
        int modificacoes;      // change requests opened
        int webhooks;          // calls to the partner
    };
    const std::map<std::string, Efeito> efeitos = {
        {"fecha@PE", {"FE", "", 0, 0}},      {"cancela@PE", {"CA", "", 0, 0}},
        {"cancela@FE", {"CA", "", 0, 0}},    {"cancela@AP", {"CA", "", 0, 0}},
        {"aprova@FE", {"AP", "AP", 0, 1}},   {"aprova@AP", {"FE", "CA", 0, 1}},
        {"modifica@AP", {"FE", "CA", 1, 0}},
    };
    const struct
    {
        const char *inicial;
        const char *a;
        const char *b;
    } pares[] = {
        {"PE", "fecha", "fecha"},     {"PE", "fecha", "cancela"},
        {"PE", "cancela", "cancela"}, {"FE", "cancela", "aprova"},  {"AP", "cancela", "modifica"},
        {"FE", "aprova", "aprova"},   {"AP", "aprova", "modifica"}, {"AP", "modifica", "modifica"},
        {"FE", "aprova", "cancela"},
    };
    int id = 9100;
    for (const auto &p : pares) {
        ++id;
        const std::string caso = std::string(p.a) + " x " + p.b + " @" + p.inicial;
        SCOPED_TRACE(caso);
        exec(dados::ordem(id, 3, p.inicial));
        const size_t chamadasAntes = parceiro.requests().size();
        const auto rs = roda(QStringLiteral("estado"), 2,
                             {QString::number(id), QLatin1String(p.a), QLatin1String(p.b)});
        confereMensagens(rs);
        ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
        ASSERT_EQ(feitas(rs), 1) << descreve(rs);
        const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
        const auto efeito = efeitos.find(vencedora.acao.toStdString() + "@" + p.inicial);
        ASSERT_NE(efeito, efeitos.end()) << descreve(rs);
        const std::string i = std::to_string(id);
        EXPECT_EQ(scalar("SELECT situacao FROM korva_pec.ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = " + i),
                  efeito->second.situacao)
            << descreve(rs);
        EXPECT_EQ(scalar("SELECT coalesce(string_agg(tipo, ','), '') FROM "
                         "korva_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = " + i),
                  efeito->second.historico)
            << descreve(rs);
        EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.modifica_oc "
                         "WHERE id_ordem_compra_gado = " + i),
                  std::to_string(efeito->second.modificacoes))
            << descreve(rs);
        EXPECT_EQ(int(parceiro.requests().size() - chamadasAntes), efeito->second.webhooks)
            << descreve(rs);
        // Each call the partner received is logged; none is logged that it did not receive.
        EXPECT_EQ(scalar("SELECT count(*) > 0 FROM korva_mat.integracao_log WHERE chave = '" + i
                         + "'"),
                  efeito->second.webhooks > 0 ? "t" : "f");
    }
}

// The release toggle of one lot from two detail windows at once, from an unreleased lot and
// from a released one: the lot is released (or its release undone) once, and the other buyer
// is refused with the routine's text.
TEST_F(Concorrencia, ALotReleasedOrUndoneTwiceAtOnceChangesOnce)
{
    const struct
    {
        const char *nome;
        bool liberado; // the lot starts released
    } casos[] = {{"release twice", false}, {"undo twice", true}};
    int ordem = 9200;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ++ordem;
        const int lote = ordem;
        exec(dados::ordem(ordem, 0, "PE") + dados::loteLiberavel(lote, ordem));
        if (c.liberado)
            exec("UPDATE korva_pec.lote_abate SET data_liberacao_fat = LOCALTIMESTAMP(0), "
                 "usuario_liberacao_fat = 'OUTRO' WHERE id_lote_abate = " + std::to_string(lote)
                 + "; UPDATE korva_pec.item_ordem_compra_gado SET situacao = 'L' "
                   "WHERE id_ordem_compra_gado = " + std::to_string(ordem));
        const auto rs = roda(QStringLiteral("liberacao"), 2,
                             {QString::number(ordem), QString::number(lote)});
        confereMensagens(rs);
        ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
        EXPECT_EQ(feitas(rs), 1) << descreve(rs);
        const std::string l = std::to_string(lote);
        EXPECT_EQ(scalar("SELECT data_liberacao_fat IS NOT NULL FROM korva_pec.lote_abate "
                         "WHERE id_lote_abate = " + l),
                  c.liberado ? "f" : "t")
            << descreve(rs);
    }
}

// Three buyers save a new order each at the same moment: three orders, keys drawn from the
// sequence, each with its own buyer.
TEST_F(Concorrencia, NewOrdersSavedByThreeBuyersAtOnceGetKeysOfTheirOwn)
{
    const auto rs = roda(QStringLiteral("nova"), 3, {});
    confereMensagens(rs);
    EXPECT_EQ(feitas(comNome(rs, QStringLiteral("grava"))), 3) << descreve(rs)
                                                                << erros.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) || ' ' || count(DISTINCT id_ordem_compra_gado) || ' ' || "
                     "count(DISTINCT codigo_funcionario) FROM korva_pec.ordem_compra_gado"),
              "3 3 3");
}

// Two buyers drag one order's card to two different days at once: one move is stored, the other
// is refused with the register's message, and the order is on the winner's day.
TEST_F(Concorrencia, ACardDraggedToTwoDaysAtOnceEndsOnOneOfThem)
{
    exec(dados::ordem(9301, 0, "PE"));
    const auto rs = roda(QStringLiteral("cartao"), 2, {QStringLiteral("9301")});
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
    ASSERT_EQ(feitas(rs), 1) << descreve(rs);
    const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
    const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
    EXPECT_EQ(perdedora.mensagem, OrdemAlterada) << descreve(rs);
    EXPECT_EQ(scalar("SELECT extract(day FROM data_abate - date_trunc('day', LOCALTIMESTAMP(0))) "
                     "FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 9301"),
              std::to_string(1 + vencedora.cliente))
        << descreve(rs);
}

// A release waiting on a row another session holds past the session's lock_timeout: the buyer
// reads that the order is being changed by another user, and nothing of the release is left.
TEST_F(Concorrencia, ALockTimeOutTellsTheBuyerToTryAgainAndLeavesNothingHalfWritten)
{
    exec(dados::ordem(9401, 0, "PE") + dados::loteLiberavel(9401, 9401));
    korva::test::Connection outro = TestDatabase::instance().connect();
    korva::test::exec(outro.get(), "BEGIN; SELECT 1 FROM korva_pec.lote_abate "
                                   "WHERE id_lote_abate = 9401 FOR UPDATE");
    Controlador c(TestDatabase::instance().name(), 1);
    c.inicia(compradores[0], QStringLiteral("liberacao"), 0,
             extras({QStringLiteral("9401"), QStringLiteral("9401")})
                 << QStringLiteral("--lock-timeout") << QStringLiteral("300"));
    c.executa();
    const auto rs = c.termina();
    korva::test::exec(outro.get(), "ROLLBACK");
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 1u) << descreve(rs) << c.saidaErros().toStdString();
    EXPECT_EQ(rs[0].desfecho, Desfecho::Recusada);
    EXPECT_EQ(rs[0].mensagem, OrdemEmUso);
    EXPECT_EQ(scalar("SELECT coalesce(data_liberacao_fat::text, '-') FROM korva_pec.lote_abate "
                     "WHERE id_lote_abate = 9401"),
              "-");
    EXPECT_EQ(scalar("SELECT string_agg(situacao, ',') FROM korva_pec.item_ordem_compra_gado "
                     "WHERE id_ordem_compra_gado = 9401"),
              "P");
}

// A client killed while its release's transaction is open and waits for the lot another session
// holds: once the server notices, nothing of that release is stored and no lock or transaction
// of it is left, so another buyer releases the lot at once.
TEST_F(Concorrencia, AClientKilledMidSaveLeavesNoPartialWriteAndNoLock)
{
    exec(dados::ordem(9501, 0, "PE") + dados::loteLiberavel(9501, 9501));
    korva::test::Connection outro = TestDatabase::instance().connect();
    korva::test::exec(outro.get(), "BEGIN; SELECT 1 FROM korva_pec.lote_abate "
                                   "WHERE id_lote_abate = 9501 FOR UPDATE");
    {
        Controlador c(TestDatabase::instance().name(), 1);
        c.inicia(compradores[0], QStringLiteral("liberacao"), 0,
                 extras({QStringLiteral("9501"), QStringLiteral("9501")}));
        c.libera(1);
        const int backend = c.backendEsperandoLock(compradores[0].papel);
        ASSERT_NE(backend, 0) << "the release never waited on the lot";
        EXPECT_EQ(scalar("SELECT state FROM pg_stat_activity WHERE pid = "
                         + std::to_string(backend)),
                  "active");
        c.mata(0);
        korva::test::exec(outro.get(), "ROLLBACK");
        // The server notices when the backend next talks to its client.
        for (int i = 0; i < 2400 && scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = "
                                          + std::to_string(backend)) != "0";
             ++i)
            QThread::msleep(25);
        EXPECT_EQ(scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = "
                         + std::to_string(backend)),
                  "0");
        EXPECT_EQ(scalar("SELECT count(*) FROM pg_locks WHERE pid = " + std::to_string(backend)),
                  "0");
        c.termina();
    }
    EXPECT_EQ(scalar("SELECT coalesce(data_liberacao_fat::text, '-') FROM korva_pec.lote_abate "
                     "WHERE id_lote_abate = 9501"),
              "-");
    EXPECT_EQ(scalar("SELECT string_agg(situacao, ',') FROM korva_pec.item_ordem_compra_gado "
                     "WHERE id_ordem_compra_gado = 9501"),
              "P");

    // The others go on: the second buyer releases the lot.
    const auto rs = roda(QStringLiteral("liberacao"), 1,
                         {QStringLiteral("9501"), QStringLiteral("9501")});
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 1u) << descreve(rs) << erros.toStdString();
    EXPECT_EQ(rs[0].desfecho, Desfecho::Feita) << descreve(rs);
    EXPECT_EQ(scalar("SELECT usuario_liberacao_fat FROM korva_pec.lote_abate "
                     "WHERE id_lote_abate = 9501"),
              QString::fromStdString(compradores[0].papel).toUpper().toStdString());
}

// Two buyers generate the weighings of one lot at once, 15 heads each (the order's items plan
// 20): the runs follow each other on the lot, the later one replaces what the first wrote, and
// no carcass number is written twice nor more heads than planned.
TEST_F(Concorrencia, WeighingsGeneratedTwiceForOneLotNeverDoubleACarcassNumber)
{
    exec(dados::ordem(9601, 0, "PE") + dados::loteSemPesagens(9601, 9601, 40));
    const auto rs = roda(QStringLiteral("pesagem"), 2,
                         {QStringLiteral("9601"), QStringLiteral("9601"), QStringLiteral("15")});
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
    EXPECT_GE(feitas(rs), 1) << descreve(rs);
    EXPECT_EQ(scalar("SELECT count(*) FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 9601"),
              "15")
        << descreve(rs);
    EXPECT_EQ(scalar("SELECT count(*) FROM (SELECT c FROM korva_pec.carcaca_pesagem, "
                     "LATERAL (VALUES (carcaca1), (carcaca2)) n(c) WHERE id_lote_abate = 9601 "
                     "GROUP BY c HAVING count(*) > 1) d"),
              "0");
}

// Two buyers unlock the prices of one lot with their re-login and change the paid heads of the
// same line at once: one change is stored, the other is refused with the data-set layer's
// message and never put over it.
TEST_F(Concorrencia, APriceLineEditedByTwoBuyersKeepsTheOneStoredFirst)
{
    exec(dados::ordem(9701, 0, "PE") + dados::loteLiberavel(9701, 9701));
    const auto rs = roda(QStringLiteral("preco"), 2,
                         {QStringLiteral("9701"), QStringLiteral("9701"), QStringLiteral("9701")});
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
    ASSERT_EQ(feitas(rs), 1) << descreve(rs);
    const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
    const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
    EXPECT_EQ(perdedora.mensagem, RegistroAlterado) << descreve(rs);
    EXPECT_EQ(scalar("SELECT trim_scale(quantidade_acerto)::text FROM korva_pec.lote_abate_preco "
                     "WHERE id_lote_abate_preco = 9701"),
              std::to_string(18 - vencedora.cliente));
}

// Two finance clerks press "Gera Título" on the same advance and save at once: one title is
// stored and linked; the other clerk reads that the advance already has it and nothing of the
// second title is left behind.
TEST_F(Concorrencia, GeraTituloTwiceOnOneAdvanceStoresOneTitle)
{
    exec(dados::ordem(9801, 5, "PE") + dados::adiantamento(9801, 9801));
    const auto rs = roda(QStringLiteral("gera_titulo"), 2, {QStringLiteral("9801")});
    confereMensagens(rs);
    ASSERT_EQ(rs.size(), 2u) << descreve(rs) << erros.toStdString();
    ASSERT_EQ(feitas(rs), 1) << descreve(rs);
    const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
    const std::string titulo = scalar("SELECT string_agg(CAST(sequencial_titulo_pagar AS text), ',') "
                                      "FROM korva_fin.titulo_pagar");
    EXPECT_EQ(perdedora.mensagem,
              QStringLiteral("Este Adiantamento já possui o Título %1, gerado por outro usuário! O "
                             "título não foi gravado.")
                  .arg(QString::fromStdString(titulo)))
        << descreve(rs);
    EXPECT_EQ(scalar("SELECT CAST(sequencial_titulo_pagar AS text) FROM korva_pec.adiantamento_compra_gado "
                     "WHERE id_adiantamento_compra_gado = 9801"),
              titulo);
}

// Two finance clerks open the same title through "Modifica Título" and save a change each: the
// due date both, or the due date and the interest value. One save is stored; the other clerk
// reads the data-set layer's message and nothing of the refused change reaches the row.
TEST_F(Concorrencia, ATitleChangedByTwoClerksKeepsTheOneStoredFirst)
{
    const struct
    {
        const char *a;
        const char *b;
    } casos[] = {{"vencimento", "vencimento"}, {"vencimento", "juros"}};
    int ordem = 9810;
    for (const auto &c : casos) {
        ++ordem;
        const std::string o = std::to_string(ordem);
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        exec(dados::ordem(ordem, 5, "PE") + dados::adiantamento(ordem, ordem));
        // The title of the advance, made by the first clerk; every clerk may see others' titles.
        const auto gerado = roda(QStringLiteral("gera_titulo"), 1, {QString::fromStdString(o)});
        ASSERT_EQ(feitas(gerado), 1) << descreve(gerado) << erros.toStdString();
        exec("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1");
        const std::string titulo =
            scalar("SELECT CAST(sequencial_titulo_pagar AS text) FROM "
                   "korva_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = " + o);
        const std::string antes = "SELECT data_vencimento::date - current_date || ' ' || "
                                  "coalesce(trim_scale(valor_juros), 0) FROM korva_fin.titulo_pagar "
                                  "WHERE sequencial_titulo_pagar = " + titulo;
        ASSERT_EQ(scalar(antes), "5 0");

        const auto todas = roda(QStringLiteral("altera_titulo"), 2,
                                {QString::fromStdString(o), QLatin1String(c.a), QLatin1String(c.b)},
                                2);
        confereMensagens(todas);
        ASSERT_EQ(feitas(comNome(todas, QStringLiteral("abre"))), 2) << descreve(todas);
        std::vector<ResultadoAcao> rs;
        for (const ResultadoAcao &r : todas)
            if (r.acao != QLatin1String("abre"))
                rs.push_back(r);
        ASSERT_EQ(rs.size(), 2u) << descreve(todas) << erros.toStdString();
        ASSERT_EQ(feitas(rs), 1) << descreve(rs);
        const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
        const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
        EXPECT_EQ(perdedora.mensagem, RegistroAlterado) << descreve(rs);
        const std::string esperado =
            vencedora.acao == QLatin1String("vencimento")
                ? std::to_string(10 + vencedora.cliente) + " 0"
                : "5 " + std::to_string(10 + vencedora.cliente);
        EXPECT_EQ(scalar(antes), esperado) << descreve(rs);
    }
}

// Two finance clerks open the window of the same title at the same moment: neither reads a
// message while it opens. A title stored as the window stores it is not written by opening it;
// one whose portfolio value is not stored yet (as "G&erar Parcelas" leaves its instalments) gets
// it stored once, by whichever opening comes first, and the other window takes the row as stored.
TEST_F(Concorrencia, TwoClerksOpeningOneTitleAtOnceReadNothing)
{
    const struct
    {
        const char *nome;
        const char *carteira; // the stored portfolio value
        bool escreve;         // whether opening writes the row
    } casos[] = {{"stored as the window stores it", "300", false},
                 {"portfolio value not stored yet", "NULL", true}};
    int titulo = 9900;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string t = std::to_string(++titulo);
        exec(dados::titulo(titulo, "D") + "UPDATE korva_fin.titulo_pagar SET valor_carteira = "
             + c.carteira + " WHERE sequencial_titulo_pagar = " + t);
        const std::string versao = "SELECT CAST(xmin AS text) FROM korva_fin.titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = " + t;
        const std::string antes = scalar(versao);
        const auto rs = roda(QStringLiteral("abre_titulo"), 2, {QString::fromStdString(t)});
        confereMensagens(rs);
        const auto aberturas = comNome(rs, QStringLiteral("abre"));
        ASSERT_EQ(aberturas.size(), 2u) << descreve(rs) << erros.toStdString();
        for (const ResultadoAcao &r : aberturas) {
            EXPECT_EQ(r.desfecho, Desfecho::Feita) << descreve(rs);
            EXPECT_EQ(r.mensagem, QString()) << descreve(rs);
        }
        EXPECT_EQ(scalar(versao) != antes, c.escreve);
        EXPECT_EQ(scalar("SELECT trim_scale(valor_carteira) FROM korva_fin.titulo_pagar "
                         "WHERE sequencial_titulo_pagar = " + t),
                  "300");
    }
}

// Two finance clerks press "G&erar Parcelas" on the same title at once, three instalments each:
// the generations take their turns on the title, the first makes the three instalments and the
// other clerk reads that their numbers exist already; none is made twice.
TEST_F(Concorrencia, InstalmentsGeneratedTwiceFromOneTitleAreMadeOnce)
{
    exec(dados::titulo(9902, "D"));
    const auto rs = roda(QStringLiteral("parcelas"), 2, {QStringLiteral("9902"), QStringLiteral("3")});
    confereMensagens(rs);
    const auto geracoes = comNome(rs, QStringLiteral("parcelas"));
    ASSERT_EQ(geracoes.size(), 2u) << descreve(rs) << erros.toStdString();
    ASSERT_EQ(feitas(geracoes), 1) << descreve(rs);
    const ResultadoAcao &vencedora =
        geracoes[0].desfecho == Desfecho::Feita ? geracoes[0] : geracoes[1];
    const ResultadoAcao &perdedora =
        geracoes[0].desfecho == Desfecho::Feita ? geracoes[1] : geracoes[0];
    EXPECT_EQ(vencedora.mensagem, QStringLiteral("Parcelas geradas com sucesso !")) << descreve(rs);
    EXPECT_EQ(perdedora.mensagem,
              QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo "
                             "número, fornecedor, espécie e empresa!"))
        << descreve(rs);
    // 30 days apart from the original due date (in ten days), each of the title's value.
    EXPECT_EQ(scalar("SELECT string_agg(numero_titulo || ' ' || "
                     "(data_vencimento::date - current_date) || ' ' || trim_scale(valor), ', ' "
                     "ORDER BY numero_titulo) FROM korva_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar <> 9902"),
              "NF9902-2 40 300, NF9902-3 70 300, NF9902-4 100 300")
        << descreve(rs);
}

// Two finance clerks change the same cost line of a title in its editor and save at once: one
// change is stored; the other clerk reads the data-set layer's message and the line keeps the
// winner's value and remark.
TEST_F(Concorrencia, ACostLineEditedByTwoClerksKeepsTheOneStoredFirst)
{
    exec(dados::titulo(9903, "D") + dados::custo(9903, 9903, "100"));
    const auto todas = roda(QStringLiteral("custo"), 2, {QStringLiteral("9903"), QStringLiteral("9903")});
    confereMensagens(todas);
    const auto rs = comNome(todas, QStringLiteral("custo"));
    ASSERT_EQ(rs.size(), 2u) << descreve(todas) << erros.toStdString();
    ASSERT_EQ(feitas(rs), 1) << descreve(todas);
    const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
    const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
    EXPECT_EQ(perdedora.mensagem, RegistroAlterado) << descreve(todas);
    EXPECT_EQ(scalar("SELECT trim_scale(valor) || ' ' || observacao FROM "
                     "korva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 9903"),
              std::to_string(60 - 10 * vencedora.cliente) + " cliente "
                  + std::to_string(vencedora.cliente));
}

// Two finance clerks open the settlement of one lot and change its payment-form line at once:
// one change is stored; the other clerk reads the data-set layer's message and the line keeps
// the winner's percentage and value.
TEST_F(Concorrencia, ASettlementLineEditedByTwoClerksKeepsTheOneStoredFirst)
{
    exec(dados::ordem(9904, 0, "AC") + dados::loteLiberavel(9904, 9904)
         + dados::acerto(9904, 9904, 9904));
    const auto todas = roda(QStringLiteral("acerto_linha"), 2,
                            {QStringLiteral("9904"), QStringLiteral("9904"), QStringLiteral("9904")});
    confereMensagens(todas);
    const auto rs = comNome(todas, QStringLiteral("linha"));
    ASSERT_EQ(rs.size(), 2u) << descreve(todas) << erros.toStdString();
    ASSERT_EQ(feitas(rs), 1) << descreve(todas);
    const ResultadoAcao &vencedora = rs[0].desfecho == Desfecho::Feita ? rs[0] : rs[1];
    const ResultadoAcao &perdedora = rs[0].desfecho == Desfecho::Feita ? rs[1] : rs[0];
    EXPECT_EQ(perdedora.mensagem, RegistroAlterado) << descreve(todas);
    const int percentual = 40 - 10 * vencedora.cliente;
    EXPECT_EQ(scalar("SELECT trim_scale(percentagem) || ' ' || trim_scale(valor) FROM "
                     "korva_pec.acerto_forma_pagamento WHERE id_acerto_forma_pagamento = 9904"),
              std::to_string(percentual) + " " + std::to_string(10 * percentual));
}
