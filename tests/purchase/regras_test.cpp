// The order row's defaults and save rules: each rule's refusal with its exact message, the
// taxpayer-registry check against a fake document manager, the propagation of a new owner or
// property to receipts and invoices, and the delete of the change records.
#include "ordem_compra_fixture.h"

#include "clock.h"
#include "funcoes_globais.h"

#include "platform/db/transaction_scope.h"
#include "platform/ui/control_events.h"
#include "platform/silent_abort.h"

#include <httplib.h>

#include <QLineEdit>

#include <functional>
#include <mutex>
#include <thread>

namespace {

// Takes the real date of the machine, not korva::Clock, and formats it the way the expected
// messages spell dates. With the company's limit of 30 days, dia(-30) and dia(30) give the two
// ends quoted in the slaughter date message, so the expected text moves with the day the test
// runs.
QString dia(int dias)
{
    return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy");
}

// Midnight keeps the boundary cases on whole days: meiaNoite(30) is the last day the rule lets
// through and meiaNoite(31) the first it refuses, with no time of day that could tip the
// comparison.
QDateTime meiaNoite(int dias)
{
    return QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0));
}

// The NF-e document manager: one canned reply; counts the requests and keeps their queries.
class GerenciadorFalso
{
public:
    // When the constructor returns, the port is known and the server is accepting requests. The
    // steps depend on each other: the handler is registered before listening starts, and the bind
    // comes before the thread, so port() needs no lock.
    GerenciadorFalso()
    {
        // The pattern matches any GET path, so a test cannot tell which path was asked for; it
        // sees the query parameters. The handler runs on the server's own threads, hence the lock
        // around the two members that tests read and set from theirs.
        server_.Get(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res) {
            std::lock_guard lock(mutex_);
            pedidos_.push_back(req.params);
            res.set_content(resposta_, "application/xml; charset=utf-8");
        });
        // The system picks a free port, so a fixed one cannot clash with another process. Callers
        // have to read it from port() and write it into korva_nfe.parametros for the program to
        // find the server.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the listener to be up. Without it, the first request or an early stop() could
        // come before the loop has started.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind return, and only then can join() finish. The join must stay:
    // destroying a std::thread that is still joinable ends the process. After this the port has no
    // listener, which the test of the silent registry relies on.
    ~GerenciadorFalso()
    {
        server_.stop();
        thread_.join();
    }
    // A reply of one registration with situation cSit.
    void responde(const std::string &cSit)
    {
        // The reply may be changed between two posts while the server is running, so it is written
        // under the same lock the handler takes to read it.
        std::lock_guard lock(mutex_);
        // Just cSit varies. The tests use "1" for a registration that lets the order be saved and
        // "0" for one that refuses it; cStat stays at 111 in both, so the outcome hangs on the
        // situation of the registration.
        resposta_ = "<retConsCad><infCons><cStat>111</cStat><xMotivo>Uma</xMotivo>"
                    "<infCad><IE>131</IE><CNPJ>1</CNPJ><UF>MT</UF><cSit>"
                    + cSit + "</cSit><xNome>Fazenda</xNome></infCad></infCons></retConsCad>";
    }
    // Returns a copy made under the lock, so a test can index it freely while the server is still
    // able to append.
    std::vector<httplib::Params> pedidos()
    {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<httplib::Params> pedidos_;
    // Empty until responde() is called, so a test that expects a usable answer must set one before
    // it posts.
    std::string resposta_;
    int port_ = 0;
};

std::string valor(const httplib::Params &p, const char *chave)
{
    auto it = p.find(chave);
    return it == p.end() ? std::string("<none>") : it->second;
}

} // namespace

// The helpers are public because the case table calls comDetalheAberto through a RegrasOrdemTest
// reference. The table is built inside a TEST_F body, which belongs to a derived class, and C++
// does not allow protected access through a reference to the base.
class RegrasOrdemTest : public OrdemCompraTest
{
public:
    void SetUp() override
    {
        OrdemCompraTest::SetUp();
        // These are tables that the tests fill with fixed ids, so leftovers would collide or
        // switch a rule on. An empty config_korva leaves traceability off until a case inserts its
        // row. CASCADE also empties tables whose foreign keys point at the listed ones, so check
        // what refers to a table before adding it here.
        exec(R"(
            TRUNCATE korva_pec.destino_abate, korva_pec.preco_originacao,
                     korva_pec.preco_originacao_item, korva_pec.especie_gado,
                     korva_ven.tipo_entidade, korva_mat.almoxarifado,
                     korva_mat.endereco_almoxarifado, korva_nfe.parametros,
                     korva_pec.recebimento_gado_assinatura, korva.cache_cadastro CASCADE;
            DELETE FROM korva.config_korva;
            INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');
        )");
    }
    void TearDown() override
    {
        // The clock source is shared by the whole process, not held by the fixture. A test that
        // pins it to a fixed day would pass that day on to later tests if it were not cleared
        // here.
        korva::Clock::setSource({});
        OrdemCompraTest::TearDown();
    }

    // The register open on order 1 (today, owner 1001 on its property 1, assessor 2001).
    korva::Query &ordemAberta()
    {
        // The order is stored before abre() so that the register finds it when it opens. The
        // second argument is the slaughter day counted from today, here 0.
        ordem(1, 0, "PE");
        abre();
        korva::Query &t = *F_OrdemCompra->MainTable;
        // EXPECT and not ASSERT, because the fatal form needs a function returning void and this
        // one returns the dataset.
        EXPECT_TRUE(t.locate("Número Ordem Compra", 1));
        return t;
    }
    // A new order of owner 1001 on property 1, with the register's defaults.
    korva::Query &novaOrdem()
    {
        abre();
        korva::Query &t = *F_OrdemCompra->MainTable;
        // append() fills in the defaults, so the owner's fields are set after it. The owner is
        // held twice, as the code 1001 and as the entity id 1, and a test that changes the owner
        // has to change both along with ID_PECUARISTA.
        t.append();
        t.fieldByName("Código Pecuarista")->setAsFloat(1001);
        t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(1);
        t.fieldByName("ID_PECUARISTA")->setAsFloat(1);
        t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(1);
        return t;
    }
    // Posts and reports whether the rules let the row through.
    bool grava(korva::Query &t)
    {
        // SilentAbort is how a rule stops the post after its message has been shown. Any other
        // exception is let through, so a database error fails the test instead of passing for a
        // refusal.
        try {
            t.post();
            return true;
        } catch (const korva::SilentAbort &) {
            return false;
        }
    }
    void comDetalheAberto()
    {
        F_OrdemCompra->DetalheAberto = [] { return true; };
    }
};

// ---- the rules, one change each ---------------------------------------------------------------

struct CasoRegra
{
    // Printed by SCOPED_TRACE, so it is what identifies the failing case among the many that run
    // in one test.
    const char *nome;
    const char *preparo;                              // SQL before the register opens
    // May be empty, in which case the loop skips it and the detail window counts as closed.
    std::function<void(RegrasOrdemTest &)> janela;   // hooks on the open register
    std::function<void(korva::Query &)> alteracao;   // the change, on order 1 in edit
    // Read only when a message is expected. Cases that go through still carry a value here, which
    // has no effect.
    korva::MessageKind tipo;
    QString mensagem;                                 // empty: the post goes through
    // Left empty, the caption of the dialog is not compared.
    QString titulo = {};
};

// One order and one open register serve the whole table. For each case the loop opens a
// transaction, runs the case's SQL, reloads the register, changes order 1, posts, and then undoes
// both the dataset and the database, so cases do not depend on their position and a new one can go
// anywhere.
TEST_F(RegrasOrdemTest, EachRuleRefusesItsCaseWithItsMessageAndLeavesTheRowInEdit)
{
    using K = korva::MessageKind;
    // Touches a field that none of these rules looks at. The row is modified, so the post runs the
    // rules, while the outcome is decided by what the case's SQL has stored.
    const auto observacao = [](korva::Query &t) {
        t.fieldByName("Observação")->setAsString("Conferir embarque");
    };
    // The returned function keeps its own copy of dias, as it is called long after this lambda has
    // returned.
    const auto abate = [](int dias) {
        return [dias](korva::Query &t) {
            t.fieldByName("Data Abate")->setAsDateTime(meiaNoite(dias));
        };
    };
    // Many refusals stand beside a near twin that passes, which pins the condition from both
    // sides. One lot not released is enough for an order not to count as invoiced, and a cancelled
    // settlement does not count either. With the limit at 30 days, offsets of 30 and -30 pass
    // while 31 and -31 are refused; a null limit refuses too, with both dates blank in the
    // message.
    const CasoRegra casos[] = {
        {"null owner and property: only the owner's message", "", {},
         [](korva::Query &t) {
             // Both fields are emptied but one message is expected: the owner is checked before
             // the property, and the first refusal ends the checks.
             t.fieldByName("Código Pecuarista")->clear();
             t.fieldByName("ID_PROPRIEDADE_RURAL")->clear();
         },
         K::Warning, "ATENÇÃO! É necessário informar o Pecuarista!"},
        {"null property", "", {},
         [](korva::Query &t) { t.fieldByName("ID_PROPRIEDADE_RURAL")->clear(); }, K::Warning,
         "ATENÇÃO! É necessário informar a Propriedade Rural!"},
        {"receipt of another supplier",
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa, id_propriedade_rural, id_entidade_proprietario, pecuarista_principal) "
         "VALUES (1, 1, 1, 1, 1, 1)",
         {}, observacao, K::Warning,
         "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou "
         "Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no "
         "Recebimento!",
         "Atenção"},
        {"closed schedule, owner changed",
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_fechamento) "
         "VALUES (1, 1, LOCALTIMESTAMP(0))",
         {},
         [](korva::Query &t) {
             // The property stays at 1, which does not belong to owner 1002. The expected message
             // is still the one about the closed schedule, so that rule has to run before the one
             // matching property and owner.
             t.fieldByName("Código Pecuarista")->setAsFloat(1002);
             t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(3);
         },
         K::Warning,
         "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, "
         "não será possivel alterar Pecuarista e Propriedade Rural."},
        {"closed schedule, remarks only", 
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_fechamento) "
         "VALUES (1, 1, LOCALTIMESTAMP(0))",
         {}, observacao, K::Warning, ""},
        {"invoiced order, remarks only",
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_liberacao_fat) "
         "VALUES (1, 1, LOCALTIMESTAMP(0)), (2, 1, LOCALTIMESTAMP(0));"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1, 1, 1);"
         "INSERT INTO korva_pec.acerto_lote VALUES (1, 1, 1), (2, 1, 2)",
         {}, observacao, K::Warning, "Operação não Permitida!\r\nOrdem de Compra Faturada!"},
        {"released lots under a cancelled settlement",
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_liberacao_fat) "
         "VALUES (1, 1, LOCALTIMESTAMP(0));"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, cancelado) "
         "VALUES (1, 1, 1, 1);"
         "INSERT INTO korva_pec.acerto_lote VALUES (1, 1, 1)",
         {}, observacao, K::Warning, ""},
        {"one lot not released",
         "INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_liberacao_fat) "
         "VALUES (1, 1, LOCALTIMESTAMP(0)), (2, 1, NULL);"
         "INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1, 1, 1);"
         "INSERT INTO korva_pec.acerto_lote VALUES (1, 1, 1), (2, 1, 2)",
         {}, observacao, K::Warning, ""},
        {"validity date before the slaughter date, detail window open",
         "UPDATE korva_pec.parametros SET utiliza_validade_oc = 1;"
         "UPDATE korva_pec.ordem_compra_gado SET data_validade = data_abate - interval '1 day'",
         [](RegrasOrdemTest &t) { t.comDetalheAberto(); }, observacao, K::Warning,
         "Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de Validade "
         "da Ordem de Compra!"},
        {"validity date, no detail window",
         "UPDATE korva_pec.parametros SET utiliza_validade_oc = 1;"
         "UPDATE korva_pec.ordem_compra_gado SET data_validade = data_abate - interval '1 day'",
         {}, observacao, K::Warning, ""},
        {"blocked property",
         "INSERT INTO korva_pec.historico_bloqueio_propriedade VALUES "
         "(1, 1, LOCALTIMESTAMP(0) - interval '2 days', 'L', NULL, 'ANA', NULL),"
         "(2, 1, LOCALTIMESTAMP(0) - interval '1 day', 'B', 'Embargo ambiental', 'ANA', NULL)",
         {}, observacao, K::Warning,
         "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental", "Atenção"},
        {"approved block",
         "INSERT INTO korva_pec.historico_bloqueio_propriedade VALUES "
         "(2, 1, LOCALTIMESTAMP(0) - interval '1 day', 'B', 'Embargo ambiental', 'ANA', 'A')",
         {}, observacao, K::Warning, ""},
        {"blocked receiving property",
         "INSERT INTO korva_pec.historico_bloqueio_propriedade VALUES "
         "(2, 2, LOCALTIMESTAMP(0) - interval '1 day', 'B', 'Febre aftosa', 'ANA', 'P')",
         {}, [](korva::Query &t) { t.fieldByName("ID_PROPRIEDADE_RURAL_RECEB")->setAsFloat(2); },
         K::Warning, "Atenção! Propriedade Rural Bloqueada!\rMotivo: Febre aftosa", "Atenção"},
        {"slaughter date 30 days ahead", "", {}, abate(30), K::Warning, ""},
        {"slaughter date 30 days back", "", {}, abate(-30), K::Warning, ""},
        {"slaughter date a day beyond", "", {}, abate(31), K::Warning,
         "A Data do Abate deve estar entre: " + dia(-30) + " A " + dia(30)},
        {"slaughter date a day before", "", {}, abate(-31), K::Warning,
         "A Data do Abate deve estar entre: " + dia(-30) + " A " + dia(30)},
        {"empty slaughter date", "", {},
         [](korva::Query &t) { t.fieldByName("Data Abate")->clear(); }, K::Warning,
         "A Data do Abate deve estar entre: " + dia(-30) + " A " + dia(30)},
        {"company without a slaughter window",
         "UPDATE korva_pec.parametros SET dias_limite_abate = NULL", {}, observacao, K::Warning,
         "A Data do Abate deve estar entre:  A "},
        {"environmental register",
         "UPDATE korva_pec.parametro_ordem_compra_gado SET valida_cadast_ambiental_rural = 1", {},
         observacao, K::Warning,
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui "
         "o Cadastro Ambiental."},
        {"environmental register present",
         "UPDATE korva_pec.parametro_ordem_compra_gado SET valida_cadast_ambiental_rural = 1;"
         "UPDATE korva_pec.propriedade_rural SET numero_car = 'MT-5103403-A1B2'",
         {}, observacao, K::Warning, ""},
        {"buyer", "UPDATE korva_pec.parametro_ordem_compra_gado SET informar_comprador_oc = 1",
         {}, observacao, K::Warning,
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui "
         "o Comprador Informado."},
        {"third-party slaughter without a warehouse", "", {},
         [](korva::Query &t) { t.fieldByName("TIPO_ABATE")->setAsString("T"); }, K::Warning,
         "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
         "Pecuarista 1001 - Joaquim Ferreira Bastos"},
        {"third-party warehouse without an address",
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, "
         "terceiros, id_entidade_relacionada) VALUES (7, 1, 'Terceiros Joaquim', 2, 1)",
         {}, [](korva::Query &t) { t.fieldByName("TIPO_ABATE")->setAsString("T"); }, K::Warning,
         "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
         "Pecuarista 1001 - Joaquim Ferreira Bastos"},
        {"third-party warehouse with an address",
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, "
         "terceiros, id_entidade_relacionada) VALUES (7, 1, 'Terceiros Joaquim', 2, 1);"
         "INSERT INTO korva_mat.endereco_almoxarifado VALUES (1, 7, 'Curral 3')",
         {}, [](korva::Query &t) { t.fieldByName("TIPO_ABATE")->setAsString("T"); }, K::Warning,
         ""},
        {"traceability switched on, no origin",
         "INSERT INTO korva.config_korva (id, utiliza_rastreabilidade) VALUES (1, 1)", {},
         observacao, K::Warning,
         "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é "
         "obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo "
         "animais Rastreados!"},
        {"tracked order, no origin", "", {},
         [](korva::Query &t) { t.fieldByName("RASTREADO")->setAsFloat(1); }, K::Warning,
         "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é "
         "obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo "
         "animais Rastreados!"},
        {"European export, no origin",
         "UPDATE korva_ven.entidade SET habilitado_ue = 1 WHERE id_entidade = 1", {}, observacao,
         K::Warning,
         "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União "
         "Européia\" marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso."},
        {"inactive assessor", "UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 2", {},
         observacao, K::Error,
         "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro "
         "de Entidades! "},
        {"inactive owner", "UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 1", {},
         observacao, K::Error,
         "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
         "Entidades! "},
        {"origin needing signatures, receipt refused",
         "INSERT INTO korva_pec.destino_abate VALUES (4, 'SIF', 'Exportação', 1);"
         "INSERT INTO korva_pec.recebimento_gado_assinatura VALUES (1, 0, 'ANA', NULL);"
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa, id_propriedade_rural, id_entidade_proprietario, "
         "id_recebimento_gado_assinatura) VALUES (1, 1, 1, 1, 1, 1), (2, 1, 1, 1, 1, NULL)",
         {},
         [](korva::Query &t) {
             // Receipt 1 has a refused signature record and receipt 2 has none, so no receipt is
             // accepted. SIGLA is set along with the id because the message quotes it.
             t.fieldByName("ID_DESTINO_ABATE")->setAsFloat(4);
             t.fieldByName("SIGLA")->setAsString("SIF");
         },
         K::Warning,
         "Atenção! Não é permitido informar a Procedência SIF pois a Ordem de Compra 1 possui "
         "Recebimento sem Conferência de Assinatura ou com a Documentação Recusada."},
        {"origin needing signatures, one receipt accepted",
         "INSERT INTO korva_pec.destino_abate VALUES (4, 'SIF', 'Exportação', 1);"
         "INSERT INTO korva_pec.recebimento_gado_assinatura VALUES (1, 1, 'ANA', NULL);"
         "INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "codigo_empresa, id_propriedade_rural, id_entidade_proprietario, "
         "id_recebimento_gado_assinatura) VALUES (1, 1, 1, 1, 1, 1), (2, 1, 1, 1, 1, NULL)",
         {},
         [](korva::Query &t) {
             // Receipt 2 still has no signature record, yet the order goes through: one accepted
             // receipt is enough for an origin that needs signatures.
             t.fieldByName("ID_DESTINO_ABATE")->setAsFloat(4);
             t.fieldByName("SIGLA")->setAsString("SIF");
         },
         K::Warning, ""},
        {"price table required, existing order",
         "UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2", {}, observacao,
         K::Warning, ""},
        {"receiving property equal to the negotiated one", "", {},
         [](korva::Query &t) { t.fieldByName("ID_PROPRIEDADE_RURAL_RECEB")->setAsFloat(1); },
         K::Error,
         "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por "
         "favor verifique!"},
    };
    // Stored once, ahead of the loop's transactions, so the rollback at the end of a case takes
    // away that case's data and leaves the order for the next one.
    ordem(1, 0, "PE");
    abre();
    korva::Query &t = *F_OrdemCompra->MainTable;
    for (const CasoRegra &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case's data lives in a transaction of its own, rolled back after it.
        database().startTransaction();
        // Tests the first character, so an empty string skips the call while a null pointer is not
        // allowed here.
        if (*c.preparo)
            exec(c.preparo);
        // The hook lives on the form and the rollback does not reach it. Without this reset, the
        // case with the detail window open would leave it open for the case after it, which
        // expects the validity date to be ignored.
        F_OrdemCompra->DetalheAberto = {};
        if (c.janela)
            c.janela(*this);
        // The row in the dataset was fetched before this case's SQL ran, and some cases update the
        // order itself, such as its data_validade. The reload has to come after that SQL and
        // before the locate and the edit.
        korva::click(F_OrdemCompra->B_Localiza);
        ASSERT_TRUE(t.locate("Número Ordem Compra", 1));
        t.edit();
        c.alteracao(t);
        // Taken after the change and before the post, so the comparison below shows that a refusal
        // keeps what the user typed.
        const QString observacaoDigitada = t.fieldByName("Observação")->asString();
        // The expected dialog has to be announced before the post, since the message comes up
        // while post() is running.
        if (!c.mensagem.isEmpty())
            dialogs->expectMessage(c.tipo, c.mensagem);
        const bool gravou = grava(t);
        // An empty message stands for a post that goes through, so both kinds of case are checked
        // by this one comparison.
        EXPECT_EQ(gravou, c.mensagem.isEmpty());
        if (!gravou) {
            EXPECT_EQ(t.state(), korva::DataSetState::Edit);
            EXPECT_EQ(t.fieldByName("Observação")->asString(), observacaoDigitada);
            // The check for an empty list guards last(), which must not be called when no dialog
            // appeared.
            if (!c.titulo.isEmpty() && !dialogs->shown().isEmpty()) {
                EXPECT_EQ(dialogs->shown().last().caption, c.titulo);
            }
            // A refused row is still in edit; the cancel brings the dataset back to browsing so
            // that the next case can reload and locate.
            t.cancel();
        }
        // A case that went through has left its change posted in the dataset. The rollback
        // restores the database alone, so the dataset's own copy is dropped here.
        t.cancelUpdates();
        dialogs->verify();
        database().rollback();
    }
}

TEST_F(RegrasOrdemTest, TheFirstFailingRuleFocusesItsControlOnlyWhenTheDetailWindowIsOpen)
{
    korva::Query &t = ordemAberta();
    // A local widget stands in for the detail window's control. What the test checks is whether
    // the form asks for a control, and for which one, by way of the list filled in the hook.
    QLineEdit dataAbate;
    dataAbate.show();
    QList<TF_OrdemCompra::ControleRegra> pedidos;
    bool aberto = false;
    // The hook reads the local flag by reference, so setting it between the two posts opens the
    // detail window without installing the hook again.
    F_OrdemCompra->DetalheAberto = [&aberto] { return aberto; };
    F_OrdemCompra->ControleDetalhe = [&](TF_OrdemCompra::ControleRegra c) -> QWidget * {
        pedidos << c;
        return &dataAbate;
    };
    t.edit();
    // 45 days is past the limit of 30, so the same date is refused in both posts.
    t.fieldByName("Data Abate")->setAsDateTime(meiaNoite(45));
    const QString mensagem = "A Data do Abate deve estar entre: " + dia(-30) + " A " + dia(30);
    dialogs->expectMessage(korva::MessageKind::Warning, mensagem);
    EXPECT_FALSE(grava(t));
    EXPECT_TRUE(pedidos.isEmpty()) << "no detail window: nothing is asked for";
    aberto = true;
    dialogs->expectMessage(korva::MessageKind::Warning, mensagem);
    // Nothing is typed again: the first refusal left the row in edit with its date, so a second
    // post meets the same rule. Now the control is asked for, exactly once.
    EXPECT_FALSE(grava(t));
    EXPECT_EQ(pedidos, QList<TF_OrdemCompra::ControleRegra>({TF_OrdemCompra::ControleRegra::DataAbate}));
}

// Three stages under the same rule: no table at all, three tables of which one is valid, and a
// purchase date that the valid table does not cover. The register is opened once, inside
// novaOrdem(), so the later orders are appended to it directly and set their owner here.
TEST_F(RegrasOrdemTest, PriceTableRefusesANewOrderWithoutOneAndFillsTheKeyOfTheValidOne)
{
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2");
    {
        korva::Query &t = novaOrdem();
        dialogs->expectMessage(korva::MessageKind::Error,
                               "Atenção! Não existe tabela de Preço vigente na data " + dia(0)
                                   + ". Por favor verifique!");
        EXPECT_FALSE(grava(t));
        EXPECT_EQ(t.state(), korva::DataSetState::Insert);
        // The refused row is still being inserted; it is dropped so that the append further down
        // begins with a new one.
        t.cancel();
    }
    // A closed table and another company's are not valid; the purchase date decides when the
    // company says so.
    exec(R"(
        INSERT INTO korva_pec.preco_originacao (id_preco_originacao, codigo_empresa, situacao,
            encerrada, vigencia_inicial, vigencia_final) VALUES
            (5, 1, 'A', 1, LOCALTIMESTAMP(0) - interval '5 days', LOCALTIMESTAMP(0) + interval '5 days'),
            (6, 2, 'A', 0, LOCALTIMESTAMP(0) - interval '5 days', LOCALTIMESTAMP(0) + interval '5 days'),
            (7, 1, 'A', NULL, date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)));
        INSERT INTO korva_pec.preco_originacao_item VALUES (1, 5, 1, 310), (2, 6, 1, 305), (3, 7, 1, 312.5);
    )");
    korva::Query &t = *F_OrdemCompra->MainTable;
    t.append();
    t.fieldByName("Código Pecuarista")->setAsFloat(1001);
    t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(1);
    t.fieldByName("ID_PECUARISTA")->setAsFloat(1);
    t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(1);
    ASSERT_TRUE(grava(t));
    // Table 5 is closed and table 6 belongs to company 2, which leaves 7. Its validity starts and
    // ends at today's midnight, so both ends count as valid, and its null encerrada is taken as
    // not closed.
    EXPECT_EQ(t.fieldByName("ID_PRECO_ORIGINACAO")->asString(), "7");

    // With this switch the table is looked up by the purchase date instead of the slaughter date.
    exec("UPDATE korva_pec.parametro_ordem_compra_gado SET cota_abate_data_digitacao = 1");
    t.append();
    t.fieldByName("Código Pecuarista")->setAsFloat(1001);
    t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(1);
    t.fieldByName("ID_PECUARISTA")->setAsFloat(1);
    t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(1);
    // Three days back lies outside table 7, which covers today alone. Tables 5 and 6 do cover that
    // day but remain ruled out, so the order is refused and the message names the purchase date.
    t.fieldByName("Data")->setAsDateTime(meiaNoite(-3));
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Atenção! Não existe tabela de Preço vigente na data " + dia(-3)
                               + ". Por favor verifique!");
    EXPECT_FALSE(grava(t));
}

TEST_F(RegrasOrdemTest, ANewOrderWithTheReceivingPropertyOfTheNegotiationIsRefused)
{
    korva::Query &t = novaOrdem();
    t.fieldByName("ID_PROPRIEDADE_RURAL_RECEB")->setAsFloat(1);
    dialogs->expectMessage(korva::MessageKind::Error,
                           "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da "
                           "Negociação. Por favor verifique!");
    EXPECT_FALSE(grava(t));
    // Property 2 belongs to another owner and is still accepted here: the receiving property has
    // to differ from the negotiated one but need not be the owner's. The second post uses the same
    // row, which the refusal left in insert.
    t.fieldByName("ID_PROPRIEDADE_RURAL_RECEB")->setAsFloat(2);
    EXPECT_TRUE(grava(t));
}

TEST_F(RegrasOrdemTest, APropertyOfAnotherOwnerIsRefusedWithItsOwnMessage)
{
    korva::Query &t = ordemAberta();
    t.edit();
    // The owner stays 1001 while property 2 is owner 1002's, so every field is filled in and just
    // the pairing is wrong.
    t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(2);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    EXPECT_FALSE(grava(t));
}

// ---- defaults and card text -------------------------------------------------------------------

TEST_F(RegrasOrdemTest, ANewOrderTakesItsDefaultsWithDatesFromTheWorkstationClock)
{
    ordem(1, 0, "PE");
    // An order of another company on the same day, there to show that the count in campo_resource
    // is not limited to the company of the new order.
    ordem(2, 0, "FE", "codigo_empresa = 2, id_linha_producao = 20");
    const QDate estacao(2026, 3, 4);
    // Both orders are moved to the day the clock will be pinned to, since the count goes by
    // slaughter date.
    exec("UPDATE korva_pec.ordem_compra_gado SET data_abate = DATE '2026-03-04' WHERE "
         "id_ordem_compra_gado IN (1, 2)");
    abre();
    // Pinned before the append, which reads it for the defaults. The time of 15:40:12 is there to
    // be cut off: the four date fields are expected at midnight.
    korva::Clock::setSource([] { return QDateTime(QDate(2026, 3, 4), QTime(15, 40, 12)); });
    bool avisado = false;
    F_OrdemCompra->DetalheNovaOrdem = [&avisado] { avisado = true; };
    // Works out the next sequence value without consuming it, as nextval would make the order take
    // the number after. In PostgreSQL, is_called false means last_value itself comes next: 8 with
    // true gives 9, 8 with false gives 8.
    const std::string proxima = scalar(
        "SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END "
        "FROM korva_pec.sq_ordem_compra_gado");
    korva::Query &t = *F_OrdemCompra->MainTable;
    t.append();
    EXPECT_TRUE(avisado);
    EXPECT_EQ(t.fieldByName("Número Ordem Compra")->asString().toStdString(), proxima);
    EXPECT_EQ(t.fieldByName("ID_ORDEM_COMPRA_GADO")->asString().toStdString(), proxima);
    for (const char *data : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        EXPECT_EQ(t.fieldByName(data)->asDateTime(), QDateTime(estacao, QTime(0, 0))) << data;
    struct
    {
        const char *campo;
        const char *valor;
    } const esperados[] = {
        {"Empresa", "1"}, {"ID_LINHA_PRODUCAO", "10"}, {"Situação", "PE"},
        {"Peso Morto", "1"}, {"Pesar Balança", "1"}, {"VALOR_ICMS", "1"}, {"Código Moeda", "1"},
        {"Funrural", "0"}, {"ALIQUOTA_FUNRURAL", "0"}, {"ALIQUOTA_ICMS", "0"},
        {"REDUCAO_ICMS", "0"}, {"VALOR_FUNRURAL", "0"}, {"Valor Total", "0"}, {"KM_FRETE", "0"},
        {"VALOR_TOTAL_FRETE", "0"}, {"TOTAL_PAUTA", "0"}, {"CABECA", "0"},
        {"compra_transferencia", "0"}, {"PARTICIPA_PROGRAMA_BONUS", "0"},
        {"DESCONSIDERA_DESPESA_ACESSORIA", "0"}, {"RASTREADO", "0"},
        {"PRIORIDADE_SOLICITACAO", "0"}, {"NEGOCIACAO_MERCADO_FUTURO", "0"},
        {"Tipo Frete", "C"}, {"TIPO_ABATE", "P"},
        // Orders of every company slaughtered on the workstation's today.
        {"campo_resource", "2"},
    };
    // The expected campo_resource of 2 is orders 1 and 2; the new row is not stored yet and does
    // not count itself.
    for (const auto &e : esperados)
        EXPECT_EQ(t.fieldByName(e.campo)->asString(), e.valor) << e.campo;
    EXPECT_EQ(t.fieldByName("Comprador")->asString(), UsuarioBanco());
}

TEST_F(RegrasOrdemTest, APostWritesThePlainCardTextAndTheCardsPlaceInItsDay)
{
    ordem(7, 2, "PE");
    ordem(8, 2, "PE");
    korva::Query &t = ordemAberta();
    // The names on the card are cut to 20 characters: this one becomes "Joaquim Ferreira Bas" and
    // the assessor's "Renata Albuquerque P".
    exec("UPDATE korva_ven.entidade SET nome = 'Joaquim Ferreira Bastos de Almeida Prado' "
         "WHERE id_entidade = 1");
    t.edit();
    t.fieldByName("CABECA")->setAsFloat(42);
    // Moves the order from today to the day that already holds orders 7 and 8, so its place is
    // worked out again for the new day and comes to 2.
    t.fieldByName("Data Abate")->setAsDateTime(meiaNoite(2));
    ASSERT_TRUE(grava(t));
    EXPECT_EQ(t.fieldByName("NUMERO_DESCRICAO_OC")->asString(),
              "O.C: Nº 1\r\nPec: Joaquim Ferreira Bas\r\nAss: Renata Albuquerque P\r\nCabeças: 42");
    EXPECT_EQ(t.fieldByName("campo_resource")->asString(), "2");
}

// ---- taxpayer registry ------------------------------------------------------------------------

class RegistroContribuinteTest : public RegrasOrdemTest
{
protected:
    // Gives the registry check two distinguishable sources. Property 2 leads through its postal
    // code to a city in MT, while its owner, entity 3, is in GO. Property 3 has neither document
    // nor postal code, so the owner's data must serve. The UF in the request then tells which
    // source was used.
    void SetUp() override
    {
        // Has to run before the inserts, because the base truncates korva_nfe.parametros and would
        // wipe the row that holds the server's address.
        RegrasOrdemTest::SetUp();
        exec("UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-90' WHERE codigo_empresa = 1;"
             "INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo,"
             " edoc_usuario, edoc_senha) VALUES (1, '127.0.0.1', "
             + std::to_string(gerenciador.port()) + ", 'g', 'edoc', 'x');"
             "DELETE FROM korva_fin.cep; DELETE FROM korva_fin.cidade WHERE codigo_cidade = 9801;"
             "INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf) VALUES (9801, 'Cáceres', 'MT');"
             "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78200000', 9801);"
             "UPDATE korva_pec.propriedade_rural SET cep = '78200000' WHERE id_propriedade_rural = 2;"
             "UPDATE korva_ven.entidade SET uf = 'GO' WHERE id_entidade = 3;"
             "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, "
             "  id_entidade_proprietario) VALUES (3, 'Retiro do Formoso', 3);"
             "INSERT INTO korva_pec.pecuarista (id_entidade) VALUES (1), (3)");
    }
    // A new order of the legal person 1002 on one of its properties.
    korva::Query &novaOrdemPJ(int propriedade)
    {
        // novaOrdem() has already filled in owner 1001, so the code, the entity id and
        // ID_PECUARISTA are replaced together; changing fewer would leave an order with two
        // different owners.
        korva::Query &t = novaOrdem();
        t.fieldByName("Código Pecuarista")->setAsFloat(1002);
        t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(3);
        t.fieldByName("ID_PECUARISTA")->setAsFloat(3);
        t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(propriedade);
        return t;
    }
    // Affects property 2 alone, so an order on property 3 still has no document of its own to ask
    // with.
    void cnpjDaPropriedade(const std::string &cnpj)
    {
        exec("UPDATE korva_pec.propriedade_rural SET cnpj_propriedade = '" + cnpj
             + "' WHERE id_propriedade_rural = 2");
    }

    // As a member it is built before SetUp, which needs its port, and GoogleTest makes a new
    // fixture for each test, so the list of requests starts empty.
    GerenciadorFalso gerenciador;
};

// The document goes out exactly as stored, punctuation included, and the state is that of the
// property's city, MT, not the owner's GO.
TEST_F(RegistroContribuinteTest, ALegalPersonIsSavedOnAnActiveRegistrationAskedWithTheStoredDocument)
{
    cnpjDaPropriedade("08.441.927/0002-17");
    gerenciador.responde("1");
    korva::Query &t = novaOrdemPJ(2);
    EXPECT_TRUE(grava(t));
    const auto pedidos = gerenciador.pedidos();
    // Fatal on purpose, since the lines below index the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(valor(pedidos[0], "CNPJConsCad"), "08.441.927/0002-17");
    EXPECT_EQ(valor(pedidos[0], "UF"), "MT");
}

// Property 3 has no document or city, so the request carries the owner's own number and the GO set
// in SetUp.
TEST_F(RegistroContribuinteTest, WithoutThePropertysDocumentAndCityTheOwnersAreAsked)
{
    gerenciador.responde("1");
    korva::Query &t = novaOrdemPJ(3);
    EXPECT_TRUE(grava(t));
    const auto pedidos = gerenciador.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(valor(pedidos[0], "CNPJConsCad"), "08.441.927/0001-36");
    EXPECT_EQ(valor(pedidos[0], "UF"), "GO");
}

TEST_F(RegistroContribuinteTest, AnInactiveRegistrationAndASilentRegistryRefuseTheSave)
{
    cnpjDaPropriedade("08.441.927/0003-06");
    gerenciador.responde("0");
    korva::Query &t = novaOrdemPJ(2);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e "
                           "tente novamente.");
    EXPECT_FALSE(grava(t));
    EXPECT_EQ(t.state(), korva::DataSetState::Insert);
    EXPECT_EQ(t.fieldByName("Código Pecuarista")->asString(), "1002");

    // Nobody answers on the manager's port any more.
    cnpjDaPropriedade("08.441.927/0004-89");
    {
        // A short-lived server is used to obtain a port. Its number is stored while it exists, and
        // the end of the block shuts it down, leaving the configuration pointing at a port without
        // a listener. The fixture's own server keeps running on another one.
        GerenciadorFalso desligado;
        exec("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(desligado.port()));
    }
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema "
                           "de conexão ocorreu. Por favor, tente novamente mais tarde.");
    // A registry that cannot be reached refuses the save with a message of its own; it does not
    // count as an active registration.
    EXPECT_FALSE(grava(t));
    EXPECT_EQ(t.state(), korva::DataSetState::Insert);
}

TEST_F(RegistroContribuinteTest, ANaturalPersonAndAnUnchangedPropertyNeverReachTheRegistry)
{
    // An inactive registration is the canned reply, so a request that did go out would refuse the
    // save as well as show up in the list.
    gerenciador.responde("0");
    // The owner is a legal person on property 2, so the check would apply to a new order. The edit
    // changes the remarks and leaves the property alone, and that is what keeps the registry out
    // of it.
    ordem(1, 0, "PE", "id_entidade_proprietario = 3, id_propriedade_rural = 2");
    abre();
    korva::Query &t = *F_OrdemCompra->MainTable;
    ASSERT_TRUE(t.locate("Número Ordem Compra", 1));
    t.edit();
    t.fieldByName("Observação")->setAsString("Sem mudança de propriedade");
    EXPECT_TRUE(grava(t));
    t.append();
    t.fieldByName("Código Pecuarista")->setAsFloat(1001);
    t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(1);
    t.fieldByName("ID_PECUARISTA")->setAsFloat(1);
    t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(1);
    EXPECT_TRUE(grava(t));
    EXPECT_TRUE(gerenciador.pedidos().empty());
}

// ---- propagation to receipts and invoices -----------------------------------------------------

class PropagacaoTest : public RegrasOrdemTest
{
protected:
    // Stores one receipt and one producer invoice for order 1, both on property 1 and entity 1, so
    // that recebimentosENotas() starts at "1/1 1/1". They are in place before the register opens
    // on the order.
    void SetUp() override
    {
        RegrasOrdemTest::SetUp();
        ordem(1, 0, "PE");
        exec("INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
             "codigo_empresa, id_propriedade_rural, id_entidade_proprietario) VALUES (1, 1, 1, 1, 1);"
             "INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, "
             "id_ordem_compra_gado, id_propriedade_rural, id_entidade, numero_nota) "
             "VALUES (1, 1, 1, 1, 4512)");
        abre();
        ASSERT_TRUE(F_OrdemCompra->MainTable->locate("Número Ordem Compra", 1));
    }
    // The order moves to owner 1002 and its property 2.
    korva::Query &mudaProprietario()
    {
        // Leaves the row in edit for the test to post. Owner and property move together, because
        // property 1 under owner 1002 would be refused by the rule that matches them.
        korva::Query &t = *F_OrdemCompra->MainTable;
        t.edit();
        t.fieldByName("Código Pecuarista")->setAsFloat(1002);
        t.fieldByName("ID_ENTIDADE_PROPRIETARIO")->setAsFloat(3);
        t.fieldByName("ID_PECUARISTA")->setAsFloat(3);
        t.fieldByName("ID_PROPRIEDADE_RURAL")->setAsFloat(2);
        return t;
    }
    std::string recebimentosENotas()
    {
        // Gives property/owner of the receipt and then of the producer invoice, so "2/3 2/3" means
        // both have moved. It needs exactly one row in each table: PostgreSQL rejects a scalar
        // subquery that returns more than one row.
        return scalar("SELECT (SELECT id_propriedade_rural || '/' || id_entidade_proprietario "
                      "FROM korva_pec.recebimento_gado) || ' ' || (SELECT id_propriedade_rural "
                      "|| '/' || id_entidade FROM korva_pec.nota_fiscal_produtor)");
    }
    const QString pergunta = "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os "
                             "Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?";
};

TEST_F(PropagacaoTest, YesRewritesTheReceiptsAndInvoicesOfTheOrder)
{
    korva::Query &t = mudaProprietario();
    dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::Yes);
    EXPECT_TRUE(grava(t));
    EXPECT_EQ(recebimentosENotas(), "2/3 2/3");
}

TEST_F(PropagacaoTest, NoRefusesTheSaveAndWritesNothing)
{
    korva::Query &t = mudaProprietario();
    // Answering No works like a failed rule: the post is stopped, the row stays in edit, and the
    // dependent records keep their old values.
    dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::No);
    EXPECT_FALSE(grava(t));
    EXPECT_EQ(t.state(), korva::DataSetState::Edit);
    EXPECT_EQ(recebimentosENotas(), "1/1 1/1");
}

// The user agrees to the update and a later rule then refuses the date, 40 days ahead. The
// agreement alone must leave no trace in the receipts and invoices, so anyone reordering the rules
// or the writes has to keep this outcome.
TEST_F(PropagacaoTest, ALaterRefusalLeavesTheReceiptsAndInvoicesAsTheyWere)
{
    korva::Query &t = mudaProprietario();
    t.fieldByName("Data Abate")->setAsDateTime(meiaNoite(40));
    dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::Yes);
    dialogs->expectMessage(korva::MessageKind::Warning,
                           "A Data do Abate deve estar entre: " + dia(-30) + " A " + dia(30));
    EXPECT_FALSE(grava(t));
    EXPECT_EQ(recebimentosENotas(), "1/1 1/1");
}

// With a settlement in place the order itself may still change owner, but no question is expected
// and the receipt and invoice stay on the old one.
TEST_F(PropagacaoTest, ASettledOrderIsNotAsked)
{
    exec("INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) "
         "VALUES (1, 1, 1)");
    korva::Query &t = mudaProprietario();
    EXPECT_TRUE(grava(t));
    EXPECT_EQ(recebimentosENotas(), "1/1 1/1");
}

// The receipt is put on property 9, away from the order's 1, and an entry invoice is added; the
// question still comes. After Yes the receipt reads 2/3, so the rewrite goes by the order and not
// by the property the receipt had before.
TEST_F(PropagacaoTest, AnInvoiceAloneIsReasonToAsk)
{
    exec("UPDATE korva_pec.recebimento_gado SET id_propriedade_rural = 9;"
         "INSERT INTO korva_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, "
         "id_entidade_fornecedor, id_ordem_compra_gado) VALUES (1, 1, 77, 1, 1)");
    korva::Query &t = mudaProprietario();
    dialogs->expectMessage(korva::MessageKind::Confirmation, pergunta, korva::ModalResult::Yes);
    EXPECT_TRUE(grava(t));
    EXPECT_EQ(recebimentosENotas(), "2/3 2/3");
}

// ---- delete ---------------------------------------------------------------------------------------

TEST_F(RegrasOrdemTest, ADeleteRemovesTheChangeRecordsWithTheOrderAndAFailingOneLeavesAll)
{
    ordem(1, 0, "PE");
    ordem(2, 0, "PE");
    exec(R"(
        INSERT INTO korva_pec.modifica_oc VALUES
            (1, 1, 'AP', 'ANA', LOCALTIMESTAMP(0), NULL, NULL),
            (2, 2, 'AP', 'ANA', LOCALTIMESTAMP(0), NULL, NULL);
        INSERT INTO korva_pec.modifica_oc_item (id_modifica_oc_item, id_modifica_oc,
            id_ordem_compra_gado) VALUES (1, 1, 1), (2, 2, 2);
        INSERT INTO korva_pec.modifica_oc_prazo (id_modifica_oc_prazo, id_modifica_oc,
            id_ordem_compra_gado) VALUES (1, 1, 1), (2, 2, 2);
        -- Order 2 has a slaughter lot, so the order itself cannot go.
        INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) VALUES (1, 2);
    )");
    abre();
    korva::Query &t = *F_OrdemCompra->MainTable;
    // Follows the order a real delete needs. The delete is made in the dataset, applyUpdates sends
    // it to the database inside the scope, and commitUpdates settles the dataset only after the
    // database has committed. If applyUpdates throws, neither commit is reached.
    const auto exclui = [&](int id) {
        ASSERT_TRUE(t.locate("Número Ordem Compra", id));
        korva::TransactionScope escopo(database());
        t.deleteRecord();
        t.applyUpdates();
        escopo.commit();
        t.commitUpdates();
    };
    exclui(1);
    // Counts items, terms, change records and orders, in that order. The setup gives 2-2-2-2, and
    // deleting order 1 brings it to 1-1-1-1.
    const char *contagem = "SELECT (SELECT count(*) FROM korva_pec.modifica_oc_item) || '-' || "
                           "(SELECT count(*) FROM korva_pec.modifica_oc_prazo) || '-' || "
                           "(SELECT count(*) FROM korva_pec.modifica_oc) || '-' || "
                           "(SELECT count(*) FROM korva_pec.ordem_compra_gado)";
    EXPECT_EQ(scalar(contagem), "1-1-1-1");
    // The slaughter lot blocks the delete of order 2. The unchanged counts afterwards show that
    // its change records are still there too, and the last check that the scope closed its
    // transaction when the exception left it.
    EXPECT_ANY_THROW(exclui(2));
    EXPECT_EQ(scalar(contagem), "1-1-1-1");
    EXPECT_FALSE(database().inTransaction());
}
