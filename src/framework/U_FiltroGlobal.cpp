/*
 * Builds a SELECT around a register's statement from a typed criterion and a chosen ordering, and
 * tries it on the database before handing it back. Filtro copies the caller's parameters and fills
 * the field lists; the operator buttons append conditions to the memo and put their values in
 * ParametersValues under new names; B_OKClick joins the parts, checks and test-runs them, and sets
 * ResultCommand. SQL_MAINTABLE and CONDICAO_EXTRA are read at that moment, so they must be set
 * before. The returned text contains placeholders, so it has to be used together with
 * ParametersValues.
 */
#include "U_FiltroGlobal.h"
#include "catalogo_framework.h"

#include "user_error.h"

#include "platform/db/field.h"
#include "platform/db/value_convert.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace {

// Stands before the ordering in both the tested and the returned statement. VerificaCriterio sees
// only the typed criterion, so this comment does not trip its ban on comments.
const QString MarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
// The comma text of the ordering uses the same quoting.
QString aspas(const QString &nome)
{
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

// A null QChar gives false, so the start of the text counts as a boundary between words.
bool caractereIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The test message with its reason (the database's text or why the criterion was refused).
[[noreturn]] void recusa(const QString &motivo)
{
    // Callers rely on this not returning: the statements after a refused criterion would otherwise
    // accept it.
    korva::dialogs().message(
        korva::MessageKind::Error,
        TF_FiltroGlobal::tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                            "erros.\r")
            + motivo);
    korva::abortSilently(); // the dialog stays open with the criterion as typed
}

} // namespace

// Returns an empty text when the criterion passes, else the reason to show. It is a single pass
// over the characters in which each quoted form moves i to its closing mark, so that parentheses,
// semicolons and comment signs inside quotes are not counted. An empty criterion passes.
QString VerificaCriterio(const QString &criterio)
{
    // Quoted text is skipped the way the server reads it: '...' with '' inside, E'...' with
    // backslash escapes, "..." identifiers and $tag$...$tag$ strings. Where this reading and the
    // server's could differ, the text counts as outside quotes, so it is checked, not trusted.
    static const QRegularExpression tagDolar(QStringLiteral("^\\$([A-Za-z_][A-Za-z0-9_]*)?\\$"));
    // Depth of open parentheses. It is tested at each closing one as well as at the end, because
    // ")(" has equal numbers of both and would still close the parenthesis put around the
    // criterion.
    int nivel = 0;
    const int n = int(criterio.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = criterio[i];
        const QChar anterior = i > 0 ? criterio[i - 1] : QChar();
        if (c == QLatin1Char('\'')) {
            // The E must stand alone to be a prefix: in E'a\'b' the backslash escapes the quote,
            // while in NOME'a' the E ends a longer word and a backslash is an ordinary character.
            const bool escape = (anterior == QLatin1Char('E') || anterior == QLatin1Char('e'))
                                && (i < 2 || !caractereIdentificador(criterio[i - 2]));
            for (++i; i < n; ++i) {
                if (escape && criterio[i] == QLatin1Char('\\')) {
                    // Steps over the escaped character, so that an escaped quote does not end the
                    // string.
                    ++i;
                } else if (criterio[i] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the text: 'a''b' is one string,
                    // not two.
                    if (i + 1 < n && criterio[i + 1] == QLatin1Char('\''))
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (criterio[i] == QLatin1Char('"')) {
                    if (i + 1 < n && criterio[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == QLatin1Char('$') && !caractereIdentificador(anterior)) {
            // The pattern is anchored at the start, hence the match on the rest of the text from
            // i. A dollar sign that does not open a tag, as in $1, is passed over as an ordinary
            // character.
            const auto tag = tagDolar.match(criterio.mid(i));
            if (tag.hasMatch()) {
                const int fim = int(criterio.indexOf(tag.captured(0), i + tag.capturedLength()));
                if (fim < 0)
                    return TF_FiltroGlobal::tr("Texto entre aspas não terminado.");
                // Stops on the last character of the closing tag, since the loop adds one. For
                // $x$ab$x$ the tag has length 3 and the closing one is at 5, so i becomes 7 and
                // the scan goes on at 8.
                i = fim + int(tag.capturedLength()) - 1;
            }
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            if (--nivel < 0)
                return TF_FiltroGlobal::tr("Parêntese fechado sem ter sido aberto.");
        } else if (c == QLatin1Char(';')) {
            return TF_FiltroGlobal::tr("O critério não pode conter \";\".");
        } else if ((c == QLatin1Char('-') && anterior == QLatin1Char('-'))
                   || (c == QLatin1Char('*') && anterior == QLatin1Char('/'))) {
            return TF_FiltroGlobal::tr("O critério não pode conter comentários (\"--\", \"/*\").");
        }
    }
    if (nivel != 0)
        return TF_FiltroGlobal::tr("Parênteses não balanceados.");
    return QString();
}

TF_FiltroGlobal::TF_FiltroGlobal(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_FiltroGlobal &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    Query1->setName(QStringLiteral("Query1"));
    Query1->setDatabaseName(QStringLiteral("Data_Base"));
    // The test carries typed text: read-only, bounded in time.
    Query1->setReadOnly(true, 30000);
    // A double click on an ordering list moves its entry; on the criterion's list it does
    // nothing.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            [this] { korva::click(B_adiciona); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { korva::click(B_Remove); });
}

// ---- comma text -----------------------------------------------------------------------------

QString TF_FiltroGlobal::ordemCommaText() const
{
    // The items NOME and DATA desc give NOME,"DATA desc". Items that are empty or contain a space,
    // comma or quote are quoted, so that setOrdemCommaText can split the text into the same items
    // again.
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        const QString item = ListFieldOrderSelect->item(i)->text();
        const bool cita = item.isEmpty() || item.contains(QLatin1Char(' '))
                          || item.contains(QLatin1Char(',')) || item.contains(QLatin1Char('"'));
        itens << (cita ? aspas(item) : item);
    }
    return itens.join(QLatin1Char(','));
}

// Replaces the whole list. Runs of commas and spaces count as one separator, so an empty item
// survives only when written as "".
void TF_FiltroGlobal::setOrdemCommaText(const QString &texto)
{
    ListFieldOrderSelect->clear();
    const int n = int(texto.size());
    int i = 0;
    while (i < n) {
        while (i < n && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char(',')))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (texto[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (texto[i] == QLatin1Char('"')) {
                    // Keeps one quote of a doubled pair; a single quote ends the item.
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        break;
                }
                item += texto[i];
            }
            // Steps over the closing quote, which would otherwise start a new quoted item.
            ++i;
        } else {
            while (i < n && texto[i] != QLatin1Char(',') && texto[i] != QLatin1Char(' '))
                item += texto[i++];
        }
        ListFieldOrderSelect->addItem(item);
    }
}

// The comma text quotes a descending entry as a whole, which SQL would read as one column name.
// This moves the closing quote in front of the direction: "DATA desc" becomes "DATA" desc.
QString TF_FiltroGlobal::AjustaOrdemDesc(const QString &ordem)
{
    static const QString marca = QStringLiteral(" desc\"");
    QString texto = ordem;
    // The search uses a lower-case copy while the edits go to the original, so the case of the
    // names is kept. It restarts after each change until no entry is left to correct.
    for (int pos = int(texto.toLower().indexOf(marca)); pos >= 0;
         pos = int(texto.toLower().indexOf(marca))) {
        // The mark has 6 characters, so its quote is at pos + 5. It is removed before the new one
        // is inserted at pos; the other order would shift it by one.
        texto.remove(pos + int(marca.size()) - 1, 1);
        texto.insert(pos, QLatin1Char('"'));
    }
    return texto;
}

// ---- the filter -----------------------------------------------------------------------------

QString TF_FiltroGlobal::Filtro(korva::Query &MainTable, bool Oculto)
{
    // The pointer is kept for the button handlers, which look up field types through it, so the
    // query must outlive their use.
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.paramCount(); ++i) {
        const korva::Param &p = MainTable.params().at(i);
        ParametersValues.push_back({p.value(), p.name(), p.dataType()});
    }
    ParametersCount = int(ParametersValues.size());

    const QStringList campos = MainTable.fieldNames();
    ListFieldWhere->clear();
    ListFieldWhere->addItems(campos);
    // A field already in the ordering, ascending or descending, is not offered again. The chosen
    // list itself is kept from the previous call.
    QSet<QString> escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos.insert(ListFieldOrderSelect->item(i)->text());
    ListFieldOrder->clear();
    for (const QString &campo : campos) {
        if (!escolhidos.contains(campo) && !escolhidos.contains(campo + QStringLiteral(" desc")))
            ListFieldOrder->addItem(campo);
    }
    // The criterion as it was on entry, which SpeedButton2Click puts back.
    StrWhere = MemoWhere->toPlainText();

    // The hidden mode runs the same checks as the button without showing the window. A refused
    // criterion leaves this method as a silent abort, so the caller gets no statement.
    if (Oculto) {
        B_OKClick(B_OK);
        return ResultCommand;
    }
    if (showModal() == korva::ModalResult::Ok)
        return ResultCommand;
    // A cancelled window gives back the statement the caller already had.
    return MainTable.sql().text();
}

void TF_FiltroGlobal::B_OKClick(QObject *)
{
    // The parentheses matter because AND binds tighter than OR: without them, A OR B followed by
    // "and 1 = 0" would still return the rows of A, and an extra condition would restrict only B.
    const QString memo = MemoWhere->toPlainText();
    const bool temMemo = !memo.trimmed().isEmpty();
    const bool temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    QString condicao;
    if (temMemo && temExtra)
        condicao = QLatin1Char('(') + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA
                   + QLatin1Char(')');
    else if (temMemo)
        condicao = QLatin1Char('(') + memo + QLatin1Char(')');
    else if (temExtra)
        condicao = QLatin1Char('(') + CONDICAO_EXTRA + QLatin1Char(')');

    QString ordem;
    if (ListFieldOrderSelect->count() > 0)
        ordem = AjustaOrdemDesc(ordemCommaText().trimmed());

    // As a sub-select, the register's statement lets the criterion and the ordering use its result
    // columns by name, computed ones included.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    const QString parteOrdem =
        ordem.isEmpty() ? QString() : MarcaOrdem + QStringLiteral(" order by ") + ordem;
    // Two statements are built side by side. The tested one also carries 1 = 0, so the server
    // checks names, types and syntax without returning rows; the result leaves that out. They must
    // otherwise stay identical, or the test proves nothing about the result.
    QString teste = base;
    QString resultado = base;
    if (condicao.isEmpty()) {
        teste += QStringLiteral(" where 1 = 0");
    } else {
        teste += QStringLiteral(" where ") + condicao.trimmed() + QStringLiteral(" and 1 = 0");
        resultado += QStringLiteral(" where ") + condicao.trimmed();
    }
    teste += parteOrdem;
    resultado += parteOrdem;

    // Typed text must not be able to close the wrapping sub-select or hide the rest.
    if (const QString motivo = VerificaCriterio(memo); !motivo.isEmpty())
        recusa(motivo);

    Query1->close();
    Query1->sql().setText(teste);
    // Values are matched to placeholders by name. One whose placeholder was deleted from the memo
    // is not found and is skipped.
    for (const TParametroFiltro &linha : ParametersValues) {
        if (korva::Param *p = Query1->params().find(linha.Nome)) {
            p->setDataType(linha.Tipo);
            p->setValue(linha.Valor);
        }
    }
    try {
        Query1->open();
        Query1->close();
    } catch (const korva::SilentAbort &) {
        // A silent abort has already been dealt with, so it passes on without a second message.
        throw;
    } catch (const std::exception &erro) {
        // The query is closed first because recusa leaves by an exception.
        Query1->close();
        recusa(QString::fromUtf8(erro.what()));
    }

    // Reached only after a successful test, so a refused criterion leaves the previous result
    // untouched.
    ResultCommand = resultado;
    // Only the values the statement uses go back to the register.
    korva::Query analise;
    // This query is never opened; it serves to find which parameters the final text names.
    analise.sql().setText(resultado);
    std::vector<TParametroFiltro> usados;
    for (const TParametroFiltro &linha : ParametersValues) {
        if (analise.params().find(linha.Nome))
            usados.push_back(linha);
    }
    ParametersValues = std::move(usados);
    ParametersCount = int(ParametersValues.size());
    setModalResult(korva::ModalResult::Ok);
}

void TF_FiltroGlobal::B_CancelaClick(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}

// The values bound by earlier buttons stay in ParametersValues; B_OKClick drops those the
// statement no longer names.
void TF_FiltroGlobal::SpeedButton1Click(QObject *)
{
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click(QObject *)
{
    MemoWhere->setPlainText(StrWhere);
}

void TF_FiltroGlobal::B_adicionaClick(QObject *)
{
    QListWidgetItem *item = ListFieldOrder->currentItem();
    // A list can have a current item that is not selected, so both are required.
    if (!item || !item->isSelected())
        return;
    const QString campo = item->text();
    // takeItem hands the item over to the caller, which must delete it; its text is therefore
    // copied first.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + QStringLiteral(" desc") : campo);
}

void TF_FiltroGlobal::B_RemoveClick(QObject *)
{
    QListWidgetItem *item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    QString campo = item->text();
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    // Takes off the 5 characters of the direction, so the plain field name returns to the list. It
    // goes to the end, not to its old place.
    if (campo.endsWith(QStringLiteral(" desc")))
        campo.chop(5);
    ListFieldOrder->addItem(campo);
}

// ---- operator buttons -----------------------------------------------------------------------

QString TF_FiltroGlobal::campoSelecionado() const
{
    const QListWidgetItem *item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::acrescenta(const QString &texto)
{
    if (texto.isEmpty())
        return;
    // The text goes to the end wherever the cursor was. Setting the whole text moves the cursor to
    // the start, hence the move that follows.
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
    MemoWhere->moveCursor(QTextCursor::End);
}

// Stores the value under a new name and returns its placeholder, such as :FILTRO_5, so the typed
// value itself does not enter the SQL text.
QString TF_FiltroGlobal::vincula(TParametroFiltro parametro)
{
    // A name neither the register's statement nor an earlier button uses.
    QSet<QString> usados;
    for (const TParametroFiltro &linha : ParametersValues)
        usados.insert(linha.Nome.toUpper());
    if (MTable) {
        for (int i = 0; i < MTable->paramCount(); ++i)
            usados.insert(MTable->params().at(i).name().toUpper());
    }
    // The names in use are compared in upper case, as the new one is. The counter is not reset
    // here, so a name whose condition was deleted is not given to another value.
    do
        parametro.Nome = QStringLiteral("FILTRO_%1").arg(++sequencia_);
    while (usados.contains(parametro.Nome));
    ParametersValues.push_back(parametro);
    ParametersCount = int(ParametersValues.size());
    return QLatin1Char(':') + parametro.Nome;
}

bool TF_FiltroGlobal::FormataValorFiltro(const QString &texto, TParametroFiltro &parametro) const
{
    // Without a table or a matching field the type stays unknown, and the value goes as text.
    const korva::Field *campo = MTable ? MTable->findField(campoSelecionado()) : nullptr;
    const korva::DataType tipo = campo ? campo->dataType() : korva::DataType::Unknown;
    parametro.Valor = texto;
    parametro.Tipo = korva::DataType::String;
    switch (tipo) {
    case korva::DataType::DateTime:
        try {
            // strToDate reports a text it cannot read by throwing invalid_argument, which becomes
            // the message below and a false result.
            parametro.Valor = korva::convert::localDateTime(korva::formatSettings().strToDate(texto));
            parametro.Tipo = korva::DataType::DateTime;
        } catch (const std::invalid_argument &) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
            return false;
        }
        break;
    case korva::DataType::Integer:
    case korva::DataType::Float: {
        // The exact text goes when it is a number with a point as decimal separator; anything
        // else goes as typed and the test run refuses it.
        bool numero = false;
        // The C locale is used whatever the user's settings: 12.5 becomes a Float parameter, while
        // 12,5 stays a String.
        QLocale::c().toDouble(texto, &numero);
        if (numero)
            parametro.Tipo = korva::DataType::Float;
        break;
    }
    default:
        break; // text, and anything else for the database to convert
    }
    return true;
}

// Gives a condition such as "VALOR" >= :FILTRO_3 with a leading space, or an empty text, which
// acrescenta ignores. The value is bound last, so an abandoned or refused entry registers no
// parameter.
QString TF_FiltroGlobal::Expressao(const QString &titulo, const QString &operador)
{
    QString valor;
    const bool ok = korva::dialogs().inputQuery(titulo, titulo, valor);
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error, tr("Selecione um campo disponível!"));
        return QString();
    }
    if (!ok || valor.isEmpty())
        return QString();
    TParametroFiltro parametro;
    if (!FormataValorFiltro(valor, parametro))
        return QString();
    return QLatin1Char(' ') + aspas(campo) + QLatin1Char(' ') + operador + QLatin1Char(' ')
           + vincula(parametro);
}

// The tipo values 1, 2 and others mean begins with, contains and ends with. A missing selection is
// thrown as a user error before the value is asked for, unlike in Expressao.
QString TF_FiltroGlobal::ExpressaoLike(int tipo)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw korva::UserError(tr("Nenhum campo foi selecionado !"));
    const QString titulo = tipo == 1   ? tr("Iniciado por")
                           : tipo == 2 ? tr("Contendo")
                                       : tr("Finalizado por");
    QString valor;
    if (!korva::dialogs().inputQuery(titulo, titulo, valor))
        return QString();
    valor = valor.trimmed();
    if (valor.isEmpty())
        return QString();
    // For ab the patterns are ab%, %ab% and %ab. A % or _ typed by the user also works as a
    // wildcard.
    const QString padrao = tipo == 1   ? valor + QLatin1Char('%')
                           : tipo == 2 ? QLatin1Char('%') + valor + QLatin1Char('%')
                                       : QLatin1Char('%') + valor;
    // PostgreSQL matches only text: another column is read as its text.
    const korva::Field *f = MTable ? MTable->findField(campo) : nullptr;
    // A field that is not found is treated as text and gets no cast.
    const bool texto = !f || f->dataType() == korva::DataType::String;
    const QString coluna =
        texto ? aspas(campo) : QStringLiteral("CAST(") + aspas(campo) + QStringLiteral(" AS text)");
    return QLatin1Char(' ') + coluna + QStringLiteral(" like ")
           + vincula({padrao, QString(), korva::DataType::String});
}

// The button is recognised by its object name, so renaming one in the design requires the same
// change here. A null sender or an unknown name does nothing.
void TF_FiltroGlobal::OperadorClick(QObject *sender)
{
    const QString nome = sender ? sender->objectName() : QString();
    struct Comparacao
    {
        const char *botao;
        const char *titulo;
        const char *operador;
    };
    // The titles are only marked for translation here, since the table is built once; tr()
    // translates them at each click, in the language then active.
    static const Comparacao comparacoes[] = {
        {"SpeedButton3", QT_TR_NOOP("Valor igual a"), "="},
        {"SpeedButton6", QT_TR_NOOP("Diferente de"), "<>"},
        {"SpeedButton14", QT_TR_NOOP("Menor que"), "<"},
        {"SpeedButton16", QT_TR_NOOP("Maior que"), ">"},
        {"SpeedButton13", QT_TR_NOOP("Menor ou igual a"), "<="},
        {"SpeedButton15", QT_TR_NOOP("Maior ou igual a"), ">="},
    };
    for (const Comparacao &c : comparacoes) {
        if (nome == QLatin1String(c.botao)) {
            acrescenta(Expressao(tr(c.titulo), QString::fromLatin1(c.operador)));
            return;
        }
    }
    if (nome == QLatin1String("SpeedButton7"))
        acrescenta(ExpressaoLike(1));
    else if (nome == QLatin1String("SpeedButton11"))
        acrescenta(ExpressaoLike(2));
    else if (nome == QLatin1String("SpeedButton10"))
        acrescenta(ExpressaoLike(3));
    else if (nome == QLatin1String("SpeedButton9"))
        acrescenta(QStringLiteral(" AND "));
    else if (nome == QLatin1String("SpeedButton8"))
        acrescenta(QStringLiteral(" OR "));
    else if (nome == QLatin1String("SpeedButton4"))
        acrescenta(QStringLiteral(" ( "));
    else if (nome == QLatin1String("SpeedButton5"))
        acrescenta(QStringLiteral(" ) "));
    else if (nome == QLatin1String("SpeedButton12")) {
        const QString campo = campoSelecionado();
        if (campo.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     tr("Selecione um campo disponível!"));
            return;
        }
        QString inicial;
        QString final;
        korva::dialogs().inputQuery(tr("Período"), tr("Valor Inicial"), inicial);
        korva::dialogs().inputQuery(tr("Período"), tr("Valor Final"), final);
        TParametroFiltro primeiro;
        TParametroFiltro ultimo;
        // Both limits are converted before either is bound, so a refused date leaves no stray
        // parameter. When the first is refused the second is not examined, and one message
        // appears.
        if (!FormataValorFiltro(inicial, primeiro) || !FormataValorFiltro(final, ultimo))
            return;
        // The first limit is bound in its own statement because C++ does not fix the order in
        // which the operands of + are evaluated. This way the names follow the text, as in BETWEEN
        // :FILTRO_1 AND :FILTRO_2.
        const QString a = vincula(primeiro);
        acrescenta(QLatin1Char(' ') + aspas(campo) + QStringLiteral(" BETWEEN ") + a
                   + QStringLiteral(" AND ") + vincula(ultimo));
    }
}
