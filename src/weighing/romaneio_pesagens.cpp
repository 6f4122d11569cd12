/*
 * Composes a lot's weighing report: a header, the weighings in a left and a right column per page,
 * then a summary per section and a grand total. Both entry points run the same composer, one on a
 * job the caller has opened and one on a job of its own. The list decides by counters when to go
 * to the right column or to a new page, and hands the summary the line of its closing rule to go
 * on from. A new page resets the column state, which makes the list write its column titles again.
 */
#include "romaneio_pesagens.h"

#include "romaneio_consultas.h"

#include "banking/text_alignment.h"
#include "framework/campo_registro.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/format_settings.h"

#include <memory>

namespace korva::romaneio {

namespace {

// Page full from this line on.
constexpr int LinhasPorPaginaRelatorioPesagens = 64;
// Listing rows start on line 9, so a column holds lines 9 to 64.
constexpr int LinhasPorColuna = LinhasPorPaginaRelatorioPesagens - 8;

const TiposFonte Expandido{TTipoFonte::expandido};
const TiposFonte Comp17{TTipoFonte::comp17};

std::unique_ptr<Query> consulta(const QString &sql, double lote)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({sql});
    q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q->open();
    return q;
}

QString fmt(const DataSet &ds, const char *campo, const QString &padrao)
{
    return formatSettings().formatFloat(padrao, ds.fieldByName(QLatin1String(campo))->asFloat());
}


// One report being composed, with the report state.
class RelatorioPesagens
{
public:
    RelatorioPesagens(TextPrinter &rd, double lote, const QString &formatoCabecas)
        : rd(rd), lote(lote), formatoCabecas(formatoCabecas)
    {
    }

    void compoe()
    {
        cabecalho();
        lista();
        resumo();
    }

private:
    TextPrinter &rd;
    double lote;
    // Pattern of the summaries' head counts, the one thing the two entry points have printed
    // differently.
    QString formatoCabecas;
    int linha = 1;
    // Number, within the current column, of the row to come; 1 makes lista() write the column's
    // titles first.
    int contadorColuna = 1;
    // Number of the row within its summary section; 1 brings the section's title.
    int linhaSecao = 1;
    // 0 for the left column and 40 for the right, half of the 80 columns each.
    int coluna = 0;
    bool colunaDireita = false;
    // The line under the last left-column row. The split gives the left column the odd row, so a
    // rule here clears both columns.
    int linhaFechamento = 0;

    bool paginaCheia() const { return linha >= LinhasPorPaginaRelatorioPesagens; }
    void quebraPagina()
    {
        if (paginaCheia())
            novaPagina();
    }
    void novaPagina();
    void cabecalho();
    void lista();
    void resumo();
    void linhaResumo(const QString &rotulo, const DataSet &r, const char *quantidade,
                     const char *peso, const char *media);
};

void RelatorioPesagens::cabecalho()
{
    linha = 1;
    auto h = consulta(sqlCabecalhoRelatorioPesagens(), lote);
    rd.ImpF(1, 20, QStringLiteral("RELATORIO DE PESAGENS"), Expandido);

    const Field *abate = h->fieldByName(QStringLiteral("DATA_ABATE"));
    rd.Imp(3, 1, QStringLiteral("DATA......:"));
    if (!abate->isNull())
        rd.Imp(3, 14, abate->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    rd.Imp(3, 60, QStringLiteral("LOTE...:"));
    rd.Imp(3, 70, fmt(*h, "LOTE", QStringLiteral("0000")));

    rd.Imp(4, 1, QStringLiteral("FORNECEDOR:"));
    rd.Imp(4, 14, textoDoCampo(*h, "ASSESSOR"));
    rd.Imp(4, 60, QStringLiteral("INICIO.:"));
    const QString inicio = textoDoCampo(*h, "HORA_INICIO");
    if (!inicio.isEmpty())
        rd.Imp(4, 70, inicio);

    rd.Imp(5, 1, QStringLiteral("PECUARISTA:"));
    rd.Imp(5, 14, textoDoCampo(*h, "PECUARISTA"));
    const QString fim = textoDoCampo(*h, "HORA_FIM");
    // TERMINO is left out with its label when there is no time, while INICIO keeps its label.
    if (!fim.isEmpty()) {
        rd.Imp(5, 60, QStringLiteral("TERMINO:"));
        rd.Imp(5, 70, fim);
    }
    linha = 6;
}

// The column state goes back to the start, so the next listed row finds contadorColuna at 1 and
// begins a left column with titles.
void RelatorioPesagens::novaPagina()
{
    rd.Novapagina();
    linha = 1;
    contadorColuna = 1;
    coluna = 0;
    colunaDireita = false;
    rd.Imp(1, 1, QString());
    linha = 2;
    cabecalho();
}

void RelatorioPesagens::lista()
{
    auto q = consulta(sqlListaRelatorioPesagens(), lote);
    // The first row supplies n for the whole list; the columns balance when it equals the number
    // of rows listed.
    const int n =
        q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("maior_carcaca"))->asInteger());
    const int troca = LinhaTrocaColunaRelatorioPesagens(n);
    contadorColuna = 1;
    coluna = 0;
    colunaDireita = false;
    linhaFechamento = 0;
    int i = 1;
    for (q->first(); !q->eof(); q->next()) {
        // Sets the line outright, so it does not matter what the column switch or a page break
        // left in it.
        if (contadorColuna == 1) {
            linha = 6;
            rd.Imp(6, coluna + 1, Replica(QLatin1Char('='), 40));
            rd.ImpF(7, coluna + 1, QStringLiteral("SEQ  PRODUTO             PESO KGS"), Comp17);
            rd.Imp(8, coluna + 1, Replica(QLatin1Char('='), 40));
            linha = 9;
        }
        // 46 characters (3 + 2 + 20 + 5 + 3 + 5 + 3 + 5) in a half of 40 columns, hence Comp17.
        // The label has to come 20 characters long for the weights to line up.
        rd.ImpF(linha, coluna + 1,
                fmt(*q, "numero_carcaca", QStringLiteral("000")) + QStringLiteral("  ")
                    + textoDoCampo(*q, "Espécie") + fmt(*q, "Peso", QStringLiteral("000.0"))
                    + QStringLiteral(" + ") + fmt(*q, "Peso2", QStringLiteral("000.0"))
                    + QStringLiteral(" = ") + fmt(*q, "Total", QStringLiteral("000.0")),
                Comp17);
        ++contadorColuna;
        // Goes right when half the rows are placed, the page is full or the last page's left
        // column has its share. With n = 5, row 3 raises the counter to 4, above 3: the closing
        // line becomes 12 and rows 4 and 5 go right. With n = 130 the first page takes 56 and 56,
        // and on the second, row 121 switches, leaving 9 and 9. The right column is not switched
        // again; it ends with the page or the list.
        if (!colunaDireita
            && (contadorColuna > (n + 1) / 2 || paginaCheia() || i == troca)) {
            linhaFechamento = linha + 1;
            linha = 8;
            contadorColuna = 1;
            coluna = 40;
            colunaDireita = true;
        }
        quebraPagina();
        ++linha;
        ++i;
    }
    // Without rows the rule falls on line 0, which the printer drops.
    rd.Imp(linhaFechamento, 1, Replica(QLatin1Char('='), 80));
    linha = linhaFechamento;
}

// Does not move the line. The column names are arguments because one row holds its own figures,
// its section's and the whole's.
void RelatorioPesagens::linhaResumo(const QString &rotulo, const DataSet &r,
                                    const char *quantidade, const char *peso, const char *media)
{
    rd.ImpF(linha, 1, rotulo, Comp17);
    rd.ImpF(linha, 25, fmt(r, quantidade, formatoCabecas), Comp17);
    rd.ImpF(linha, 41, fmt(r, peso, QStringLiteral("00000.0")), Comp17);
    rd.ImpF(linha, 60, fmt(r, media, QStringLiteral("0000.0")), Comp17);
}

void RelatorioPesagens::resumo()
{
    auto r = consulta(sqlResumoRelatorioPesagens(), lote);
    quebraPagina();
    ++linha;
    linhaSecao = 1;
    int i = 1;
    for (r->first(); !r->eof(); r->next()) {
        quebraPagina();
        if (linhaSecao == 1) {
            if (r->fieldByName(QStringLiteral("CONDENADO"))->asInteger() == 1)
                rd.ImpF(linha, 10, QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS"), Expandido);
            else
                rd.ImpF(linha, 20, QStringLiteral("RESUMO DE PESAGENS"), Expandido);
            ++linha;
            rd.Imp(linha, 1, Replica(QLatin1Char('='), 80));
            ++linha;
            rd.ImpF(linha, 1, QStringLiteral("TIPO"), Comp17);
            rd.ImpF(linha, 21, QStringLiteral("QTD.ANIMAIS"), Comp17);
            rd.ImpF(linha, 41, QStringLiteral("PESO KGS"), Comp17);
            rd.ImpF(linha, 60, QStringLiteral(" MEDIA"), Comp17);
            ++linha;
            rd.Imp(linha, 1, Replica(QLatin1Char('='), 80));
            ++linha;
        }
        linhaResumo(textoDoCampo(*r, "CHAVE"), *r, "QUANTIDADE", "PESO", "MEDIA");
        // Each row carries the row count of its section, so the last one closes it without looking
        // ahead. The 0 becomes 1 below, and the next row writes a new title.
        if (linhaSecao == r->fieldByName(QStringLiteral("TOTAL_LINHA"))->asInteger()) {
            ++linha;
            rd.Imp(linha, 1, Replica(QLatin1Char('-'), 80));
            ++linha;
            linhaResumo(QStringLiteral("TOTAIS:"), *r, "QUANTIDADE_GRUPO", "PESO_GRUPO",
                        "MEDIA_GRUPO");
            ++linha;
            rd.Imp(linha, 1, Replica(QLatin1Char('='), 80));
            linhaSecao = 0;
        }
        // The next line would be the page's last or beyond: a new page before going on.
        if (linha + 1 >= LinhasPorPaginaRelatorioPesagens)
            novaPagina();
        // Comes after the page test above, so the grand total and its rule, the next two lines,
        // stay on one page.
        if (i == r->fieldByName(QStringLiteral("ultima_linha"))->asInteger()) {
            ++linha;
            linhaResumo(QStringLiteral("TOTAL GERAL:"), *r, "QUANTIDADE_TOTAL", "PESO_TOTAL",
                        "MEDIA_TOTAL");
            ++linha;
            rd.Imp(linha, 1, Replica(QLatin1Char('*'), 80));
        }
        ++linhaSecao;
        ++linha;
        ++i;
    }
}

} // namespace

void PreparaPaginaRelatorioPesagens(TextPrinter &RDprint1)
{
    RDprint1.TamanhoQteLinhas = 66;
    RDprint1.TamanhoQteColunas = 80;
    RDprint1.TamanhoQteLPP = TamanhoLPP::Seis;
    RDprint1.UsaGerenciadorImpr = true;
    // The design pitch, so a 12-cpi slip printed before cannot change this report's columns.
    RDprint1.FonteTamanhoPadrao = 10;
}

// Splits the last page's rows with the odd one on the left. For n = 130: 112 per page, 2 pages, 18
// rows on the last, 130 - 9 = 121. For n = 0 the result is -56, which no row number equals.
int LinhaTrocaColunaRelatorioPesagens(int n)
{
    const int porPagina = LinhasPorColuna * 2;
    int paginas = n / porPagina;
    if (n % porPagina > 0)
        ++paginas;
    const int ultimas = n - (paginas - 1) * porPagina;
    return n - ultimas / 2;
}

void ImprimeRelatorioPesagensLote(TextPrinter &RDprint1, double idLoteAbate)
{
    RelatorioPesagens(RDprint1, idLoteAbate, QStringLiteral("0000.0")).compoe();
}

void ImprimeRelatorioPesagens(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                              double idLoteAbate)
{
    PreparaPaginaRelatorioPesagens(RDprint1);
    RDprint1.trabalho(
        [&] { RelatorioPesagens(RDprint1, idLoteAbate, QStringLiteral("0000")).compoe(); },
        impressora, arquivo);
}

} // namespace korva::romaneio
