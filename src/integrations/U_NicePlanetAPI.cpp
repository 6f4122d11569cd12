/*
 * Talks to a partner's web API about ranchers, rural properties, their links, files, transport and
 * invoice documents and monitoring, and logs the exchanges in the database. An operation obtains a
 * token, has BuscarRecurso turn a resource name into an address, sends the request and passes the
 * outcome to RegistrarLog. BuscarRecurso keeps the address, resource id and credentials in
 * members, so requests and logs use the resource resolved last and the order of calls matters.
 * Steps report trouble by throwing Falha: executarCadastro and obterMonitoramento turn it into a
 * status in their result, while listarPecuarista and listarPropriedade let it through.
 */
#include "U_NicePlanetAPI.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <stdexcept>

using nlohmann::ordered_json;

namespace {

const QString Sucesso = QStringLiteral("Operação realizada com sucesso!");
const QString Executada = QStringLiteral("Executada");
// Written by autenticacao and the online lookups. executarCadastro and obterMonitoramento log the
// shorter "Falha", so a search of the log for failures has to cover both texts.
const QString FalhaNaExecucao = QStringLiteral("Falha na Execução");

// A failure of an operation step; its text is what the user and the log see.
class Falha : public std::runtime_error
{
public:
    // The exception carries bytes, so the message crosses it as UTF-8 and mensagemDe decodes it
    // the same way; accented letters depend on the two agreeing.
    explicit Falha(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

QString mensagemDe(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Turns the library's parse error into a Falha with a text fit for the user. An empty reply fails
// too, while a bare number or Boolean is accepted; objeto and lista narrow that down.
ordered_json analisar(const QString &texto)
{
    try {
        return ordered_json::parse(utf8(texto));
    } catch (const ordered_json::exception &) {
        throw Falha(QStringLiteral("Retorno inesperado do serviço: não é um JSON válido."));
    }
}

ordered_json objeto(const QString &texto)
{
    ordered_json valor = analisar(texto);
    if (!valor.is_object())
        throw Falha(QStringLiteral("Retorno inesperado do serviço: um objeto JSON era esperado."));
    return valor;
}

// A request that failed in transport arrives here as the object made by jsonErroTransporte, so it
// is refused with this same message.
ordered_json lista(const QString &texto)
{
    ordered_json valor = analisar(texto);
    if (!valor.is_array())
        throw Falha(QStringLiteral("Retorno inesperado do serviço: uma lista JSON era esperada."));
    return valor;
}

[[noreturn]] void tipoInesperado(const char *membro, const char *tipo)
{
    throw Falha(QStringLiteral("Retorno inesperado do serviço: o membro \"%1\" não é %2.")
                    .arg(QString::fromUtf8(membro), QString::fromUtf8(tipo)));
}

// A text member: absent gives "", any other type is an unexpected reply.
QString texto(const ordered_json &objeto, const char *membro)
{
    auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return {};
    if (!it->is_string())
        tipoInesperado(membro, "um texto");
    return qs(it->get<std::string>());
}

// A number member as text; absent gives `ausente`, any other type is an unexpected reply.
QString numero(const ordered_json &objeto, const char *membro, const QString &ausente = {})
{
    auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null()) {
        // A null QString, the default, marks the member as required. Passing a non-null text such
        // as "0" makes it optional.
        if (ausente.isNull())
            tipoInesperado(membro, "um número");
        return ausente;
    }
    if (!it->is_number())
        tipoInesperado(membro, "um número");
    // The number is written back as JSON text, so 123 gives "123". A quoted "123" does not get
    // here, because it is a string to the parser.
    return qs(it->dump());
}

// "error": absent is false; anything but a Boolean is an unexpected reply.
bool erro(const ordered_json &objeto)
{
    auto it = objeto.find("error");
    if (it == objeto.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        tipoInesperado("error", "um valor lógico");
    return it->get<bool>();
}

// Any value as text, "" when absent: for the monitoring result, whose members vary in type.
QString qualquer(const ordered_json &objeto, const char *membro)
{
    auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return {};
    // Strings are taken without their quotes, which dump would add; other values become their JSON
    // text, such as true or 12.
    return it->is_string() ? qs(it->get<std::string>()) : qs(it->dump());
}

// The text without the given member when it is a JSON object holding it; else unchanged.
QString semMembro(const QString &texto, const char *membro)
{
    // Text that is not JSON is expected here, such as the "idSolicitacao: 12" that
    // obterMonitoramento logs for a GET; its parse error is swallowed and the text returned as it
    // came.
    if (texto.isEmpty())
        return texto;
    try {
        ordered_json valor = ordered_json::parse(utf8(texto));
        // Testing for the member first means that a text without it keeps its original spacing
        // instead of being written anew.
        if (valor.is_object() && valor.contains(membro)) {
            valor.erase(membro);
            return qs(valor.dump());
        }
    } catch (const ordered_json::exception &) {
    }
    return texto;
}

// Gives a failed request the shape of a service reply, with the reason in "message", where
// autenticacao and listarPecuarista read it.
QString jsonErroTransporte(const QString &mensagem)
{
    ordered_json erroJson;
    erroJson["status"] = "error";
    erroJson["message"] = utf8(mensagem);
    return qs(erroJson.dump());
}

QDateTime dataHora(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // The format has to match the whole text, so a date without a time needs a second attempt,
    // which yields midnight. If both fail, the result is an invalid date-time.
    QDateTime valor = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!valor.isValid())
        valor = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return valor;
}

// A date-time of the service (year-month-day), turned to day/month/year and read; an empty or
// unreadable text leaves `destino` unchanged.
void lerDataHora(const QString &texto, QDateTime &destino)
{
    const QDateTime valor = dataHora(tNicePlanetAPI::FormatarDataHora(texto));
    if (valor.isValid())
        destino = valor;
}

QDateTime dataHoraQualquer(const ordered_json &objeto, const char *membro)
{
    const QString t = qualquer(objeto, membro).trimmed();
    if (t.isEmpty())
        return {};
    // Three readings are tried in turn. "2024-03-15 10:20:30" succeeds once rearranged;
    // "15/03/2024" turns into nonsense when rearranged and is then read as it stands;
    // "2024-03-15T10:20:30" fails both because of its T and is read as ISO.
    QDateTime valor = dataHora(tNicePlanetAPI::FormatarDataHora(t));
    if (!valor.isValid())
        valor = dataHora(t);
    if (!valor.isValid())
        valor = QDateTime::fromString(t, Qt::ISODate);
    return valor.isValid() ? valor : QDateTime();
}

// Encodes a value for use as one piece of a path: "a/b" becomes "a%2Fb" and does not add a level
// to the address.
QString segmento(const QString &valor)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(valor));
}

void mostrar(korva::MessageKind tipo, const QString &mensagem)
{
    korva::dialogs().message(tipo, mensagem, korva::MessageButtons::Ok);
}

// The offline lookups take the order and the property as text: both must be numbers.
void bindChavesOffline(korva::Query &q, const QString &id_ordem_compra_gado,
                       const QString &id_propriedade_rural)
{
    bool okOrdem = false, okPropriedade = false;
    const double ordem = id_ordem_compra_gado.toDouble(&okOrdem);
    const double propriedade = id_propriedade_rural.toDouble(&okPropriedade);
    if (!okOrdem || !okPropriedade)
        throw Falha(QStringLiteral("Ordem de compra ou propriedade rural inválida."));
    q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
    q.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade);
}

} // namespace

// ---- data module

TDMTolvaranAPI::TDMTolvaranAPI(korva::Database *dataBase)
    : Q_InsereLog(std::make_unique<korva::Query>(dataBase))
{
    // The statement's text is set once and reused for each log row, so RegistrarLog has to assign
    // every parameter on each call.
    Q_InsereLog->sql().setText(QStringLiteral(
        "CALL pkg_integracao_log.inserir_log(:p_id_integracao_recurso, :p_identificador,\n"
        "    :p_chave, :p_situacao, :p_jsonenvio, :p_jsonretorno, :p_mensagemretorno,\n"
        "    :p_resolve_pendencia, :p_id_tolvaranapi_contingencia)"));
}

TDMTolvaranAPI::~TDMTolvaranAPI() = default;

// ---- client

struct tNicePlanetAPI::Operacao
{
    // Begins the log key, and is given to autenticacao for the log row of the token request: "PEC"
    // and key 17 give "PEC 17".
    const char *prefixo;
    // The name BuscarRecurso looks up to find the address and the id for the log.
    const char *recurso;
    tMetodo metodo;
    // True sends the JSON's members as a multipart form through ExecutarRequisicaoArquivo; false
    // sends the JSON itself as the body.
    bool arquivo;
    // True drops whatever follows the reply's last closing brace before it is parsed.
    bool corta;
    // Chooses what is taken from the reply: Entidade reads "dados" or else insert_id, Chave needs
    // insert_id, Arquivo reads insert_id and url, and Verificacao looks at the error flag alone.
    Leitura leitura;
    const char *rotulo;
};

tNicePlanetAPI::tNicePlanetAPI(korva::Database *dataBase)
    : FDataBase(dataBase), DMTolvaranAPI(std::make_unique<TDMTolvaranAPI>(dataBase))
{
    // Starts with the credentials of the row named 'SMGEO'; BuscarRecurso later replaces them with
    // those of the API that owns the resource.
    CarregarParametrosApi(0);
    // The main API key ignores the company: the smallest configured over all companies.
    SQLBuscaRecurso = QStringLiteral(
        "select r.id_integracao_recurso, r.id_integracao_api, r.stored_procedure\n"
        "  from korva_mat.integracao_recurso r\n"
        "  join korva_mat.integracao_api a on a.id_integracao_api = r.id_integracao_api\n"
        " where coalesce(a.id_integracao_api_principal, a.id_integracao_api) =\n"
        "       (select min(p.niceplanet_id_api) from korva_pec.parametro_ordem_compra_gado p)\n"
        "   and upper(r.nome_recurso) = upper(:nome_recurso)\n"
        " order by r.id_integracao_recurso\n"
        " limit 1");
    // The query is built once and reopened for each name. Its coalesce also admits resources of an
    // API whose principal is the main one, and the lowest resource id wins when a name occurs more
    // than once.
    QBuscaRecurso = std::make_unique<korva::Query>(FDataBase);
    QBuscaRecurso->sql().setText(SQLBuscaRecurso);
}

tNicePlanetAPI::~tNicePlanetAPI() = default;

void tNicePlanetAPI::setTimeouts(int connectMs, int totalMs)
{
    // The values are read when a request is made, so a change applies from the next request on.
    connectMs_ = connectMs;
    totalMs_ = totalMs;
}

// An id of 0 stands for the default row, found by name; any other id selects its own row.
void tNicePlanetAPI::CarregarParametrosApi(double id)
{
    korva::Query api(FDataBase);
    if (id != 0) {
        api.sql().setText(QStringLiteral(
            "select url, usuario, korva_mat.senha_integracao_api(id_integracao_api) senha, dominio\n"
            "  from korva_mat.integracao_api\n"
            " where id_integracao_api = :id"));
        api.paramByName(QStringLiteral("id")).setAsFloat(id);
    } else {
        api.sql().setText(QStringLiteral(
            "select url, usuario, korva_mat.senha_integracao_api(id_integracao_api) senha, dominio\n"
            "  from korva_mat.integracao_api\n"
            " where nome = 'SMGEO' order by id_integracao_api limit 1"));
    }
    api.open();
    // Without a matching row the members keep their previous values, and no error is raised.
    if (!api.isEmpty()) {
        FHost = api.fieldByName(QStringLiteral("url"))->asString();
        FUsuario = api.fieldByName(QStringLiteral("usuario"))->asString();
        FSenha = api.fieldByName(QStringLiteral("senha"))->asString();
        FDominio = api.fieldByName(QStringLiteral("dominio"))->asString();
    }
    api.close();
}

// Either returns true or throws, so callers need not test the result. The address, resource id and
// credentials change only on success; after a throw they still belong to the resource found
// before.
bool tNicePlanetAPI::BuscarRecurso(const QString &nome)
{
    QBuscaRecurso->close();
    QBuscaRecurso->paramByName(QStringLiteral("nome_recurso")).setAsString(nome);
    QBuscaRecurso->open();
    if (!QBuscaRecurso->isEmpty()) {
        // The three values are copied out before the query is closed, because they are needed
        // after that.
        const double idApi = QBuscaRecurso->fieldByName(QStringLiteral("id_integracao_api"))->asFloat();
        const int idRecurso =
            int(QBuscaRecurso->fieldByName(QStringLiteral("id_integracao_recurso"))->asInteger());
        const QString caminho =
            QBuscaRecurso->fieldByName(QStringLiteral("stored_procedure"))->asString();
        QBuscaRecurso->close();
        // Has to run before the address is put together, since it loads the FHost used below.
        CarregarParametrosApi(idApi);
        FServicoIdRecurso = idRecurso;
        // The two parts are joined as they stand, so any slash between them must already be in the
        // url or in the path.
        FServicoHost = FHost + caminho;
        return true;
    }
    QBuscaRecurso->close();
    // Not found, whether or not the service is configured: the operation stops here, so neither
    // the token nor the data go to the address of a resource found earlier.
    throw Falha(QStringLiteral("Recurso ") + nome
                + QStringLiteral(" não parametrizado na TolvaranAPI! Por farvor verifique"));
}

void tNicePlanetAPI::ExecutarRequisicao(const QString &endereco, const QString &json,
                                        QString &retorno, tMetodo metodo, const QString &token)
{
    // Errors derived from std::exception do not leave this method; they are written into retorno
    // as JSON. The caller learns of them only by examining the reply.
    try {
        korva::HttpClient cliente;
        cliente.setTimeouts(connectMs_, totalMs_);
        QList<QPair<QByteArray, QByteArray>> cabecalhos{{"Content-Type", "application/json"}};
        // The token request itself passes an empty token, and then the header is left out.
        if (!token.isEmpty())
            cabecalhos.append({"X-Token", token.toUtf8()});
        cliente.setHeaders(cabecalhos);
        korva::HttpResponse resposta;
        switch (metodo) {
        case tMetodo::GET:
            resposta = cliente.get(endereco);
            break;
        case tMetodo::POST:
            resposta = cliente.post(endereco, json.toUtf8());
            break;
        case tMetodo::PUT:
            resposta = cliente.put(endereco, json.toUtf8());
            break;
        }
        // Thrown inside the try on purpose: the handler below turns it into the same JSON as a
        // connection error. The body is cut to 500 characters, so a 404 with the body "x" gives
        // the message "HTTP 404 - x".
        if (resposta.status >= 400)
            throw Falha(QStringLiteral("HTTP %1 - %2")
                            .arg(resposta.status)
                            .arg(QString::fromUtf8(resposta.body).left(500)));
        retorno = QString::fromUtf8(resposta.body);
    } catch (const std::exception &e) {
        retorno = jsonErroTransporte(mensagemDe(e));
    }
}

void tNicePlanetAPI::ExecutarRequisicaoArquivo(const QString &endereco, const QString &json,
                                               QString &retorno, tMetodo metodo,
                                               const QString &token)
{
    try {
        korva::HttpClient cliente;
        cliente.setTimeouts(connectMs_, totalMs_);
        // The form declares itself; its boundary is added by the transport.
        QList<QPair<QByteArray, QByteArray>> cabecalhos{{"Content-Type", "multipart/form-data"}};
        if (!token.isEmpty())
            cabecalhos.append({"X-Token", token.toUtf8()});
        cliente.setHeaders(cabecalhos);
        korva::HttpResponse resposta;
        // Any method other than GET is sent as a multipart form.
        if (metodo == tMetodo::GET) {
            resposta = cliente.get(endereco);
        } else {
            // This Falha is caught below and becomes an error reply, like those of the transport;
            // only an unreadable local file makes the method throw.
            if (json.trimmed().isEmpty())
                throw Falha(QStringLiteral("JSON de Envio está vazio."));
            const ordered_json documento = objeto(json);
            QList<QPair<QByteArray, QByteArray>> campos;
            QList<korva::HttpFilePart> arquivos;
            for (const auto &[nome, valor] : documento.items()) {
                // The name is compared in upper case so that no spelling of it ends up among the
                // form's fields. Only the exact "file" with a text value is added as a file part;
                // "File" or a numeric value is skipped.
                if (qs(nome).toUpper() == QStringLiteral("FILE")) {
                    if (nome == "file" && valor.is_string())
                        arquivos.append({"file", qs(valor.get<std::string>())});
                    continue;
                }
                // A text goes into the form without JSON quotes, while other values keep their
                // JSON form, so 12 is sent as 12 and a nested object as its JSON text.
                campos.append({QByteArray::fromStdString(nome),
                               QByteArray::fromStdString(valor.is_string()
                                                             ? valor.get<std::string>()
                                                             : valor.dump())});
            }
            resposta = cliente.postMultipart(endereco, campos, arquivos);
        }
        if (resposta.status >= 400)
            throw Falha(QStringLiteral("HTTP %1 - %2")
                            .arg(resposta.status)
                            .arg(QString::fromUtf8(resposta.body).left(500)));
        retorno = QString::fromUtf8(resposta.body);
    } catch (const korva::HttpError &e) {
        // A file that cannot be read fails the operation by name; nothing was sent.
        if (e.kind() == korva::HttpErrorKind::LocalFile)
            throw Falha(e.message());
        // The Falha thrown just above leaves the method, since handlers of the same try do not
        // catch what another of them throws. The remaining transport errors become a reply.
        retorno = jsonErroTransporte(e.message());
    } catch (const std::exception &e) {
        retorno = jsonErroTransporte(mensagemDe(e));
    }
}

// A failure to write the log is not caught here. The closing calls in executarCadastro and
// obterMonitoramento stand outside their try blocks, so there it reaches the caller.
void tNicePlanetAPI::RegistrarLog(const QString &chave, const QString &identificador,
                                  const TResultado &resultado, double idRecurso)
{
    korva::Query &log = *DMTolvaranAPI->Q_InsereLog;
    log.paramByName(QStringLiteral("p_id_integracao_recurso")).setAsFloat(idRecurso);
    log.paramByName(QStringLiteral("p_identificador")).setAsString(identificador);
    log.paramByName(QStringLiteral("p_chave")).setAsString(chave);
    log.paramByName(QStringLiteral("p_situacao")).setAsString(resultado.situacaoIntegracao);
    // The last guard for secrets: whatever a step kept, the password and the token stay out.
    log.paramByName(QStringLiteral("p_jsonenvio"))
        .setAsString(semMembro(semMembro(resultado.jsonEnvio, "senha"), "X-Token"));
    log.paramByName(QStringLiteral("p_jsonretorno"))
        .setAsString(semMembro(semMembro(resultado.jsonRetorno, "X-Token"), "senha"));
    log.paramByName(QStringLiteral("p_mensagemretorno")).setAsString(resultado.mensagemRetorno);
    log.paramByName(QStringLiteral("p_resolve_pendencia")).setAsFloat(0);
    log.paramByName(QStringLiteral("p_id_tolvaranapi_contingencia")).setAsFloat(0);
    log.execute();
}

// Returns a token on success. When the service answers without one, the token is empty and
// smessage holds its reason; callers must test for that. Anything that throws, including the log,
// comes out as a Falha with a prefix naming this step.
TAutenticacao tNicePlanetAPI::autenticacao(const QString &chave, const QString &prefixo)
{
    TAutenticacao autenticacao;
    try {
        // Must come before the body is built, because it also loads the user, password and domain
        // sent below.
        BuscarRecurso(QStringLiteral("autenticacao"));
        ordered_json envio;
        envio["email"] = utf8(FUsuario);
        envio["senha"] = utf8(FSenha);
        envio["dominio"] = utf8(FDominio);
        QString retorno;
        ExecutarRequisicao(FServicoHost, qs(envio.dump()), retorno, tMetodo::POST, {});
        const ordered_json resposta = objeto(retorno);
        TResultado log;
        const QString token = texto(resposta, "X-Token");
        // The presence of the token decides, not a status member. A failed request has none
        // either, so its transport message ends up in smessage.
        if (!token.isEmpty()) {
            autenticacao.status = QStringLiteral("Autenticado");
            autenticacao.token = token;
            log.situacaoIntegracao = Executada;
        } else {
            autenticacao.smessage = texto(resposta, "message");
            log.situacaoIntegracao = FalhaNaExecucao;
            log.mensagemRetorno = autenticacao.smessage;
        }
        // The password is removed before the text is stored, because callers copy jsonEnviado into
        // log entries of their own.
        envio.erase("senha");
        autenticacao.jsonEnviado = qs(envio.dump());
        autenticacao.jsonRetorno = semMembro(retorno, "X-Token");
        log.jsonEnvio = autenticacao.jsonEnviado;
        log.jsonRetorno = autenticacao.jsonRetorno;
        // For prefix "OC" and key 17 this logs the key "OC 17" and the identifier "OC - 17".
        RegistrarLog(prefixo + QStringLiteral(" ") + chave, prefixo + QStringLiteral(" - ") + chave,
                     log, FServicoIdRecurso);
    } catch (const std::exception &e) {
        throw Falha(QStringLiteral("Autenticação SMGEO - ") + mensagemDe(e));
    }
    return autenticacao;
}

// ---- offline lookups

TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString &id_ordem_compra_gado,
                                                    const QString &id_propriedade_rural)
{
    korva::Query q(FDataBase);
    // Two sources are ranked: the owner on the purchase order comes first, then the owner of the
    // given property. Rows without an integration id are left out beforehand, so an owner on the
    // order who lacks one does not hide the second source.
    q.sql().setText(QStringLiteral(
        "select id_integracao from (\n"
        "  select 1 as ordem, p.id_integracao\n"
        "    from korva_pec.pecuarista p\n"
        "    join korva_pec.ordem_compra_gado o on o.id_entidade_proprietario = p.id_entidade\n"
        "   where o.id_ordem_compra_gado = :id_ordem_compra_gado and p.id_integracao is not null\n"
        "  union all\n"
        "  select 2, p.id_integracao\n"
        "    from korva_pec.pecuarista p\n"
        "    join korva_pec.propriedade_rural r on r.id_entidade_proprietario = p.id_entidade\n"
        "   where r.id_propriedade_rural = :id_propriedade_rural and p.id_integracao is not null\n"
        ") t order by ordem limit 1"));
    bindChavesOffline(q, id_ordem_compra_gado, id_propriedade_rural);
    q.open();
    TPecuarista pecuarista;
    // An empty idPecuarista is how callers recognise that nothing was found; status then carries
    // the text for the user.
    if (q.isEmpty())
        pecuarista.status = QStringLiteral("Pecuarista não encontrado para este domínio!");
    else
        pecuarista.idPecuarista = q.fieldByName(QStringLiteral("id_integracao"))->asString();
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString &id_ordem_compra_gado,
                                                      const QString &id_propriedade_rural)
{
    korva::Query q(FDataBase);
    // Ranked as in listarPecuaristaOffline: the property named on the order wins over the one
    // passed in, and properties without an integration code are not considered.
    q.sql().setText(QStringLiteral(
        "select codigo_fazenda_integracao, id_integracao_vinculo from (\n"
        "  select 1 as ordem, r.codigo_fazenda_integracao, r.id_integracao_vinculo\n"
        "    from korva_pec.propriedade_rural r\n"
        "    join korva_pec.ordem_compra_gado o on o.id_propriedade_rural = r.id_propriedade_rural\n"
        "   where o.id_ordem_compra_gado = :id_ordem_compra_gado\n"
        "     and r.codigo_fazenda_integracao is not null\n"
        "  union all\n"
        "  select 2, r.codigo_fazenda_integracao, r.id_integracao_vinculo\n"
        "    from korva_pec.propriedade_rural r\n"
        "   where r.id_propriedade_rural = :id_propriedade_rural\n"
        "     and r.codigo_fazenda_integracao is not null\n"
        ") t order by ordem limit 1"));
    bindChavesOffline(q, id_ordem_compra_gado, id_propriedade_rural);
    q.open();
    TPropriedade resultado;
    if (q.isEmpty()) {
        resultado.status = QStringLiteral("Propriedade Rural não encontrado para este domínio!");
    } else {
        resultado.idPropriedade = q.fieldByName(QStringLiteral("codigo_fazenda_integracao"))->asString();
        resultado.idVinculo = q.fieldByName(QStringLiteral("id_integracao_vinculo"))->asString();
    }
    q.close();
    // The rancher is looked up even when no property was found; the two results are independent,
    // and obterMonitoramento tests each of them.
    resultado.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return resultado;
}

// ---- monitoring

QString tNicePlanetAPI::DescricaoSolicitacao(const QString &codigo)
{
    // A code outside "0" to "3" gives an empty description, as does a missing one.
    if (codigo == QLatin1String("0"))
        return QStringLiteral("Em Aberto");
    if (codigo == QLatin1String("1"))
        return QStringLiteral("Em Análise");
    if (codigo == QLatin1String("2"))
        return QStringLiteral("Respondida");
    if (codigo == QLatin1String("3"))
        return QStringLiteral("Dados Insuficientes");
    return {};
}

// The codes are those of DescricaoSolicitacao with other meanings: "2" is "Respondida" there and
// "Alerta" here, so the two must not be exchanged.
QString tNicePlanetAPI::DescricaoMonitoramento(const QString &codigo)
{
    if (codigo == QLatin1String("0"))
        return QStringLiteral("Em Aberto");
    if (codigo == QLatin1String("1"))
        return QStringLiteral("Liberado");
    if (codigo == QLatin1String("2"))
        return QStringLiteral("Alerta");
    if (codigo == QLatin1String("3"))
        return QStringLiteral("Bloqueado");
    return {};
}

// With an empty idSolicitacao it registers a new request; with one given it reads that request and
// then its monitoring. Failures inside the try do not reach the caller as exceptions: they set
// status_monitoramento to "0" and put the message in status_servico and smessage. Both outcomes
// end in the same log step.
TMonitoramento tNicePlanetAPI::obterMonitoramento(
    const QString &car, const QString &unidade_origem, const QString &id_ordem_compra_gado,
    const QString &idSolicitacao, bool exibirMensagem, const QString &prioridade,
    const QString &observacao, const QString &id_propriedade_rural)
{
    TMonitoramento r;
    r.idSolicitacao = idSolicitacao;
    const bool nova = idSolicitacao.isEmpty();
    const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;
    const QString chaveConsulta = QStringLiteral("idSolicitacao: ") + idSolicitacao;
    // Declared outside the try so that the handler adds the failure to whatever was already sent
    // and received.
    TResultado log;
    try {
        if (car.isEmpty()) {
            r.idSolicitacao.clear();
            r.status_servico = QStringLiteral("Monitoramento Propriedade Rural - CAR não Informado");
            throw Falha(r.status_servico);
        }
        const TAutenticacao aut = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (aut.token.isEmpty()) {
            // An emptied id makes the closing log use the order as its key instead of the request.
            r.idSolicitacao.clear();
            r.status_servico = aut.smessage;
            log.jsonEnvio = aut.jsonEnviado;
            log.jsonRetorno = aut.jsonRetorno;
            throw Falha(aut.smessage);
        }
        if (nova) {
            // The partner's ids come from the local tables, so a property or rancher without one
            // stops the operation before the request is sent.
            const TPropriedade propriedade =
                listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (propriedade.idPropriedade.isEmpty()) {
                r.idSolicitacao.clear();
                r.status_servico = propriedade.status;
                throw Falha(r.status_servico);
            }
            if (propriedade.pecuarista.idPecuarista.isEmpty()) {
                r.idSolicitacao.clear();
                r.status_servico = QStringLiteral("Vínculo não localizado para a propriedade CAR ") + car;
                throw Falha(r.status_servico);
            }
            // Needed after autenticacao, which left the address of its own resource in
            // FServicoHost.
            BuscarRecurso(QStringLiteral("solicitacao"));
            ordered_json envio;
            envio["pecuarista"] = utf8(propriedade.pecuarista.idPecuarista);
            envio["propriedade"] = utf8(propriedade.idPropriedade);
            envio["unidade_origem"] = utf8(unidade_origem);
            envio["prioridade"] = utf8(prioridade);
            envio["observacoes"] = utf8(observacao);
            log.jsonEnvio = qs(envio.dump());
            QString retorno;
            ExecutarRequisicao(FServicoHost, log.jsonEnvio, retorno, tMetodo::POST, aut.token);
            log.jsonRetorno = retorno;
            const ordered_json resposta = objeto(retorno);
            if (erro(resposta)) {
                r.smessage = texto(resposta, "message");
                throw Falha(r.smessage);
            }
            r.status_solicitacao = texto(resposta, "status_solicitacao");
            // insert_id is optional here and falls back to "0". That is not empty, so the closing
            // log then uses the key "idSolicitacao: 0".
            r.idSolicitacao = numero(resposta, "insert_id", QStringLiteral("0"));
            lerDataHora(texto(resposta, "data_solicitacao"), r.data_solicitacao);
            lerDataHora(texto(resposta, "data_conclusao"), r.data_conclusao);
            r.status_servico = texto(resposta, "status");
        } else {
            BuscarRecurso(QStringLiteral("solicitacao_consulta"));
            QString retorno;
            ExecutarRequisicao(FServicoHost + QStringLiteral("/") + segmento(idSolicitacao), {},
                               retorno, tMetodo::GET, aut.token);
            // A GET has no body, so the request's id stands in the log for what was sent.
            log.jsonEnvio = chaveConsulta;
            log.jsonRetorno = retorno;
            // The service answers a query for a single id with a list; its first element is the
            // request.
            const ordered_json consulta = lista(retorno);
            if (consulta.empty() || !consulta.front().is_object())
                throw Falha(QStringLiteral("Retorno inesperado do serviço: a solicitação não "
                                           "foi devolvida."));
            const ordered_json &solicitacao = consulta.front();
            r.status_servico = texto(solicitacao, "status");
            r.status_solicitacao = texto(solicitacao, "status_solicitacao");
            // An opinion of an unexpected type is treated as empty instead of ending the lookup,
            // as it serves here only to explain a missing monitoring.
            try {
                r.parecer = texto(solicitacao, "parecer");
            } catch (const Falha &) {
                r.parecer.clear();
            }
            lerDataHora(texto(solicitacao, "data_conclusao"), r.data_conclusao);
            r.idSolicitacao = idSolicitacao;
            // The first of the two calls gets its own log row now, because the next BuscarRecurso
            // replaces the resource id and log.jsonRetorno is overwritten by the second reply.
            if (FServicoIdRecurso != 0) {
                TResultado passo;
                passo.jsonEnvio = chaveConsulta;
                passo.jsonRetorno = retorno;
                passo.situacaoIntegracao = Executada;
                passo.mensagemRetorno = Sucesso;
                RegistrarLog(chaveConsulta, identificador, passo, FServicoIdRecurso);
            }

            BuscarRecurso(QStringLiteral("monitoramento"));
            ExecutarRequisicao(FServicoHost + QStringLiteral("/") + segmento(idSolicitacao), {},
                               retorno, tMetodo::GET, aut.token);
            log.jsonRetorno = retorno;
            const ordered_json monitoramentos = lista(retorno);
            // An empty list ends as a failure. If the request has status "3", insufficient data,
            // and came with an opinion, that opinion becomes the message; otherwise a general text
            // is used.
            if (monitoramentos.empty()) {
                r.status_monitoramento = QStringLiteral("0");
                if (r.status_solicitacao == QLatin1String("3") && !r.parecer.isEmpty())
                    throw Falha(r.parecer);
                throw Falha(QStringLiteral("Monitoramento não localizado!"));
            }
            const ordered_json &m = monitoramentos.front();
            if (!m.is_object())
                throw Falha(QStringLiteral("Retorno inesperado do serviço: o monitoramento não "
                                           "é um objeto JSON."));
            // Members are read through qualquer because their types vary: a number 1 and a text
            // "1" both give "1", which DescricaoMonitoramento needs to find "Liberado".
            r.status_monitoramento = qualquer(m, "situacao");
            r.monitoramento = qualquer(m, "id");
            r.bioma = qualquer(m, "biomas");
            r.latitude = qualquer(m, "latitude");
            r.longitude = qualquer(m, "longitude");
            r.coordenadas_alteradas = qualquer(m, "coordenadas_alteradas");
            r.tipo_monitoramento = qualquer(m, "tipo_monitoramento");
            r.data_monitoramento = dataHoraQualquer(m, "data_monitoramento");
            r.analista = qualquer(m, "analista");
            r.anotacoes = qualquer(m, "anotacoes");
            r.status = qualquer(m, "status");
            r.latitudeDecimal = qualquer(m, "latitudeDecimal");
            r.longitudeDecimal = qualquer(m, "longitudeDecimal");
            r.id_smba = qualquer(m, "id_smba");
            r.nao_teve_comercializacao = qualquer(m, "nao_teve_comercializacao");
            r.data_cadastro_partida = dataHoraQualquer(m, "data_cadastro_partida");
            r.user_alteracao_partida = qualquer(m, "user_alteracao_partida");
            r.blockChainHash = qualquer(m, "blockChainHash");
            r.analise_cartografica_complemento = qualquer(m, "analise_cartografica_complemento");
            r.analise_cartografica_parecer = qualquer(m, "analise_cartografica_parecer");
            // Backslashes still present after parsing are dropped, so "a\/b" becomes "a/b".
            r.pdf = qualquer(m, "PDF").remove(QLatin1Char('\\'));
            // Replaces the opinion read from the request with that of the monitoring, even when
            // the latter is empty.
            r.parecer = qualquer(m, "parecer");
            r.status_monitoramento_descricao = DescricaoMonitoramento(r.status_monitoramento);
        }
        // A missing status counts as "0" and so gets the description "Em Aberto". The default has
        // to be set before the description is looked up.
        if (r.status_solicitacao.isEmpty())
            r.status_solicitacao = QStringLiteral("0");
        r.status_solicitacao_descricao = DescricaoSolicitacao(r.status_solicitacao);
        if (!nova)
            log.jsonEnvio = chaveConsulta;
        log.situacaoIntegracao = Executada;
        log.mensagemRetorno = Sucesso;
        if (exibirMensagem)
            mostrar(korva::MessageKind::Information, Sucesso);
    } catch (const std::exception &e) {
        const QString mensagem = mensagemDe(e);
        r.status_servico = mensagem;
        r.smessage = mensagem;
        r.status_monitoramento = QStringLiteral("0");
        // A request that could not be created is reported with status "3"; an existing one keeps
        // the status read before the failure.
        if (nova)
            r.status_solicitacao = QStringLiteral("3");
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = mensagem;
        if (exibirMensagem)
            mostrar(korva::MessageKind::Warning, mensagem);
    }
    // Logs under the resource resolved last, which after an early failure may be that of the
    // authentication. With an id of 0 nothing is written.
    if (FServicoIdRecurso != 0) {
        const QString chave = !r.idSolicitacao.isEmpty()
                                  ? QStringLiteral("idSolicitacao: ") + r.idSolicitacao
                                  : QStringLiteral("OC ") + id_ordem_compra_gado;
        RegistrarLog(chave, identificador, log, FServicoIdRecurso);
    }
    return r;
}

// ---- create and change

tNicePlanetAPI::Lido tNicePlanetAPI::executarCadastro(const Operacao &op, bool alteracao,
                                                      const QString &chave,
                                                      const QString &jsonEnvio,
                                                      QString &jsonRetorno)
{
    Lido lido;
    // A change returns the caller's own key as the id, since its reply is only checked for an
    // error; the handler clears it on failure.
    if (alteracao)
        lido.id = chave;
    TResultado log;
    QString resposta;
    // Tells the handler whether resposta holds the service's answer, which must be kept, or has to
    // be filled with a JSON error.
    bool respostaGuardada = false;
    bool autenticado = false;
    try {
        if (jsonEnvio.isEmpty())
            throw Falha(QStringLiteral("JSON de Envio está vazio."));
        const TAutenticacao aut = autenticacao(chave, QString::fromUtf8(op.prefixo));
        // The token exchange is logged in place of the operation's. As autenticado is still false,
        // the handler does not overwrite that reply when it is not empty.
        if (aut.token.isEmpty()) {
            log.jsonEnvio = aut.jsonEnviado;
            log.jsonRetorno = aut.jsonRetorno;
            throw Falha(aut.smessage);
        }
        autenticado = true;
        log.jsonEnvio = jsonEnvio;
        // An entity without the caller's key is not sent: nothing to do, and no failure.
        if (!chave.isEmpty()) {
            BuscarRecurso(QString::fromUtf8(op.recurso));
            if (op.arquivo)
                ExecutarRequisicaoArquivo(FServicoHost, jsonEnvio, resposta, op.metodo, aut.token);
            else
                ExecutarRequisicao(FServicoHost, jsonEnvio, resposta, op.metodo, aut.token);
            // Set once the request has returned. An unreadable file throws before this point, so
            // the caller then gets the text of MontarJsonErro.
            respostaGuardada = true;
            // Only the parsed copy is cut; the log and the caller receive the complete reply.
            const ordered_json obj = objeto(op.corta ? CopiarAteUltimaChave(resposta) : resposta);
            const bool comErro = erro(obj);
            if (op.leitura == Leitura::Entidade) {
                // "dados" is read even when the error flag is set, so a reply with both still
                // yields the id and the status. Without it, insert_id is required, or the
                // service's message is thrown if the flag is set.
                if (obj.contains("dados")) {
                    const ordered_json &dados = obj["dados"];
                    if (!dados.is_array() || dados.empty() || !dados.front().is_object())
                        tipoInesperado("dados", "uma lista de objetos");
                    // Inside "dados" the id must be a text, whereas insert_id must be a number;
                    // the other type raises in either case.
                    lido.id = texto(dados.front(), "id");
                    lido.status = texto(dados.front(), "status");
                } else if (!comErro) {
                    lido.id = numero(obj, "insert_id");
                } else {
                    throw Falha(texto(obj, "message"));
                }
            } else {
                // For Verificacao this is the whole reading: with the flag absent or false, lido
                // keeps the key set at the start.
                if (comErro)
                    throw Falha(texto(obj, "message"));
                if (op.leitura == Leitura::Arquivo) {
                    // The file's members may stand inside "dados" or at the top level of the
                    // reply; both forms are read the same way.
                    const ordered_json fonte = obj.contains("dados") ? obj["dados"] : obj;
                    if (!fonte.is_object())
                        tipoInesperado("dados", "um objeto");
                    lido.id = numero(fonte, "insert_id");
                    lido.url = texto(fonte, "url").remove(QLatin1Char('\\'));
                } else if (op.leitura == Leitura::Chave) {
                    lido.id = numero(obj, "insert_id");
                }
            }
        }
        log.jsonRetorno = resposta;
        log.situacaoIntegracao = Executada;
        log.mensagemRetorno = Sucesso;
    } catch (const std::exception &e) {
        const QString mensagem = mensagemDe(e);
        // The id may already be set, from the caller's key or from part of the reply, so it is
        // cleared: an empty id marks the failure.
        lido.id.clear();
        lido.url.clear();
        lido.status = mensagem;
        log.situacaoIntegracao = QStringLiteral("Falha");
        log.mensagemRetorno = mensagem;
        if (!respostaGuardada)
            resposta = MontarJsonErro(mensagem);
        // After authentication the log gets the service's answer or the JSON error. Before it, the
        // reply of the token request stays, unless it is empty.
        if (autenticado || log.jsonRetorno.isEmpty())
            log.jsonRetorno = resposta;
        if (log.jsonEnvio.isEmpty())
            log.jsonEnvio = jsonEnvio;
    }
    // The caller receives the raw reply, the JSON error when no reply was kept, or an empty text
    // when the key was empty and nothing was sent.
    jsonRetorno = resposta;
    if (FServicoIdRecurso != 0)
        RegistrarLog(QString::fromUtf8(op.prefixo) + QStringLiteral(" ") + chave,
                     QString::fromUtf8(op.rotulo) + chave, log, FServicoIdRecurso);
    return lido;
}

// Makes one public method per use. A macro is used because each record type names its id field
// differently. The trailing arguments fill Operacao in the order of its fields: prefix, resource,
// method, file flag, cut flag, reading and label.
#define KORVA_CADASTRO(Funcao, Registro, Campo, Alteracao, ...)                                    \
    Registro tNicePlanetAPI::Funcao(const QString &chave, const QString &jsonEnvio,                \
                                    QString &jsonRetorno)                                          \
    {                                                                                              \
        static const Operacao op{__VA_ARGS__};                                                     \
        const Lido lido = executarCadastro(op, Alteracao, chave, jsonEnvio, jsonRetorno);          \
        Registro registro;                                                                         \
        registro.Campo = lido.id;                                                                  \
        registro.status = lido.status;                                                             \
        return registro;                                                                           \
    }

// In this list the inserts pass false with POST and the changes true with PUT. The GTA and NFe
// operations are the ones whose replies are cut after the last brace.
KORVA_CADASTRO(inserirPecuarista, TPecuarista, idPecuarista, false, "PEC", "pecuarista_novo",
               tMetodo::POST, false, false, Leitura::Entidade, "Pecuarista - ")
KORVA_CADASTRO(alterarPecuarista, TPecuarista, idPecuarista, true, "PEC", "pecuarista_editar",
               tMetodo::PUT, false, false, Leitura::Verificacao, "Pecuarista - ")
KORVA_CADASTRO(inserirPropriedade, TPropriedade, idPropriedade, false, "PRO", "propriedade_nova",
               tMetodo::POST, false, false, Leitura::Entidade, "Propriedade - ")
KORVA_CADASTRO(alterarPropriedade, TPropriedade, idPropriedade, true, "PRO",
               "propriedade_editar", tMetodo::PUT, false, false, Leitura::Verificacao,
               "Propriedade - ")
KORVA_CADASTRO(inserirVinculo, TVinculo, idVinculo, false, "VCL", "vinculo_novo", tMetodo::POST,
               false, false, Leitura::Entidade, "Vinculo - ")
KORVA_CADASTRO(alterarVinculo, TVinculo, idVinculo, true, "VCL", "vinculo_editar", tMetodo::PUT,
               false, false, Leitura::Verificacao, "Vinculo - ")
KORVA_CADASTRO(alterarArquivoPecuarista, TArquivo, idArquivo, true, "APC",
               "pecuarista_files_editar", tMetodo::PUT, false, false, Leitura::Verificacao,
               "Arquivo Pecuarista - ")
KORVA_CADASTRO(alterarArquivoPropriedade, TArquivo, idArquivo, true, "APR",
               "propriedade_files_editar", tMetodo::PUT, false, false, Leitura::Verificacao,
               "Arquivo Proprietario - ")
KORVA_CADASTRO(inserirGTA, TGTA, idGTA, false, "GTA", "gta_nova", tMetodo::POST, false, true,
               Leitura::Chave, "GTA - ")
KORVA_CADASTRO(inserirNFe, TNFe, idNFe, false, "NFe", "nfe_nova", tMetodo::POST, false, true,
               Leitura::Chave, "NFe - ")
KORVA_CADASTRO(alterarNFe, TNFe, idNFe, true, "NFe", "nfe_editar", tMetodo::PUT, false, true,
               Leitura::Verificacao, "NFe - ")

#undef KORVA_CADASTRO

TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString &chave, const QString &jsonEnvio,
                                                  QString &jsonRetorno)
{
    // Written out instead of using the macro because the url has to be returned as well, which the
    // macro does not copy. The first flag selects the multipart form.
    static const Operacao op{"APC", "pecuarista_files_novo", tMetodo::POST, true, false,
                             Leitura::Arquivo, "Arquivo Pecuarista - "};
    const Lido lido = executarCadastro(op, false, chave, jsonEnvio, jsonRetorno);
    return {lido.id, lido.url, lido.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString &chave, const QString &jsonEnvio,
                                                   QString &jsonRetorno)
{
    // Works as inserirArquivoPecuarista does, with its own resource, prefix and label.
    static const Operacao op{"APR", "propriedade_files_novo", tMetodo::POST, true, false,
                             Leitura::Arquivo, "Arquivo Propriedade - "};
    const Lido lido = executarCadastro(op, false, chave, jsonEnvio, jsonRetorno);
    return {lido.id, lido.url, lido.status};
}

// ---- online rancher lookup

TPecuarista tNicePlanetAPI::listarPecuarista(const QString &cpf,
                                             const QString &id_ordem_compra_gado)
{
    TPecuarista pecuarista;
    // An empty number returns without contacting the service. listarPropriedade relies on this
    // when it finds no owner, and goes on to search the links.
    if (cpf.isEmpty()) {
        pecuarista.status = QStringLiteral("CPF não Informado");
        return pecuarista;
    }
    const TAutenticacao aut = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (aut.token.isEmpty()) {
        pecuarista.status = aut.smessage;
        return pecuarista;
    }
    BuscarRecurso(QStringLiteral("pecuarista"));
    ordered_json envio;
    envio["cpf"] = utf8(cpf);
    TResultado log;
    log.jsonEnvio = qs(envio.dump());
    QString retorno;
    ExecutarRequisicao(FServicoHost, log.jsonEnvio, retorno, tMetodo::POST, aut.token);
    log.jsonRetorno = retorno;
    // Tested before parsing, because "FALSE" in capitals is not valid JSON and would raise; here
    // it is an ordinary answer meaning not found.
    if (retorno.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        log.situacaoIntegracao = FalhaNaExecucao;
        log.mensagemRetorno = QStringLiteral("Pecuarista não localizado!");
    } else {
        // Read without demanding a type, since the type carries the result: a list holds the
        // rancher, and an object holds a message, which is also the form of a failed request.
        const ordered_json resposta = analisar(retorno);
        if (resposta.is_array()) {
            if (resposta.empty() || !resposta.front().is_object())
                throw Falha(QStringLiteral("Retorno inesperado do serviço: o pecuarista não foi "
                                           "devolvido."));
            pecuarista.idPecuarista = texto(resposta.front(), "id");
            pecuarista.status = texto(resposta.front(), "status");
            log.situacaoIntegracao = Executada;
        } else if (resposta.is_object()) {
            pecuarista.status = QStringLiteral("Listar Pecuarista - ") + texto(resposta, "message")
                                + QStringLiteral(" - CPF: ") + cpf;
            log.situacaoIntegracao = FalhaNaExecucao;
        } else {
            throw Falha(QStringLiteral("Retorno inesperado do serviço: uma lista JSON era "
                                       "esperada."));
        }
    }
    // Reached when the rancher was found, was not found, or the service answered with a message.
    // An unexpected reply has thrown before this and leaves no row here.
    RegistrarLog(QStringLiteral("OC ") + id_ordem_compra_gado,
                 QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, log,
                 FServicoIdRecurso);
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const QString &car,
                                               const QString &id_ordem_compra_gado,
                                               const QString &tokenMonitoramento)
{
    TPropriedade propriedade;
    QString token = tokenMonitoramento;
    // A token passed in spares the authentication for this method's own requests;
    // listarPecuarista, called further down, obtains one of its own.
    if (token.isEmpty()) {
        const TAutenticacao aut = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        if (aut.token.isEmpty()) {
            propriedade.status = aut.smessage;
            return propriedade;
        }
        token = aut.token;
    }
    const QString chave = QStringLiteral("OC ") + id_ordem_compra_gado;
    const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;

    BuscarRecurso(QStringLiteral("propriedade"));
    ordered_json envio;
    envio["car"] = utf8(car);
    TResultado log;
    log.jsonEnvio = qs(envio.dump());
    QString retorno;
    ExecutarRequisicao(FServicoHost, log.jsonEnvio, retorno, tMetodo::POST, token);
    // Unlike listarPecuarista, which reports this answer in its status, this method throws, as the
    // steps below need the property's id.
    if (retorno.trimmed().compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        propriedade.jsonEnvio = log.jsonEnvio;
        propriedade.jsonRetorno = retorno;
        throw Falha(QStringLiteral("Propriedade não encontrada para o car ") + car
                    + QStringLiteral("! Por forvor verifique"));
    }
    const ordered_json resposta = lista(retorno);
    if (resposta.empty() || !resposta.front().is_object())
        throw Falha(QStringLiteral("Retorno inesperado do serviço: a propriedade não foi "
                                   "devolvida."));
    propriedade.idPropriedade = texto(resposta.front(), "id");
    propriedade.status = texto(resposta.front(), "status");
    propriedade.jsonEnvio = log.jsonEnvio;
    propriedade.jsonRetorno = retorno;
    log.jsonRetorno = retorno;
    log.situacaoIntegracao = Executada;
    // Has to be logged before the next lookups, because they replace FServicoIdRecurso with the
    // ids of other resources.
    RegistrarLog(chave, identificador, log, FServicoIdRecurso);

    // The CPF/CNPJ of the order's owner who owns this property and is a rancher: the rancher's
    // own, else the entity's.
    korva::Query dono(FDataBase);
    // The lateral subquery works the number out once for the length test and both formats; nullif
    // makes an empty number on the rancher count as missing, so the entity's is used. The exists
    // clause demands that the order's owner also owns the property with this CAR.
    dono.sql().setText(QStringLiteral(
        "select case when length(d.cpf_cnpj) > 14 then korva.formata_cnpj(d.cpf_cnpj)\n"
        "            else korva.formata_cpf(d.cpf_cnpj) end as cpf_cnpj\n"
        "  from korva_pec.ordem_compra_gado o\n"
        "  join korva_ven.entidade e on e.id_entidade = o.id_entidade_proprietario\n"
        "  join korva_pec.pecuarista p on p.id_entidade = e.id_entidade\n"
        "  cross join lateral (select coalesce(nullif(p.cpf_cnpj, ''), e.cpf_cnpj) cpf_cnpj) d\n"
        " where o.id_ordem_compra_gado = :id_ordem_compra_gado\n"
        "   and exists (select 1 from korva_pec.propriedade_rural r\n"
        "                where r.id_entidade_proprietario = e.id_entidade\n"
        "                  and r.numero_car = :numero_car)\n"
        " limit 1"));
    // The order arrives as text. If it is not a number the query is skipped and the number stays
    // empty, which does not end the method.
    bool numeroValido = false;
    const double ordem = id_ordem_compra_gado.toDouble(&numeroValido);
    QString cpf;
    if (numeroValido) {
        dono.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem);
        dono.paramByName(QStringLiteral("numero_car")).setAsString(car);
        dono.open();
        if (!dono.isEmpty())
            cpf = dono.fieldByName(QStringLiteral("cpf_cnpj"))->asString();
        dono.close();
    }
    propriedade.pecuarista = listarPecuarista(cpf, id_ordem_compra_gado);

    // The second way to the rancher: when the number gave no id, the property's links are searched
    // for one.
    if (propriedade.pecuarista.idPecuarista.isEmpty()) {
        BuscarRecurso(QStringLiteral("vinculos"));
        const QString caminho = QStringLiteral("/") + segmento(propriedade.idPropriedade);
        // The id is percent-encoded for the address only; the log entry below shows it as the
        // service gave it.
        FServicoHost += caminho;
        QString vinculos;
        ExecutarRequisicao(FServicoHost, {}, vinculos, tMetodo::GET, token);
        TResultado passo;
        passo.jsonEnvio = QStringLiteral("/") + propriedade.idPropriedade;
        passo.jsonRetorno = vinculos;
        passo.situacaoIntegracao = vinculos.isEmpty() ? FalhaNaExecucao : Executada;
        if (!vinculos.isEmpty()) {
            // The list returned by the call lives until the loop ends, so the reference to its
            // element is valid. The first link naming this property wins; with none, idPecuarista
            // stays empty.
            for (const ordered_json &v : lista(vinculos)) {
                if (v.is_object() && texto(v, "propriedade") == propriedade.idPropriedade) {
                    propriedade.pecuarista.idPecuarista = texto(v, "pecuarista");
                    break;
                }
            }
        }
        RegistrarLog(chave, identificador, passo, FServicoIdRecurso);
    }
    return propriedade;
}

// ---- text functions

int tNicePlanetAPI::PosicaoUltimaOcorrencia(const QString &texto, QChar caractere)
{
    // Counts from 1, so the result serves directly as a length: "a}b}" gives 4. A character that
    // does not occur gives 0, because lastIndexOf returns -1.
    return int(texto.lastIndexOf(caractere)) + 1;
}

QString tNicePlanetAPI::CopiarAteUltimaChave(const QString &texto)
{
    // "{...}xyz" gives "{...}". Without a brace the result is empty, which executarCadastro then
    // rejects as invalid JSON.
    return texto.left(PosicaoUltimaOcorrencia(texto, QLatin1Char('}')));
}

QString tNicePlanetAPI::FormatarDataHora(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    // Works by position and checks nothing: "2024-03-15 10:20:30" becomes "15/03/2024 10:20:30".
    // The last piece begins with the space, and its nine characters leave out fractions of a
    // second; a date alone simply has no last piece. Callers find out by parsing whether the
    // result is a date.
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/')
           + texto.mid(0, 4) + texto.mid(10, 9);
}

QString tNicePlanetAPI::MontarJsonErro(const QString &mensagem)
{
    // Built by the JSON library, so a quote or backslash in the message stays valid JSON.
    ordered_json erroJson;
    // This is what the caller of an insert or change gets when no reply was kept. The member
    // differs from the "status" and "message" of jsonErroTransporte, so the two cases can be told
    // apart.
    erroJson["Erro"] = utf8(mensagem);
    return qs(erroJson.dump());
}
