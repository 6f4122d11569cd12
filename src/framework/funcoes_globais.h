#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace korva {
class DataSet;
class Params;
class Query;
} // namespace korva

// Global functions of the module. Each one opens a short-lived query of its own on the
// database "Data_Base" (the data module's Database1), so it runs inside the host's session and
// transaction and sees its uncommitted changes. Nothing is cached: the company, the user and the
// configuration are read again at every call (except inside a LeiturasDaAcao, below). Table, column and condition arguments are program
// texts spliced into the statement; values are always bound as parameters.

// First column of the first row of "SELECT column FROM table WHERE keyColumn = :1" (and the
// condition on a second line when given), the key bound as text; Null when there is no row.
QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QString &condicao, const QVariant &chave);
// The same statement with a column list and the key bound in its own type: the row as a
// parameter list (one per column, named after it, of its type, its value as text; empty text for
// NULL), or nullptr when there is no row.
std::unique_ptr<korva::Params> BuscaRegistro(const QString &tabela, const QString &colunas,
                                             const QString &colunaChave, const QString &condicao,
                                             const QVariant &chave);
// A column of the suite configuration row; Null when there is no row or the column is NULL.
QVariant ValorConfiguracao(const QString &coluna);
// The edit mask of a taxpayer number by person type: MASCARA_CNPJ of the configuration for "J",
// MASCARA_CPF for "F"; empty for any other type or when the setting is empty.
QString MascaraTipoPessoa(const QString &tipoEntidade);
// Next value of a sequence (name trimmed). Any failure becomes the error
// "Sequence <name> não existe!", with the database's message as technical text.
double ProximoSequencial(const QString &sequencia);
// The session's current company (an integer), Null when none is set.
QVariant EmpresaAtual();
// The connected database user, in upper case.
QString UsuarioBanco();
// The numeric id of the connected database user.
int CodigoUsuarioBanco();
// The server's current date and time.
QDateTime DataHoraServidor();

// One window action's reads of what does not change while it runs. While an object of this class
// lives (a window's opening, a tab change, a save), ValorConfiguracao takes its columns from one
// read of the whole configuration row and DataHoraServidor gives the server time of its first
// read; outside any such scope both read again at every call, as above. Scopes nest: the outermost
// one owns the reads and drops them when it ends.
class LeiturasDaAcao
{
public:
    LeiturasDaAcao();
    ~LeiturasDaAcao();
    LeiturasDaAcao(const LeiturasDaAcao &) = delete;
    LeiturasDaAcao &operator=(const LeiturasDaAcao &) = delete;
    // The configuration row's query while a scope lives, not yet open: a window puts it in the
    // batch of its opening's reads (korva::Query::readAhead). nullptr outside any scope.
    static korva::Query *configuracao();
    // The same for the server time's query.
    static korva::Query *horaServidor();
    // A short read the action is going to make through BuscaValor or a window's own helper,
    // announced with its parameters so that it can go in the batch: the query, not yet open
    // (nullptr outside any scope). `toma` hands the announced query of that statement over to
    // the helper that makes the read, which binds its values and opens it (its rows come from
    // the batch when the values are the same).
    static korva::Query *antecipa(const QStringList &sql,
                                  std::initializer_list<std::pair<QString, QVariant>> params = {});
    static std::unique_ptr<korva::Query> toma(const QStringList &sql);
    // The queries the scope holds for a batch: the configuration and the server time when not
    // read yet, then the reads this scope announced.
    static std::vector<korva::Query *> lote();
};

// The statement of BuscaValor, for LeiturasDaAcao::antecipa (its key is the parameter "1",
// bound as text).
QStringList ComandoBuscaValor(const QString &tabela, const QString &coluna,
                              const QString &colunaChave, const QString &condicao = {});
QString TextoChaveBusca(const QVariant &chave);

// The company's name in upper case; "<Todas>" for a code of 0 or less (no query); empty when the
// company does not exist.
QString NomeEmpresa(double empresa);
// The current company's logo; a null image when there is none or anything fails.
QImage LogotipoEmpresa();
// The active flag of an entity, 0 when it does not exist.
int EntidadeAtiva(double idEntidade);
// Whether the resource is configured for an API whose name contains `nomeApi` (any case) and
// which has a URL.
bool RecursoIntegracaoHabilitado(const QString &nomeApi, const QString &nomeRecurso);
// Empties the session's key list `chave`.
void LimpaClausulaIn(int chave);
// Adds a value to the session's key list `chave`: numbers, dates and texts each in their
// column; any other type raises "Tipo de dado inválido!".
void GravaClausulaIn(int chave, const QVariant &valor);
// The session user's rights from the rights package; true means the user may not. A NULL from
// the package counts as allowed.
struct DireitosUsuario
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
DireitosUsuario LeDireitosUsuario();
// A new query on "Data_Base" with that SQL, already open. The caller owns it.
std::unique_ptr<korva::Query> AbreConsulta(const QString &sql);
// The connection parameters the host left in the session table, as name=value lines separated
// by CR LF (in the order of n_value, "*BDE*" removed from the names); the rows are deleted.
QString ParametrosConexaoSessao();

// SQL-text and record utilities.
// Applies SubstituiTexto to every line of the query's SQL.
void SubstituiNoSQL(korva::Query &query, const QString &antigo, const QString &novo);
// Switches the query's tagged blocks (see AlternaBlocosTexto); the query closes and re-reads its
// parameters.
void AlternaBlocosSQL(korva::Query &query, const QStringList &tags, bool ativar);
// Whether the current record of the data set holds a change.
bool RegistroAlterado(const korva::DataSet *query);
