// The postal-code lookup against a fake postal-code service on 127.0.0.1: Consulta with its
// results and the rows it adds, the request it sends, the address search in the window and the
// modal Pesquisa.
#include "U_CEP.h"
#include "U_Datamodule_Library.h"
#include "cep_replies.h"
#include "fake_partner.h"
#include "support/modal_script.h"
#include "support/test_database.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "soap/bindings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using korva::test::exec;
using korva::test::scalar;
using korva::test::TestDatabase;
namespace cep = korva::test::cep;

namespace {

// The reply item most tests use. Its code comes without a dash, while Dados.CEP shows 12345-678.
// SetUp deletes rows by this code and by the name Cuiabá, so a change to either value must be made
// in that clean-up as well.
const cep::Item kNovo{"5103403", "12345678", "RUA DAS FLORES", "MT", "Cuiabá", "CENTRO"};

// The parameters of an RPC request by name, and the xsi:type each carries.
std::map<std::string, std::string> parametros(const std::string &body)
{
    // Each parameter gives two keys: "cep" holds the text and "cep:type" its xsi:type. The tests
    // read them with operator[], so a missing parameter and an empty one both read as an empty
    // string.
    std::map<std::string, std::string> out;
    QXmlStreamReader r(QByteArray::fromStdString(body));
    int depth = 0;
    QString nome, tipo;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 4) { // Envelope / Body / operation / parameter
                nome = r.name().toString();
                tipo = r.attributes()
                           .value("http://www.w3.org/2001/XMLSchema-instance", "type")
                           .toString();
                out[nome.toStdString()] = "";
                out[nome.toStdString() + ":type"] = tipo.toStdString();
            }
            break;
        case QXmlStreamReader::Characters:
            // Appended because the reader may deliver one text in several pieces. The depth test
            // drops text that lies between parameters, which arrives at depth 3.
            if (depth == 4)
                out[nome.toStdString()] += r.text().toString().toStdString();
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return out;
}

// Types text as a user would, accented letters included (QTest::keyClicks knows ASCII only).
void digita(QWidget *w, const QString &texto)
{
    // The key code is 0 because the text of the event carries the character. sendEvent delivers at
    // once, so a caller can check the widget as soon as this returns. Each event carries one
    // UTF-16 unit, which is enough for the accented letters used here.
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Gives each test a fresh application, data module and F_CEP, with the service's url in
// integracao_api pointing at the fake partner. The tests' own SQL runs on the connection that
// Database1 uses, so it also sees rows of a transaction that is still open.
class Cep : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { korva::soap::bindings::registerAll(); }

    void SetUp() override
    {
        app_ = std::make_unique<korva::Application>();
        // The data module and its connection are set up before the form is created, and the
        // settings row is written before any lookup can read it.
        DataModule_Library = new TDataModule_Library(app_.get());
        conn_ = TestDatabase::instance().connect();
        exec(conn_.get(), "CALL korva.set_nls_parameters(); SET client_min_messages = warning");
        DataModule_Library->Database1->attach(conn_.get());
        // Removes what an earlier run may have left: codes first, then the cities they point to.
        // Cuiabá goes whatever its number, since a stored one would be matched instead of a new
        // one being added. With the sequence set to 9000, the first city a test adds gets 9001, a
        // number the tests rely on.
        exec(conn_.get(),
             "DELETE FROM korva_mat.integracao_api WHERE upper(nome) = 'CONSULTACEP';"
             "DELETE FROM korva_fin.cep WHERE codigo_cidade >= 9000"
             " OR cep IN ('12345678', '23456789', '34567890', '78005100');"
             "DELETE FROM korva_fin.cidade WHERE codigo_cidade >= 9000 OR nome IN ('Cuiabá', "
             "'Cuiaba');"
             "SELECT setval('korva_fin.sq_cidade', 9000);"
             "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, senha) VALUES "
             "((SELECT coalesce(max(id_integracao_api), 0) + 1 FROM korva_mat.integracao_api), "
             "'ConsultaCEP', '"
                 + fake_.url() + "/', 'h@sh')");
        korva::createForm(F_CEP, app_.get());
        F_CEP->setTempos(2000, 5000);
    }
    void TearDown() override
    {
        // Only the pointer is cleared here, as the form was created through app_, which goes last.
        // The data module is deleted while conn_, a fixture member, is still alive, because
        // Database1 is attached to that connection.
        F_CEP = nullptr;
        delete DataModule_Library;
        DataModule_Library = nullptr;
        app_.reset();
    }

    std::string q(const std::string &sql) { return scalar(conn_.get(), sql); }
    std::string cidades(const char *nome = "Cuiabá")
    {
        // One "code:uf:ibge" entry for each city of exactly this name, for example
        // "9001:MT:5103403". With no such city the aggregate is NULL, which the tests see as an
        // empty string.
        return q(std::string("SELECT string_agg(codigo_cidade || ':' || uf || ':' || "
                             "coalesce(codigo_ibge::text, ''), ',' "
                             "ORDER BY codigo_cidade) FROM korva_fin.cidade WHERE nome = '")
                 + nome + "'");
    }
    std::string ceps()
    {
        // Looks at three fixed codes, so a test that stores another one has to query it itself. A
        // NULL bairro leaves a trailing colon, as in "34567890:OUTRA:9502:".
        return q("SELECT string_agg(cep || ':' || coalesce(logradouro, '') || ':' || codigo_cidade "
                 "|| ':' "
                 "|| coalesce(bairro, ''), ',' ORDER BY cep) FROM korva_fin.cep "
                 "WHERE cep IN ('12345678', '23456789', '34567890')");
    }

    // Constructed before SetUp runs, which needs its url for the settings row.
    korva::test::FakePartner fake_;
    std::unique_ptr<korva::Application> app_;
    korva::test::Connection conn_;
};

TEST_F(Cep, FoundCodeFillsDadosAddsItsCityAndCodeOnceAndSendsTheRequest)
{
    fake_.answer(200, cep::resposta({kNovo}), "text/xml; charset=utf-8");
    ASSERT_EQ(F_CEP->Consulta("12345-678"), 0);
    const TDadosCEP &d = F_CEP->Dados;
    EXPECT_EQ(d.CEP, "12345-678");
    EXPECT_EQ(d.CodigoMunicipio, "5103403");
    EXPECT_EQ(d.Endereco, "RUA DAS FLORES");
    EXPECT_EQ(d.UF, "MT");
    EXPECT_EQ(d.Municipio, "Cuiabá");
    EXPECT_EQ(d.Bairro, "CENTRO");
    // The number comes from the sequence that SetUp left at 9000, which shows that the city was
    // newly added.
    EXPECT_EQ(d.IDCidade, 9001);
    EXPECT_EQ(cidades(), "9001:MT:5103403");
    EXPECT_EQ(ceps(), "12345678:RUA DAS FLORES:9001:CENTRO");

    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/WS/ConsultaCepWS.dll/soap/IPXTCep");
    EXPECT_EQ(requests[0].header("SOAPAction"), "\"urn:U_PXT-IPXTCep#ConsultaCep\"");
    auto p = parametros(requests[0].body);
    EXPECT_EQ(p["cep"], "12345678"); // the dash removed
    EXPECT_EQ(p["cep:type"], "xsd:string");
    EXPECT_EQ(p["pHashAut"], "h@sh");
    const QString info = QString::fromStdString(p["pInfo"]);
    // Each part must be non-blank and free of spaces. The database and UC values are compared with
    // what the server reports, while U only has to be present.
    const QRegularExpression forma(
        QStringLiteral("^SR:\\S+ CL:\\S+ DB:(\\S+) U:(\\S+) UC:(\\S+)$"));
    const auto m = forma.match(info);
    ASSERT_TRUE(m.hasMatch()) << p["pInfo"];
    EXPECT_EQ(m.captured(1).toStdString(), q("SELECT current_database()"));
    EXPECT_EQ(m.captured(3).toStdString(), q("SELECT session_user"));
    EXPECT_EQ(info, F_CEP->InformacaoSessao());

    // Again, without the dash: sent unchanged, and neither the city nor the code is added twice.
    ASSERT_EQ(F_CEP->Consulta("12345678"), 0);
    // The fake keeps its requests across calls, so index 1 is the second lookup.
    EXPECT_EQ(parametros(fake_.requests().at(1).body)["cep"], "12345678");
    EXPECT_EQ(F_CEP->Dados.IDCidade, 9001);
    EXPECT_EQ(cidades(), "9001:MT:5103403");
    EXPECT_EQ(ceps(), "12345678:RUA DAS FLORES:9001:CENTRO");
}

TEST_F(Cep, CityByExactNameAndState)
{
    // Three near matches: the right city, the same name in another state, and the name without its
    // accent. Only 9500 agrees in both name and state.
    exec(conn_.get(),
         "INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf, codigo_ibge) VALUES "
         "(9500, 'Cuiabá', 'MT', 5103403), (9501, 'Cuiabá', 'GO', 1), (9502, 'Cuiaba', 'MT', 2)");
    // The same item as in the other tests but sent through href references, so this lookup also
    // covers that form of reply.
    fake_.answer(200, cep::respostaMultiRef({kNovo}), "text/xml");
    ASSERT_EQ(F_CEP->Consulta("12345-678"), 0);
    EXPECT_EQ(F_CEP->Dados.IDCidade, 9500);
    EXPECT_EQ(ceps(), "12345678:RUA DAS FLORES:9500:CENTRO");

    // One accent apart is another city: a new one is made.
    cep::Item semAcento = kNovo;
    semAcento.cep = "23456789";
    // Differs from the stored "Cuiabá" in letter case, and that is enough for no match even though
    // the state and the IBGE code agree with 9500. The new city gets 9001 because rows inserted
    // with explicit numbers do not advance the sequence.
    semAcento.nome_munic = "CUIABÁ";
    fake_.answer(200, cep::resposta({semAcento}), "text/xml");
    ASSERT_EQ(F_CEP->Consulta("23456-789"), 0);
    EXPECT_EQ(F_CEP->Dados.IDCidade, 9001);
    EXPECT_EQ(cidades("CUIABÁ"), "9001:MT:5103403");

    // A code already stored adds no row and keeps its stored city.
    exec(conn_.get(), "INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade) "
                      "VALUES ('34567890', 'OUTRA', NULL, 9502)");
    cep::Item existente = kNovo;
    existente.cep = "34567890";
    fake_.answer(200, cep::resposta({existente}), "text/xml");
    ASSERT_EQ(F_CEP->Consulta("34567-890"), 0);
    // The third code keeps city 9502, its street and its NULL bairro, although the reply named
    // other values for them.
    EXPECT_EQ(ceps(), "12345678:RUA DAS FLORES:9500:CENTRO,23456789:RUA DAS FLORES:9001:CENTRO,"
                      "34567890:OUTRA:9502:");
}

TEST_F(Cep, WritesJoinTheCallersTransaction)
{
    fake_.answer(200, cep::resposta({kNovo}), "text/xml");
    korva::Database &db = *DataModule_Library->Database1;
    // The caller opens the transaction, so Consulta must add its rows inside it and leave both
    // commit and rollback to the caller. A commit inside Consulta would let the city and the code
    // survive the rollback below.
    db.startTransaction();
    ASSERT_EQ(F_CEP->Consulta("12345-678"), 0);
    EXPECT_TRUE(db.inTransaction()); // nothing committed here
    db.rollback();
    EXPECT_EQ(cidades(), "");
    EXPECT_EQ(ceps(), "");
}

TEST_F(Cep, ACodeThatCannotBeStoredTakesItsNewCityAlong)
{
    // The trigger refuses the insert into cep, so the lookup fails after a reply that was itself
    // good. The function lives in the session's temporary schema, but the trigger sits on the real
    // table and has to be dropped.
    exec(conn_.get(), "CREATE FUNCTION pg_temp.recusa_cep() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$BEGIN RAISE EXCEPTION 'cep recusado'; END$$;"
                      "CREATE TRIGGER recusa_cep BEFORE INSERT ON korva_fin.cep "
                      "FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa_cep()");
    fake_.answer(200, cep::resposta({kNovo}), "text/xml");
    const int resultado = F_CEP->Consulta("12345-678");
    // Dropped before the checks, with the result kept aside. This also needs Consulta to have
    // ended its failed transaction, as PostgreSQL rejects further statements in an aborted one.
    exec(conn_.get(), "DROP TRIGGER recusa_cep ON korva_fin.cep");
    EXPECT_EQ(resultado, 9);
    EXPECT_EQ(cidades(), ""); // not left behind without its code
    EXPECT_EQ(ceps(), "");
    EXPECT_FALSE(DataModule_Library->Database1->inTransaction());
}

struct Falha
{
    const char *titulo;
    int status;
    std::string corpo;
    // What Consulta must return: -1 when the service answers but has no address, 9 when the lookup
    // fails. A found code gives 0.
    int resultado;
};

TEST_F(Cep, NotFoundAndFailuresBecomeResults)
{
    // A well-formed reply whose city code cannot be converted to a number. It must count as a
    // failure and store neither the city nor the code.
    cep::Item ibgeRuim = kNovo;
    ibgeRuim.cod_munic = "51A";
    const Falha casos[] = {
        {"empty array", 200, cep::resposta({}), -1},
        {"nil result", 200,
         cep::envelope("<n:ConsultaCepResponse xmlns:n=\"urn:U_PXT-IPXTCep\">"
                       "<return xsi:nil=\"true\"/></n:ConsultaCepResponse>"),
         -1},
        {"fault", 500, cep::falha("SOAP-ENV:Server", "Hash inválido"), 9},
        {"refused by the server", 404, "<html>não</html>", 9},
        {"not a SOAP reply", 200, "<html/>", 9},
        {"a city code that is no number", 200, cep::resposta({ibgeRuim}), 9},
    };
    for (const Falha &c : casos) {
        SCOPED_TRACE(c.titulo);
        fake_.answer(c.status, c.corpo, "text/xml");
        // A leftover value put there on purpose: without it, an empty CEP after the call would not
        // prove that the call cleared it.
        F_CEP->Dados.CEP = "lixo";
        EXPECT_EQ(F_CEP->Consulta("12345-678"), c.resultado);
        if (c.resultado == -1) {
            EXPECT_EQ(F_CEP->Dados.CEP, ""); // cleared by Inicializa
        }
        EXPECT_EQ(cidades(), "");
        EXPECT_EQ(ceps(), "");
    }
    const size_t feitos = fake_.requests().size();
    // One request per case: a failed lookup is not tried again. The count is also the base for the
    // check further down.
    EXPECT_EQ(feitos, std::size(casos));

    // A service that does not answer in time.
    fake_.answer(200, cep::resposta({kNovo}), "text/xml");
    fake_.silent(true); // it never answers: the client's own limit ends the call
    // The second limit drops to 300 so that the wait for the silent service stays short.
    F_CEP->setTempos(1000, 300);
    EXPECT_EQ(F_CEP->Consulta("12345-678"), 9);
    fake_.silent(false);
    F_CEP->setTempos(10'000, 30'000);

    // Without the setting (or its url) nothing is sent.
    exec(conn_.get(), "UPDATE korva_mat.integracao_api SET url = NULL WHERE nome = 'ConsultaCEP'");
    EXPECT_EQ(F_CEP->Consulta("12345-678"), 9);
    exec(conn_.get(), "DELETE FROM korva_mat.integracao_api WHERE nome = 'ConsultaCEP'");
    EXPECT_EQ(F_CEP->Consulta("12345-678"), 9);
    // The extra request is the one the silent service received. The two lookups without a usable
    // setting added none.
    EXPECT_EQ(fake_.requests().size(), feitos + 1);

    // A port where nothing listens.
    exec(conn_.get(), "INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, senha) "
                      "VALUES ((SELECT coalesce(max(id_integracao_api), 0) + 1 FROM "
                      "korva_mat.integracao_api), 'ConsultaCEP', "
                      "'http://127.0.0.1:1', 'x')");
    EXPECT_EQ(F_CEP->Consulta("12345-678"), 9);
}

std::string linhas(korva::Query &cds)
{
    std::string out;
    // Keeps a dataset that was never opened apart from one that is open with no rows, which gives
    // an empty string.
    if (!cds.isActive())
        return "<closed>";
    // Walks the dataset's own cursor and leaves it past the last row, so a test that needs a
    // current row must move to it afterwards.
    cds.first();
    while (!cds.eof()) {
        out += cds.fieldByName("Cep")->asString().toStdString() + "|"
               + cds.fieldByName("Endereco")->asString().toStdString() + "|"
               + cds.fieldByName("Bairro")->asString().toStdString() + "|"
               + cds.fieldByName("Municipio")->asString().toStdString() + "|"
               + cds.fieldByName("Uf")->asString().toStdString() + ";";
        cds.next();
    }
    return out;
}

// kA and kB share a street and differ in code and bairro, so a chosen row can be told from its
// neighbour.
const cep::Item kA{"5103403", "78005000", "RUA A", "MT", "CUIABÁ", "CENTRO"};
const cep::Item kB{"5103403", "78005100", "RUA A", "MT", "CUIABÁ", "PORTO"};
const cep::Item kC{"5103403", "78005200", "RUA AB", "MT", "CUIABÁ", "BOA ESPERANÇA"};

TEST_F(Cep, AddressSearchFillsTheGridInOrder)
{
    TF_CEP &w = *F_CEP;
    EXPECT_EQ(w.caption(), "Pesquisa CEP");
    EXPECT_EQ(w.spnLimite->value(), 30);
    digita(w.edtUf, "mt");
    digita(w.edtMunic, "cuiabá");
    digita(w.edtEnd, "rua a");
    EXPECT_EQ(w.edtUf->text(), "MT"); // typed in upper case
    EXPECT_EQ(w.edtMunic->text(), "CUIABÁ");
    w.spnLimite->setValue(2);
    // Sent in an order that is sorted neither by code nor by street, so the grid must keep the
    // order of the service. Three items answer a limit of 2: the limit goes out in the request,
    // and the form shows whatever comes back.
    fake_.answer(200, cep::resposta({kC, kA, kB}, "ConsultaEndereco"), "text/xml");
    korva::userClick(w.B_Localiza);
    // Setting KORVA_TEST_PNG to a file path saves a picture of the filled window there. The checks
    // do not depend on it.
    if (!qEnvironmentVariableIsEmpty("KORVA_TEST_PNG")) {
        w.show();
        w.grab().save(qEnvironmentVariable("KORVA_TEST_PNG"));
    }
    EXPECT_EQ(linhas(w.CDS),
              "78005-200|RUA AB|BOA ESPERANÇA|CUIABÁ|MT;78005-000|RUA A|CENTRO|CUIABÁ|MT;"
              "78005-100|RUA A|PORTO|CUIABÁ|MT;");
    const QStringList titulos{"CEP", "Endereco", "Bairro", "Municipio", "UF"};
    for (int i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(w.cxGrid1->model()->headerData(i, Qt::Horizontal).toString(), titulos[i]);
    auto p = parametros(fake_.requests().at(0).body);
    EXPECT_EQ(fake_.requests().at(0).header("SOAPAction"),
              "\"urn:U_PXT-IPXTCep#ConsultaEndereco\"");
    EXPECT_EQ(p["uf"], "MT");
    EXPECT_EQ(p["nome_munic"], "CUIABÁ");
    EXPECT_EQ(p["endereco"], "RUA A");
    EXPECT_EQ(p["bairro"], "");
    EXPECT_EQ(p["limit"], "2");
    EXPECT_EQ(p["limit:type"], "xsd:int");
    EXPECT_EQ(p["pHashAut"], "h@sh");

    // Nothing found: the previous rows go.
    fake_.answer(200, cep::resposta({}, "ConsultaEndereco"), "text/xml");
    korva::userClick(w.B_Localiza);
    // An empty string rather than "<closed>": the dataset is open again and has no rows.
    EXPECT_EQ(linhas(w.CDS), "");
    // A search does not store anything.
    EXPECT_EQ(ceps(), "");
}

TEST_F(Cep, PesquisaReturnsTheChosenAddressConfirmedByCode)
{
    korva::ModalScript script;
    // Registered before Pesquisa is called, because that call does not return until the modal form
    // is closed. The handler drives the form while it is open.
    script.expect("F_CEP", [this](korva::Form &f) {
        auto &w = static_cast<TF_CEP &>(f);
        digita(w.edtEnd, "rua a");
        fake_.answer(200, cep::resposta({kA, kB}, "ConsultaEndereco"), "text/xml");
        QTest::keyClick(w.edtEnd, Qt::Key_F3); // the grid's menu: Localizar
        EXPECT_EQ(linhas(w.CDS), "<closed>");  // F3 belongs to the grid, not the filters
        korva::setFocus(w.cxGrid1);
        QTest::keyClick(w.cxGrid1, Qt::Key_F3);
        ASSERT_EQ(w.CDS.recordCount(), 2);
        // Makes kB the current row, the one that OK takes.
        w.CDS.last();
        cep::Item confirmado = kB;
        // Differs from the bairro in the grid row, so the checks below can tell whether Dados came
        // from the grid or from the second lookup.
        confirmado.bairro = "PORTO VELHO";
        // Must replace the search reply before Return is pressed, since accepting the row triggers
        // the lookup by code.
        fake_.answer(200, cep::resposta({confirmado}), "text/xml");
        QTest::keyClick(w.cxGrid1, Qt::Key_Return); // OK
    });
    EXPECT_EQ(F_CEP->Pesquisa(), 0);
    script.verify();
    EXPECT_EQ(F_CEP->Dados.CEP, "78005-100");
    EXPECT_EQ(F_CEP->Dados.Bairro, "PORTO VELHO"); // what the code lookup answered
    const auto requests = fake_.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The grid shows 78005-100, but the lookup sends the code without its dash.
    EXPECT_EQ(parametros(requests[1].body)["cep"], "78005100");
    // Accepting an address stores it through the lookup by code. ceps() does not cover this code,
    // hence the direct query.
    EXPECT_EQ(q("SELECT bairro FROM korva_fin.cep WHERE cep = '78005100'"), "PORTO VELHO");
    exec(conn_.get(), "DELETE FROM korva_fin.cep WHERE cep = '78005100'");
}

TEST_F(Cep, CancellingPesquisaAsksNothing)
{
    korva::ModalScript script;
    script.expect("F_CEP",
                  [](korva::Form &f) { korva::userClick(static_cast<TF_CEP &>(f).B_Cancela); });
    // -2 means cancelled, whether by the button or by Escape in the grid. It is distinct from -1,
    // which OK gives when there is no row to take.
    EXPECT_EQ(F_CEP->Pesquisa(), -2);
    script.expect("F_CEP", [](korva::Form &f) {
        auto &w = static_cast<TF_CEP &>(f);
        korva::setFocus(w.cxGrid1);
        QTest::keyClick(w.cxGrid1, Qt::Key_Escape);
    });
    EXPECT_EQ(F_CEP->Pesquisa(), -2);
    // OK with no row chosen: nothing to look up.
    script.expect("F_CEP", [](korva::Form &f) { korva::userClick(static_cast<TF_CEP &>(f).B_OK); });
    EXPECT_EQ(F_CEP->Pesquisa(), -1);
    script.verify();
    // Covers all three runs of the form above: neither cancelling nor an OK without a row contacts
    // the service.
    EXPECT_TRUE(fake_.requests().empty());
}

TEST_F(Cep, SearchFailuresReachTheErrorHandler)
{
    fake_.answer(500, cep::falha("SOAP-ENV:Server", "Serviço fora do ar"), "text/xml");
    QStringList erros;
    // A failed search leaves the click as an exception and ends up in the application's handler,
    // unlike Consulta, which turns a failure into the result 9.
    app_->setExceptionHandler(
        [&erros](QObject *, const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    korva::userClick(F_CEP->B_Localiza);
    // Stops the test here if nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Serviço fora do ar")) << erros[0].toStdString();
}

} // namespace
