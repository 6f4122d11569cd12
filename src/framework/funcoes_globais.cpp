/*
 * Runs short SQL statements on one named database, most of them built by novaConsulta, and turns
 * their results into plain Qt values. One process-wide EstadoLeituras holds reads that are shared
 * while a LeiturasDaAcao object lives; the constructors and destructors move its level.
 * BuscaValor, ValorConfiguracao, MascaraTipoPessoa and DataHoraServidor turn to that state before
 * making a query of their own. An action announces reads with antecipa, collects the batch from
 * lote, and the later lookup claims its query through toma by exact statement text. Nothing locks
 * the state, so scopes and lookups belong on one thread.
 */
#include "funcoes_globais.h"
#include "funcoes_consulta.h"

#include "funcoes_texto.h"
#include "user_error.h"

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/field.h"
#include "platform/db/params.h"
#include "platform/db/query.h"

#include <QDate>
#include <QTime>

#include <optional>

namespace {

const QString DataBase = QStringLiteral("Data_Base");

// Returns the query still closed, because callers bind parameters by name between this call and
// open or execute.
std::unique_ptr<korva::Query> novaConsulta(const QStringList &linhas)
{
    auto query = std::make_unique<korva::Query>();
    query->setDatabaseName(DataBase);
    query->sql().setLines(linhas);
    return query;
}

// Opens the query itself, so every parameter must be bound before the call. No row and no column
// both come back as an invalid QVariant.
QVariant primeiroValor(korva::Query &query)
{
    query.open();
    if (query.isEmpty() || query.fieldCount() == 0)
        return {};
    return query.field(0)->value();
}

// BuscaValor and ComandoBuscaValor both build their text here, and toma depends on that: one extra
// space on either side and the announced query would not be found.
QStringList comandoBusca(const QString &tabela, const QString &colunas,
                         const QString &colunaChave, const QString &condicao)
{
    QStringList linhas{QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela
                       + QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from escaping the key test. With "A = 1 OR B
    // = 2" and no parentheses, rows of other keys would match through B = 2.
    if (!condicao.isEmpty())
        linhas << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return linhas;
}

// A value as the key lists store it in their text column: numbers with a point, dates as
// day/month/year with the time when it is not midnight (the session reads this format back).
QString textoClausula(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // A time of 00:00:00 leaves the text ending at the year, while 14:30 adds " 14:30:00".
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return valor.toString();
    }
}

} // namespace

QStringList ComandoBuscaValor(const QString &tabela, const QString &coluna,
                              const QString &colunaChave, const QString &condicao)
{
    return comandoBusca(tabela, coluna, colunaChave, condicao);
}

// An announced key must go through this function, because BuscaValor binds the same text. A date
// announced as a QDate would not equal the text bound at the read.
QString TextoChaveBusca(const QVariant &chave)
{
    return textoClausula(chave);
}

QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QString &condicao, const QVariant &chave)
{
    const QStringList comando = comandoBusca(tabela, coluna, colunaChave, condicao);
    // Comes back null outside a scope or when nobody announced this statement; the lookup then
    // pays for a query of its own.
    std::unique_ptr<korva::Query> query = LeiturasDaAcao::toma(comando);
    if (!query)
        query = novaConsulta(comando);
    // The key is bound even on an announced query, because toma compares only the statement: a
    // read for key 7 may receive the query announced for key 5.
    query->paramByName(QStringLiteral("1")).setAsString(textoClausula(chave));
    return primeiroValor(*query);
}

std::unique_ptr<korva::Params> BuscaRegistro(const QString &tabela, const QString &colunas,
                                             const QString &colunaChave, const QString &condicao,
                                             const QVariant &chave)
{
    // This lookup does not go through toma, so announcing its statement would not save the read.
    auto query = novaConsulta(comandoBusca(tabela, colunas, colunaChave, condicao));
    query->paramByName(QStringLiteral("1")).setValue(chave);
    query->open();
    // The null pointer lets a caller tell a missing row from a row whose columns are all NULL.
    if (query->isEmpty())
        return nullptr;
    auto registro = std::make_unique<korva::Params>();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const korva::Field *field = query->field(i);
        korva::Param &param = registro->add(field->fieldName());
        param.setDataType(field->dataType());
        param.setValue(field->isNull() ? QString() : field->asString());
    }
    return registro;
}

namespace {

// The reads shared by all live scopes. Level 0 means no scope is alive, and the static functions
// then refuse to hand out a query. The two fixed queries are created on first demand and belong to
// this state, so callers only borrow them.
struct EstadoLeituras
{
    int nivel = 0;
    std::unique_ptr<korva::Query> configuracao;
    std::unique_ptr<korva::Query> hora;
    // Set by the first DataHoraServidor call inside a scope, and the answer to later ones until
    // the outermost scope ends.
    std::optional<QDateTime> agora;
    // Announced reads with the level of the scope that announced them.
    std::vector<std::pair<int, std::unique_ptr<korva::Query>>> antecipadas;
};

// A single instance, created on first use, is what lets a scope opened in one function serve
// lookups made deep inside others.
EstadoLeituras &leituras()
{
    static EstadoLeituras estado;
    return estado;
}

// Tells a bare column name from an expression: "MASCARA_CPF" passes, while "max(X)" or "A, B" does
// not. Only a bare name can be looked up as a field of the shared row.
bool nomeSimples(const QString &coluna)
{
    if (coluna.isEmpty())
        return false;
    for (const QChar c : coluna)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace

LeiturasDaAcao::LeiturasDaAcao()
{
    ++leituras().nivel;
}

LeiturasDaAcao::~LeiturasDaAcao()
{
    EstadoLeituras &e = leituras();
    // The level drops before the erase so that entries of the closing scope compare greater. When
    // level 2 closes, the level becomes 1, entries tagged 2 go and entries tagged 1 stay.
    --e.nivel;
    // What an inner scope announced and did not take ends with it.
    std::erase_if(e.antecipadas, [&e](const auto &entrada) { return entrada.first > e.nivel; });
    if (e.nivel > 0)
        return;
    // Pointers obtained from configuracao, horaServidor, antecipa or lote dangle from here on, so
    // no caller may keep one past the outermost scope.
    e.configuracao.reset();
    e.hora.reset();
    e.agora.reset();
    e.antecipadas.clear();
}

korva::Query *LeiturasDaAcao::horaServidor()
{
    EstadoLeituras &e = leituras();
    if (e.nivel == 0)
        return nullptr;
    // Created once and then reused, so the query that went out in a batch is the same object
    // DataHoraServidor later reads.
    if (!e.hora)
        e.hora = novaConsulta({QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\"")});
    return e.hora.get();
}

korva::Query *LeiturasDaAcao::antecipa(const QStringList &sql,
                                       std::initializer_list<std::pair<QString, QVariant>> params)
{
    EstadoLeituras &e = leituras();
    if (e.nivel == 0)
        return nullptr;
    // The entry carries the level of the innermost live scope, which decides both when it is
    // dropped and which lote call includes it.
    e.antecipadas.emplace_back(e.nivel, novaConsulta(sql));
    // Each query has its own heap allocation, so this pointer stays good when the vector grows. It
    // ends with the announcing scope, or with whoever received the query from toma.
    korva::Query *query = e.antecipadas.back().second.get();
    for (const auto &[nome, valor] : params)
        query->paramByName(nome).setValue(valor);
    return query;
}

std::unique_ptr<korva::Query> LeiturasDaAcao::toma(const QStringList &sql)
{
    EstadoLeituras &e = leituras();
    if (e.nivel == 0)
        return nullptr;
    // The lines "A" and "B" become "A\nB\n"; without the last break no comparison would succeed.
    QString texto; // as the query keeps it: every line ends with a line break
    for (const QString &linha : sql)
        texto += linha + QLatin1Char('\n');
    // The search covers every level, so an inner action can use what an outer one announced. Among
    // equal statements the oldest goes first, and each call removes one.
    for (auto it = e.antecipadas.begin(); it != e.antecipadas.end(); ++it) {
        if (it->second->sql().text() == texto) {
            // Ownership moves out before the erase, which would otherwise destroy the query
            // together with its entry.
            std::unique_ptr<korva::Query> query = std::move(it->second);
            e.antecipadas.erase(it);
            return query;
        }
    }
    return nullptr;
}

// Asking for the two fixed queries creates them if needed, so a first call in a fresh scope
// returns both. The pointers are borrowed: the state keeps ownership, and the caller should send
// the batch before lookups start taking queries away.
std::vector<korva::Query *> LeiturasDaAcao::lote()
{
    std::vector<korva::Query *> queries;
    EstadoLeituras &e = leituras();
    if (e.nivel == 0)
        return queries;
    // An inner scope sends only what is not read yet and what it announced itself.
    for (korva::Query *query : {configuracao(), horaServidor()})
        if (!query->isActive() && !(e.nivel > 1 && query == e.hora.get() && e.agora))
            queries.push_back(query);
    // Announcements of outer scopes are left to the outer scope's own batch. Those of this level
    // are listed again at each call until toma removes them.
    for (const auto &[nivel, query] : e.antecipadas)
        if (nivel == e.nivel)
            queries.push_back(query.get());
    return queries;
}

korva::Query *LeiturasDaAcao::configuracao()
{
    EstadoLeituras &e = leituras();
    if (e.nivel == 0)
        return nullptr;
    // Selecting every column lets one row answer any later request, whichever column is asked for
    // first.
    if (!e.configuracao)
        e.configuracao = novaConsulta({QStringLiteral("SELECT * FROM KORVA.CONFIG_KORVA")});
    return e.configuracao.get();
}

QVariant ValorConfiguracao(const QString &coluna)
{
    // An expression skips the shared row and gets its own SELECT below, even inside a scope.
    if (korva::Query *linha = nomeSimples(coluna) ? LeiturasDaAcao::configuracao() : nullptr) {
        if (!linha->isActive())
            linha->open();
        // An open but empty result is already the answer, so no second query is made.
        if (linha->isEmpty())
            return {};
        // A simple name may still be no column of the row. CURRENT_USER, for example, is not found
        // here and goes on to the SELECT below, where the server evaluates it.
        if (const korva::Field *campo = linha->findField(coluna))
            return campo->value();
    }
    auto query = novaConsulta({QStringLiteral("SELECT ") + coluna
                               + QStringLiteral(" FROM KORVA.CONFIG_KORVA")});
    return primeiroValor(*query);
}

QString MascaraTipoPessoa(const QString &tipoEntidade)
{
    // Inside an action's scope the two masks come from its one read of the configuration row.
    if (LeiturasDaAcao::configuracao()) {
        // The comparison is exact, so "j" in lower case gives an empty mask, just as the server's
        // CASE does outside a scope.
        if (tipoEntidade == QLatin1String("J"))
            return ValorConfiguracao(QStringLiteral("MASCARA_CNPJ")).toString();
        if (tipoEntidade == QLatin1String("F"))
            return ValorConfiguracao(QStringLiteral("MASCARA_CPF")).toString();
        return {};
    }
    // Outside a scope the server picks the mask in one statement. The CASE has no ELSE, so another
    // type yields NULL.
    auto query = novaConsulta({
        QStringLiteral("select /*PRG#3357*/ case :TIPO_ENTIDADE when 'J' then mascara_cnpj"),
        QStringLiteral("                                     when 'F' then mascara_cpf end mascara"),
        QStringLiteral("  from korva.config_korva"),
    });
    query->paramByName(QStringLiteral("TIPO_ENTIDADE")).setAsString(tipoEntidade);
    query->open();
    return query->isEmpty() ? QString() : query->fieldByName(QStringLiteral("mascara"))->asString();
}

double ProximoSequencial(const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    try {
        QString literal = nome;
        // Doubling the quote keeps the name inside its SQL literal: a'b is sent as 'a''b'.
        literal.replace(QLatin1Char('\''), QLatin1String("''"));
        auto query = novaConsulta({QStringLiteral("SELECT nextval('") + literal
                                   + QStringLiteral("') SEQUENCIAL")});
        // nextval is not undone by a rollback, so each successful call uses up a number even if
        // the transaction later fails.
        query->open();
        return query->fieldByName(QStringLiteral("SEQUENCIAL"))->asFloat();
    } catch (const std::exception &e) {
        throw korva::UserError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"),
                               QString::fromUtf8(e.what()));
    }
}

QVariant EmpresaAtual()
{
    auto query = novaConsulta({QStringLiteral("select pkg_korva.get_empresa() EMPRESA")});
    query->open();
    const korva::Field *empresa = query->fieldByName(QStringLiteral("EMPRESA"));
    if (empresa->isNull())
        return {};
    // The cast yields a QMetaType::Int, which GravaClausulaIn accepts; a 64-bit integer would be
    // refused there.
    return QVariant(int(empresa->asInteger()));
}

QString UsuarioBanco()
{
    // The server reports the session's user to the connection: no round trip. A name outside
    // ASCII is upper-cased by the server, whose rules for it are the database's.
    if (const korva::Database *db = korva::Database::find(DataBase)) {
        const QString usuario = db->sessionUser();
        // Starting from the empty test sends a missing name to the server query too, instead of
        // returning an empty user.
        bool ascii = !usuario.isEmpty();
        for (const QChar c : usuario)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            return usuario.toUpper();
    }
    auto query = novaConsulta({QStringLiteral("select upper(session_user) \"USER\"")});
    query->open();
    return query->fieldByName(QStringLiteral("USER"))->asString();
}

int CodigoUsuarioBanco()
{
    // session_user is the user who logged in, so a SET ROLE in the session does not change the
    // result.
    auto query = novaConsulta({QStringLiteral("select CAST(r.oid AS bigint) \"CODIGO_USER\" "
                                              "from pg_roles r where r.rolname = session_user")});
    query->open();
    return int(query->fieldByName(QStringLiteral("CODIGO_USER"))->asInteger());
}

QDateTime DataHoraServidor()
{
    EstadoLeituras &e = leituras();
    if (e.nivel > 0 && e.agora)
        return *e.agora;
    // Declared outside the branch because the raw pointer below may refer to it until the value
    // has been read.
    std::unique_ptr<korva::Query> propria;
    korva::Query *query = LeiturasDaAcao::horaServidor(); // the scope's, read ahead or not
    if (!query) {
        propria = novaConsulta({QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\"")});
        query = propria.get();
    }
    // The batch may already have opened the scope's query; opening only a closed one avoids a
    // second read.
    if (!query->isActive())
        query->open();
    const QDateTime agora = query->fieldByName(QStringLiteral("Data"))->asDateTime();
    // Stored only inside a scope. A value kept at level 0 would be returned as the current time by
    // the next scope, however much later it began.
    if (e.nivel > 0)
        e.agora = agora;
    return agora;
}

QString NomeEmpresa(double empresa)
{
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    auto query = novaConsulta({QStringLiteral(
        "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    query->open();
    // An unknown company gives an empty text, which a caller can tell from "<Todas>".
    if (query->isEmpty())
        return {};
    return query->fieldByName(QStringLiteral("NOME"))->asString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        auto query =
            novaConsulta({QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                          QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_korva.get_empresa()")});
        query->open();
        if (query->isEmpty())
            return {};
        const QByteArray bytes = query->fieldByName(QStringLiteral("LOGOTIPO"))->asBytes();
        if (bytes.isEmpty())
            return {};
        // Bytes that are no known image format also give a null image, so callers need only test
        // isNull.
        return QImage::fromData(bytes);
    } catch (...) {
        // A report without a logo is better than no report.
        return {};
    }
}

// Building is kept apart from reading: the query comes back closed with its id bound, ready to be
// passed to the EntidadeAtiva overload that opens it.
std::unique_ptr<korva::Query> ConsultaEntidadeAtiva(double idEntidade)
{
    auto query = novaConsulta({QStringLiteral(" select ativa "),
                               QStringLiteral("   from korva_ven.entidade "),
                               QStringLiteral("  where id_entidade = :id_entidade ")});
    query->paramByName(QStringLiteral("id_entidade")).setAsFloat(idEntidade);
    return query;
}

int EntidadeAtiva(korva::Query &consulta)
{
    consulta.open();
    if (consulta.isEmpty())
        return 0;
    return int(consulta.fieldByName(QStringLiteral("ativa"))->asInteger());
}

int EntidadeAtiva(double idEntidade)
{
    // The temporary query lives until the whole expression ends, so the reference stays valid
    // during the read.
    return EntidadeAtiva(*ConsultaEntidadeAtiva(idEntidade));
}

bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso)
{
    auto query = novaConsulta({
        QStringLiteral("select 1"),
        QStringLiteral(" from korva_mat.integracao_api     ia"),
        QStringLiteral(" ,    korva_mat.integracao_recurso ir"),
        QStringLiteral("where upper(ir.nome_recurso) = upper(:NomeRecurso)"),
        QStringLiteral("  and ir.id_integracao_api   = ia.id_integracao_api"),
        QStringLiteral("  and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')"),
        QStringLiteral("  and ia.url                 is not null"),
    });
    // The API name may match in part, so "pay" finds "MyPay", while the resource name must match
    // whole. A % or _ in nomeApi acts as a LIKE wildcard.
    query->paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
    query->paramByName(QStringLiteral("NomeRecurso")).setAsString(nomeRecurso);
    query->open();
    return !query->isEmpty();
}

void LimpaClausulaIn(int chave)
{
    // GravaClausulaIn only inserts, so a list that is to be refilled must be emptied here first or
    // the old values stay in it.
    auto query =
        novaConsulta({QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    query->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    query->execute();
}

void GravaClausulaIn(int chave, const QVariant &valor)
{
    // Holds the column name and the parenthesis that closes the column list. An Int 7 gives "(
    // CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )".
    QString coluna;
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        // Booleans, 64-bit and unsigned integers, Null and empty values have no column.
        throw korva::UserError(QStringLiteral("Tipo de dado inválido!"));
    }
    auto query = novaConsulta({QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ") + coluna
                               + QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    query->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The value travels as text whatever its column: 2.5 goes as "2.5" and a date as
    // day/month/year. The session must therefore read dates day first.
    query->paramByName(QStringLiteral("DADOS")).setAsString(textoClausula(valor));
    query->execute();
}

std::unique_ptr<korva::Query> AbreConsulta(const QString &sql)
{
    auto query = std::make_unique<korva::Query>();
    query->setDatabaseName(QStringLiteral("data_base"));
    query->sql().setText(sql);
    // The query runs at once, so the SQL must not depend on parameters the caller would bind
    // afterwards.
    query->open();
    return query;
}

QString ParametrosConexaoSessao()
{
    QStringList lista;
    {
        // The inner block ends the reading query before the DELETE removes the rows it was
        // reading.
        auto query = novaConsulta({QStringLiteral(
            "select * from korva.korva_session where name like '*BDE*%' order by n_value")});
        query->open();
        // The field pointers are fetched once, and they give the current row's values as the
        // cursor moves.
        const korva::Field *name = query->fieldByName(QStringLiteral("name"));
        const korva::Field *value = query->fieldByName(QStringLiteral("c_value"));
        for (query->first(); !query->eof(); query->next()) {
            // A row named "*BDE*SERVER" with the value "x" becomes "SERVER=x".
            lista << SubstituiTexto(name->asString(), QStringLiteral("*BDE*"), QString())
                         + QLatin1Char('=') + value->asString();
        }
    }
    // The pattern is the one used for reading; in LIKE the asterisks are plain characters and only
    // % is a wildcard. A second call finds nothing and returns an empty text.
    auto apaga = novaConsulta({QStringLiteral(
        "delete from korva.korva_session where name like '*BDE*%'")});
    apaga->execute();
    return lista.join(QStringLiteral("\r\n"));
}

void SubstituiNoSQL(korva::Query &query, const QString &antigo, const QString &novo)
{
    // Each line is searched alone, so an `antigo` that spans a line break is not found.
    for (int i = 0; i < query.sql().count(); ++i)
        query.sql().setLine(i, SubstituiTexto(query.sql().at(i), antigo, novo));
}

void AlternaBlocosSQL(korva::Query &query, const QStringList &tags, bool ativar)
{
    // Works on the whole text, unlike SubstituiNoSQL, because a block may open on one line and
    // close on another.
    query.sql().setText(AlternaBlocosTexto(query.sql().text(), tags, ativar));
}

bool RegistroAlterado(const korva::DataSet *query)
{
    if (!query || !query->isActive())
        return false;
    // Only a record being edited or inserted can hold a change (browse has none to show).
    const korva::DataSetState state = query->state();
    if (state != korva::DataSetState::Edit && state != korva::DataSetState::Insert)
        return false;
    for (int i = 0; i < query->fieldCount(); ++i) {
        const korva::Field *field = query->field(i);
        // For a blob the modified flag is enough to report a change. Without the flag it still
        // goes through the comparison below.
        if (field->dataType() == korva::DataType::Blob && field->isModified())
            return true;
        if (state == korva::DataSetState::Edit) {
            // Compared as text, so an integer 1 and a double 1 are equal, and so are NULL and an
            // empty text.
            if (field->value().toString() != field->oldValue().toString())
                return true;
        } else if (state == korva::DataSetState::Insert) {
            // What the program proposed for the new row is not the user's change.
            const QVariant proposto = query->proposedValue(field);
            // With 1 proposed, keeping 1 is no change, while 2 or a cleared field is. With nothing
            // proposed, any value that is not NULL counts.
            if (field->isNull() ? !proposto.isNull()
                                : proposto.isNull() || field->value().toString() != proposto.toString())
                return true;
        }
    }
    return false;
}

DireitosUsuario LeDireitosUsuario()
{
    korva::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines({QStringLiteral(
        "SELECT COALESCE(pkg_korva.get_NO_INSERT(),0) NO_INSERT, "
        "COALESCE(pkg_korva.get_NO_UPDATE(),0) NO_UPDATE, "
        "COALESCE(pkg_korva.get_NO_DELETE(),0) NO_DELETE")});
    query.open();
    DireitosUsuario direitos;
    // Only exactly 1 forbids the operation; 0 or any other number leaves it allowed.
    direitos.NO_Insert = query.fieldByName(QStringLiteral("NO_INSERT"))->asFloat() == 1;
    direitos.NO_Update = query.fieldByName(QStringLiteral("NO_UPDATE"))->asFloat() == 1;
    direitos.NO_Delete = query.fieldByName(QStringLiteral("NO_DELETE"))->asFloat() == 1;
    return direitos;
}
