// Buyers colliding on purpose: two or three client processes, each the module on a session of
// its own as a different buyer, line up at a barrier held in the database and then act on the
// same order or lot at once. Each scenario ends with what must hold in the database.
#include "harness/controlador.h"
#include "harness/dados.h"

#include "support/test_database.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
// the approval history and change requests follow the change that happened.
TEST_F(Concorrencia, TwoStateChangesOfOneOrderLetExactlyOneWin)
{
    struct Efeito
    {
        const char *situacao;  // the order's state afterwards
        const char *historico; // approval history rows written
        int modificacoes;      // change requests opened
    };
    // What an action does to an order in a state.
    const std::map<std::string, Efeito> efeitos = {
        {"fecha@PE", {"FE", "", 0}},     {"cancela@PE", {"CA", "", 0}},
        {"cancela@FE", {"CA", "", 0}},   {"cancela@AP", {"CA", "", 0}},
        {"aprova@FE", {"AP", "AP", 0}},  {"aprova@AP", {"FE", "CA", 0}},
        {"modifica@AP", {"FE", "CA", 1}}, {"modifica@PE", {"PE", "", 1}},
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
    }
}
