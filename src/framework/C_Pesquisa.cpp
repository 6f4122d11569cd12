/*
 * Builds and runs the searches behind the search dialogs, in two separate ways. In the marker way,
 * montaSelect wraps the caller's statement and writes two marker lines, and each pesquisa() has
 * PoeCondicaoPesquisa replace what stands between them, bind the typed text and leave the query
 * closed for pesquisa() to open. In the other way, OrdenaPorColuna cuts the statement's text at
 * its "where" and "order by" and puts it together again with a new ordering. TF_PesquisaBase holds
 * the query and finds the design's controls by name, so preparaDesign must run before those
 * controls are used.
 */
#include "C_Pesquisa.h"
#include "catalogo_framework.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/wait_cursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

#include <stdexcept>
#include <vector>

namespace {

// The markers are SQL comments, so the server ignores them. montaSelect writes them and
// PoeCondicaoPesquisa looks for the same text, so both must keep using these constants.
const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
const QString NomeValor = QStringLiteral("VALOR_PESQUISA");

// Quotes a column name as an SQL identifier, doubling quotes inside it: a"b becomes "a""b".
// PostgreSQL takes a quoted name with its exact case, so the name must be spelled as the
// statement's result has it.
QString aspas(const QString &nome)
{
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

// True for the operators that become LIKE, which needs text on its left side even when the letter
// case is left alone.
bool comparaPorPadrao(const QString &operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
           || operador == QLatin1String("Finalizado");
}

// The original database turned numbers and dates into text by itself where a text function or
// LIKE met them; PostgreSQL wants it said.
QString comoTexto(const korva::Field *campo, const QString &coluna)
{
    // A column the query does not know (null) is used as it stands, like a text column.
    if (!campo || campo->dataType() == korva::DataType::String)
        return coluna;
    // Only the day is kept, so a search on such a column matches against text like 25/12/2020 and
    // cannot see the time.
    if (campo->dataType() == korva::DataType::DateTime)
        return QStringLiteral("to_char(") + coluna + QStringLiteral(", 'DD/MM/YYYY')");
    return QStringLiteral("CAST(") + coluna + QStringLiteral(" AS text)");
}

} // namespace

Comparacao Predicado(const QString &operador, const QString &valor, const QString &parametro)
{
    // With the operator Contendo, the value " ana " and the parameter VALOR_PESQUISA, the result
    // is the text LIKE :VALOR_PESQUISA and the value %ana%. Iniciado gives ana% and Finalizado
    // gives %ana.
    const QString v = valor.trimmed();
    const QString marcador = QLatin1Char(':') + parametro;
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + marcador, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + marcador, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + marcador, QLatin1Char('%') + v};
    // The operator >= gives >= :VALOR_PESQUISA, with no pattern signs around the value.
    return {operador + QLatin1Char(' ') + marcador, v};
}

void PoeCondicaoPesquisa(korva::Query &query, const QString &coluna, const QString &operador,
                         CaixaPesquisa caixa, const QString &texto)
{
    QStringList linhas = query.sql().lines();
    // The last occurrence counts, because the caller's own statement stands before the markers and
    // could contain the same text.
    const int w = query.sql().lastIndexContaining(MarcaWhere);
    const int o = query.sql().lastIndexContaining(MarcaOrdem);
    // The second test also covers a missing ORDER BY marker, whose index is then below w.
    if (w < 0 || o < w)
        throw std::runtime_error("The search statement lost its WHERE and ORDER BY markers");
    const korva::Field *campo = query.findField(coluna); // read before the statement changes
    // Always removes at w, since the following lines move up. With w = 3 and o = 5, two lines go
    // and the ORDER BY marker ends up at 3.
    for (int i = w; i < o; ++i)
        linhas.removeAt(w); // the marker and the previous condition

    // A name none of the caller's parameters uses.
    QSet<QString> usados;
    {
        // A scratch query lists the parameters of the statement without the old condition. The
        // previous search's own parameter is therefore not counted as used, and its name can be
        // taken again.
        korva::Query analise;
        analise.sql().setLines(linhas);
        for (int i = 0; i < analise.paramCount(); ++i)
            usados.insert(analise.params().at(i).name().toUpper());
    }
    QString parametro = NomeValor;
    // Names are compared in upper case. If the caller already uses VALOR_PESQUISA, the search
    // takes VALOR_PESQUISA_2, then _3, and so on.
    for (int n = 2; usados.contains(parametro); ++n)
        parametro = NomeValor + QLatin1Char('_') + QString::number(n);

    const QString nome = aspas(coluna);
    QString expressao;
    QString valor = texto;
    switch (caixa) {
    case CaixaPesquisa::Maiusculas:
        // The column is folded by the server and the value by the program; both sides must be
        // folded the same way to match.
        expressao = QStringLiteral("Upper(") + comoTexto(campo, nome) + QLatin1Char(')');
        valor = texto.toUpper();
        break;
    case CaixaPesquisa::Minusculas:
        expressao = QStringLiteral("Lower(") + comoTexto(campo, nome) + QLatin1Char(')');
        valor = texto.toLower();
        break;
    case CaixaPesquisa::Identico:
        // Only the LIKE operators need the column as text here; the others leave it in its own
        // type, so that numbers and dates are not ordered as text.
        expressao = comparaPorPadrao(operador) ? comoTexto(campo, nome) : nome;
        break;
    }
    const Comparacao comparacao = Predicado(operador, valor, parametro);
    // The marker goes back in first, with the condition on the line after it, so the next search
    // finds and replaces both.
    linhas.insert(w, MarcaWhere);
    linhas.insert(w + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + comparacao.sql);
    query.close();
    query.sql().setLines(linhas);
    // The parameter belongs to the new statement, so it can be looked up only after setLines.
    korva::Param &p = query.paramByName(parametro);
    p.setDataType(korva::DataType::String);
    p.setValue(comparacao.valor);
}

void OrdenaPorColuna(korva::DBGrid *grade, int coluna)
{
    // A missing grid, or one whose data set is not a korva::Query, has no statement to reorder and
    // is left alone.
    auto *query = dynamic_cast<korva::Query *>(grade ? grade->dataSet() : nullptr);
    if (!query)
        return;
    korva::WaitCursor ampulheta;
    const QString texto = query->sql().text();
    const QStringList anteriores = query->sql().lines();
    // Copies of the parameters with their values, which aplica puts back after each change of the
    // statement.
    std::vector<korva::Param> parametros;
    for (int i = 0; i < query->paramCount(); ++i)
        parametros.push_back(query->params().at(i));
    // Takes off one line break at the end, either LF or CR LF.
    const auto semQuebraFinal = [](QString s) {
        if (s.endsWith(QLatin1Char('\n')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        return s;
    };
    // The first "where" and "order by" count, in any letter case and wherever they stand in the
    // text, so this suits plain statements without sub-selects.
    const int w = texto.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const int o = texto.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    QString cabeca = texto;
    if (w >= 0)
        cabeca = texto.left(w);
    else if (o >= 0)
        cabeca = texto.left(o);
    QString condicao;
    if (w >= 0) {
        // Skips the five letters of "where" and the one character after it.
        const int inicio = w + 6;
        condicao = o > w ? texto.mid(inicio, o - inicio) : semQuebraFinal(texto.mid(inicio));
    }
    // Skips the eight characters of "order by" and the one after it.
    const QString ordem = o >= 0 ? semQuebraFinal(texto.mid(o + 9)) : QString();

    QString novo = cabeca;
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    const QString campo = aspas(grade->column(coluna).fieldName);
    const bool crescente = texto.contains(
        QStringLiteral(" order by ") + campo + QStringLiteral(" ASC /* ORDER ASC */"),
        Qt::CaseInsensitive);
    const QString direcao = crescente ? QStringLiteral(" DESC /* ORDER DESC */")
                                      : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordem != campo)
        novo += QStringLiteral(" order by ") + campo + direcao;

    const auto aplica = [&](const QStringList &linhas) {
        query->close();
        query->sql().setLines(linhas);
        // Values are restored by name before the query opens; a saved parameter that the new
        // statement lacks is skipped.
        for (const korva::Param &salvo : parametros) {
            if (korva::Param *p = query->params().find(salvo.name()))
                *p = salvo;
        }
        query->open();
    };
    try {
        aplica({novo});
    } catch (...) {
        korva::dialogs().message(korva::MessageKind::Error, QObject::tr("Erro no filtro!"),
                                 korva::MessageButtons::Ok);
        // Runs outside the try, so if the previous statement does not open either, that error
        // reaches the caller.
        aplica(anteriores); // the previous rows come back
    }
}

// ---- TF_PesquisaBase ------------------------------------------------------------------------

TF_PesquisaBase::TF_PesquisaBase(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    Query.setName(QStringLiteral("Query"));
    Query.setDatabaseName(QStringLiteral("Data_Base"));
}

// Looks the controls up by their design names, because the derived dialogs each bring their own
// design. It must run after that design is set up, or the names are not there to be found.
void TF_PesquisaBase::preparaDesign()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    setPopupMenu(findComponent<korva::PopupMenu>(QStringLiteral("PopupMenu1")));
    grade_ = findComponent<korva::DBGrid>(QStringLiteral("DBGrid1"));
    palavra_ = findComponent<QLineEdit>(QStringLiteral("Word_Search"));
    painel_ = findComponent<QWidget>(QStringLiteral("Panel1"));
    colunas_ = findComponent<QComboBox>(QStringLiteral("ComboBox1"));
    operadores_ = findComponent<QComboBox>(QStringLiteral("ComboBox2"));
    maiusculas_ = findComponent<QRadioButton>(QStringLiteral("RadioMaiuscula"));
    minusculas_ = findComponent<QRadioButton>(QStringLiteral("RadioMinuscula"));
    pesquisar_ = findComponent<QAction>(QStringLiteral("Pesquisar1"));
    botaoOK_ = findComponent<QAbstractButton>(QStringLiteral("B_OK"));
    botaoCancela_ = findComponent<QAbstractButton>(QStringLiteral("B_Cancela"));
    if (auto *menu = findComponent<korva::PopupMenu>(QStringLiteral("PopupMenu2")))
        korva::setPopupMenu(palavra_, menu);
}

QVariant TF_PesquisaBase::valorColuna(int coluna) const
{
    // The column counts from 0 while ResultField counts from 1, so a ResultField of 1 is column 0
    // here.
    if (!Query.isActive() || Query.isEmpty() || coluna < 0 || coluna >= Query.fieldCount())
        return QVariant();
    return Query.field(coluna)->value();
}

void TF_PesquisaBase::montaSelect(const QString &sql, const QString &orderField)
{
    Query.close();
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql,
                       QStringLiteral(") X"), // PostgreSQL wants the sub-select named
                       MarcaWhere, MarcaOrdem};
    if (!orderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + aspas(orderField.trimmed());
    Query.sql().setLines(linhas);
}

// With neither button checked, or with a design that lacks them, the letters are compared as
// typed.
CaixaPesquisa TF_PesquisaBase::caixa() const
{
    if (maiusculas_ && maiusculas_->isChecked())
        return CaixaPesquisa::Maiusculas;
    if (minusculas_ && minusculas_->isChecked())
        return CaixaPesquisa::Minusculas;
    return CaixaPesquisa::Identico;
}

void TF_PesquisaBase::pesquisa()
{
    korva::WaitCursor ampulheta;
    // Closes the query and replaces its condition, so it has to be opened again afterwards.
    PoeCondicaoPesquisa(Query, colunas_->currentText(), operadores_->currentText(), caixa(),
                        palavra_->text());
    Query.open();
}

void TF_PesquisaBase::B_OKClick(QObject *)
{
    setModalResult(korva::ModalResult::Ok);
}

void TF_PesquisaBase::B_CancelaClick(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}

void TF_PesquisaBase::DBGrid1DblClick(QObject *)
{
    // Goes through the button instead of setting the result, so a double click does whatever the
    // button's click does, including a derived dialog's handler.
    korva::userClick(botaoOK_);
}

void TF_PesquisaBase::OK1Click(QObject *)
{
    korva::userClick(botaoOK_);
}

void TF_PesquisaBase::Cancela1Click(QObject *)
{
    korva::userClick(botaoCancela_);
}
