#pragma once

// The text printer of the weighing slips: pages of fixed lines x columns composed in memory,
// texts placed at a line and a column with styles, printed on paper in a fixed-pitch font or
// written to a text file.
//
// Rules (the slips rely on them; tests pin them with golden files):
// - Lines and columns count from 1. A write on line 0 or below, or past the last line, is
//   dropped; characters left of column 1 are dropped.
// - Accents become plain letters ("Ç" -> "C", "º" -> "o"); any other character outside ASCII
//   becomes "?". One character stays one column.
// - On paper each write is drawn from its column in its own pitch (condensed 17 cpi, expanded
//   half the design pitch), later text over earlier, cut at the page's right edge.
// - In the file a later write overwrites earlier characters, but its blanks do not erase them.
//   A condensed run takes fewer columns on paper than characters, so text written beside it
//   on paper is moved right in the file by the columns the run gains, and nothing that shows
//   side by side on paper is lost; a file line may so be wider than the page.
// - The file is ASCII, lines end in CR LF, trailing blanks are trimmed, every page has all its
//   lines (empty ones too), and it is written through a temporary file that replaces the target
//   only when everything was written.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

class QPrinter;

namespace korva {

enum class TTipoFonte { normal, negrito, italico, sublinhado, expandido, comp12, comp17, comp20 };
using TiposFonte = std::set<TTipoFonte>;

// Lines per inch of the paper.
enum class TamanhoLPP { Seis, Oito };

class TextPrinter
{
public:
    TextPrinter();

    // Page settings; set them before Abrir.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TamanhoLPP TamanhoQteLPP = TamanhoLPP::Seis;
    bool UsaGerenciadorImpr = true;
    // Design pitch in characters per inch: 10 or 12.
    int FonteTamanhoPadrao = 10;
    QString Titulo = QStringLiteral("Romaneio");

    // Starts a job: one empty page.
    void Abrir();
    void Imp(int linha, int coluna, QString texto);
    void ImpF(int linha, int coluna, QString texto, const TiposFonte &estilos);
    void Novapagina();
    // The printer dialog of the dialogs service; true when the user chose to print.
    bool Setup();
    // Ends the job; prints it when Setup was accepted and no text file was written.
    void Fechar();
    // Writes the composed pages to a text file (replacing it whole, or leaving it untouched on
    // error). Throws std::runtime_error when the file cannot be written.
    void gerarTXT(const QString &arquivo);
    // One whole job: Abrir, compoe, then the printer dialog (impressora) or the text file, and
    // Fechar, also when compoe or the file throws (the error then goes on to the caller).
    void trabalho(const std::function<void()> &compoe, bool impressora = true,
                  const QString &arquivo = QString());

    bool aberto() const { return aberto_; }
    int paginas() const { return int(paginas_.size()); }
    // The lines of a page (0-based) as the file holds them, trailing blanks trimmed.
    QStringList linhasPagina(int pagina) const;
    // The bytes gerarTXT writes.
    QByteArray textoArquivo() const;
    // Every write kept so far, in order, with its page (0-based).
    struct Escrita
    {
        int pagina;
        int linha;
        int coluna;
        QString texto;
        TiposFonte estilos;
    };
    std::vector<Escrita> escritas() const;
    // Draws the composed pages (first to last, 1-based; 0 = all) on a printer or PDF.
    void imprimir(QPrinter &printer, int dePagina = 0, int atePagina = 0) const;

    // The character of a text as the file and the paper show it.
    static QString translitera(const QString &texto);

    // Where Fechar sends an accepted job; by default the printer chosen in Setup. Tests replace
    // it (one printer per process).
    using Envio = std::function<void(const TextPrinter &, const QString &impressora, int de,
                                     int ate, int copias)>;
    static Envio &envio();

private:
    struct Trecho
    {
        int linha;
        int coluna;
        QString texto;
        TiposFonte estilos;
    };
    using Pagina = std::vector<Trecho>;

    void escreve(int linha, int coluna, QString texto, const TiposFonte &estilos);
    // Paper columns a run takes per character, relative to the design pitch.
    double larguraRelativa(const TiposFonte &estilos) const;

    std::vector<Pagina> paginas_;
    bool aberto_ = false;
    bool configurado_ = false;
    bool arquivoGerado_ = false;
    QString impressora_;
    int de_ = 0;
    int ate_ = 0;
    int copias_ = 1;
};

} // namespace korva
