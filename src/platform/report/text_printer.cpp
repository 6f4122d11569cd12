/*
 * Keeps each page as a list of placed writes and turns that list into output only when asked. Imp
 * and ImpF both go through escreve, which cleans and clips the text and appends it to the last
 * page. Two renderers read the same lists: linhasPagina lays characters into strings for the text
 * file, and imprimir draws them on a printer. Setup only records the user's choice; the job goes
 * out in Fechar, through the replaceable envio function. Abrir resets all of this state, so the
 * composed pages stay readable after Fechar until the next job starts.
 */
#include "text_printer.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korva {

namespace {

// Expanded runs are left out: they take more paper columns than characters, so they have no
// columns to give back in linhasPagina.
bool condensado(const TiposFonte &estilos)
{
    return estilos.count(TTipoFonte::comp17) || estilos.count(TTipoFonte::comp20)
           || estilos.count(TTipoFonte::comp12);
}

// The narrowest pitch wins when several are set, and any condensed style beats expanded: {comp20,
// expandido} gives 20. Expanded alone halves the design pitch, 10 becoming 5.
double pitchDoEstilo(const TiposFonte &estilos, double padrao)
{
    if (estilos.count(TTipoFonte::comp20))
        return 20;
    if (estilos.count(TTipoFonte::comp17))
        return 17;
    if (estilos.count(TTipoFonte::comp12))
        return 12;
    if (estilos.count(TTipoFonte::expandido))
        return padrao / 2;
    return padrao;
}

// The initial target of envio. An empty name leaves QPrinter on its default printer, and page
// bounds of 0 pass through to imprimir, where they mean no limit.
void enviaParaImpressora(const TextPrinter &texto, const QString &impressora, int de, int ate,
                         int copias)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!impressora.isEmpty())
        printer.setPrinterName(impressora);
    printer.setDocName(texto.Titulo);
    printer.setCopyCount(std::max(1, copias));
    texto.imprimir(printer, de, ate);
}

} // namespace

TextPrinter::TextPrinter() = default;

// Returns a reference to one static shared by all printers, so assigning to it redirects each
// later Fechar in the process.
TextPrinter::Envio &TextPrinter::envio()
{
    static Envio atual = enviaParaImpressora;
    return atual;
}

QString TextPrinter::translitera(const QString &texto)
{
    // Nearly every write is plain ASCII: kept as it is, shared rather than copied.
    if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 128; }))
        return texto;
    QString saida;
    saida.reserve(texto.size());
    for (QChar c : texto) {
        if (c.unicode() < 128) {
            saida += c;
            continue;
        }
        // Compatibility decomposition without its marks: "Ã" -> "A", "º" -> "o".
        QString base;
        for (QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
            if (d.category() != QChar::Mark_NonSpacing)
                base += d;
        }
        // Exactly one character goes out for each one read, which keeps later columns in place.
        // "½" decomposes into three characters and so becomes a single "?", as does a lone accent,
        // whose base is empty.
        saida += (base.size() == 1 && base[0].unicode() < 128 && base[0].unicode() >= 32)
                     ? base[0]
                     : QLatin1Char('?');
    }
    return saida;
}

void TextPrinter::Abrir()
{
    paginas_.assign(1, Pagina{});
    aberto_ = true;
    configurado_ = false;
    arquivoGerado_ = false;
    impressora_.clear();
    de_ = ate_ = 0;
    copias_ = 1;
}

void TextPrinter::Imp(int linha, int coluna, QString texto)
{
    static const TiposFonte semEstilo;
    escreve(linha, coluna, std::move(texto), semEstilo);
}

void TextPrinter::ImpF(int linha, int coluna, QString texto, const TiposFonte &estilos)
{
    escreve(linha, coluna, std::move(texto), estilos);
}

// A write on a closed printer starts a new job, which discards the pages of the previous one.
void TextPrinter::escreve(int linha, int coluna, QString texto, const TiposFonte &estilos)
{
    if (!aberto_)
        Abrir();
    if (linha < 1 || linha > TamanhoQteLinhas)
        return;
    // Plain ASCII, nearly every write, goes as it is.
    const bool ascii = std::all_of(texto.cbegin(), texto.cend(),
                                   [](QChar c) { return c.unicode() < 128; });
    QString t = ascii ? std::move(texto) : translitera(texto);
    // Clips on the left: "ABCD" at column -1 loses 1 - (-1) = 2 characters and is kept as "CD" at
    // column 1. Stored columns are thus at least 1, which linhasPagina needs for its offsets.
    if (coluna < 1) {
        t = t.mid(1 - coluna);
        coluna = 1;
    }
    if (t.isEmpty())
        return;
    Pagina &pagina = paginas_.back();
    if (pagina.capacity() == 0)
        pagina.reserve(1024); // a slip's page holds up to a thousand writes
    pagina.push_back(Trecho{linha, coluna, std::move(t), {}});
    if (!estilos.empty())
        pagina.back().estilos = estilos;
}

// On a closed printer this leaves two pages, the empty one from Abrir and the new one.
void TextPrinter::Novapagina()
{
    if (!aberto_)
        Abrir();
    paginas_.emplace_back();
}

bool TextPrinter::Setup()
{
    PrintRequest pedido;
    pedido.pageNumbers = true;
    pedido.minPage = 1;
    // A printer never opened has no pages, and the dialog still gets a valid range of 1 to 1.
    pedido.maxPage = std::max(1, paginas());
    pedido.preview = [this](QPrinter &printer) {
        // Called from the preview's own event handling, where no exception may pass.
        try {
            imprimir(printer);
        } catch (const std::exception &) {
        }
    };
    const bool aceito = dialogs().printerDialog(pedido);
    // Printed from the preview already: closing the job must not print it again.
    configurado_ = aceito && !pedido.printed;
    if (configurado_) {
        impressora_ = pedido.printerName;
        de_ = pedido.fromPage;
        ate_ = pedido.toPage;
        copias_ = pedido.copies;
    }
    // Still true after printing from the preview, although configurado_ is then false and Fechar
    // sends nothing.
    return aceito;
}

void TextPrinter::Fechar()
{
    // Decided before the flags are cleared. Clearing them ahead of the send means that if the send
    // throws, the job is already closed and a second Fechar does not print it again.
    const bool imprime = aberto_ && configurado_ && !arquivoGerado_;
    aberto_ = false;
    configurado_ = false;
    if (imprime)
        envio()(*this, impressora_, de_, ate_, copias_);
}

// A factor of 1 is one design column per character. At pitch 10, comp17 gives 10/17, about 0.59,
// and expanded gives 2. Any FonteTamanhoPadrao other than 12 counts as 10.
double TextPrinter::larguraRelativa(const TiposFonte &estilos) const
{
    const double padrao = FonteTamanhoPadrao == 12 ? 12 : 10;
    return padrao / pitchDoEstilo(estilos, padrao);
}

// A page out of range gives an empty list; a valid one gives TamanhoQteLinhas entries, blank lines
// included.
QStringList TextPrinter::linhasPagina(int pagina) const
{
    QStringList linhas;
    if (pagina < 0 || pagina >= paginas())
        return linhas;
    const Pagina &p = paginas_[size_t(pagina)];
    // The runs of each line, in the order they were written.
    std::vector<std::vector<const Trecho *>> porLinha(size_t(std::max(0, TamanhoQteLinhas)));
    // The index relies on the line check in escreve, so TamanhoQteLinhas must not be lowered once
    // a page holds writes.
    for (const Trecho &t : p)
        porLinha[size_t(t.linha - 1)].push_back(&t);
    for (const auto &trechos : porLinha) {
        QString linha;
        for (const Trecho *t : trechos) {
            // Condensed runs of the line that end, on paper, where this run starts or before
            // it push it right by the columns they gain in the file.
            int desloca = 0;
            for (const Trecho *c : trechos) {
                if (c == t || !condensado(c->estilos) || c->coluna >= t->coluna)
                    continue;
                // At pitch 10, 34 characters in comp17 from column 1 end on paper at 1 + 34 *
                // 10/17 = 21. Text at column 21 is then moved by 34 - 20 = 14 and starts at offset
                // 34, right after the run. The 1e-9 margins keep floating-point rounding from
                // missing such an exact fit or adding a column.
                const double fimPapel = c->coluna + c->texto.size() * larguraRelativa(c->estilos);
                if (fimPapel <= t->coluna + 1e-9)
                    desloca += c->texto.size() - int(std::ceil(fimPapel - c->coluna - 1e-9));
            }
            const int inicio = t->coluna - 1 + desloca;
            if (linha.size() < inicio + t->texto.size())
                linha = linha.leftJustified(inicio + int(t->texto.size()), QLatin1Char(' '));
            // Taken after the padding, which may replace the string's storage.
            QChar *destino = linha.data() + inicio;
            for (QChar c : t->texto) {
                if (c != QLatin1Char(' '))
                    *destino = c;
                ++destino;
            }
        }
        int fim = int(linha.size());
        while (fim > 0 && linha[fim - 1] == QLatin1Char(' '))
            --fim;
        linha.truncate(fim);
        linhas << linha;
    }
    return linhas;
}

// The texts are as stored, already transliterated and clipped; dropped writes do not appear.
std::vector<TextPrinter::Escrita> TextPrinter::escritas() const
{
    std::vector<Escrita> todas;
    for (int p = 0; p < paginas(); ++p) {
        for (const Trecho &t : paginas_[size_t(p)])
            todas.push_back(Escrita{p, t.linha, t.coluna, t.texto, t.estilos});
    }
    return todas;
}

// toLatin1 loses nothing because escreve stores only ASCII. No page-break character is written: a
// page ends by its line count alone.
QByteArray TextPrinter::textoArquivo() const
{
    QByteArray bytes;
    for (int p = 0; p < paginas(); ++p) {
        for (const QString &linha : linhasPagina(p)) {
            bytes += linha.toLatin1();
            bytes += "\r\n";
        }
    }
    return bytes;
}

void TextPrinter::trabalho(const std::function<void()> &compoe, bool impressora,
                           const QString &arquivo)
{
    Abrir();
    try {
        compoe();
        if (impressora)
            Setup();
        else
            gerarTXT(arquivo);
    } catch (...) {
        // Closes the job without printing when compoe fails before any Setup, since Abrir cleared
        // configurado_. The normal Fechar stands outside the try, so a printing error does not
        // close twice.
        Fechar();
        throw;
    }
    Fechar();
}

void TextPrinter::gerarTXT(const QString &arquivo)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                .arg(arquivo, saida.errorString())
                .toStdString());
    const QByteArray bytes = textoArquivo();
    // If the write falls short, commit is skipped and QSaveFile discards its temporary file when
    // destroyed.
    if (saida.write(bytes) != bytes.size() || !saida.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                .arg(arquivo, saida.errorString())
                .toStdString());
    // Set only after the commit; it stops Fechar from also printing this job.
    arquivoGerado_ = true;
}

void TextPrinter::imprimir(QPrinter &printer, int dePagina, int atePagina) const
{
    const int primeira = dePagina > 0 ? dePagina : 1;
    const int ultima = atePagina > 0 ? std::min(atePagina, paginas()) : paginas();
    // Returns before the painter starts, so an empty range, such as from page 3 of 2, sends
    // nothing to the printer.
    if (primeira > ultima)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Não foi possível iniciar a impressão.");
    const double dpi = printer.resolution();
    const double pitch = FonteTamanhoPadrao == 12 ? 12 : 10;
    const double larguraColuna = dpi / pitch;
    // At 600 dpi and pitch 10 a column is 60 dots wide; a line is 100 dots high at six per inch
    // and 75 at eight, where the font also shrinks to 0.8.
    const double alturaLinha = dpi / (TamanhoQteLPP == TamanhoLPP::Oito ? 8 : 6);
    const double larguraPagina = TamanhoQteColunas * larguraColuna;
    QFont base(QStringLiteral("Courier New"));
    base.setStyleHint(QFont::TypeWriter);
    base.setFixedPitch(true);
    // Courier's advance is 0.6 em: 12 pt gives 10 characters per inch.
    base.setPointSizeF(72.0 / pitch / 0.6 * (TamanhoQteLPP == TamanhoLPP::Oito ? 0.8 : 1.0));
    for (int p = primeira; p <= ultima; ++p) {
        // The painter starts on a fresh page, so a new one is needed only between pages.
        if (p > primeira)
            printer.newPage();
        painter.save();
        painter.setClipRect(QRectF(0, 0, larguraPagina, TamanhoQteLinhas * alturaLinha));
        for (const Trecho &t : paginas_[size_t(p - 1)]) {
            QFont fonte(base, painter.device());
            fonte.setBold(t.estilos.count(TTipoFonte::negrito) > 0);
            fonte.setItalic(t.estilos.count(TTipoFonte::italico) > 0);
            fonte.setUnderline(t.estilos.count(TTipoFonte::sublinhado) > 0);
            painter.setFont(fonte);
            const QFontMetricsF medidas(fonte, painter.device());
            const double escala = larguraRelativa(t.estilos);
            const double avanco = medidas.horizontalAdvance(QLatin1Char('M'));
            // drawText places the baseline, so the ascent is added to the top of the line.
            const double y = (t.linha - 1) * alturaLinha + medidas.ascent();
            for (int k = 0; k < t.texto.size(); ++k) {
                // Character k advances by its run's own width: in comp17 at pitch 10, k = 17 lands
                // ten columns after the start.
                const double x = (t.coluna - 1 + k * escala) * larguraColuna;
                if (x >= larguraPagina)
                    break;
                if (t.texto[k] == QLatin1Char(' '))
                    continue;
                painter.save();
                painter.translate(x, y);
                // Stretches the glyph sideways to fill exactly its cell, whatever advance the font
                // in use has, so columns line up even with a substitute font. Moving the origin
                // first makes the scale act around the character's own position.
                painter.scale(larguraColuna * escala / avanco, 1.0);
                painter.drawText(QPointF(0, 0), QString(t.texto[k]));
                painter.restore();
            }
        }
        painter.restore();
    }
    painter.end();
}

} // namespace korva
