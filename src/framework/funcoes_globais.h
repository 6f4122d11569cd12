#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace korva {
class DataSet;
class Params;
class Query;
} // namespace korva

// Global functions of the module. Each one opens a short-lived query of its own on the
// database "Data_Base" (the data module's Database1), so it runs inside the host's session and
// transaction and sees its uncommitted changes. Nothing is cached: the company, the user and the
// configuration are read again at every call. Table, column and condition arguments are program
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
