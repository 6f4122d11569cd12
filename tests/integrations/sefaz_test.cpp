// The taxpayer-registry check against a fake document manager on 127.0.0.1: replies of each kind,
// the request it receives, the day-long reply cache, the walk over several registrations, and the
// interactive window with its CEP check.
#include "U_Datamodule_Library.h"
#include "U_SEFAZ.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <condition_variable>

#include <QTest>

#include <chrono>
#include <mutex>
#include <thread>

using korva::test::exec;
using korva::test::scalar;
using korva::test::TestDatabase;

namespace {

// The document manager: answers one canned status and body and records path, query and headers.
class FakeManager
{
public:
    // Holds copies, because httplib's request object is gone once the handler returns while tests
    // inspect the records much later.
    struct Pedido
    {
        std::string path;
        httplib::Params query;
        httplib::Headers headers;
    };

    FakeManager()
    {
        // The pattern matches every GET path, so a request to a wrong address is still recorded
        // and shows up in the path check instead of as a bare 404.
        server_.Get(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res) {
            // It has to be a unique_lock: the wait below releases the mutex while a silent manager
            // holds the reply. With the mutex kept, answer(), pedidos() and the destructor would
            // all block behind this handler.
            std::unique_lock lock(mutex_);
            // Recorded before the wait, so a request that the client gives up on still counts in
            // pedidos().
            pedidos_.push_back({req.path, req.params, req.headers});
            // A silent manager answers nothing until it speaks again or goes away.
            respondeu_.wait(lock, [this] { return !calado_ || parando_; });
            // Read after the wait and under the lock, so a held request gets the status and body
            // in force when it is released, not those from when it arrived.
            res.status = status_;
            res.set_content(body_, "application/xml; charset=utf-8");
        });
        // Binding happens before the thread starts, so port_ is fixed by the time the constructor
        // returns and the fixture can write it into the parameter row.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, since a stop() that came before it was running could go
        // unheeded and leave join() waiting for good.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters. The flag is set under the lock so a handler about to wait cannot miss it,
    // the notification frees handlers held by silent(), and only then is the server stopped and
    // its thread joined. A handler still waiting would keep the server from winding down, and
    // join() would hang.
    ~FakeManager()
    {
        {
            std::lock_guard lock(mutex_);
            parando_ = true;
        }
        respondeu_.notify_all();
        server_.stop();
        thread_.join();
    }
    // Status and body change together under the lock, so a handler cannot pair the new status with
    // the old body. It also ends a silence, and a request still held then receives this new
    // answer.
    void answer(int status, const std::string &body)
    {
        {
            std::lock_guard lock(mutex_);
            status_ = status;
            body_ = body;
            calado_ = false;
        }
        respondeu_.notify_all();
    }
    // Only raises the flag; the last status and body stay in place, and requests are held until
    // answer() or the destructor clears the way.
    void silent()
    {
        std::lock_guard lock(mutex_);
        calado_ = true;
    }
    // Returns a copy made under the lock, so a test can walk through it while the server thread
    // goes on adding requests.
    std::vector<Pedido> pedidos()
    {
        std::lock_guard lock(mutex_);
        return pedidos_;
    }
    // Needs no lock: the port is written once in the constructor, before the server thread exists.
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Pedido> pedidos_;
    int status_ = 200;
    std::string body_;
    std::condition_variable respondeu_;
    bool calado_ = false;
    bool parando_ = false;
    int port_ = 0;
};

// A registration block as the registry writes it.
std::string infCad(const std::string &ie, const std::string &cSit, const std::string &nome,
                   const std::string &cep = "12345678", bool ender = true)
{
    // The arguments go in unescaped, so callers pass text already written as XML, such as "Fazenda
    // &amp; Filhos". The CNPJ is always 11222333000181 and the UF always MT, which is what
    // consulta() asks for by default.
    std::string s = "<infCad><IE>" + ie + "</IE><CNPJ>11222333000181</CNPJ><UF>MT</UF><cSit>" +
                    cSit + "</cSit><xNome>" + nome +
                    "</xNome><xFant>Fant &amp; Cia</xFant><xRegApur>NORMAL</xRegApur>"
                    "<CNAE>1011201</CNAE>";
    if (ender)
        s += "<ender><xLgr>Rua A&#231;ude</xLgr><nro>10</nro><xCpl>Sala 2</xCpl>"
             "<xBairro>Centro</xBairro><cMun>5103403</cMun><xMun>Cuiab&#225;</xMun><CEP>" +
             cep + "</CEP></ender>";
    return s + "</infCad>";
}

// A retConsCad document: infCons carries its own UF and CNPJ before the first registration.
std::string retConsCad(const std::string &cStat, const std::string &motivo,
                       const std::string &blocos)
{
    // SP and 99888777000166 differ on purpose from the MT and 11222333000181 of infCad: code that
    // took the first UF or CNPJ in the whole document would return these and fail the field
    // checks.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
           "<verAplic>SVRS</verAplic><cStat>" + cStat + "</cStat><xMotivo>" + motivo +
           "</xMotivo><UF>SP</UF><CNPJ>99888777000166</CNPJ><dhCons>2026-12-17T10:00:00</dhCons>"
           "<cUF>51</cUF>" + blocos + "</infCons></retConsCad>";
}

// Fixture with a live manager, a database connection and a TF_SEFAZ used without its window.
// manager_ is a member built before SetUp, because the parameter row needs its port, and conn_
// outlives TearDown, because the data module is attached to it through a raw pointer.
class Sefaz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application comes first because the data module is constructed with it as owner.
        app_ = std::make_unique<korva::Application>();
        DataModule_Library = new TDataModule_Library(app_.get());
        conn_ = TestDatabase::instance().connect();
        exec(conn_.get(), "CALL korva.set_nls_parameters(); SET client_min_messages = warning");
        DataModule_Library->Database1->attach(conn_.get());
        // Starts each test from an empty reply cache and customer table. Company 1 gets parameters
        // and company 2 deliberately gets none. The values are awkward on purpose: blanks around
        // the host, an ampersand in the group, an at sign and a colon in the password. The final
        // false makes the chosen company last for the session instead of ending with the
        // transaction.
        exec(conn_.get(),
             "DELETE FROM korva.cache_cadastro; DELETE FROM korva_fin.cliente;"
             "DELETE FROM korva_nfe.parametros; DELETE FROM korva_fis.empresa "
             "WHERE codigo_empresa IN (1, 2);"
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES "
             "(1, 'Frigo', '12.345.678/0001-90'), (2, 'Outra', '1');"
             "INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo,"
             " edoc_usuario, edoc_senha) VALUES (1, ' 127.0.0.1 ', " +
                 std::to_string(manager_.port()) + ", 'grupo a&b', 'edoc', 'S3nh@:x');"
             "SELECT set_config('pkg_korva.empresa', '1', false)");
        sefaz_ = std::make_unique<TF_SEFAZ>(DataModule_Library->Database1);
    }
    void TearDown() override
    {
        // Taken down in reverse order of creation: TF_SEFAZ works on the module's Database1, and
        // the module belongs to the application.
        sefaz_.reset();
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app_.reset();
    }

    // As the tests expect it, the result is 0 for an active registration, 1 for an inactive one
    // and -1 when there is no usable answer; the details are left in sefaz_->XMLCadastro.
    int consulta(const QString &cnpj = QStringLiteral("11222333000181"))
    {
        return sefaz_->ConsultaCNPJ(1, cnpj, QStringLiteral("MT"));
    }
    // The count comes back as text, so it is compared with "0" and not with a number.
    std::string cacheRows() { return scalar(conn_.get(), "SELECT count(*) FROM korva.cache_cadastro"); }

    FakeManager manager_;
    std::unique_ptr<korva::Application> app_;
    korva::test::Connection conn_;
    std::unique_ptr<TF_SEFAZ> sefaz_;
};

struct Caso
{
    const char *nome;
    int status;
    std::string body;
    int resultado;
    const char *situacao;
    const char *motivo;
};

TEST_F(Sefaz, RepliesBecomeResultAndTexts)
{
    // Failures arrive in three shapes. A registry code other than success keeps its code and text;
    // 112 without a registration block also counts as a failure. An exception text comes with
    // status 200 and leaves the code empty, with the exception word, bar and semicolon removed
    // whatever the case, so "EXCEPTION: exception|Falha;" ends as ": Falha". An HTTP error yields
    // its status line and not the body.
    const Caso casos[] = {
        {"ativo", 200, retConsCad("111", "Consulta cadastro com uma ocorrência", infCad("131", "1", "Fazenda &amp; Filhos")),
         0, "111", "Consulta cadastro com uma ocorrência"},
        {"inativo", 200, retConsCad("111", "Uma", infCad("131", "0", "X")), 1, "111", "Uma"},
        {"112 sem bloco", 200, retConsCad("112", "Varias", ""), -1, "112", "Varias"},
        {"outro", 200, retConsCad("259", "CNPJ da consulta não cadastrado", ""), -1, "259",
         "CNPJ da consulta não cadastrado"},
        {"excecao", 200, "EspdManNFeException|Timeout;", -1, "", "Timeout"},
        {"excecao maiuscula", 200, "EXCEPTION: exception|Falha;", -1, "", ": Falha"},
        {"401", 401, "nao autorizado", -1, "", "HTTP/1.1 401"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases ask for the same CNPJ and UF, so a reply stored by one would be served to the
        // next without reaching the manager.
        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        manager_.answer(c.status, c.body);
        EXPECT_EQ(consulta(), c.resultado);
        EXPECT_EQ(sefaz_->XMLCadastro.SituacaoRetorno.toStdString(), c.situacao);
        EXPECT_EQ(sefaz_->XMLCadastro.MotivoRetorno.toStdString(), c.motivo);
        // The reason text can end up on screen, so the configured password must not appear in it,
        // whichever way the call failed.
        EXPECT_EQ(sefaz_->XMLCadastro.MotivoRetorno.contains(QStringLiteral("S3nh@")), false);
    }
}

TEST_F(Sefaz, ActiveRegistrationFieldsAndTheRequestSent)
{
    manager_.answer(200, retConsCad("111", "Uma", infCad("131", "1", "Fazenda &amp; Filhos")));
    ASSERT_EQ(consulta(QStringLiteral("11.222.333/0001-81")), 0);
    const TXMLCadastro &x = sefaz_->XMLCadastro;
    // The registration's own UF and CNPJ, not those of infCons.
    EXPECT_EQ(x.UF, QStringLiteral("MT"));
    // The document was asked for with punctuation; the digits alone show that this value was read
    // from the reply.
    EXPECT_EQ(x.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(x.Nome, QStringLiteral("Fazenda & Filhos"));
    EXPECT_EQ(x.Fantasia, QStringLiteral("Fant & Cia"));
    // Street and complement are joined with a comma, while the number 10 is kept apart in Numero.
    EXPECT_EQ(x.Endereco, QStringLiteral("Rua Açude, Sala 2"));
    EXPECT_EQ(x.Cidade, QStringLiteral("Cuiabá"));
    // The reply has 12345678; the hyphen is put in after the fifth digit.
    EXPECT_EQ(x.CEP, QStringLiteral("12345-678"));
    EXPECT_EQ(x.IE, QStringLiteral("131"));
    EXPECT_EQ(x.RegimeApuracao, QStringLiteral("NORMAL"));
    EXPECT_EQ(x.CNAE, QStringLiteral("1011201"));
    // The lookup fills the form's label too, even though the window was never opened.
    EXPECT_EQ(sefaz_->L_cep->text(), QStringLiteral("12345-678"));

    const auto pedidos = manager_.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    const auto &p = pedidos[0];
    EXPECT_EQ(p.path, "/ManagerAPIWeb/nfe/conscad");
    auto query = [&p](const char *k) {
        auto it = p.query.find(k);
        // A marker instead of an empty string, so a parameter that was not sent can be told from
        // one sent empty.
        return it == p.query.end() ? std::string("<none>") : it->second;
    };
    // httplib has already decoded the query here. An ampersand sent without percent-encoding would
    // have cut this value to "grupo a".
    EXPECT_EQ(query("grupo"), "grupo a&b");
    EXPECT_EQ(query("cnpj"), "12.345.678/0001-90");
    // The document goes out as the caller typed it, punctuation included.
    EXPECT_EQ(query("CNPJConsCad"), "11.222.333/0001-81");
    EXPECT_EQ(query("UF"), "MT");
    auto header = [&p](const char *k) {
        auto it = p.headers.find(k);
        return it == p.headers.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(header("encode"), "true");
    EXPECT_EQ(header("cnpj"), "12.345.678/0001-90");
    EXPECT_EQ(header("grupo"), "grupo a&b");
    // The password itself holds a colon. That is fine in Basic authentication, where the first
    // colon ends the user name, so "edoc:S3nh@:x" still splits into edoc and S3nh@:x.
    EXPECT_EQ(header("Authorization"), "Basic " + QByteArray("edoc:S3nh@:x").toBase64().toStdString());
}

// Names and addresses decode the character references only; every other character, runs of
// blanks and outer blanks included, stays as the registry sent it.
TEST_F(Sefaz, NamesDecodeOnlyCharacterReferences)
{
    // The third case writes ç as hexadecimal with either x and as decimal 231, then 128004, which
    // is U+1F404 and takes two UTF-16 units. The fourth must stay untouched: named references
    // outside XML's five, zero, a lone surrogate, 1114112 (one past the last code point, 0x10FFFF)
    // and a reference with no semicolon. The last shows that decoding runs once: "&amp;amp;"
    // becomes "&amp;", not "&".
    const struct
    {
        std::string enviado;
        QString nome;
    } casos[] = {
        {"Fazenda  S&#227;o   Bento ", QStringLiteral("Fazenda  São   Bento ")},
        {" A &amp; B &lt;S/A&gt; &quot;x&quot; &apos;y&apos;",
         QStringLiteral(" A & B <S/A> \"x\" 'y'")},
        {"&#xE7;&#XE7;&#231;&#128004;", QStringLiteral("ççç") + QString::fromUcs4(U"\U0001F404")},
        {"&nbsp;&eacute;&#0;&#xD800;&#1114112;&amp",
         QStringLiteral("&nbsp;&eacute;&#0;&#xD800;&#1114112;&amp")},
        {"&amp;amp;\tTab", QStringLiteral("&amp;\tTab")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.enviado);
        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        std::string bloco = infCad("131", "1", c.enviado);
        // Puts the same text in the district as well, so an address field is held to the same
        // decoding as the name.
        bloco.replace(bloco.find("Centro"), 6, c.enviado);
        manager_.answer(200, retConsCad("111", "Uma", bloco));
        ASSERT_EQ(consulta(), 0);
        EXPECT_EQ(sefaz_->XMLCadastro.Nome, c.nome);
        EXPECT_EQ(sefaz_->XMLCadastro.Bairro, c.nome);
    }
}

TEST_F(Sefaz, CityFromTheRegisterWhenTheReplyHasNoName)
{
    // 5103403 is the cMun that infCad writes. The registered name differs from the reply's
    // "Cuiabá", so the check can tell which source was used.
    exec(conn_.get(), "DELETE FROM korva_fin.cep; DELETE FROM korva_fin.cidade WHERE codigo_cidade = 9901;"
                      "INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf, codigo_ibge) "
                      "VALUES (9901, 'Cuiabá do Registro', 'MT', 5103403)");
    std::string bloco = infCad("131", "1", "N");
    // "Cuiab&#225;" is 11 characters as written in the XML. The dash left in its place has to
    // count as no name.
    bloco.replace(bloco.find("Cuiab&#225;"), 11, "-");
    manager_.answer(200, retConsCad("111", "Uma", bloco));
    ASSERT_EQ(consulta(), 0);
    EXPECT_EQ(sefaz_->XMLCadastro.Cidade, QStringLiteral("Cuiabá do Registro"));
}

TEST_F(Sefaz, FailuresWithoutAnswer)
{
    // A manager that never answers: the client's own limit ends the call.
    sefaz_->setTempoLimite(300);
    // The request is accepted and held, so only the client's limit can end the call; there is then
    // a reason text but no registry code.
    manager_.silent();
    EXPECT_EQ(consulta(), -1);
    EXPECT_TRUE(sefaz_->XMLCadastro.SituacaoRetorno.isEmpty());
    EXPECT_FALSE(sefaz_->XMLCadastro.MotivoRetorno.isEmpty());

    // Without the company's parameter row nothing is asked.
    sefaz_->setTempoLimite(12'000);
    manager_.answer(200, retConsCad("111", "Uma", infCad("131", "1", "N")));
    // Company 2 has no parameter row. consulta() still passes the same arguments, so the company
    // must be taken from this session setting.
    exec(conn_.get(), "SELECT set_config('pkg_korva.empresa', '2', false)");
    // Compared as a difference, because the request that timed out above has been recorded too.
    const auto antes = manager_.pedidos().size();
    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(sefaz_->XMLCadastro.MotivoRetorno,
              QStringLiteral("Parametros NFE não configurado para a empresa"));
    EXPECT_EQ(manager_.pedidos().size(), antes);
}

TEST_F(Sefaz, ReplyCache)
{
    const std::string ativo = retConsCad("111", "Uma", infCad("131", "1", "Em cache"));
    exec(conn_.get(), "INSERT INTO korva.cache_cadastro (cnpj, uf, xml) VALUES "
                      "('11222333000181', 'MT', '" + ativo + "')");
    // Were the cached row passed over, this 500 would turn the result into -1.
    manager_.answer(500, "nunca");
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(sefaz_->XMLCadastro.Nome, QStringLiteral("Em cache"));
    EXPECT_TRUE(manager_.pedidos().empty());

    // Without cStat, or a day old, the row is ignored and the manager is asked.
    manager_.answer(200, retConsCad("111", "Uma", infCad("131", "0", "Novo")));
    // The manager now says inactive while the cached document says active, so a result of 1 proves
    // the row was not used. The first row is fresh but has no cStat; the second is 25 hours old.
    for (const char *linha :
         {"('11222333000181', 'MT', '<xml/>', LOCALTIMESTAMP)",
          "('11222333000181', 'MT', 'X', LOCALTIMESTAMP - interval '25 hours')"}) {
        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        exec(conn_.get(), std::string("INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES ") + linha);
        // Gives the old row a complete, active reply, so that its age is the only thing that can
        // rule it out.
        if (std::string(linha).find("'X'") != std::string::npos)
            exec(conn_.get(), "UPDATE korva.cache_cadastro SET xml = '" + ativo + "'");
        const auto antes = manager_.pedidos().size();
        EXPECT_EQ(consulta(), 1) << linha;
        EXPECT_EQ(manager_.pedidos().size(), antes + 1);
    }
    // Storing purged the old rows and replaced this CNPJ and UF.
    exec(conn_.get(), "INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES "
                      "('1', 'SP', 'velho', LOCALTIMESTAMP - interval '3 days'),"
                      "('2', 'SP', 'recente', LOCALTIMESTAMP - interval '1 hour')");
    // Forces a fresh question, whose reply is then stored. That purges '1', three days old, and
    // keeps '2', an hour old, leaving this CNPJ and '2' in text order.
    exec(conn_.get(), "DELETE FROM korva.cache_cadastro WHERE cnpj = '11222333000181'");
    EXPECT_EQ(consulta(), 1);
    EXPECT_EQ(scalar(conn_.get(), "SELECT string_agg(cnpj, ',' ORDER BY cnpj) FROM korva.cache_cadastro"),
              "11222333000181,2");

    // A reply of 4001 characters is used but not stored.
    exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
    std::string longo = retConsCad("111", "Uma", infCad("131", "1", "Longo"));
    // Pads with blanks between two tags, where they change no value. The document must be shorter
    // than 4001 to begin with, or the unsigned subtraction would wrap around. It is plain ASCII,
    // so bytes and characters agree.
    longo.insert(longo.find("<infCons>"), std::string(4001 - longo.size(), ' '));
    ASSERT_EQ(longo.size(), 4001u);
    manager_.answer(200, longo);
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(sefaz_->XMLCadastro.Nome, QStringLiteral("Longo"));
    EXPECT_EQ(cacheRows(), "0");
}

TEST_F(Sefaz, SeveralRegistrations)
{
    // The second block is active: its data.
    manager_.answer(200, retConsCad("112", "Varias", infCad("131", "0", "Primeiro", "11111111") +
                                                         infCad("232", "1", "Segundo", "22222222")));
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(sefaz_->XMLCadastro.Nome, QStringLiteral("Segundo"));
    EXPECT_EQ(sefaz_->XMLCadastro.IE, QStringLiteral("232"));
    EXPECT_EQ(sefaz_->XMLCadastro.CEP, QStringLiteral("22222-222"));

    // The first block is inactive but is the customer's registration: 1 at once.
    exec(conn_.get(), "DELETE FROM korva.cache_cadastro;"
                      "INSERT INTO korva_fin.cliente (codigo_cliente, cgc, inscricao_estadual) "
                      "VALUES (1, '11.222.333/0001-81', '1.3.1')");
    // The same two-block reply gives 0 without the customer row. The customer's
    // '11.222.333/0001-81' and '1.3.1' match 11222333000181 and 131, so punctuation is ignored,
    // and the match ends the walk before the active second block.
    EXPECT_EQ(consulta(), 1);
    EXPECT_EQ(sefaz_->XMLCadastro.Nome, QStringLiteral("Primeiro"));

    // Every block inactive: the last one examined.
    exec(conn_.get(), "DELETE FROM korva.cache_cadastro; DELETE FROM korva_fin.cliente");
    manager_.answer(200, retConsCad("112", "Varias", infCad("131", "0", "A") + infCad("232", "0", "B")));
    EXPECT_EQ(consulta(), 1);
    EXPECT_EQ(sefaz_->XMLCadastro.Nome, QStringLiteral("B"));
}

TEST(SefazTexto, GetValueTagAndFindString)
{
    // The first match wins. An unclosed tag, or one with attributes, counts as absent and gives an
    // empty string.
    EXPECT_EQ(TF_SEFAZ::GetValueTag("a", "<a>1</a><a>2</a>"), QStringLiteral("1"));
    EXPECT_EQ(TF_SEFAZ::GetValueTag("a", "<a>1"), QString());
    EXPECT_EQ(TF_SEFAZ::GetValueTag("a", "<a x=\"1\">1</a>"), QString());
    // The text sought comes first and the text searched second; case matters.
    EXPECT_TRUE(TF_SEFAZ::FindString("cStat", "<cStat>"));
    EXPECT_FALSE(TF_SEFAZ::FindString("cstat", "<cStat>"));
}

// The postal-code lookup as the window sees it: a canned result and address, and the CEPs asked.
struct CepFalso
{
    // The window tests use 0 for a CEP that was found, -1 for an unknown one and 9 for a failed
    // service.
    int resultado = 0;
    EnderecoPostal endereco{QStringLiteral("RUA DAS FLORES"), QStringLiteral("JARDIM"),
                            QStringLiteral("VÁRZEA GRANDE"), QStringLiteral("MT")};
    QStringList pedidos;
};

class ConsultaCepFalsa : public ConsultaCepPostal
{
public:
    explicit ConsultaCepFalsa(std::shared_ptr<CepFalso> cep) : cep_(std::move(cep)) {}
    int Consulta(const QString &pCEP) override
    {
        cep_->pedidos << pCEP;
        return cep_->resultado;
    }
    // Blank unless the lookup succeeded, so an address shown after a failure cannot have come from
    // here.
    EnderecoPostal Endereco() const override
    {
        return cep_->resultado == 0 ? cep_->endereco : EnderecoPostal{};
    }

private:
    std::shared_ptr<CepFalso> cep_;
};

const QString NovaConsulta = QStringLiteral("Deseja efetuar nova consulta?");
const QString Escolha = QStringLiteral("Escolha o endereço e clique em \"Confirmar\".");
const QString CepNaoEncontrado = QStringLiteral("CEP não encontrado!");
const QString FalhaCep = QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua "
                                        "conexão com a Internet e tente consultar novamente.");

// Adds the real window, a scripted CEP lookup and scripted message boxes to the base fixture,
// whose own TF_SEFAZ stays alive beside F_SEFAZ.
class SefazJanela : public Sefaz
{
protected:
    void SetUp() override
    {
        Sefaz::SetUp();
        // The factory is in place before the form is created. It is static and outlives the test,
        // so it captures its own share of cep_, and TearDown puts the default back for whatever
        // runs next.
        TF_SEFAZ::setFabricaConsultaCep(
            [cep = cep_] { return std::make_unique<ConsultaCepFalsa>(cep); });
        dialogs_ = std::make_unique<korva::test::ScriptedDialogs>();
        korva::createForm(F_SEFAZ, app_.get());
    }
    void TearDown() override
    {
        // The form goes while the application and data module still exist; the base TearDown,
        // which deletes them, therefore runs last.
        if (F_SEFAZ)
            F_SEFAZ->free();
        F_SEFAZ = nullptr;
        TF_SEFAZ::setFabricaConsultaCep({});
        dialogs_.reset();
        Sefaz::TearDown();
    }

    // isHidden() reads the panel's own flag, whereas isVisible() would also be false whenever the
    // window around it is not showing.
    bool painelVisivel() const { return !F_SEFAZ->Panel1->isHidden(); }
    int alturaCheia() const { return 250; } // the design's height

    std::shared_ptr<CepFalso> cep_ = std::make_shared<CepFalso>();
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs_;
};

TEST_F(SefazJanela, OpensWithTheDocumentAndWithoutTheResultPanel)
{
    korva::test::ModalScript script;
    // The checks run while ConsultaNovoCNPJ has the window open, so they are registered before
    // that call is made.
    script.expect("F_SEFAZ", [this](korva::Form &) {
        TF_SEFAZ &j = *F_SEFAZ;
        EXPECT_EQ(j.caption(), QStringLiteral("Consulta Cadastro"));
        EXPECT_EQ(j.LTipoDocumento->text(), QStringLiteral("CNPJ"));
        EXPECT_EQ(j.edDocumento->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_TRUE(j.edDocumento->isReadOnly());
        EXPECT_EQ(j.LProgresso->text(), QStringLiteral("Selecione a UF do cadastro que deseja "
                                                       "consultar e clique em \"Prosseguir\"."));
        EXPECT_FALSE(painelVisivel());
        EXPECT_EQ(j.height(), alturaCheia() - j.Panel1->height());
        EXPECT_EQ(j.cmbUF->count(), 27);
        EXPECT_EQ(j.cxButton1->text(), QStringLiteral("&Prosseguir"));
        EXPECT_EQ(j.b_confirmar->text(), QStringLiteral("C&onfirmar"));

        // The UF is picked from the list; typed letters are dropped.
        j.cmbUF->setCurrentText(QStringLiteral("GO"));
        j.setActiveControl(j.cmbUF);
        // Left to itself, a combo box jumps to the entry matching typed letters, which would
        // silently change GO to SP.
        QTest::keyClicks(j.cmbUF, "sp");
        EXPECT_EQ(j.cmbUF->currentText(), QStringLiteral("GO"));
        QTest::keyClick(j.cmbUF, Qt::Key_Tab); // but the focus still moves on
        EXPECT_EQ(j.activeControl(), j.cxButton1);
        j.close();
    });
    // Closing without asking gives -1, the same result as a failed consultation, and the manager
    // hears nothing.
    EXPECT_EQ(F_SEFAZ->ConsultaNovoCNPJ(1, QStringLiteral("11.222.333/0001-81")), -1);
    EXPECT_TRUE(manager_.pedidos().empty());
}

struct CasoJanela
{
    const char *nome;
    std::string resposta;
    int resultadoCep;
    int resultado;        // what ConsultaNovoCNPJ returns
    bool painel;          // the answer is shown and can be confirmed
    QString progresso;    // the progress text after "&Prosseguir"
    QString endereco2;    // the postal-address choice
    bool endereco2Ativo;
    QStringList cepsPedidos;
};

TEST_F(SefazJanela, ProsseguirForEachAnswer)
{
    // Street with complement, number, district, then city and UF joined by a hyphen; the postal
    // line has the same shape but no number.
    const QString registro = QStringLiteral("Rua Açude, Sala 2 10 Centro Cuiabá-MT");
    const QString postal = QStringLiteral("RUA DAS FLORES JARDIM VÁRZEA GRANDE-MT");
    const QStringList cep{QStringLiteral("12345-678")};
    std::string semCep = infCad("131", "1", "Sem CEP", "");
    // Shows how the two lookups combine. An unknown CEP turns an active 0 into 3 but leaves an
    // inactive 1 as it is. A failed CEP service gives 9 and hides the panel even though the
    // registry answered. With no CEP, or no registration, the postal lookup is not called.
    const CasoJanela casos[] = {
        {"ativo, CEP encontrado", retConsCad("111", "Uma", infCad("131", "1", "Faz")), 0, 0, true,
         Escolha, postal, true, cep},
        {"inativo, CEP encontrado", retConsCad("111", "Uma", infCad("131", "0", "Faz")), 0, 1,
         true, Escolha, postal, true, cep},
        {"ativo, CEP desconhecido", retConsCad("111", "Uma", infCad("131", "1", "Faz")), -1, 3,
         true, CepNaoEncontrado, CepNaoEncontrado, false, cep},
        {"inativo, CEP desconhecido", retConsCad("111", "Uma", infCad("131", "0", "Faz")), -1, 1,
         true, CepNaoEncontrado, CepNaoEncontrado, false, cep},
        {"ativo sem CEP", retConsCad("111", "Uma", semCep), 0, 0, true, Escolha, QString(), false,
         {}},
        {"serviço de CEP falhou", retConsCad("111", "Uma", infCad("131", "1", "Faz")), 9, 9,
         false, FalhaCep, QString(), false, cep},
        {"sem resposta do registro", retConsCad("259", "CNPJ da consulta não cadastrado", ""), 0,
         -1, false, QStringLiteral("Retorno: 259 - CNPJ da consulta não cadastrado"), QString(),
         false, {}},
        {"gerenciador fora do ar", "", 0, -1, false, QStringLiteral("Retorno:  - HTTP/1.1 503"),
         QString(), false, {}},
    };
    for (const CasoJanela &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        // An empty reply in the table stands for a manager that is down, answered as 503.
        manager_.answer(c.resposta.empty() ? 503 : 200, c.resposta);
        cep_->resultado = c.resultadoCep;
        cep_->pedidos.clear();

        korva::test::ModalScript script;
        script.expect("F_SEFAZ", [&](korva::Form &) {
            TF_SEFAZ &j = *F_SEFAZ;
            j.cmbUF->setCurrentText(QStringLiteral("MT"));
            // The question appears during the click, so its answer must be queued first. Answering
            // No closes the window with Cancel.
            if (!c.painel)
                dialogs_->expectMessage(korva::MessageKind::Confirmation, NovaConsulta,
                                        korva::ModalResult::No);
            korva::userClick(j.cxButton1);
            EXPECT_EQ(j.LProgresso->text(), c.progresso);
            EXPECT_EQ(painelVisivel(), c.painel);
            EXPECT_EQ(j.b_confirmar->isEnabled(), c.painel);
            EXPECT_EQ(j.height(), c.painel ? alturaCheia() : alturaCheia() - j.Panel1->height());
            EXPECT_EQ(j.R_endereco2->text(), c.endereco2);
            EXPECT_EQ(j.R_endereco2->isEnabled(), c.endereco2Ativo);
            // Without a CEP to validate there is no postal choice at all.
            EXPECT_EQ(j.R_endereco2->isHidden(), c.painel && c.cepsPedidos.isEmpty());
            EXPECT_EQ(cep_->pedidos, c.cepsPedidos);
            if (c.painel) {
                EXPECT_EQ(j.L_nome->text(), j.XMLCadastro.Nome);
                EXPECT_TRUE(j.R_endereco1->isChecked());
                EXPECT_EQ(j.R_endereco1->text(), registro);
                korva::userClick(j.b_confirmar);
                EXPECT_EQ(j.modalResult(), korva::ModalResult::Ok);
            } else {
                EXPECT_EQ(j.modalResult(), korva::ModalResult::Cancel);
            }
        });
        EXPECT_EQ(F_SEFAZ->ConsultaNovoCNPJ(1, QStringLiteral("11222333000181")), c.resultado);
        // Fails if a queued question was never asked, which the checks inside the window would not
        // notice.
        EXPECT_EQ(dialogs_->pendingCount(), 0);
        EXPECT_EQ(manager_.pedidos().back().query.find("UF")->second, "MT");
    }
}

TEST_F(SefazJanela, ConfirmingThePostalAddressKeepsIt)
{
    manager_.answer(200, retConsCad("111", "Uma", infCad("131", "1", "Faz")));
    korva::test::ModalScript script;
    script.expect("F_SEFAZ", [this](korva::Form &) {
        TF_SEFAZ &j = *F_SEFAZ;
        // SP is only the UF asked about; the address kept at the end carries the MT of the postal
        // lookup.
        j.cmbUF->setCurrentText(QStringLiteral("SP"));
        korva::userClick(j.cxButton1);
        j.R_endereco2->setChecked(true);
        korva::userClick(j.b_confirmar);
    });
    EXPECT_EQ(F_SEFAZ->ConsultaNovoCNPJ(1, QStringLiteral("11222333000181")), 0);
    EXPECT_EQ(manager_.pedidos().back().query.find("UF")->second, "SP");
    const TXMLCadastro &x = F_SEFAZ->XMLCadastro;
    EXPECT_EQ(x.Endereco, QStringLiteral("RUA DAS FLORES"));
    // A postal address has street, district, city and UF but no number, so the registry's 10 must
    // not be left beside a street it does not belong to.
    EXPECT_EQ(x.Numero, QString());
    EXPECT_EQ(x.Bairro, QStringLiteral("JARDIM"));
    EXPECT_EQ(x.Cidade, QStringLiteral("VÁRZEA GRANDE"));
    EXPECT_EQ(x.UF, QStringLiteral("MT"));
    // The registry's own fields stay.
    EXPECT_EQ(x.Nome, QStringLiteral("Faz"));
    EXPECT_EQ(x.CEP, QStringLiteral("12345-678"));
}

// A new consultation after a failed one: the window stays open on the UF, and nothing of the
// earlier answer can be confirmed once a later one fails.
TEST_F(SefazJanela, NewConsultationAfterAFailure)
{
    const std::string ativo = retConsCad("111", "Uma", infCad("131", "1", "Faz"));
    korva::test::ModalScript script;
    script.expect("F_SEFAZ", [&](korva::Form &) {
        TF_SEFAZ &j = *F_SEFAZ;
        manager_.answer(200, ativo);
        korva::userClick(j.cxButton1);
        // An ASSERT inside the lambda leaves only the lambda; the checks after ConsultaNovoCNPJ
        // still run.
        ASSERT_TRUE(painelVisivel());
        // Leaves a postal choice behind on purpose, to see that later answers do not inherit it.
        j.R_endereco2->setChecked(true);

        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        manager_.answer(200, retConsCad("259", "Não cadastrado", ""));
        // Yes keeps the window open: the modal result stays None and the focus returns to the UF
        // list.
        dialogs_->expectMessage(korva::MessageKind::Confirmation, NovaConsulta,
                                korva::ModalResult::Yes);
        korva::userClick(j.cxButton1);
        EXPECT_EQ(j.modalResult(), korva::ModalResult::None);
        EXPECT_EQ(j.activeControl(), j.cmbUF);
        EXPECT_FALSE(painelVisivel());
        EXPECT_FALSE(j.b_confirmar->isEnabled());

        // The CEP is unknown this time: the postal choice made before goes back to the
        // registry's address.
        exec(conn_.get(), "DELETE FROM korva.cache_cadastro");
        manager_.answer(200, ativo);
        cep_->resultado = -1;
        korva::userClick(j.cxButton1);
        EXPECT_TRUE(painelVisivel());
        EXPECT_TRUE(j.R_endereco1->isChecked());
        korva::userClick(j.b_confirmar);
    });
    // 3 stands for active with an unknown CEP. The street and number are the registry's, though
    // the postal address had been ticked in the first round.
    EXPECT_EQ(F_SEFAZ->ConsultaNovoCNPJ(1, QStringLiteral("11222333000181")), 3);
    EXPECT_EQ(F_SEFAZ->XMLCadastro.Endereco, QStringLiteral("Rua Açude, Sala 2"));
    EXPECT_EQ(F_SEFAZ->XMLCadastro.Numero, QStringLiteral("10"));
}

// The module's own postal lookup, which has no service configured here.
TEST_F(SefazJanela, WithoutThePostalServiceTheCepCheckFails)
{
    // SetUp built this form with the fake lookup in force, so it is freed and created again once
    // the factory is back to its default.
    F_SEFAZ->free();
    TF_SEFAZ::setFabricaConsultaCep({});
    korva::createForm(F_SEFAZ, app_.get());
    manager_.answer(200, retConsCad("111", "Uma", infCad("131", "1", "Faz")));
    korva::test::ModalScript script;
    script.expect("F_SEFAZ", [this](korva::Form &) {
        dialogs_->expectMessage(korva::MessageKind::Confirmation, NovaConsulta,
                                korva::ModalResult::No);
        korva::userClick(F_SEFAZ->cxButton1);
        EXPECT_EQ(F_SEFAZ->LProgresso->text(), FalhaCep);
    });
    // The registry reported an active registration, yet the failed CEP check decides the result.
    EXPECT_EQ(F_SEFAZ->ConsultaNovoCNPJ(1, QStringLiteral("11222333000181")), 9);
}

} // namespace
