#include "romaneio_texto.h"

#include "romaneio_consultas.h"

#include "banking/text_alignment.h"
#include "framework/funcoes_globais.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/format_settings.h"

#include <QLocale>

#include <memory>

namespace korva::romaneio {

namespace {

const QString LayoutA = QStringLiteral("LAYOUT_A");
const QString LayoutB = QStringLiteral("LAYOUT_B");
const QString LayoutC = QStringLiteral("LAYOUT_C");
const QString LayoutD = QStringLiteral("LAYOUT_D");

QString fmt(double valor, const QString &padrao)
{
    return formatSettings().formatFloat(padrao, valor);
}

double numero(const DataSet &ds, const QString &campo)
{
    return ds.fieldByName(campo)->asFloat();
}

QString texto(const DataSet &ds, const QString &campo)
{
    return ds.fieldByName(campo)->asString();
}

// Read at every test, compared as stored.
QString layoutPesagem()
{
    return ValorConfiguracao(QStringLiteral("layout_pesagem_carcaca")).toString();
}

std::unique_ptr<Query> consulta(const QString &sql)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->sql().setLines({sql});
    return q;
}

QString nomeEmpresa(double codigoEmpresa)
{
    auto q = consulta(QStringLiteral("SELECT substr(RAZAO_SOCIAL,1,30) RAZAO_SOCIAL"
                                     " FROM KORVA_FIS.EMPRESA"
                                     " WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"));
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    q->open();
    return q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
}

// The differences between the slips of the default family, as data.
struct Variante
{
    enum Cabecalho { Forma1, Forma2, Forma3 } cabecalho;
    int colunaSigla;          // acronym on one-per-line carcass lines
    bool escreveSequencia;    // slaughter-record sequence at 71
    QString qtdePecas;        // pieces line count
    QString qtdeCabecas;      // head count of the totals lines
    QString totalAC;          // "Total Final" of form AC and the closing summary
    QString totalB;           // "Total Final" of form B
    QString pesoAC;           // "Peso" of the tables of form AC
    QString qtdeTabelas;      // "Quantidade" of the tables
    QString qtdeClassifB;     // "Quantidade" of form B's classification table
    bool nomesArquivo;        // the totals' columns named as the settlement file reads them
};

const QString F_Total = QStringLiteral("########0.00");
const QString F_Grupo = QStringLiteral("#,##0.00");

const Variante Padrao{Variante::Forma1, 68, true,  QStringLiteral("00000.0"),
                      QStringLiteral("00000.0"), F_Grupo, F_Total, F_Grupo,
                      QStringLiteral("0000.0"), QStringLiteral("0000.0"), false};
const Variante LayoutK{Variante::Forma3, 69, false, QStringLiteral("00000.0"),
                       QStringLiteral("00000.0"), F_Total, F_Total, F_Total,
                       QStringLiteral("0000.0"), QStringLiteral("0000"), false};
const Variante Acerto{Variante::Forma2, 69, false, QStringLiteral("00000"),
                      QStringLiteral("00000"), F_Total, F_Total, F_Total,
                      QStringLiteral("0000"), QStringLiteral("0000"), true};
// Layout L's tables and totals.
const Variante LayoutL{Variante::Forma2, 0, false, QStringLiteral("00000.0"),
                       QStringLiteral("00000.0"), F_Total, F_Total, F_Total,
                       QStringLiteral("0000.0"), QStringLiteral("0000.0"), false};

// The data sets a slip reads, owned by the detail window or by the settlement routine.
struct Fontes
{
    DataSet *cabecalho;
    DataSet *carcacas;
    Query *totalizacao;
    Query *especies;
    Query *classificacao;
    Query *tipificacao;
    Query *qualidade;
    Query *layoutD;
    double *primeira;
    double *ultima;
};

// One slip being composed: the state the frame keeps (line, column offset, half flag,
// single-weighing counter) and the writes every body shares.
class Composicao
{
public:
    Composicao(TextPrinter &rd, const Fontes &f, const Variante &v, double lote)
        : rd(rd), f(f), v(v), lote(lote)
    {
        sigla_ = consulta(QStringLiteral("SELECT SIGLA FROM KORVA_PEC.TIPIFICACAO_GADO"
                                         " WHERE ID_TIPIFICACAO_GADO = CAST(:ID AS numeric)"));
    }

    TextPrinter &rd;
    Fontes f;
    const Variante &v;
    double lote;
    int linha = 1;
    int coluna = 0;
    bool meia = false;
    int unicas = 0;

    void imp(int c, const QString &t) { rd.Imp(linha, c, t); }
    void quebra() { QuebraPaginaRomaneio(rd, linha); }
    void tracos(int n) { imp(1, Replica(QLatin1Char('-'), n)); }
    int separador() { return layoutPesagem() == LayoutD ? 80 : 74; }

    QString colTotal() const
    {
        return v.nomesArquivo ? QStringLiteral("Total_Final") : QStringLiteral("Total Final");
    }
    QString colCabecas() const
    {
        return v.nomesArquivo ? QStringLiteral("Qtde_Cabecas") : QStringLiteral("Qtde Cabeças");
    }
    QString colMedia() const
    {
        return v.nomesArquivo ? QStringLiteral("Media") : QStringLiteral("Média");
    }

    // The acronym of a typification, when it has one other than "N".
    QString sigla(const QVariant &idTipificacao)
    {
        sigla_->close();
        sigla_->paramByName(QStringLiteral("ID")).setValue(idTipificacao);
        sigla_->open();
        if (sigla_->isEmpty())
            return {};
        const QString s = sigla_->fieldByName(QStringLiteral("SIGLA"))->asString();
        return s == QStringLiteral("N") ? QString() : s;
    }

    void abreFaixa(Query &q, const QString &nomeLote, double especie, bool comEspecie = true)
    {
        q.close();
        q.paramByName(nomeLote).setAsFloat(lote);
        if (comEspecie)
            q.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(especie);
        q.paramByName(QStringLiteral("PRIMEIRA_CABECA")).setAsFloat(*f.primeira);
        q.paramByName(QStringLiteral("ULTIMA_CABECA")).setAsFloat(*f.ultima);
        q.open();
    }
    void abreTotais(double especie)
    {
        abreFaixa(*f.totalizacao, QStringLiteral("LOTE_ABATE"), especie);
    }

    void cabecalho(const QString &empresa, bool linhaEmpresa, Variante::Cabecalho forma,
                   int tracosSeparador);
    void carcacaPorLinha();
    void carcacasDuasPorLinha();
    void linhaTotais(const QString &formatoTotal);
    // Widths of a totals table's quantity, weight and mean columns (no mean column when 0),
    // and the formats of its quantity and weight (the layouts differ only in these).
    struct ColunasTabela
    {
        int qtd;
        int peso;
        int media;
        QString formatoQtd;
        QString formatoPeso;
    };
    // Opens the carcasses and records the range of weighing keys the slip covers; a last key
    // already set is kept when manterUltima.
    void abreCarcacas(bool manterUltima);
    // A species' title, separator and totals line; returns the species key.
    double tituloEspecie(const QString &formatoTotal);
    // The same, with the gap before the species' tables.
    double cabecalhoEspecie(const QString &formatoTotal);
    // The classification, typification or quality totals of a species, one line per row.
    // The classification table leaves out its title when the species has no rows.
    void tabelaTotais(Query &q, const QString &titulo, double especie,
                      const ColunasTabela &colunas, bool tituloSoComLinhas);
    void blocosAC();
    void blocosB();
    void tabelaD();
    void tabelasTipificacaoQualidade();
    void resumoFinal(int tracosSeparador, const QString &formatoTotal);

private:
    std::unique_ptr<Query> sigla_;
};

void Composicao::cabecalho(const QString &empresa, bool linhaEmpresa, Variante::Cabecalho forma,
                           int tracosSeparador)
{
    const DataSet &h = *f.cabecalho;
    if (linhaEmpresa) {
        rd.Imp(1, 1, Centraliza(empresa, 80));
        linha = 2;
    }
    linha += 1;

    QString data = texto(h, QStringLiteral("DATA_INICIO")).trimmed();
    if (data.isEmpty()) {
        const Field *abate = h.fieldByName(QStringLiteral("DATA_ABATE"));
        data = abate->isNull() ? QString() : abate->asDateTime().date().toString(
                                                 QStringLiteral("dd/MM/yyyy"));
    }
    QString hora = texto(h, QStringLiteral("HORA_INICIO")).trimmed();
    if (hora.isEmpty())
        hora = QStringLiteral("00:00");

    const auto rotulo = [&](const QString &r, const QString &campo) {
        imp(1, r);
        imp(14, texto(h, campo));
    };
    rotulo(QStringLiteral("PECUARISTA:"), QStringLiteral("Pecuarista"));
    imp(65, QStringLiteral("LOTE:"));
    imp(70, texto(h, QStringLiteral("NUMERO_LOTE")));
    ++linha;
    rotulo(QStringLiteral("PROPRIEDADE:"), QStringLiteral("Propriedade Rural"));
    if (forma == Variante::Forma1) {
        imp(60, QStringLiteral("SEQUENCIA:"));
        imp(70, texto(h, QStringLiteral("SEQUENCIA")));
        ++linha;
        rotulo(QStringLiteral("CIDADE:"), QStringLiteral("Cidade"));
        imp(65, QStringLiteral("OC:"));
        imp(70, texto(h, QStringLiteral("Ordem Compra")));
        ++linha;
        rotulo(QStringLiteral("QUANTIDADE:"), QStringLiteral("Cabeças"));
        imp(65, QStringLiteral("UF:"));
        imp(70, texto(h, QStringLiteral("UF")));
        ++linha;
        rotulo(QStringLiteral("ESPECIE:"), QStringLiteral("Espécie"));
        imp(65, QStringLiteral("DATA:"));
        imp(70, data);
        ++linha;
        rotulo(QStringLiteral("DESTINO:"), QStringLiteral("DESCRICAO_DESTINO"));
        imp(65, QStringLiteral("HORA:"));
        imp(70, hora);
        ++linha;
    } else {
        imp(65, QStringLiteral("OC:"));
        imp(70, texto(h, QStringLiteral("Ordem Compra")));
        ++linha;
        rotulo(QStringLiteral("CIDADE:"), QStringLiteral("Cidade"));
        imp(65, QStringLiteral("UF:"));
        imp(70, texto(h, QStringLiteral("UF")));
        ++linha;
        rotulo(QStringLiteral("QUANTIDADE:"), QStringLiteral("Cabeças"));
        imp(35, QStringLiteral("DATA:"));
        imp(41, data);
        imp(65, QStringLiteral("HORA:"));
        imp(70, hora);
        ++linha;
        rotulo(QStringLiteral("ESPECIE:"), QStringLiteral("Espécie"));
        ++linha;
        if (forma == Variante::Forma2) {
            rotulo(QStringLiteral("DESTINO:"), QStringLiteral("DESCRICAO_DESTINO"));
            ++linha;
        }
    }
    imp(1, QStringLiteral("OBS:"));
    const QString obs = texto(h, QStringLiteral("OBSERVACOES"));
    if (obs.size() < 76) {
        imp(14, obs);
    } else {
        imp(14, obs.left(75));
        ++linha;
        imp(14, obs.mid(75, 150));
    }
    ++linha;
    tracos(tracosSeparador);
    ++linha;
}

void Composicao::carcacaPorLinha()
{
    const DataSet &c = *f.carcacas;
    if (texto(c, QStringLiteral("PESAGEM_UNICA")) != QStringLiteral("U")) {
        imp(1, fmt(numero(c, QStringLiteral("Número Carcaça1")), QStringLiteral("0000")));
        imp(9, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
        imp(32, fmt(numero(c, QStringLiteral("Número Carcaça2")), QStringLiteral("0000")));
        imp(40, fmt(numero(c, QStringLiteral("Peso2")), QStringLiteral("000.00")));
    } else {
        ++unicas;
        imp(1, fmt(unicas, QStringLiteral("0000")));
        imp(9, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
    }
    imp(47, QStringLiteral("="));
    imp(49, fmt(numero(c, QStringLiteral("Total")), QStringLiteral("000.00")));
    imp(58, texto(c, QStringLiteral("Espécie")).left(10));
    const QString s = sigla(c.fieldByName(QStringLiteral("ID_TIPIFICACAO_GADO"))->value());
    if (!s.isEmpty())
        imp(v.colunaSigla, s.left(10));
    if (v.escreveSequencia)
        imp(71, fmt(numero(c, QStringLiteral("SEQUENCIA_ABATE_REGISTRO")), QStringLiteral("0000")));
    meia = false;
    coluna = 0;
    ++linha;
}

void Composicao::carcacasDuasPorLinha()
{
    const DataSet &c = *f.carcacas;
    const int c0 = coluna;
    if (texto(c, QStringLiteral("PESAGEM_UNICA")) != QStringLiteral("U")) {
        imp(c0 + 1, fmt(numero(c, QStringLiteral("Número Carcaça1")), QStringLiteral("0000")));
        imp(c0 + 6, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
        imp(c0 + 13, fmt(numero(c, QStringLiteral("Número Carcaça2")), QStringLiteral("0000")));
        imp(c0 + 18, fmt(numero(c, QStringLiteral("Peso2")), QStringLiteral("000.00")));
    } else {
        ++unicas;
        imp(c0 + 1, fmt(unicas, QStringLiteral("0000")));
        imp(c0 + 6, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
    }
    imp(c0 + 25, QStringLiteral("="));
    imp(c0 + 27, fmt(numero(c, QStringLiteral("Total")), QStringLiteral("000.00")));
    imp(c0 + 34, texto(c, QStringLiteral("Espécie")).left(2));
    const QString s = sigla(c.fieldByName(QStringLiteral("ID_TIPIFICACAO_GADO"))->value());
    if (!s.isEmpty())
        imp(c0 + 37, s);
    if (meia) {
        meia = false;
        coluna = 0;
        ++linha;
    } else {
        meia = true;
        coluna = 39;
    }
}

void Composicao::linhaTotais(const QString &formatoTotal)
{
    const Query &t = *f.totalizacao;
    imp(1, QStringLiteral("QUANT. DE ANIMAIS:"));
    imp(20, AlinhaDireita(fmt(numero(t, colCabecas()), v.qtdeCabecas), 7));
    imp(29, QStringLiteral("TOTAL:"));
    imp(35, AlinhaDireita(fmt(numero(t, colTotal()), formatoTotal), 10));
    imp(47, QStringLiteral("Kg"));
    imp(51, QStringLiteral("MEDIA:"));
    imp(57, AlinhaDireita(fmt(numero(t, colMedia()), F_Total), 10));
    imp(69, QStringLiteral("Kg"));
}

void Composicao::tabelasTipificacaoQualidade()
{
    const double especie = numero(*f.especies, QStringLiteral("ID_ESPECIE_GADO"));
    ++linha;
    quebra();
    tabelaTotais(*f.tipificacao, QStringLiteral("TIPIFICACAO"), especie,
                 {8, 15, 0, v.qtdeTabelas, v.pesoAC}, false);
    ++linha;
    quebra();
    tabelaTotais(*f.qualidade, QStringLiteral("QUALIDADE"), especie,
                 {8, 15, 15, v.qtdeTabelas, v.pesoAC}, false);
}

double Composicao::tituloEspecie(const QString &formatoTotal)
{
    const double especie = numero(*f.especies, QStringLiteral("ID_ESPECIE_GADO"));
    abreTotais(especie);
    linha += 2;
    quebra();
    imp(1, texto(*f.especies, QStringLiteral("DESCRICAO")));
    quebra();
    ++linha;
    tracos(74);
    ++linha;
    quebra();
    linhaTotais(formatoTotal);
    return especie;
}

double Composicao::cabecalhoEspecie(const QString &formatoTotal)
{
    const double especie = tituloEspecie(formatoTotal);
    linha += 2;
    quebra();
    return especie;
}

void Composicao::abreCarcacas(bool manterUltima)
{
    DataSet &c = *f.carcacas;
    if (!c.isActive())
        c.open();
    if (!manterUltima || *f.ultima == 0) {
        c.last();
        *f.ultima = numero(c, QStringLiteral("ID_CARCACA_PESAGEM"));
    }
    c.first();
    *f.primeira = numero(c, QStringLiteral("ID_CARCACA_PESAGEM"));
    meia = false;
    coluna = 0;
}

void Composicao::tabelaTotais(Query &q, const QString &titulo, double especie,
                              const ColunasTabela &c, bool tituloSoComLinhas)
{
    const int colPeso = 16 + c.qtd;
    const int colMedia = colPeso + c.peso;
    abreFaixa(q, QStringLiteral("ID_LOTE_ABATE"), especie);
    if (!tituloSoComLinhas || !q.isEmpty()) {
        QString titulos = AlinhaEsquerda(titulo, 15) + AlinhaDireita(QStringLiteral("QTD."), c.qtd)
                          + AlinhaDireita(QStringLiteral("PESO"), c.peso);
        if (c.media > 0)
            titulos += AlinhaDireita(QStringLiteral("MEDIA"), c.media);
        imp(1, titulos);
        ++linha;
        quebra();
        tracos(74);
        ++linha;
        quebra();
    }
    for (q.first(); !q.eof(); q.next()) {
        imp(1, AlinhaEsquerda(texto(q, QStringLiteral("DESCRICAO")), 15));
        imp(16, AlinhaDireita(fmt(numero(q, QStringLiteral("Quantidade")), c.formatoQtd), c.qtd));
        imp(colPeso,
            AlinhaDireita(fmt(numero(q, QStringLiteral("Peso")), c.formatoPeso), c.peso));
        if (c.media > 0)
            imp(colMedia,
                AlinhaDireita(fmt(numero(q, QStringLiteral("Média")), F_Total), c.media));
        ++linha;
        quebra();
    }
}

void Composicao::blocosAC()
{
    abreFaixa(*f.especies, QStringLiteral("ID_LOTE_ABATE"), 0, false);
    for (f.especies->first(); !f.especies->eof(); f.especies->next()) {
        const double especie = cabecalhoEspecie(v.totalAC);
        tabelaTotais(*f.classificacao, QStringLiteral("CLASSIFICACAO"), especie,
                     {8, 15, 15, v.qtdeTabelas, v.pesoAC}, true);
        tabelasTipificacaoQualidade();
    }
}

void Composicao::blocosB()
{
    abreFaixa(*f.especies, QStringLiteral("ID_LOTE_ABATE"), 0, false);
    for (f.especies->first(); !f.especies->eof(); f.especies->next()) {
        const double especie = cabecalhoEspecie(v.totalB);
        tabelaTotais(*f.classificacao, QStringLiteral("CLASSIFICACAO"), especie,
                     {12, 18, 21, v.qtdeClassifB, F_Total}, true);
        ++linha;
        quebra();
        tabelaTotais(*f.tipificacao, QStringLiteral("TIPIFICACAO"), especie,
                     {12, 18, 0, v.qtdeTabelas, F_Total}, false);
    }
}

void Composicao::tabelaD()
{
    ++linha;
    imp(1, AlinhaEsquerda(QStringLiteral("ESPECIE"), 15)
               + AlinhaEsquerda(QStringLiteral("CLASSIFICACAO"), 15)
               + AlinhaEsquerda(QStringLiteral("TIPIFICACAO"), 12)
               + AlinhaEsquerda(QStringLiteral("QUALIDADE"), 10)
               + AlinhaDireita(QStringLiteral("QTD."), 6)
               + AlinhaDireita(QStringLiteral("PESO"), 10)
               + AlinhaDireita(QStringLiteral("MEDIA"), 10));
    ++linha;
    quebra();
    tracos(80);
    ++linha;
    quebra();
    Query &d = *f.layoutD;
    abreFaixa(d, QStringLiteral("ID_LOTE_ABATE"), 0, false);
    for (d.first(); !d.eof(); d.next()) {
        imp(1, AlinhaEsquerda(texto(d, QStringLiteral("Espécie")), 15));
        imp(16, AlinhaEsquerda(texto(d, QStringLiteral("Classificação")), 15));
        imp(31, AlinhaEsquerda(texto(d, QStringLiteral("Tipificação")), 12));
        imp(43, AlinhaEsquerda(texto(d, QStringLiteral("Qualidade")), 10));
        imp(53, AlinhaDireita(fmt(numero(d, QStringLiteral("Quantidade")), v.qtdeTabelas), 6));
        imp(59, AlinhaDireita(fmt(numero(d, QStringLiteral("Peso")), F_Total), 10));
        imp(69, AlinhaDireita(fmt(numero(d, QStringLiteral("Média")), F_Total), 10));
        ++linha;
        quebra();
    }
}

void Composicao::resumoFinal(int tracosSeparador, const QString &formatoTotal)
{
    linha += 2;
    quebra();
    auto conta = consulta(QStringLiteral(
        "SELECT COUNT(DISTINCT ID_ESPECIE_GADO) QTDE FROM KORVA_PEC.CARCACA_PESAGEM"
        " WHERE ID_LOTE_ABATE = CAST(:LOTE AS numeric)"
        " AND ID_CARCACA_PESAGEM BETWEEN CAST(:PRIMEIRA AS numeric) AND CAST(:ULTIMA AS numeric)"));
    conta->paramByName(QStringLiteral("LOTE")).setAsFloat(lote);
    conta->paramByName(QStringLiteral("PRIMEIRA")).setAsFloat(*f.primeira);
    conta->paramByName(QStringLiteral("ULTIMA")).setAsFloat(*f.ultima);
    conta->open();
    if (numero(*conta, QStringLiteral("QTDE")) <= 0)
        return;
    abreTotais(0);
    imp(1, QStringLiteral("RESUMO"));
    ++linha;
    quebra();
    tracos(tracosSeparador);
    quebra();
    ++linha;
    quebra();
    linhaTotais(formatoTotal);
}

// Steps 3 to 9 of the default family, after the header.
void corpoPadrao(Composicao &s, bool manterUltima)
{
    DataSet &c = *s.f.carcacas;
    s.abreCarcacas(manterUltima);

    for (c.first(); !c.eof(); c.next()) {
        s.quebra();
        if (layoutPesagem() != LayoutA)
            s.carcacaPorLinha();
        else
            s.carcacasDuasPorLinha();
    }
    if (s.meia)
        ++s.linha;
    s.quebra();
    s.tracos(s.separador());
    s.quebra();

    const QString sub = layoutPesagem();
    if (sub == LayoutB || sub == LayoutC || sub == LayoutD) {
        ++s.linha;
        s.abreTotais(0);
        const Query &t = *s.f.totalizacao;
        s.imp(1, QStringLiteral("Total Pecas: ")
                     + fmt(numero(t, QStringLiteral("QTDE_CABECAS_ITENS")) * 2, s.v.qtdePecas));
        s.imp(20, AlinhaDireita(fmt(numero(t, QStringLiteral("TOTAL_FINAL_ITENS")), F_Total), 15)
                      + QStringLiteral("  Kg"));
        s.imp(42, QStringLiteral("Media Arroba: ")
                      + AlinhaDireita(fmt(numero(t, QStringLiteral("MEDIA_ARROBA_ITEM")), F_Total),
                                      8));
    }

    ++s.linha;
    s.quebra();
    ++s.linha;
    s.imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++s.linha;
    s.quebra();

    const QString resumo = layoutPesagem();
    if (resumo == LayoutD)
        s.tabelaD();
    else if (resumo == LayoutB)
        s.blocosB();
    else
        s.blocosAC();

    s.resumoFinal(s.separador(), s.v.totalAC);
}

Fontes fontesDaJanela(DadosRomaneio &d)
{
    return Fontes{&d.Q_PesagemCarcaca,  &d.Q_Principal,      &d.Q_Totalizacao,
                  &d.Q_TotalEspecie,    &d.Q_CalcTotalClassif, &d.Q_TotalTipificacao,
                  &d.Q_TotalQualidade,  &d.Q_TotalLayout_D,  &d.primeira_cabeca,
                  &d.ultima_cabeca};
}

void romaneioDaJanela(TextPrinter &rd, DadosRomaneio &d, const Variante &v)
{
    const QString empresa = nomeEmpresa(d.codigoEmpresa);
    Composicao s(rd, fontesDaJanela(d), v,
                 numero(d.Q_PesagemCarcaca, QStringLiteral("Lote")));
    s.cabecalho(empresa, layoutPesagem() == LayoutA, v.cabecalho, s.separador());
    corpoPadrao(s, true);
}

} // namespace

void PreparaPaginaRomaneio(TextPrinter &RDprint1)
{
    RDprint1.TamanhoQteLinhas = 66;
    RDprint1.TamanhoQteColunas = 90;
    RDprint1.TamanhoQteLPP = TamanhoLPP::Seis;
    RDprint1.UsaGerenciadorImpr = true;
    // The design pitch, set with the rest so a condensed slip before cannot leave this one
    // condensed.
    RDprint1.FonteTamanhoPadrao = 10;
}

void QuebraPaginaRomaneio(TextPrinter &RDprint1, int &linha)
{
    if (linha >= 64) {
        RDprint1.Novapagina();
        RDprint1.Imp(1, 1, QString());
        linha = 2;
    }
}

void ImprimeRomaneioPadrao(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    romaneioDaJanela(RDprint1, dados, Padrao);
}

void ImprimeRomaneioPesagem(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    romaneioDaJanela(RDprint1, dados, LayoutK);
}

void ImprimeRomaneioLayoutL(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    const QString empresa = nomeEmpresa(dados.codigoEmpresa);
    Composicao s(RDprint1, fontesDaJanela(dados), LayoutL,
                 numero(dados.Q_PesagemCarcaca, QStringLiteral("Lote")));
    s.cabecalho(empresa, true, Variante::Forma2, 74);

    DataSet &c = dados.Q_Principal;
    s.abreCarcacas(true);

    s.imp(1, QStringLiteral("Seq."));
    s.imp(7, QStringLiteral("Especie"));
    s.imp(20, QStringLiteral("Banda A"));
    s.imp(29, QStringLiteral("Peso A"));
    s.imp(38, QStringLiteral("Banda B"));
    s.imp(46, QStringLiteral("Peso B"));
    s.imp(53, QStringLiteral("="));
    s.imp(56, QStringLiteral("Total(KG)"));
    s.imp(68, QStringLiteral("Peso @"));
    ++s.linha;
    s.tracos(74);
    ++s.linha;

    for (c.first(); !c.eof(); c.next()) {
        s.quebra();
        if (texto(c, QStringLiteral("PESAGEM_UNICA")) != QStringLiteral("U")) {
            s.imp(1, CompletaComEspacos(fmt(numero(c, QStringLiteral("Item")), QStringLiteral("0")),
                                        5));
            s.imp(7, texto(c, QStringLiteral("Espécie")).left(10));
            s.imp(20, fmt(numero(c, QStringLiteral("Número Carcaça1")), QStringLiteral("0000")));
            s.imp(29, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
            s.imp(38, fmt(numero(c, QStringLiteral("Número Carcaça2")), QStringLiteral("0000")));
            s.imp(46, fmt(numero(c, QStringLiteral("Peso2")), QStringLiteral("000.00")));
        } else {
            ++s.unicas;
            s.imp(1, fmt(s.unicas, QStringLiteral("0000")));
            s.imp(6, fmt(numero(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
        }
        s.imp(53, QStringLiteral("="));
        s.imp(56, fmt(numero(c, QStringLiteral("Total")), QStringLiteral("000.00")));
        s.imp(68, fmt(numero(c, QStringLiteral("Peso@")), QStringLiteral("00.00"))
                      + QStringLiteral(" @"));
        ++s.linha;
    }

    s.quebra();
    s.tracos(74);
    s.quebra();
    ++s.linha;
    s.quebra();
    ++s.linha;
    s.imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++s.linha;
    s.quebra();

    auto classif = consulta(sqlClassificacaoLayoutL());
    Query &esp = dados.Q_TotalEspecie;
    s.abreFaixa(esp, QStringLiteral("ID_LOTE_ABATE"), 0, false);
    for (esp.first(); !esp.eof(); esp.next()) {
        const double especie = s.tituloEspecie(F_Total);
        ++s.linha;
        const Query &t = dados.Q_Totalizacao;
        s.imp(29, QStringLiteral("TOTAL@:"));
        s.imp(35, AlinhaDireita(fmt(numero(t, QStringLiteral("TOTAL@")), F_Total), 10));
        s.imp(47, QStringLiteral("@"));
        s.imp(51, QStringLiteral("MÉDIA POR CAB.:"));
        s.imp(63, AlinhaDireita(fmt(numero(t, QStringLiteral("Média Arroba")), F_Total)
                                    + QStringLiteral("@"),
                                10));
        s.linha += 2;
        s.quebra();

        s.abreFaixa(*classif, QStringLiteral("ID_LOTE_ABATE"), especie);
        if (!classif->isEmpty()) {
            s.imp(1, AlinhaEsquerda(QStringLiteral("CLASSIFICACAO"), 15)
                         + AlinhaDireita(QStringLiteral("QTD."), 8)
                         + AlinhaDireita(QStringLiteral("PESO"), 12)
                         + AlinhaDireita(QStringLiteral("MEDIA"), 12)
                         + AlinhaDireita(QStringLiteral("MEDIA@"), 12)
                         + AlinhaDireita(QStringLiteral("VALOR@"), 12));
            ++s.linha;
            s.quebra();
            s.tracos(74);
            ++s.linha;
            s.quebra();
        }
        for (classif->first(); !classif->eof(); classif->next()) {
            const Query &cl = *classif;
            s.imp(1, AlinhaEsquerda(texto(cl, QStringLiteral("DESCRICAO")), 15));
            s.imp(16, AlinhaDireita(fmt(numero(cl, QStringLiteral("Quantidade")),
                                        QStringLiteral("0000")),
                                    8));
            s.imp(24, AlinhaDireita(fmt(numero(cl, QStringLiteral("Peso")), F_Total), 12));
            s.imp(36, AlinhaDireita(fmt(numero(cl, QStringLiteral("Média")), F_Total), 12));
            s.imp(48, AlinhaDireita(fmt(numero(cl, QStringLiteral("Média@")), F_Total), 12));
            s.imp(60, AlinhaDireita(fmt(numero(cl, QStringLiteral("Valor@")), F_Total), 12));
            ++s.linha;
            s.quebra();
        }
        classif->close();
        s.tabelasTipificacaoQualidade();
    }
    s.resumoFinal(74, F_Total);
}

void ImprimeRomaneioPesagemCarcaca(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                                   double codigoEmpresa, double idLoteAbate)
{
    const QString empresa = nomeEmpresa(codigoEmpresa);
    double primeira = 0;
    double ultima = 0;
    PreparaPaginaRomaneio(RDprint1);
    RDprint1.trabalho(
        [&] {
            auto cabecalho = consulta(sqlCabecalho());
            cabecalho->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate);
            cabecalho->open();
            auto carcacas = consulta(sqlCarcacas(false));
            carcacas->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate);
            carcacas->open();
            auto totais = consulta(sqlTotalizacao(true));
            auto especies = consulta(sqlTotalEspecie());
            auto classificacao = consulta(sqlTotalClassificacao());
            auto tipificacao = consulta(sqlTotalTipificacao(Contagem::CarcacaInteira));
            auto layoutD = consulta(sqlTotalLayoutD(Contagem::CarcacaInteira));
            auto qualidade = consulta(sqlTotalQualidade(Contagem::CarcacaInteira));

            Fontes f{cabecalho.get(),  carcacas.get(),    totais.get(),
                     especies.get(),   classificacao.get(), tipificacao.get(),
                     qualidade.get(),  layoutD.get(),     &primeira,
                     &ultima};
            Composicao s(RDprint1, f, Acerto, idLoteAbate);
            s.cabecalho(empresa, layoutPesagem() == LayoutA, Variante::Forma2, s.separador());
            if (!carcacas->isEmpty())
                corpoPadrao(s, false);
        },
        impressora, arquivo);
}

QString NomeArquivoRomaneioAcerto(double idOrdemCompra, double idLoteAbate)
{
    // Plain decimals, never an exponent: order 1000000 is "1000000", not "1e+06".
    const auto curto = [](double n) {
        return QString::number(n, 'f', QLocale::FloatingPointShortest);
    };
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + curto(idOrdemCompra)
           + QStringLiteral("LOTE_") + curto(idLoteAbate) + QStringLiteral(".txt");
}

} // namespace korva::romaneio
