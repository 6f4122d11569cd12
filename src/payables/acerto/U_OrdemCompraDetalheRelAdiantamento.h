#pragma once

#include "C_Print_Form5.h"

#include "acerto_email.h"
#include "acerto_relatorio_layouts.h"
#include "weighing/romaneio_abate_grafico.h"

#include "platform/db/query.h"
#include "platform/report/text_printer.h"

#include <memory>

#include "ui_U_OrdemCompraDetalheRelAdiantamento.h"

// "Relatório de Acerto": the statement that closes the purchase of an order, in the layout of
// the order company's parameters ("A" or "B"), previewed, printed or queued by e-mail to the
// owner with the weighing slips of the lots. The lots tab creates it, sets vORDEM_COMPRA,
// vFILTRA_LOTE_ABATE, vIMPRIME_RECIBO_UNICO and v_aliquota_funrural, fills key list 1 with the
// lots, shows it modally and releases it. It reads the key list and never writes it.
class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5,
                                             public Ui::TF_OrdemCompraDetalheRelAdiantamento
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalheRelAdiantamento(QObject *owner);
    ~TF_OrdemCompraDetalheRelAdiantamento() override;

    double vORDEM_COMPRA = 0;
    double vFILTRA_LOTE_ABATE = 0;
    double vIMPRIME_RECIBO_UNICO = 0;
    double vINFORMA_ADTO = 0;
    double vVALOR_ADIANTAMENTO = 0;
    double vIMPRIME_GRAXARIA = 0;
    // The order's rural-tax rate, as the order detail computed it.
    double v_aliquota_funrural = 0;
    QString nomeArquivoRomaneio;
    QString nomeArquivoRomaneioLotes;

    korva::TextPrinter RDprint1;

    korva::Query Q_Parametros;
    korva::Query Q_Parametro_Compra;
    korva::Query Q_Adiantamento;
    korva::Query Q_RelatorioA;
    korva::Query Q_RelatorioB;
    korva::Query Q_AcertoFormaPagamento;
    korva::Query Q_PesagemFeto;
    korva::Query Q_ResumoQualidadeB;
    korva::Query Q_ResumoIdadeB;
    korva::Query Q_ContasBancariasEntidade;
    korva::Query Q_AllContasBancarias2;
    korva::Query Q_AcertoContasBancarias;
    korva::Query QLotes;
    korva::Query Q_RomaneioAbate;
    korva::Query Q_ResumoRomaneioAbate;
    korva::Query Q_ResumoRomaneioAbate2;

    std::unique_ptr<TR_AcertoLayoutA> ppRelatorioA;
    std::unique_ptr<TR_AcertoLayoutB> ppRelatorioB;
    std::unique_ptr<TR_RomaneioAbate> rbRelatorioRomaneioAbate;

    // Opens the parameters and the data of the company's layout for the order.
    void PreparaRelatorioAcerto(double graxaria, double reciboUnico, double informaAdto,
                                double filtraLote, double adiantamento, double ordemCompra);
    // Whether the session company settles by animal age (its purchase parameters).
    static bool AcertoPorIdadeAnimal();
    // The report of the company's layout after PreparaRelatorioAcerto; warns and aborts when
    // LAYOUT_ACERTO is neither "A" nor "B".
    korva::Report &RelatorioDoLayout();
    // Asks, then queues the statement and (when ticked) the slips for the owner.
    void EnviarEmail();
    // The slip attachments of the selected lots in the configured slip layout.
    QList<Acerto::AnexoEmailAcerto> GeraAnexosRomaneio();

public slots:
    void FormShow(QObject *sender) override;
    void B_VisualizaClick(QObject *sender) override;
    void B_ImprimeClick(QObject *sender) override;
    void B_EnviaClick(QObject *sender);
    void ckbInformaValorAdiantamentoClick(QObject *sender);
    void edtValorAdiantamentoChange(QObject *sender);

private:
    void criaRelatorios();
    void leOpcoes();
    void visualizaOuImprime(bool imprime);
    void ppRelatorioABeforePrint();
    void ppSummaryBandABeforePrint();
    void ppRelatorioBBeforePrint();
    void ppGroupFooterBandBBeforePrint();
    void ppSummaryBandResumoQualidadeBeforePrint();
    QString layoutAcerto() const;

    bool logoCarregado_ = false;
};

extern TF_OrdemCompraDetalheRelAdiantamento *F_OrdemCompraDetalheRelAdiantamento;
