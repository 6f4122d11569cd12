#pragma once

// The text weighing slips of a slaughter lot: the default slip (layouts A to D and any other
// value of layout_pesagem_carcaca), layout K, layout L and the settlement file. They compose
// pages on a text printer; the job around the detail window's slips (page set-up, open, set-up
// dialog, close) belongs to the caller, the settlement file frames its own job.
//
// No window is included here: the order detail window hands over its print data sets and its
// carcass range in DadosRomaneio.

#include <QString>

#include <memory>

namespace korva {
class DataSet;
class Query;
class TextPrinter;
} // namespace korva

namespace korva::romaneio {

// The detail window's print data sets (their SQL is romaneio_consultas.h's) and its carcass
// range, which the slips set and leave behind.
struct DadosRomaneio
{
    DataSet &Q_PesagemCarcaca; // header row of the focused lot, open
    Query &Q_Principal;        // the lot's carcass rows
    Query &Q_Totalizacao;
    Query &Q_TotalEspecie;
    Query &Q_CalcTotalClassif;
    Query &Q_TotalTipificacao;
    Query &Q_TotalQualidade;
    Query &Q_TotalLayout_D;
    double &primeira_cabeca;
    double &ultima_cabeca;
    double codigoEmpresa; // CODIGO_EMPRESA of the register's production line
};

// Page of the default family: 66 lines, 90 columns, six lines per inch, 10 characters per
// inch, through the print manager.
void PreparaPaginaRomaneio(TextPrinter &RDprint1);

// From line 64 on: a new page, whose text starts on line 2.
void QuebraPaginaRomaneio(TextPrinter &RDprint1, int &linha);

// Every slip reads what it composes from before composing, in one read-only snapshot of the
// database (a repeatable-read transaction when none is open): the layout setting, the
// typification acronyms and the totals tables of each species. Its statements grow with the
// species of the lot, never with its carcasses, and composing reaches the database no more.
void ImprimeRomaneioPadrao(TextPrinter &RDprint1, DadosRomaneio &dados);

// The default slip's two steps, which ImprimeRomaneioPadrao takes in a row: the reads when
// made, the composition (as often as wanted) from what was read.
class RomaneioPadraoLido
{
public:
    explicit RomaneioPadraoLido(DadosRomaneio &dados);
    ~RomaneioPadraoLido();
    RomaneioPadraoLido(const RomaneioPadraoLido &) = delete;
    RomaneioPadraoLido &operator=(const RomaneioPadraoLido &) = delete;

    void compoe(TextPrinter &RDprint1);

private:
    struct Lidos;
    DadosRomaneio &dados_;
    std::unique_ptr<Lidos> lidos_;
};

// Layout K.
void ImprimeRomaneioPesagem(TextPrinter &RDprint1, DadosRomaneio &dados);
void ImprimeRomaneioLayoutL(TextPrinter &RDprint1, DadosRomaneio &dados);

// The default slip of one lot with queries of its own, printed (the set-up dialog) or written to
// a text file; the job is opened and closed here, also on error (no file is written then).
void ImprimeRomaneioPesagemCarcaca(TextPrinter &RDprint1, bool impressora, const QString &arquivo,
                                   double codigoEmpresa, double idLoteAbate);

// Name of the settlement's slip file of a lot, in the current directory.
QString NomeArquivoRomaneioAcerto(double idOrdemCompra, double idLoteAbate);

} // namespace korva::romaneio
