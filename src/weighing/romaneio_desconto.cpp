/*
 * Prints a lot's slaughter slip with discounted weights, in two layouts that share one composer
 * and differ in tables of columns. An exported routine picks the layout's table; romaneio() sets
 * up the page and opens the job, and inside it RomaneioJI writes the header, the carcass lines and
 * the summary, each from a query opened for the lot. The three steps share the current line, each
 * going on where the one before left it, so their order matters. A full page brings the header
 * again and moves that line.
 */
#include "romaneio_desconto.h"

#include "romaneio_consultas.h"

#include "banking/text_alignment.h"
#include "framework/campo_registro.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/format_settings.h"

#include <memory>
#include <vector>

namespace korva::romaneio {

namespace {

// Of the page's 66 lines, carcass rows use those up to 63, because the test comes after the line
// has advanced. The rest leaves room for lines written without a test of their own: with the
// carcass rule on 62, the summary's heading falls on 64 and its titles on 65.
constexpr int PaginaCheiaAPartirDe = 64;

const TiposFonte Expandido{TTipoFonte::expandido};
const TiposFonte Negrito{TTipoFonte::negrito};

// A text at a column, in default letters or bold.
struct Titulo
{
    int coluna;
    const char *texto;
    bool negrito = false;
};

// A value of the current row at a column: a number in its pattern, or a text cut to its first
// `corte` characters (0: whole).
struct Valor
{
    int coluna;
    const char *campo;
    const char *padrao = nullptr;
    // Keeps a text out of the column to its right: ESPECIE at 5, cut to 10, ends on 14, just
    // before BANDA1 at 15.
    int corte = 0;
    bool negrito = false;
};

// Where the header's rancher, property and city come from.
struct NomesCabecalho
{
    bool doCabecalhoDoLote; // the slip header statement of the lot, else the slip's own header
    const char *pecuarista;
    const char *fazenda;
    const char *cidade;
};

// What the two layouts differ in, as data.
struct VarianteJI
{
    NomesCabecalho nomes;
    std::vector<Titulo> titulosCarcacas;
    std::vector<Valor> carcaca;
    std::vector<Titulo> titulosResumo;
    std::vector<Valor> resumo;
    int colunaTotal;
    std::vector<Valor> totais;
};

// On carcass lines the field CLASSIFICACAO goes under the title DESTINO and FAIXA_PESO under
// CLASSIFICACAO, while the summary's DESTINO and CLASSIFICACAO stand under their own names. The
// last text, at 73 and cut to 17, ends on 89 of the 90 columns. A value moved to another column
// needs its title and its total moved with it.
const VarianteJI LayoutJ{
    {false, "PECUARISTA", "FAZENDA", "CIDADE"},
    {{1, "SEQ"}, {5, "DESCRICAO"}, {15, "BANDA1"}, {22, "BANDA2"}, {29, "PESO"},
     {36, "BANDA1", true}, {43, "BANDA2", true}, {50, "PESO", true}, {57, "@/CAB"},
     {63, "DESTINO"}, {73, "CLASSIFICACAO"}},
    {{1, "SEQUENCIA_ABATE", "000"},
     {5, "ESPECIE", nullptr, 10},
     {15, "PESO1", "000.00"},
     {22, "PESO2", "000.00"},
     {29, "PESO_TOTAL", "000.00"},
     {36, "PESO1_DESCONTADO", "000.00", 0, true},
     {43, "PESO2_DESCONTADO", "000.00", 0, true},
     {50, "PESO_TOTAL_DESCONTADO", "000.00", 0, true},
     {57, "PESO_ARROBA", "00.00"},
     {63, "CLASSIFICACAO", nullptr, 9},
     {73, "FAIXA_PESO", nullptr, 17}},
    {{1, "ESPECIE"}, {9, "DESTINO"}, {19, "CLASSIFICACAO"}, {37, "CBCS"}, {42, "PESO BRUTO"},
     {54, "QUEBRA"}, {62, "PESO LIQUIDO"}, {76, "MED. KG"}, {84, "MED. @"}},
    {{1, "ESPECIE", nullptr, 8},
     {9, "DESTINO", nullptr, 9},
     {19, "CLASSIFICACAO", nullptr, 17},
     {37, "QTDE_CABECAS", "0000"},
     {42, "PESO_BRUTO", "0000.00"},
     {54, "QUEBRA_PESO", "000.00"},
     {62, "PESO_LIQUIDO", "0000.00"},
     {76, "MEDIA_KG", "000.00"},
     {84, "MEDIA_KG_ARROBA", "00.00"}},
    19,
    {{37, "QTDE_CABECAS_TOTAL", "0000"},
     {42, "PESO_BRUTO_TOTAL", "0000.00"},
     {54, "QUEBRA_PESO_TOTAL", "000.00"},
     {62, "PESO_LIQUIDO_TOTAL", "0000.00"},
     {76, "MEDIA_KG_TOTAL", "000.00"}}};

// The summary statement groups by destination and discount too, and neither is printed here, so
// two lines can show the same species and class with different figures.
const VarianteJI LayoutI{
    {true, "Pecuarista", "Propriedade Rural", "Cidade"},
    {{1, "SEQ"}, {5, "DESCRICAO"}, {15, "BANDA1"}, {22, "BANDA2"}, {29, "PESO"}, {36, "@/CAB"},
     {44, "CLASSIFICACAO"}},
    {{1, "SEQUENCIA_ABATE", "000"},
     {5, "ESPECIE", nullptr, 10},
     {15, "PESO1", "000.00"},
     {22, "PESO2", "000.00"},
     {29, "PESO_TOTAL", "000.00"},
     {36, "PESO_ARROBA", "00.00"},
     {44, "FAIXA_PESO", nullptr, 17}},
    {{1, "ESPECIE"}, {9, "CLASSIFICACAO"}, {27, "CBCS"}, {32, "PESO BRUTO"}, {46, "@"},
     {54, "MED. KG"}, {62, "MED. @"}},
    {{1, "ESPECIE", nullptr, 8},
     {9, "CLASSIFICACAO", nullptr, 17},
     {27, "QTDE_CABECAS", "0000"},
     {32, "PESO_BRUTO", "0000.00"},
     // Computed when printed: only the pattern rounds them.
     {46, "PESO_BRUTO_ARROBA", "00.00"},
     {54, "MEDIA_KG", "000.00"},
     {62, "MEDIA_KG_ARROBA", "00.00"}},
    9,
    {{27, "QTDE_CABECAS_TOTAL", "0000"},
     {32, "PESO_BRUTO_TOTAL", "0000.00"},
     {46, "PESO_BRUTO_TOTAL_ARROBA", "00.00"},
     {54, "MEDIA_KG_TOTAL", "000.00"},
     {62, "MEDIA_KG_TOTAL_ARROBA", "00.00"}}};

// Binds the lot and opens at once, so it fits only statements whose one parameter is
// ID_LOTE_ABATE.
std::unique_ptr<Query> consulta(const QString &sql, double lote)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({sql});
    q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(lote);
    q->open();
    return q;
}


// A null date gives an empty text, so its place on the slip stays blank.
QString data(const DataSet &ds, const char *campo)
{
    const Field *f = ds.fieldByName(QLatin1String(campo));
    return f->isNull() ? QString() : f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// One slip being composed: the current line and the column offset (always 0).
class RomaneioJI
{
public:
    RomaneioJI(TextPrinter &rd, const VarianteJI &v, double lote) : rd(rd), v(v), lote(lote) {}

    void compoe()
    {
        cabecalho();
        carcacas();
        resumo();
    }

private:
    TextPrinter &rd;
    const VarianteJI &v;
    double lote;
    // The line the next write goes to. Writing does not move it; the calling step advances it.
    int linha = 1;
    int coluna = 0;

    bool paginaCheia() const { return linha >= PaginaCheiaAPartirDe; }
    void quebraPagina()
    {
        if (!paginaCheia())
            return;
        rd.Novapagina();
        linha = 1;
        coluna = 0;
        rd.Imp(1, 1, QString());
        linha = 2;
        cabecalho();
    }
    void escreve(const Titulo &t)
    {
        if (t.negrito)
            rd.ImpF(linha, coluna + t.coluna, QString::fromLatin1(t.texto), Negrito);
        else
            rd.Imp(linha, coluna + t.coluna, QString::fromLatin1(t.texto));
    }
    // A pattern makes the field a number; without one its text is taken. The cut comes after the
    // formatting, so a cut given to a number would drop its last digits.
    void escreve(const DataSet &ds, const Valor &valor)
    {
        QString t;
        if (valor.padrao)
            t = formatSettings().formatFloat(QLatin1String(valor.padrao),
                                             ds.fieldByName(QLatin1String(valor.campo))->asFloat());
        else
            t = textoDoCampo(ds, valor.campo);
        if (valor.corte > 0)
            t = t.left(valor.corte);
        if (valor.negrito)
            rd.ImpF(linha, coluna + valor.coluna, t, Negrito);
        else
            rd.Imp(linha, coluna + valor.coluna, t);
    }
    void tracos() { rd.Imp(linha, 1, Replica(QLatin1Char('-'), 90)); }

    void cabecalho();
    void carcacas();
    void resumo();
};

void RomaneioJI::cabecalho()
{
    linha = 1;
    coluna = 0;
    auto h = consulta(sqlCabecalhoRomaneioJI(), lote);
    // Declared outside the branch because nomes may point to it until the last name is printed.
    std::unique_ptr<Query> doLote;
    const DataSet *nomes = h.get();
    if (v.nomes.doCabecalhoDoLote) {
        doLote = consulta(sqlCabecalho(), lote);
        nomes = doLote.get();
    }
    rd.ImpF(1, 2, textoDoCampo(*h, "RAZAO_EMPRESA"), Expandido);
    rd.ImpF(2, 25, QStringLiteral("ROMANEIO DE ABATE"), Expandido);
    rd.Imp(3, 1, QStringLiteral("LOTE......:"));
    rd.Imp(3, 13, formatSettings().formatFloat(QStringLiteral("00000"),
                                               h->fieldByName(QStringLiteral("LOTE"))->asFloat()));
    rd.Imp(3, 20, QStringLiteral("DATA:"));
    rd.Imp(3, 27, data(*h, "DATA_ABATE"));
    rd.Imp(3, 50, QStringLiteral("IMPRESSO EM:"));
    rd.Imp(3, 63, data(*h, "DATA_IMPRESSA"));
    rd.Imp(4, 1, QStringLiteral("PECUARISTA:"));
    // Cut to 36, the name ends on column 48, clear of the label at 50; the city, from 63 and cut
    // to 24, ends on 86.
    rd.Imp(4, 13, textoDoCampo(*nomes, v.nomes.pecuarista).left(36));
    rd.Imp(4, 50, QStringLiteral("USUARIO....:"));
    rd.Imp(4, 63, textoDoCampo(*h, "USUARIO"));
    rd.Imp(5, 1, QStringLiteral("FAZENDA...:"));
    rd.Imp(5, 13, textoDoCampo(*nomes, v.nomes.fazenda).left(36));
    rd.Imp(5, 50, QStringLiteral("CIDADE.....:"));
    rd.Imp(5, 63, textoDoCampo(*nomes, v.nomes.cidade).left(24));
    rd.Imp(6, 1, QStringLiteral("COMPRADOR.:"));
    rd.Imp(6, 13, textoDoCampo(*h, "ASSESSOR").left(36));
    rd.Imp(6, 50, QStringLiteral("CONTRATO...:"));
    rd.Imp(6, 63, textoDoCampo(*h, "CONTRATO"));
    linha = 7;
    tracos();
    linha = 8;
}

void RomaneioJI::carcacas()
{
    auto c = consulta(sqlCarcacasRomaneioJI(), lote);
    linha = 8;
    for (const Titulo &t : v.titulosCarcacas)
        escreve(t);
    linha = 9;
    tracos();
    linha = 10;
    for (c->first(); !c->eof(); c->next()) {
        for (const Valor &valor : v.carcaca)
            escreve(*c, valor);
        ++linha;
        quebraPagina();
    }
    tracos();
    ++linha;
}

void RomaneioJI::resumo()
{
    auto r = consulta(sqlResumoRomaneioJI(), lote);
    quebraPagina();
    ++linha; // one empty line
    rd.ImpF(linha, 36, QStringLiteral("RESUMO DO ROMANEIO"), Negrito);
    ++linha;
    for (const Titulo &t : v.titulosResumo)
        escreve(t);
    ++linha;
    for (r->first(); !r->eof(); r->next()) {
        quebraPagina();
        for (const Valor &valor : v.resumo)
            escreve(*r, valor);
        ++linha;
    }
    tracos();
    ++linha;
    quebraPagina();
    rd.ImpF(linha, v.colunaTotal, QStringLiteral("TOTAL:"), Negrito);
    // The totals are on every summary row; a lot without rows prints the label alone.
    if (!r->isEmpty()) {
        // The loop has left the cursor past the end, so it goes back to a row that can be read.
        r->first();
        for (const Valor &valor : v.totais)
            escreve(*r, valor);
    }
    ++linha;
}

void romaneio(TextPrinter &rd, const VarianteJI &v, bool impressora, const QString &arquivo,
              double lote)
{
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 90;
    rd.TamanhoQteLPP = TamanhoLPP::Seis;
    rd.UsaGerenciadorImpr = true;
    // Stays set on the printer after the job; a routine that needs another pitch has to set its
    // own, as the weighing report does.
    rd.FonteTamanhoPadrao = 12;
    rd.trabalho([&] { RomaneioJI(rd, v, lote).compoe(); }, impressora, arquivo);
}

} // namespace

void ImprimeRomaneioLayoutJ(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                            double idLoteAbate)
{
    romaneio(RDprint1, LayoutJ, impressora, arquivo, idLoteAbate);
}

void ImprimeRomaneioLayoutI(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                            double idLoteAbate)
{
    romaneio(RDprint1, LayoutI, impressora, arquivo, idLoteAbate);
}

} // namespace korva::romaneio
