/*
 * Lets the user build a filter row by row and turns the rows into a WHERE clause with bound values
 * for a register's query. Filtro shows the dialog; OK posts the current row, has montaFiltro build
 * the statement and its binds into members, and has TestaFiltro run that statement for no rows.
 * Only after that succeeds does the dialog close and Filtro put the same lines and binds into the
 * register's query and open it. The order matters: the test and the final statement both read what
 * montaFiltro last stored.
 */
#include "U_FiltroGlobal2.h"
#include "catalogo_framework.h"

#include "base_design.h"

#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/silent_abort.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace {

// Both markers are SQL comments that travel inside the statement. montaFiltro writes the WHERE
// marker and finds it again by its text on the next call, so changing the text would leave an
// earlier filter's criteria in place and add a second WHERE after them.
const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// How a criterion value is typed, by the register's field it compares with.
enum class TipoValor { Texto, Data, Numero };

// A name the register does not have gives a null field and is treated as text, so its value is
// bound as typed.
TipoValor tipoDoCampo(const korva::Field *campo)
{
    if (!campo)
        return TipoValor::Texto;
    switch (campo->dataType()) {
    case korva::DataType::DateTime:
        return TipoValor::Data;
    case korva::DataType::Integer:
    case korva::DataType::Float:
        return TipoValor::Numero;
    default:
        return TipoValor::Texto; // strings, and anything else for the database to convert
    }
}

struct Operador
{
    const char *nome;
    const char *sql;
};
// The names must equal the trimmed OPERADOR text of a row. The three LIKE entries differ only in
// where montaFiltro puts the "%" in the bound value.
const Operador Operadores[] = {
    {"IGUAL", "="},         {"DIFERENTE", "<>"},  {"MAIOR", ">"},      {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},         {"MENOR IGUAL", "<="}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
    {"CONTENDO", "LIKE"},   {"ENTRE", "BETWEEN"}, {"DENTRO", "IN"},    {"NULO", "IS NULL"},
};

QString sqlDoOperador(const QString &operador)
{
    for (const Operador &op : Operadores) {
        if (operador == QLatin1String(op.nome))
            return QString::fromLatin1(op.sql);
    }
    return QString(); // an unknown operator leaves the line for the test run to refuse
}

// Thrown while a row's value is being bound, to leave the loop in montaFiltro at once; it is
// caught there and never reaches the callers.
struct DataInvalida
{
};

// Makes a quoted SQL identifier. Inner quotes are doubled, so a"b becomes "a""b" and the name
// cannot end early; blanks in a field name are also kept.
QString aspas(const QString &nome)
{
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

} // namespace

void PreparaListaCriterios(korva::Query &lista, korva::UpdateSql &atualizacao, const QString &nome)
{
    // An in-memory list: its statement returns no row and its update statements are comments.
    lista.setName(nome);
    lista.setDatabaseName(QStringLiteral("Data_base"));
    lista.sql().setLines({QStringLiteral("select  rpad(' ',2) conector, "),
                          QStringLiteral("           rpad(' ',30) campo,"),
                          QStringLiteral("           rpad(' ',15) operador,"),
                          QStringLiteral("           rpad(' ',40) valor1,"),
                          QStringLiteral("           rpad(' ',40) valor2"),
                          QStringLiteral("where 1 = 0")});
    atualizacao.modifySql().setLines({QStringLiteral("/* inserido para permitir alterar */")});
    atualizacao.insertSql().setLines({QStringLiteral("/* inserido para permitir inserir */")});
    atualizacao.deleteSql().setLines({QStringLiteral("/* inserido para permitir excluir */")});
    lista.setUpdateObject(&atualizacao);
    // With cached updates a posted row stays in the client's memory, which is where montaFiltro
    // reads it.
    lista.setCachedUpdates(true);
}

// No query is opened here. Filtro opens Q_Criterio when it finds it closed and leaves it open, so
// the rows are still there when the same form is shown again.
TF_FiltroGlobal2::TF_FiltroGlobal2(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_FiltroGlobal2 &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);

    PreparaListaCriterios(*Q_Criterio, *Upd_Criterio, QStringLiteral("Q_Criterio"));
    // The design names no data-set events: this one stays here.
    Q_Criterio->afterInsert = [this](korva::DataSet &ds) { Q_CriterioAfterInsert(ds); };
    QryTeste->setName(QStringLiteral("QryTeste"));
    QryTeste->setDatabaseName(QStringLiteral("Data_Base"));
}

// ---- handlers -------------------------------------------------------------------------------

void TF_FiltroGlobal2::B_OK1Click(QObject *)
{
    setActiveControl(nullptr); // the focused value goes into its criterion
    if (Q_Criterio->state() == korva::DataSetState::Edit
        || Q_Criterio->state() == korva::DataSetState::Insert)
        Q_Criterio->post();
    // montaFiltro reads the rows from the data set, so the focused value and the pending row must
    // have been stored before this call.
    if (!montaFiltro())
        korva::abortSilently(); // the date message was shown; the rows stay as typed
    if (!TestaFiltro(*QryTeste)) {
        korva::dialogs().message(korva::MessageKind::Error, tr("Erro no Critério de Seleção!"));
        korva::abortSilently();
    }
    // Reached only when the test run opened; a refused filter keeps the dialog on screen because
    // no modal result is set.
    setModalResult(korva::ModalResult::Ok);
}

void TF_FiltroGlobal2::B_Cancela1Click(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}

// Gives a new row values that montaFiltro can use at once. The first row gets the connector "E" as
// well, but montaFiltro ignores the connector there.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(korva::DataSet &ds)
{
    ds.fieldByName(QStringLiteral("CONECTOR"))->setAsString(QStringLiteral("E"));
    ds.fieldByName(QStringLiteral("OPERADOR"))->setAsString(QStringLiteral("IGUAL"));
    korva::Field *campo = ds.fieldByName(QStringLiteral("CAMPO"));
    if (campo->isNull() || DBComboBox1->currentIndex() < 0)
        campo->setAsString(CampoDefault);
}

// Empty when the list is closed or has no row; the callers rely on this instead of checking the
// list themselves.
QString TF_FiltroGlobal2::operadorAtual() const
{
    if (!Q_Criterio->isActive() || Q_Criterio->isEmpty())
        return QString();
    return Q_Criterio->fieldByName(QStringLiteral("OPERADOR"))->asString().trimmed();
}

// Drops the values the chosen operator does not use: NULO clears both, ENTRE clears none, and the
// others clear only VALOR2. So changing ENTRE 10 and 20 to MAIOR leaves 10 alone.
void TF_FiltroGlobal2::DBComboBox2Change(QObject *)
{
    const QString operador = operadorAtual();
    if (operador.isEmpty())
        return;
    QList<korva::Field *> limpar;
    if (operador == QLatin1String("NULO"))
        limpar << Q_Criterio->fieldByName(QStringLiteral("VALOR1"));
    if (operador != QLatin1String("ENTRE"))
        limpar << Q_Criterio->fieldByName(QStringLiteral("VALOR2"));
    // Only values that hold something: showing another row must not put the criteria into edit.
    limpar.removeIf([](const korva::Field *f) { return f->isNull(); });
    if (limpar.isEmpty() || !DS_Criterio.edit())
        return;
    for (korva::Field *f : limpar)
        f->clear();
}

// The lock is decided at each click because the operator can differ from row to row. Without a
// current row the operator is empty, which leaves this box writable and the second one locked.
void TF_FiltroGlobal2::DBEdit1Click(QObject *)
{
    const bool bloqueado = operadorAtual() == QLatin1String("NULO");
    DBEdit1->setReadOnly(bloqueado);
    DBEdit1->setCursor(bloqueado ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject *)
{
    const bool bloqueado = operadorAtual() != QLatin1String("ENTRE");
    DBEdit2->setReadOnly(bloqueado);
    DBEdit2->setCursor(bloqueado ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

// ---- the filter -----------------------------------------------------------------------------

void TF_FiltroGlobal2::Filtro(korva::Query &tabela)
{
    // Stays false when the user cancels or the new statement fails to open, so the caller can tell
    // whether the register now shows the filter.
    OK = false;
    tabela_ = &tabela;
    // The field list is filled unbound: filling it must not write into the current criterion.
    DBComboBox1->setDataSource(nullptr);
    DBComboBox1->clear();
    DBComboBox1->addItems(tabela.fieldNames());
    DBComboBox1->setDataSource(&DS_Criterio);
    CampoDefault = tabela.fieldCount() > 0 ? tabela.field(0)->fieldName() : QString();

    // Copies of the register's parameters with their values. They are put back after the statement
    // text is replaced, both for the new statement and when the old one is restored.
    ParametersValues.clear();
    for (int i = 0; i < tabela.paramCount(); ++i)
        ParametersValues.push_back(tabela.params().at(i));

    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    Q_Criterio->first();
    if (showModal() != korva::ModalResult::Ok)
        return;
    Q_Criterio->first();

    // The text and the open state must be taken before the new lines are set, since the failure
    // path below restores from them.
    const QStringList anteriores = tabela.sql().lines();
    const bool estavaAberta = tabela.isActive();
    tabela.sql().setLines(linhasFiltro_ + linhasOrdem_);
    aplicaParametros(tabela);
    try {
        tabela.open();
    } catch (...) {
        // Never leave the register on a statement that does not run.
        tabela.sql().setLines(anteriores);
        for (const korva::Param &salvo : ParametersValues) {
            if (korva::Param *p = tabela.params().find(salvo.name()))
                *p = salvo;
        }
        if (estavaAberta) {
            try {
                tabela.open();
            } catch (...) {
                // the first error is the one the user must see
            }
        }
        // The caller still receives the original error, with the register back on its earlier text
        // and parameters.
        throw;
    }
    OK = true;
}

// Needs tabela_ from Filtro. A first row NOME INICIADO AN gives "NOME" LIKE :CRITERIO_1 with AN%
// bound; a second row OU, IDADE ENTRE 10 and 20 gives OR "IDADE" BETWEEN :CRITERIO_2 AND
// :CRITERIO_3. The ordering lines are cut off first and kept apart, because the WHERE clause must
// come before them. What remains of the statement must accept a WHERE at its end.
bool TF_FiltroGlobal2::montaFiltro()
{
    korva::Query &tabela = *tabela_;
    QStringList linhas = tabela.sql().lines();
    const int ordem = tabela.sql().lastIndexContaining(MarcaOrdem);
    const int where = tabela.sql().lastIndexContaining(MarcaWhere);
    // A marker on the first line belongs to the statement itself (as for the title ordering).
    linhasOrdem_.clear();
    if (ordem > 0) {
        linhasOrdem_ = linhas.mid(ordem);
        linhas = linhas.mid(0, ordem);
    }
    // The position was found in the full text, so it is checked against the shortened list: a
    // WHERE marker after the ordering marker is not used for cutting.
    if (where > 0 && where < linhas.size())
        linhas = linhas.mid(0, where); // the criteria of an earlier filter go

    // Bind names that none of the statement's own parameters uses.
    QSet<QString> proprios;
    {
        // A scratch query that is never opened; it only lists the parameters of the text. The
        // earlier criteria are already cut, so their names are free again.
        korva::Query analise;
        analise.sql().setLines(linhas + linhasOrdem_);
        for (int i = 0; i < analise.paramCount(); ++i)
            proprios.insert(analise.params().at(i).name().toUpper());
    }
    int sequencia = 0;
    const auto novoNome = [&] {
        QString nome;
        // If the statement itself uses CRITERIO_1, the first criterion gets CRITERIO_2. Names are
        // compared in upper case, as they were collected.
        do
            nome = QStringLiteral("CRITERIO_%1").arg(++sequencia);
        while (proprios.contains(nome));
        return nome;
    };

    std::vector<Vinculo> vinculos;
    QStringList criterios;
    // Walking through the rows must not drive the bound controls. Each way out of the loop has to
    // call enableControls again.
    Q_Criterio->disableControls();
    try {
        Q_Criterio->first();
        while (!Q_Criterio->eof()) {
            const QString conector =
                Q_Criterio->fieldByName(QStringLiteral("CONECTOR"))->asString().trimmed();
            const QString campo =
                Q_Criterio->fieldByName(QStringLiteral("CAMPO"))->asString().trimmed();
            const QString operador =
                Q_Criterio->fieldByName(QStringLiteral("OPERADOR"))->asString().trimmed();
            const QString valor1 =
                Q_Criterio->fieldByName(QStringLiteral("VALOR1"))->asString().trimmed();
            const QString valor2 =
                Q_Criterio->fieldByName(QStringLiteral("VALOR2"))->asString().trimmed();
            const TipoValor tipo = tipoDoCampo(tabela.findField(campo));

            // Stores one value under a new name and returns its placeholder, such as :CRITERIO_1,
            // so typed values never become part of the statement text.
            const auto vincula = [&](const QString &texto) {
                Vinculo v;
                v.nome = novoNome();
                switch (tipo) {
                case TipoValor::Data: {
                    static const QRegularExpression formato(
                        QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
                    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
                    // Both checks are needed: the pattern insists on two, two and four digits,
                    // while the date check refuses 31/02/2024, which fits the pattern.
                    if (!formato.match(texto).hasMatch() || !data.isValid())
                        throw DataInvalida();
                    v.valor = korva::convert::localDateTime(data);
                    v.tipo = korva::DataType::DateTime;
                    break;
                }
                case TipoValor::Numero:
                    // A number with "." decimals goes as its exact text; anything else goes as
                    // typed and the test run refuses it.
                    v.valor = texto;
                    v.tipo = korva::DataType::String;
                    break;
                case TipoValor::Texto:
                    v.valor = texto;
                    v.tipo = korva::DataType::String;
                    break;
                }
                vinculos.push_back(v);
                return QLatin1Char(':') + v.nome;
            };

            QString valores;
            if (operador == QLatin1String("INICIADO"))
                valores = vincula(valor1 + QLatin1Char('%'));
            else if (operador == QLatin1String("FINALIZADO"))
                valores = vincula(QLatin1Char('%') + valor1);
            else if (operador == QLatin1String("CONTENDO"))
                valores = vincula(QLatin1Char('%') + valor1 + QLatin1Char('%'));
            else if (operador == QLatin1String("ENTRE")) {
                valores = vincula(valor1);
                valores += QStringLiteral(" AND ") + vincula(valor2);
            } else if (operador == QLatin1String("DENTRO")) {
                QStringList itens;
                // Each item gets its own bind: 1, 2, 'A' becomes (:CRITERIO_1, :CRITERIO_2,
                // :CRITERIO_3) with 1, 2 and A bound. The outer quotes are removed because a bound
                // value needs none.
                for (QString item : valor1.split(QLatin1Char(','))) {
                    item = item.trimmed();
                    if (item.size() >= 2 && item.startsWith(QLatin1Char('\''))
                        && item.endsWith(QLatin1Char('\'')))
                        item = item.mid(1, item.size() - 2);
                    itens << vincula(item);
                }
                valores = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
            } else if (operador != QLatin1String("NULO")) {
                valores = vincula(valor1);
            }

            QString linha;
            // The first criterion follows WHERE directly and so takes no connector.
            if (!criterios.isEmpty()) {
                if (conector == QLatin1String("E"))
                    linha = QStringLiteral("AND");
                else if (conector == QLatin1String("OU"))
                    linha = QStringLiteral("OR");
            }
            linha += QStringLiteral("  ") + aspas(campo) + QLatin1Char(' ')
                     + sqlDoOperador(operador);
            if (!valores.isEmpty())
                linha += QLatin1Char(' ') + valores;
            criterios << linha;
            Q_Criterio->next();
        }
    } catch (const DataInvalida &) {
        // The list is left on the row with the bad date, and the filter lines and binds of the
        // last successful build are unchanged.
        Q_Criterio->enableControls();
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        return false;
    } catch (...) {
        Q_Criterio->enableControls();
        throw;
    }
    Q_Criterio->first();
    Q_Criterio->enableControls();

    temCriterios_ = !criterios.isEmpty();
    // TestaFiltro looks for this line by its exact text, trailing blank included. Without rows
    // neither the marker nor a WHERE is added, which removes an earlier filter.
    if (temCriterios_)
        linhas << MarcaWhere << QStringLiteral("WHERE ") << criterios;
    linhasFiltro_ = linhas;
    vinculos_ = std::move(vinculos);
    return true;
}

// Used for both the test query and the register's query. The saved parameters go first: after an
// earlier filter they can include an old CRITERIO_1, which the second loop then overwrites with
// the new value.
void TF_FiltroGlobal2::aplicaParametros(korva::Query &query) const
{
    for (const korva::Param &salvo : ParametersValues) {
        // The test statement lacks the ordering lines, so a saved parameter may be absent from it;
        // such a parameter is skipped, as is one that was never bound.
        if (korva::Param *p = query.params().find(salvo.name()); p && salvo.isBound())
            *p = salvo;
    }
    for (const Vinculo &v : vinculos_) {
        korva::Param &p = query.paramByName(v.nome);
        p.setDataType(v.tipo);
        p.setValue(v.valor);
    }
}

// Lets the database check fields, operators and values without fetching rows. It works on a copy
// of the lines, so the added condition never reaches the register.
bool TF_FiltroGlobal2::TestaFiltro(korva::Query &teste)
{
    teste.close();
    QStringList linhas = linhasFiltro_;
    if (temCriterios_) {
        // The criteria in parentheses: an "OU" among them must not read the whole register.
        const int where = linhas.lastIndexOf(QStringLiteral("WHERE "));
        // AND binds tighter than OR: without the parentheses, A OR B AND 1 = 0 would still return
        // the rows that match A.
        linhas[where] = QStringLiteral("WHERE (");
        linhas << QStringLiteral(") AND 1 = 0");
    } else {
        linhas << QStringLiteral("WHERE 1 = 0");
    }
    teste.sql().setLines(linhas);
    bool aberta = false;
    try {
        aplicaParametros(teste);
        teste.open();
        aberta = teste.isActive();
    } catch (...) {
        // A failure while binding or opening counts as a refused filter, and the query is closed
        // below in either case.
        aberta = false; // the dialog tells the user
    }
    teste.close();
    return aberta;
}
