/*
 * Composes the weighing slips of a slaughter lot, for the detail window's layouts and for the
 * settlement file. Work goes in two phases: le() reads the settings, the carcass range and the
 * totals tables into a Leitura, then Composicao writes the slip from it, taking the header and
 * layout L's carcass rows from the open data sets. Fontes says where the statements come from and
 * Variante what differs between slips, while the stored layout setting shapes the default family's
 * body. The carcass range has to be recorded before a totals table is opened, and the species rows
 * and their tables are walked in step.
 */
#include "romaneio_texto.h"

#include "romaneio_consultas.h"

#include "banking/text_alignment.h"
#include "framework/campo_registro.h"
#include "framework/funcoes_globais.h"
#include "framework/funcoes_texto.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/report/text_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/format_settings.h"


#include <map>
#include <memory>
#include <vector>

namespace korva::romaneio {

namespace {

// Compared exactly with the stored setting. A value that matches none still prints: one carcass
// per line, no pieces line, and the tables of form AC.
const QString LayoutA = QStringLiteral("LAYOUT_A");
const QString LayoutB = QStringLiteral("LAYOUT_B");
const QString LayoutC = QStringLiteral("LAYOUT_C");
const QString LayoutD = QStringLiteral("LAYOUT_D");

QString fmt(double valor, const QString &padrao)
{
    return formatSettings().formatFloat(padrao, valor);
}



// Read once per slip, inside the slip's snapshot; compared as stored.
QString layoutPesagem()
{
    return ValorConfiguracao(QStringLiteral("layout_pesagem_carcaca")).toString();
}

// Returned closed and with its parameters unset: a caller binds and opens it, or uses it just as a
// statement for copia().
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
    // An unknown company code gives an empty name, not an error.
    return q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString();
}

// The acronym each typification shows on a carcass line: its SIGLA, none for "N". The
// catalogue is small; one read serves every carcass of the slip.
std::map<double, QString> siglas()
{
    auto q = consulta(QStringLiteral("SELECT ID_TIPIFICACAO_GADO, SIGLA"
                                     " FROM KORVA_PEC.TIPIFICACAO_GADO"));
    q->open();
    std::map<double, QString> lidas;
    for (q->first(); !q->eof(); q->next()) {
        const QString s = textoDoCampo(*q, QStringLiteral("SIGLA"));
        // An "N" stays in the map as an empty text, so the carcass line finds it and skips the
        // acronym. On a repeated key emplace keeps the first.
        lidas.emplace(numeroDoCampo(*q, QStringLiteral("ID_TIPIFICACAO_GADO")),
                      s == QStringLiteral("N") ? QString() : s);
    }
    return lidas;
}

// The slip's reads see one snapshot of the database: a read-only repeatable-read transaction
// while they run, so reading a setting once is what reading it per carcass would give. Inside
// a transaction already open the reads are that transaction's.
class Instantaneo
{
public:
    Instantaneo()
    {
        Database *db = Database::find(QStringLiteral("Data_Base"));
        // Without a connection, or inside a transaction already open, db_ stays null and the
        // destructor leaves that transaction alone.
        if (db && db->isConnected() && !db->inTransaction()) {
            db->execute(QStringLiteral(
                "START TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
            // Set only after the statement has succeeded; if it throws there is nothing to roll
            // back.
            db_ = db;
        }
    }
    ~Instantaneo()
    {
        if (!db_)
            return;
        // This may run while an error from the reads is already unwinding; a second exception
        // leaving the destructor would end the program.
        try {
            db_->rollback(); // read only: nothing to keep
        } catch (...) {
        }
    }
    Instantaneo(const Instantaneo &) = delete;
    Instantaneo &operator=(const Instantaneo &) = delete;

private:
    Database *db_ = nullptr;
};

// A query of its own with the statement of a print data set (the window's or the settlement
// routine's), so a slip can hold the tables of every species at once.
std::unique_ptr<Query> copia(const Query &modelo)
{
    // Only the connection and the text are taken. The parameters are left for faixa() to set and
    // the model's cursor is not touched, so a model need not be opened.
    auto q = std::make_unique<Query>(modelo.database());
    q->setDatabaseName(modelo.databaseName());
    q->sql().setLines(modelo.sql().lines());
    return q;
}

// The differences between the slips of the default family, as data.
struct Variante
{
    // Forma1 gives sequence, order, state, date and time a line each on the right; Forma2 puts
    // date and time together beside the quantity; Forma3 is Forma2 without the destination.
    enum Cabecalho { Forma1, Forma2, Forma3 } cabecalho;
    // 0 in layout L, which writes its own carcass lines and prints no acronym.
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

// F_Grupo differs in grouping the thousands. Both stand above the Variante constants because those
// copy them while the program starts, and constants of one file are initialised in the order of
// their definition; moved below, they would be copied before they are built.
const QString F_Total = QStringLiteral("########0.00");
const QString F_Grupo = QStringLiteral("#,##0.00");

// The only variant that writes the slaughter sequence and groups the thousands, the latter in form
// AC and the closing summary.
const Variante Padrao{Variante::Forma1, 68, true,  QStringLiteral("00000.0"),
                      QStringLiteral("00000.0"), F_Grupo, F_Total, F_Grupo,
                      QStringLiteral("0000.0"), QStringLiteral("0000.0"), false};
const Variante LayoutK{Variante::Forma3, 69, false, QStringLiteral("00000.0"),
                       QStringLiteral("00000.0"), F_Total, F_Total, F_Total,
                       QStringLiteral("0000.0"), QStringLiteral("0000"), false};
// The settlement counts whole carcasses, so its quantities have no decimal place, where the
// window's halves can give .5. escreveSequencia has to stay false, as this slip's carcass
// statement is built without the sequence column.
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
    // Nothing here is owned: the sources have to outlive the slip. The Query members serve as
    // statements to copy, while cabecalho and carcacas are read directly.
    DataSet *cabecalho;
    DataSet *carcacas;
    Query *totalizacao;
    Query *especies;
    Query *classificacao;
    Query *tipificacao;
    Query *qualidade;
    Query *layoutD;
    // abreCarcacas() records the range through these two and faixa() reads it back; for the window
    // they are its own fields, so the values remain after the slip.
    double *primeira;
    double *ultima;
};

// A field of the carcass rows, found once per slip rather than by name per carcass. A column
// the statement lacks raises the data set's own error when the slip first reads it.
class CampoCarcaca
{
public:
    CampoCarcaca(const DataSet &c, const char *nome)
        : c_(c), nome_(QString::fromUtf8(nome)), campo_(c.findField(nome_))
    {
    }
    const Field &operator*() const { return campo_ ? *campo_ : *c_.fieldByName(nome_); }
    double numero() const { return (**this).asFloat(); }
    bool existe() const { return campo_ != nullptr; }
    QString texto() const { return (**this).asString(); }

private:
    // The order matters: campo_ is found by nome_, and members are initialised in the order
    // declared here, not in that of the initialiser list.
    const DataSet &c_;
    QString nome_;
    const Field *campo_;
};

// The columns of a carcass line.
struct CamposCarcaca
{
    explicit CamposCarcaca(const DataSet &c)
        : pesagemUnica(c, "PESAGEM_UNICA"), carcaca1(c, "Número Carcaça1"), peso(c, "Peso"),
          carcaca2(c, "Número Carcaça2"), peso2(c, "Peso2"), total(c, "Total"),
          especie(c, "Espécie"), tipificacao(c, "ID_TIPIFICACAO_GADO"),
          sequencia(c, "SEQUENCIA_ABATE_REGISTRO")
    {
    }
    CampoCarcaca pesagemUnica, carcaca1, peso, carcaca2, peso2, total, especie, tipificacao,
        sequencia;
};

// A carcass line as read: what the default family prints of a carcass. A column the statement
// lacks reads as 0 here and raises its error if the slip prints it.
struct LinhaCarcaca
{
    // When true, both carcass numbers and peso2 are left at 0 and the line prints a running number
    // instead.
    bool unica = false; // weighed whole
    double carcaca1 = 0;
    double peso = 0;
    double carcaca2 = 0;
    double peso2 = 0;
    double total = 0;
    double sequencia = 0;
    QString especie;
    QString sigla; // the typification's acronym, empty for none or "N"
};

// The totals tables of one species.
struct TabelasEspecie
{
    std::unique_ptr<Query> totais;
    std::unique_ptr<Query> classificacao;
    std::unique_ptr<Query> tipificacao;
    // Null in form B, which prints no quality table.
    std::unique_ptr<Query> qualidade;
};

// Everything a slip composes from besides its header and carcass rows, read before composing:
// composing reaches the database no more, whatever the number of carcasses.
struct Leitura
{
    QString empresa;
    QString layout;                   // layout_pesagem_carcaca as stored
    std::map<double, QString> siglas; // typification -> acronym shown on carcass lines
    std::vector<LinhaCarcaca> carcacas; // the default family's carcass lines
    bool semSequencia = false;          // the carcass rows have no slaughter-record column
    std::unique_ptr<Query> totaisGerais; // every species of the range
    int qtdeEspecies = 0;                // species with carcasses in the range
    // Composing moves the cursors of these queries although it holds the Leitura as const, since a
    // unique_ptr does not pass const on. Each loop over them begins with first(), so one reading
    // can be composed more than once.
    std::unique_ptr<Query> especies;
    std::vector<TabelasEspecie> porEspecie; // in the order of `especies`
    std::unique_ptr<Query> layoutD;
};

// What the body of a slip reads: the default family's (by its layout) or layout L's.
enum class Corpo { Nenhum, Padrao, LayoutL };

// One slip being composed: the state the frame keeps (line, column offset, half flag,
// single-weighing counter) and the writes every body shares.
class Composicao
{
public:
    // Keeps references to l and v, so both have to outlive it; f is copied, though its pointers
    // still lead to the caller's data sets.
    Composicao(TextPrinter &rd, const Fontes &f, const Leitura &l, const Variante &v)
        : rd(rd), f(f), l(l), v(v), campos(*f.carcacas)
    {
    }

    TextPrinter &rd;
    Fontes f;
    const Leitura &l;
    const Variante &v;
    const CamposCarcaca campos;
    int linha = 1;
    // Offset of the half line being written: 0, or 39 for the second carcass of a pair.
    int coluna = 0;
    bool meia = false;
    // Carcasses weighed whole so far; their number on the slip comes from here, not from the
    // carcass rows.
    int unicas = 0;

    void imp(int c, QString t) { rd.Imp(linha, c, std::move(t)); }
    void quebra() { QuebraPaginaRomaneio(rd, linha); }
    void tracos(int n) { imp(1, Replica(QLatin1Char('-'), n)); }
    int separador() const { return l.layout == LayoutD ? 80 : 74; }

    // The totals have one set of column names in the window's statement and another in the
    // settlement's, so a variant's nomesArquivo has to agree with the argument its
    // sqlTotalizacao() was built with.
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

    void cabecalho(bool linhaEmpresa, Variante::Cabecalho forma, int tracosSeparador);
    void carcacaPorLinha(const LinhaCarcaca &c);
    void carcacasDuasPorLinha(const LinhaCarcaca &c);
    void linhaTotais(const DataSet &t, const QString &formatoTotal);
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
    // A species' title (the current row of the species list), separator and totals line.
    void tituloEspecie(const TabelasEspecie &e, const QString &formatoTotal);
    // The same, with the gap before the species' tables.
    void cabecalhoEspecie(const TabelasEspecie &e, const QString &formatoTotal);
    // The classification, typification or quality totals of a species, one line per row.
    // The classification table leaves out its title when the species has no rows.
    void tabelaTotais(DataSet &q, const QString &titulo, const ColunasTabela &colunas,
                      bool tituloSoComLinhas);
    void blocosAC();
    void blocosB();
    void tabelaD();
    void tabelasTipificacaoQualidade(const TabelasEspecie &e);
    void resumoFinal(int tracosSeparador, const QString &formatoTotal);
};

// The carcass rows open and the range of weighing keys the slip covers recorded; a last key
// already set is kept when manterUltima.
void abreCarcacas(const Fontes &f, bool manterUltima)
{
    DataSet &c = *f.carcacas;
    // Rows already open are used as they are; only the cursor moves.
    if (!c.isActive())
        c.open();
    // 0 means that no last key was recorded. A kept key limits the totals tables and the species
    // count; the carcass lines still come from every row of the data set.
    if (!manterUltima || *f.ultima == 0) {
        // The rows ascend by key, so the last and the first give the ends of the range.
        c.last();
        *f.ultima = numeroDoCampo(c, QStringLiteral("ID_CARCACA_PESAGEM"));
    }
    c.first();
    *f.primeira = numeroDoCampo(c, QStringLiteral("ID_CARCACA_PESAGEM"));
}

// A print data set's statement opened for the lot, the species and the slip's carcass range.
std::unique_ptr<Query> faixa(const Query &modelo, const Fontes &f, const QString &nomeLote,
                             double lote, const double *especie)
{
    // Relies on abreCarcacas() having filled the range; otherwise the totals would not cover the
    // carcasses listed.
    auto q = copia(modelo);
    q->paramByName(nomeLote).setAsFloat(lote);
    // Null for a statement without a species parameter; a pointer to 0 asks for all species.
    if (especie)
        q->paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(*especie);
    q->paramByName(QStringLiteral("PRIMEIRA_CABECA")).setAsFloat(*f.primeira);
    q->paramByName(QStringLiteral("ULTIMA_CABECA")).setAsFloat(*f.ultima);
    q->open();
    return q;
}

// The default family's carcass lines, read once from the carcass rows (left after the last, as
// printing them leaves them).
void leCarcacas(const Fontes &f, Leitura &l)
{
    DataSet &c = *f.carcacas;
    const CamposCarcaca campos(c);
    // Noted rather than raised here, because slips that do not print the sequence work without the
    // column.
    l.semSequencia = !campos.sequencia.existe();
    l.carcacas.reserve(size_t(c.recordCount()));
    for (c.first(); !c.eof(); c.next()) {
        LinhaCarcaca linha;
        linha.unica = campos.pesagemUnica.texto() == QStringLiteral("U");
        if (!linha.unica) {
            linha.carcaca1 = campos.carcaca1.numero();
            linha.carcaca2 = campos.carcaca2.numero();
            linha.peso2 = campos.peso2.numero();
        }
        linha.peso = campos.peso.numero();
        linha.total = campos.total.numero();
        linha.especie = campos.especie.texto();
        const Field &tipificacao = *campos.tipificacao;
        // A carcass without a typification, or with one the catalogue lacks, shows no acronym. The
        // keys are compared as doubles, which is exact for whole ids of ordinary size.
        if (!tipificacao.isNull()) {
            const auto found = l.siglas.find(tipificacao.asFloat());
            if (found != l.siglas.end())
                linha.sigla = found->second;
        }
        if (!l.semSequencia)
            linha.sequencia = campos.sequencia.numero();
        l.carcacas.push_back(std::move(linha));
    }
}

// The slip's reads, in one snapshot: the company's name, the layout setting, the acronyms and,
// for a body, the carcass range and every totals table the body prints. Their number grows
// with the species of the lot, never with its carcasses.
Leitura le(const Fontes &f, double lote, double codigoEmpresa, Corpo corpo, bool manterUltima)
{
    Leitura l;
    l.empresa = nomeEmpresa(codigoEmpresa);
    l.layout = layoutPesagem();
    // Enough for a header alone; the totals queries stay null, so the caller must not compose a
    // body from this reading.
    if (corpo == Corpo::Nenhum)
        return l;
    // Read before the carcass lines, which look their acronyms up here. The range comes next
    // because the totals queries below take it as a parameter.
    l.siglas = siglas();
    abreCarcacas(f, manterUltima);
    if (corpo == Corpo::Padrao)
        leCarcacas(f, l);

    const QString idLote = QStringLiteral("ID_LOTE_ABATE");
    const QString loteTotais = QStringLiteral("LOTE_ABATE");
    const double todas = 0;
    l.totaisGerais = faixa(*f.totalizacao, f, loteTotais, lote, &todas);
    // COUNT(DISTINCT) passes over nulls, so a range whose carcasses have no species counts 0 and
    // gets no closing summary.
    auto conta = consulta(QStringLiteral(
        "SELECT COUNT(DISTINCT ID_ESPECIE_GADO) QTDE FROM KORVA_PEC.CARCACA_PESAGEM"
        " WHERE ID_LOTE_ABATE = CAST(:LOTE AS numeric)"
        " AND ID_CARCACA_PESAGEM BETWEEN CAST(:PRIMEIRA AS numeric) AND CAST(:ULTIMA AS numeric)"));
    conta->paramByName(QStringLiteral("LOTE")).setAsFloat(lote);
    conta->paramByName(QStringLiteral("PRIMEIRA")).setAsFloat(*f.primeira);
    conta->paramByName(QStringLiteral("ULTIMA")).setAsFloat(*f.ultima);
    conta->open();
    l.qtdeEspecies = int(numeroDoCampo(*conta, QStringLiteral("QTDE")));

    // Layout D prints one table for the whole range, so the species list is not read and
    // porEspecie stays empty.
    if (corpo == Corpo::Padrao && l.layout == LayoutD) {
        l.layoutD = faixa(*f.layoutD, f, idLote, lote, nullptr);
        return l;
    }
    std::unique_ptr<Query> classificacaoL;
    if (corpo == Corpo::LayoutL)
        classificacaoL = consulta(sqlClassificacaoLayoutL());
    const Query &classificacao = classificacaoL ? *classificacaoL : *f.classificacao;
    // Form B goes without the quality table, which saves a query per species: two species take 6
    // instead of 8.
    const bool qualidade = corpo == Corpo::LayoutL || l.layout != LayoutB;
    l.especies = faixa(*f.especies, f, idLote, lote, nullptr);
    for (l.especies->first(); !l.especies->eof(); l.especies->next()) {
        const double especie = numeroDoCampo(*l.especies, QStringLiteral("ID_ESPECIE_GADO"));
        TabelasEspecie e;
        e.totais = faixa(*f.totalizacao, f, loteTotais, lote, &especie);
        e.classificacao = faixa(classificacao, f, idLote, lote, &especie);
        e.tipificacao = faixa(*f.tipificacao, f, idLote, lote, &especie);
        if (qualidade)
            e.qualidade = faixa(*f.qualidade, f, idLote, lote, &especie);
        // Kept in the order of the species rows, because the composing loops pair the two by
        // position.
        l.porEspecie.push_back(std::move(e));
    }
    return l;
}

// le() inside the slip's snapshot.
Leitura leInstantaneo(const Fontes &f, double lote, double codigoEmpresa, Corpo corpo,
                      bool manterUltima)
{
    // The returned Leitura is complete before this object is destroyed, so every read of le()
    // falls inside its lifetime; composing starts after it has ended.
    Instantaneo instantaneo;
    return le(f, lote, codigoEmpresa, corpo, manterUltima);
}

void Composicao::cabecalho(bool linhaEmpresa, Variante::Cabecalho forma, int tracosSeparador)
{
    const DataSet &h = *f.cabecalho;
    if (linhaEmpresa) {
        rd.Imp(1, 1, Centraliza(l.empresa, 80));
        linha = 2;
    }
    linha += 1;

    // The lot's start date and time come first; without them the slaughter date and 00:00 are
    // printed.
    QString data = textoDoCampo(h, QStringLiteral("DATA_INICIO")).trimmed();
    if (data.isEmpty()) {
        const Field *abate = h.fieldByName(QStringLiteral("DATA_ABATE"));
        data = abate->isNull() ? QString() : abate->asDateTime().date().toString(
                                                 QStringLiteral("dd/MM/yyyy"));
    }
    QString hora = textoDoCampo(h, QStringLiteral("HORA_INICIO")).trimmed();
    if (hora.isEmpty())
        hora = QStringLiteral("00:00");

    const auto rotulo = [&](const QString &r, const QString &campo) {
        imp(1, r);
        imp(14, textoDoCampo(h, campo));
    };
    rotulo(QStringLiteral("PECUARISTA:"), QStringLiteral("Pecuarista"));
    imp(65, QStringLiteral("LOTE:"));
    imp(70, textoDoCampo(h, QStringLiteral("NUMERO_LOTE")));
    ++linha;
    rotulo(QStringLiteral("PROPRIEDADE:"), QStringLiteral("Propriedade Rural"));
    if (forma == Variante::Forma1) {
        imp(60, QStringLiteral("SEQUENCIA:"));
        imp(70, textoDoCampo(h, QStringLiteral("SEQUENCIA")));
        ++linha;
        rotulo(QStringLiteral("CIDADE:"), QStringLiteral("Cidade"));
        imp(65, QStringLiteral("OC:"));
        imp(70, textoDoCampo(h, QStringLiteral("Ordem Compra")));
        ++linha;
        rotulo(QStringLiteral("QUANTIDADE:"), QStringLiteral("Cabeças"));
        imp(65, QStringLiteral("UF:"));
        imp(70, textoDoCampo(h, QStringLiteral("UF")));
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
        imp(70, textoDoCampo(h, QStringLiteral("Ordem Compra")));
        ++linha;
        rotulo(QStringLiteral("CIDADE:"), QStringLiteral("Cidade"));
        imp(65, QStringLiteral("UF:"));
        imp(70, textoDoCampo(h, QStringLiteral("UF")));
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
    const QString obs = textoDoCampo(h, QStringLiteral("OBSERVACOES"));
    // Pieces of 75 from column 14 end on 88 of the 90. An observation of 200 characters prints as
    // 75, 75 and 50; one of 300 stops after 225, as mid() takes at most 150 more.
    if (obs.size() < 76) {
        imp(14, obs);
    } else {
        imp(14, obs.left(75));
        // The rest (at most 150 characters) goes on in lines of 75 that end inside the page.
        const QString resto = obs.mid(75, 150);
        for (qsizetype i = 0; i < resto.size(); i += 75) {
            ++linha;
            imp(14, resto.mid(i, 75));
        }
    }
    ++linha;
    tracos(tracosSeparador);
    ++linha;
}

void Composicao::carcacaPorLinha(const LinhaCarcaca &c)
{
    if (!c.unica) {
        imp(1, fmt(c.carcaca1, QStringLiteral("0000")));
        imp(9, fmt(c.peso, QStringLiteral("000.00")));
        imp(32, fmt(c.carcaca2, QStringLiteral("0000")));
        imp(40, fmt(c.peso2, QStringLiteral("000.00")));
    } else {
        // A carcass weighed whole takes the next running number, and the columns of the second
        // half stay blank.
        ++unicas;
        imp(1, fmt(unicas, QStringLiteral("0000")));
        imp(9, fmt(c.peso, QStringLiteral("000.00")));
    }
    imp(47, QStringLiteral("="));
    imp(49, fmt(c.total, QStringLiteral("000.00")));
    imp(58, c.especie.left(10));
    if (!c.sigla.isEmpty())
        imp(v.colunaSigla, c.sigla.left(10));
    if (v.escreveSequencia) {
        // Without the column the sequence was left at 0 in the reading; the access raises the
        // error at the first carcass instead of printing 0000.
        if (l.semSequencia)
            (void)*campos.sequencia; // the data set's error for the missing column
        imp(71, fmt(c.sequencia, QStringLiteral("0000")));
    }
    meia = false;
    coluna = 0;
    ++linha;
}

// Two carcasses share a line, the second moved by 39 columns: its number starts at 40 and its
// acronym at 76. The line advances only after the second, so the page test before that one finds a
// line already tested and a pair is not split between pages.
void Composicao::carcacasDuasPorLinha(const LinhaCarcaca &c)
{
    const int c0 = coluna;
    if (!c.unica) {
        imp(c0 + 1, fmt(c.carcaca1, QStringLiteral("0000")));
        imp(c0 + 6, fmt(c.peso, QStringLiteral("000.00")));
        imp(c0 + 13, fmt(c.carcaca2, QStringLiteral("0000")));
        imp(c0 + 18, fmt(c.peso2, QStringLiteral("000.00")));
    } else {
        ++unicas;
        imp(c0 + 1, fmt(unicas, QStringLiteral("0000")));
        imp(c0 + 6, fmt(c.peso, QStringLiteral("000.00")));
    }
    imp(c0 + 25, QStringLiteral("="));
    imp(c0 + 27, fmt(c.total, QStringLiteral("000.00")));
    imp(c0 + 34, c.especie.left(2));
    if (!c.sigla.isEmpty())
        imp(c0 + 37, c.sigla);
    if (meia) {
        meia = false;
        coluna = 0;
        ++linha;
    } else {
        meia = true;
        coluna = 39;
    }
}

// Writes one line from the current row of a totals query and does not move on. The figures are
// right-aligned in widths of 7, 10 and 10, so the variants' different patterns end on the same
// columns.
void Composicao::linhaTotais(const DataSet &t, const QString &formatoTotal)
{
    imp(1, QStringLiteral("QUANT. DE ANIMAIS:"));
    imp(20, AlinhaDireita(fmt(numeroDoCampo(t, colCabecas()), v.qtdeCabecas), 7));
    imp(29, QStringLiteral("TOTAL:"));
    imp(35, AlinhaDireita(fmt(numeroDoCampo(t, colTotal()), formatoTotal), 10));
    imp(47, QStringLiteral("Kg"));
    imp(51, QStringLiteral("MEDIA:"));
    imp(57, AlinhaDireita(fmt(numeroDoCampo(t, colMedia()), F_Total), 10));
    imp(69, QStringLiteral("Kg"));
}

void Composicao::tabelasTipificacaoQualidade(const TabelasEspecie &e)
{
    ++linha;
    quebra();
    tabelaTotais(*e.tipificacao, QStringLiteral("TIPIFICACAO"),
                 {8, 15, 0, v.qtdeTabelas, v.pesoAC}, false);
    ++linha;
    quebra();
    tabelaTotais(*e.qualidade, QStringLiteral("QUALIDADE"),
                 {8, 15, 15, v.qtdeTabelas, v.pesoAC}, false);
}

void Composicao::tituloEspecie(const TabelasEspecie &e, const QString &formatoTotal)
{
    linha += 2;
    quebra();
    imp(1, textoDoCampo(*l.especies, QStringLiteral("DESCRICAO")));
    quebra();
    ++linha;
    tracos(74);
    ++linha;
    quebra();
    linhaTotais(*e.totais, formatoTotal);
}

// Layout L stops at tituloEspecie() because it puts one more totals line before the gap.
void Composicao::cabecalhoEspecie(const TabelasEspecie &e, const QString &formatoTotal)
{
    tituloEspecie(e, formatoTotal);
    linha += 2;
    quebra();
}

void Composicao::tabelaTotais(DataSet &q, const QString &titulo, const ColunasTabela &c,
                              bool tituloSoComLinhas)
{
    // The description takes columns 1 to 15. With widths 8, 15 and 15 the quantity ends on 23, the
    // weight starts at 24 and the mean at 39.
    const int colPeso = 16 + c.qtd;
    const int colMedia = colPeso + c.peso;
    // With the flag set an empty table prints nothing at all; without it the title and rule stand
    // over no rows.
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
    // The break is tested after each row, so the line is usable on return. A table that runs over
    // a page does not repeat its title.
    for (q.first(); !q.eof(); q.next()) {
        imp(1, AlinhaEsquerda(textoDoCampo(q, QStringLiteral("DESCRICAO")), 15));
        imp(16, AlinhaDireita(fmt(numeroDoCampo(q, QStringLiteral("Quantidade")), c.formatoQtd),
                              c.qtd));
        imp(colPeso,
            AlinhaDireita(fmt(numeroDoCampo(q, QStringLiteral("Peso")), c.formatoPeso), c.peso));
        if (c.media > 0)
            imp(colMedia,
                AlinhaDireita(fmt(numeroDoCampo(q, QStringLiteral("Média")), F_Total), c.media));
        ++linha;
        quebra();
    }
}

void Composicao::blocosAC()
{
    size_t i = 0;
    for (l.especies->first(); !l.especies->eof(); l.especies->next(), ++i) {
        // The tables have to match the species rows one for one; at() raises an error instead of
        // reading past the end if they do not.
        const TabelasEspecie &e = l.porEspecie.at(i);
        cabecalhoEspecie(e, v.totalAC);
        tabelaTotais(*e.classificacao, QStringLiteral("CLASSIFICACAO"),
                     {8, 15, 15, v.qtdeTabelas, v.pesoAC}, true);
        tabelasTipificacaoQualidade(e);
    }
}

void Composicao::blocosB()
{
    size_t i = 0;
    for (l.especies->first(); !l.especies->eof(); l.especies->next(), ++i) {
        const TabelasEspecie &e = l.porEspecie.at(i);
        cabecalhoEspecie(e, v.totalB);
        tabelaTotais(*e.classificacao, QStringLiteral("CLASSIFICACAO"),
                     {12, 18, 21, v.qtdeClassifB, F_Total}, true);
        ++linha;
        quebra();
        tabelaTotais(*e.tipificacao, QStringLiteral("TIPIFICACAO"),
                     {12, 18, 0, v.qtdeTabelas, F_Total}, false);
    }
}

// One table for all species, 15 + 15 + 12 + 10 + 6 + 10 + 10 = 78 columns wide. The data columns
// 16, 31, 43, 53, 59 and 69 are the running sums of those widths plus 1, so a changed width moves
// the columns after it.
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
    Query &d = *l.layoutD;
    for (d.first(); !d.eof(); d.next()) {
        imp(1, AlinhaEsquerda(textoDoCampo(d, QStringLiteral("Espécie")), 15));
        imp(16, AlinhaEsquerda(textoDoCampo(d, QStringLiteral("Classificação")), 15));
        imp(31, AlinhaEsquerda(textoDoCampo(d, QStringLiteral("Tipificação")), 12));
        imp(43, AlinhaEsquerda(textoDoCampo(d, QStringLiteral("Qualidade")), 10));
        imp(53,
            AlinhaDireita(fmt(numeroDoCampo(d, QStringLiteral("Quantidade")), v.qtdeTabelas), 6));
        imp(59, AlinhaDireita(fmt(numeroDoCampo(d, QStringLiteral("Peso")), F_Total), 10));
        imp(69, AlinhaDireita(fmt(numeroDoCampo(d, QStringLiteral("Média")), F_Total), 10));
        ++linha;
        quebra();
    }
}

void Composicao::resumoFinal(int tracosSeparador, const QString &formatoTotal)
{
    linha += 2;
    quebra();
    // Without a species in the range even the title is left out, but the line has already moved.
    if (l.qtdeEspecies <= 0)
        return;
    imp(1, QStringLiteral("RESUMO"));
    ++linha;
    quebra();
    tracos(tracosSeparador);
    quebra();
    ++linha;
    quebra();
    linhaTotais(*l.totaisGerais, formatoTotal);
}

// Steps 3 to 9 of the default family, after the header.
void corpoPadrao(Composicao &s)
{
    for (const LinhaCarcaca &c : s.l.carcacas) {
        s.quebra();
        if (s.l.layout != LayoutA)
            s.carcacaPorLinha(c);
        else
            s.carcacasDuasPorLinha(c);
    }
    // With an odd number of carcasses the last line holds only a left half and has not been
    // advanced; without this the rule would be written over it.
    if (s.meia)
        ++s.linha;
    s.quebra();
    s.tracos(s.separador());
    s.quebra();

    const QString &sub = s.l.layout;
    if (sub == LayoutB || sub == LayoutC || sub == LayoutD) {
        ++s.linha;
        const Query &t = *s.l.totaisGerais;
        // Two pieces to a head: 12 heads print as 00024.0 on the default slip and as 00024 on the
        // settlement's.
        s.imp(1, QStringLiteral("Total Pecas: ")
                     + fmt(numeroDoCampo(t, QStringLiteral("QTDE_CABECAS_ITENS")) * 2,
                           s.v.qtdePecas));
        s.imp(20,
              AlinhaDireita(fmt(numeroDoCampo(t, QStringLiteral("TOTAL_FINAL_ITENS")), F_Total), 15)
                      + QStringLiteral("  Kg"));
        s.imp(42, QStringLiteral("Media Arroba: ")
                      + AlinhaDireita(
                          fmt(numeroDoCampo(t, QStringLiteral("MEDIA_ARROBA_ITEM")), F_Total), 8));
    }

    ++s.linha;
    s.quebra();
    ++s.linha;
    s.imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++s.linha;
    s.quebra();

    const QString &resumo = s.l.layout;
    if (resumo == LayoutD)
        s.tabelaD();
    else if (resumo == LayoutB)
        s.blocosB();
    else
        s.blocosAC();

    // The closing totals take the AC pattern even after form B's blocks, whose species totals use
    // totalB.
    s.resumoFinal(s.separador(), s.v.totalAC);
}

Fontes fontesDaJanela(DadosRomaneio &d)
{
    // Filled by position, in the order Fontes declares its members. Six of them have the same
    // type, so two swapped would still compile and print each other's figures.
    return Fontes{&d.Q_PesagemCarcaca,  &d.Q_Principal,      &d.Q_Totalizacao,
                  &d.Q_TotalEspecie,    &d.Q_CalcTotalClassif, &d.Q_TotalTipificacao,
                  &d.Q_TotalQualidade,  &d.Q_TotalLayout_D,  &d.primeira_cabeca,
                  &d.ultima_cabeca};
}

double loteDaJanela(const DadosRomaneio &d)
{
    return numeroDoCampo(d.Q_PesagemCarcaca, QStringLiteral("Lote"));
}

Leitura leituraDaJanela(DadosRomaneio &d, Corpo corpo)
{
    return leInstantaneo(fontesDaJanela(d), loteDaJanela(d), d.codigoEmpresa, corpo, true);
}

void compoePadrao(TextPrinter &rd, const Fontes &f, const Leitura &l, const Variante &v)
{
    Composicao s(rd, f, l, v);
    // The stored layout, not the variant, decides on the company line: it is printed for layout A.
    s.cabecalho(l.layout == LayoutA, v.cabecalho, s.separador());
    corpoPadrao(s);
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

struct RomaneioPadraoLido::Lidos
{
    Leitura leitura;
};

// The reading happens on construction, so a database error comes before compoe() writes a line.
RomaneioPadraoLido::RomaneioPadraoLido(DadosRomaneio &dados)
    : dados_(dados), lidos_(std::make_unique<Lidos>(Lidos{leituraDaJanela(dados, Corpo::Padrao)}))
{
}

// Defined here, where Lidos is a complete type, as unique_ptr needs to delete it.
RomaneioPadraoLido::~RomaneioPadraoLido() = default;

// The header fields still come from the window's data sets, so dados has to outlive this object
// with its header row in place.
void RomaneioPadraoLido::compoe(TextPrinter &RDprint1)
{
    compoePadrao(RDprint1, fontesDaJanela(dados_), lidos_->leitura, Padrao);
}

void ImprimeRomaneioPadrao(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    RomaneioPadraoLido(dados).compoe(RDprint1);
}

void ImprimeRomaneioPesagem(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    // Read before the first line is written. The stored layout still picks the body; LayoutK
    // changes the header form, the formats and the carcass line's last columns.
    const Leitura l = leituraDaJanela(dados, Corpo::Padrao);
    compoePadrao(RDprint1, fontesDaJanela(dados), l, LayoutK);
}

void ImprimeRomaneioLayoutL(TextPrinter &RDprint1, DadosRomaneio &dados)
{
    const Leitura l = leituraDaJanela(dados, Corpo::LayoutL);
    Composicao s(RDprint1, fontesDaJanela(dados), l, LayoutL);
    s.cabecalho(true, Variante::Forma2, 74);

    // le() has opened these rows but not copied them for this layout, so they are read as they are
    // printed.
    DataSet &c = dados.Q_Principal;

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
        if (textoDoCampo(c, QStringLiteral("PESAGEM_UNICA")) != QStringLiteral("U")) {
            s.imp(1, CompletaComEspacos(
                         fmt(numeroDoCampo(c, QStringLiteral("Item")), QStringLiteral("0")), 5));
            s.imp(7, textoDoCampo(c, QStringLiteral("Espécie")).left(10));
            s.imp(20,
                  fmt(numeroDoCampo(c, QStringLiteral("Número Carcaça1")), QStringLiteral("0000")));
            s.imp(29, fmt(numeroDoCampo(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
            s.imp(38,
                  fmt(numeroDoCampo(c, QStringLiteral("Número Carcaça2")), QStringLiteral("0000")));
            s.imp(46, fmt(numeroDoCampo(c, QStringLiteral("Peso2")), QStringLiteral("000.00")));
        } else {
            // The running number replaces Item here, and the weight moves to column 6.
            ++s.unicas;
            s.imp(1, fmt(s.unicas, QStringLiteral("0000")));
            s.imp(6, fmt(numeroDoCampo(c, QStringLiteral("Peso")), QStringLiteral("000.00")));
        }
        s.imp(53, QStringLiteral("="));
        s.imp(56, fmt(numeroDoCampo(c, QStringLiteral("Total")), QStringLiteral("000.00")));
        s.imp(68, fmt(numeroDoCampo(c, QStringLiteral("Peso@")), QStringLiteral("00.00"))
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

    Query &esp = *l.especies;
    size_t i = 0;
    for (esp.first(); !esp.eof(); esp.next(), ++i) {
        const TabelasEspecie &e = l.porEspecie.at(i);
        s.tituloEspecie(e, F_Total);
        ++s.linha;
        const Query &t = *e.totais;
        s.imp(29, QStringLiteral("TOTAL@:"));
        s.imp(35, AlinhaDireita(fmt(numeroDoCampo(t, QStringLiteral("TOTAL@")), F_Total), 10));
        s.imp(47, QStringLiteral("@"));
        s.imp(51, QStringLiteral("MÉDIA POR CAB.:"));
        s.imp(63, AlinhaDireita(fmt(numeroDoCampo(t, QStringLiteral("Média Arroba")), F_Total)
                                    + QStringLiteral("@"),
                                10));
        s.linha += 2;
        s.quebra();

        Query *classif = e.classificacao.get();
        // Widths of 15, 8 and four times 12 give the columns 1, 16, 24, 36, 48 and 60 used below.
        // The statement has a row per class and unit value, so one class can take several lines.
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
            s.imp(1, AlinhaEsquerda(textoDoCampo(cl, QStringLiteral("DESCRICAO")), 15));
            s.imp(16, AlinhaDireita(fmt(numeroDoCampo(cl, QStringLiteral("Quantidade")),
                                        QStringLiteral("0000")),
                                    8));
            s.imp(24, AlinhaDireita(fmt(numeroDoCampo(cl, QStringLiteral("Peso")), F_Total), 12));
            s.imp(36, AlinhaDireita(fmt(numeroDoCampo(cl, QStringLiteral("Média")), F_Total), 12));
            s.imp(48, AlinhaDireita(fmt(numeroDoCampo(cl, QStringLiteral("Média@")), F_Total), 12));
            s.imp(60, AlinhaDireita(fmt(numeroDoCampo(cl, QStringLiteral("Valor@")), F_Total), 12));
            ++s.linha;
            s.quebra();
        }
        // These two tables are shared with the default family; le() reads the quality one for this
        // layout whatever the stored setting.
        s.tabelasTipificacaoQualidade(e);
    }
    s.resumoFinal(74, F_Total);
}

void ImprimeRomaneioPesagemCarcaca(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                                   double codigoEmpresa, double idLoteAbate)
{
    double primeira = 0;
    double ultima = 0;
    PreparaPaginaRomaneio(RDprint1);
    RDprint1.trabalho(
        [&] {
            auto cabecalho = consulta(sqlCabecalho());
            cabecalho->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate);
            auto carcacas = consulta(sqlCarcacas(false));
            carcacas->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate);
            // The argument names the columns as Acerto's nomesArquivo expects. This query and the
            // next five are not opened themselves: faixa() copies their statements, once per
            // species where needed.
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
            // The block ends the snapshot before composing starts. Header and carcasses are opened
            // inside it so that they agree with the totals read after them.
            const Leitura l = [&] {
                Instantaneo instantaneo;
                cabecalho->open();
                carcacas->open();
                return le(f, idLoteAbate, codigoEmpresa,
                          carcacas->isEmpty() ? Corpo::Nenhum : Corpo::Padrao, false);
            }();
            Composicao s(RDprint1, f, l, Acerto);
            s.cabecalho(l.layout == LayoutA, Variante::Forma2, s.separador());
            // Without carcasses le() stopped early and the totals queries are null, so the body
            // must be skipped and the slip is its header alone.
            if (!carcacas->isEmpty())
                corpoPadrao(s);
        },
        impressora, arquivo);
}

// Order 123 and lot 45 give ROMANEIO_DE_ABATE_ACERTO_OC123LOTE_45.txt, with no separator between
// the order number and LOTE_.
QString NomeArquivoRomaneioAcerto(double idOrdemCompra, double idLoteAbate)
{
    // Plain decimals, never an exponent: order 1000000 is "1000000", not "1e+06".
    return QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + NumeroCurto(idOrdemCompra)
           + QStringLiteral("LOTE_") + NumeroCurto(idLoteAbate) + QStringLiteral(".txt");
}

} // namespace korva::romaneio
