#pragma once

#include "U_OrdemCompraDetalhePagina.h"

#include "U_OrdemCompraDetalheRomaneioGrafico.h"
#include "lote_abate_preco_regras.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/report/text_printer.h"
#include "platform/ui/data/data_source_component.h"
#include "weighing/romaneio_texto.h"

#include "ui_U_OrdemCompraDetalheLotes.h"

#include <QDateTime>
#include <QVariant>

#include <memory>

class QAction;
class QAbstractButton;
struct LeiturasLiberacao;
namespace korva {
class PopupMenu;
class Report;
class ReportImage;
} // namespace korva

// The "Lotes Abate" tab: the order's slaughter lots, the price lines of the current lot with
// the server's totals, the re-login that unlocks price editing, the release for invoicing and
// its undo, the weighing actions (generation, reclassification) and the slips of the lot.
// What it tells the rest of the window is a signal the frame connects: a release or its undo
// (LiberacaoFaturamentoAlterada), the header's negotiation data opened or closed with the
// lot (DadosNegociacaoLiberados), the order's items marked by a price check
// (ItensSituacaoAlterada).
class TP_OrdemCompraDetalheLotes : public TP_OrdemCompraDetalhePagina,
                                   public Ui::TCP_OrdemCompraDetalheLotes
{
    Q_OBJECT

public:
    TP_OrdemCompraDetalheLotes(QWidget *aba, IOrdemCompraDetalhe &ordem);
    ~TP_OrdemCompraDetalheLotes() override;

    // ---- editable sets (cached updates, each post saved at once)
    korva::Query Q_LoteAbate;
    korva::UpdateSql Upd_LoteAbate_obsAcerto;
    korva::DataSourceComponent DS_LoteAbate{this, "DS_LoteAbate", &Q_LoteAbate};
    korva::Query Q_LoteAbatePreco;
    korva::UpdateSql Upd_LoteAbatePreco;
    korva::DataSourceComponent DS_LoteAbatePreco{this, "DS_LoteAbatePreco", &Q_LoteAbatePreco};

    // ---- totals, species lists of the price grid and the lot checks
    korva::Query Q_TotalLAPreco;
    korva::DataSourceComponent DS_TotalLAPreco{this, "DS_TotalLAPreco", &Q_TotalLAPreco};
    korva::Query Q_EspecieGado;
    korva::Query Q_EspecieGadoPauta;
    korva::Query Q_TotalLoteAbatePreco;
    korva::Query Q_AdiantamentoAcerto;
    korva::Query Q_VerificaAcerto;
    korva::Query Q_RetornaPesagens;
    korva::Query Q_Consulta_Acerto;

    // ---- state of the tab
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;
    double peso_inicial = 0;
    bool liberado_faturamento = false;
    bool vLiberandoFaturamento = false;
    // While the lot list is read again after a weighing generation, a change of the focused lot
    // refreshes the lot without opening the header's negotiation data.
    bool vRelendoLoteAposPesagem = false;
    bool permite_alterar_precos_lote = false;
    bool login_alteracao_LoteAbatePreco = false;
    double id_lote_abate = 0;
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;
    // The open/closed state of the price grid's columns, as last applied.
    ColunasPreco colunasPreco;

    // ---- what the frame asks of the tab
    // The opening: the order's lots and the species lists of the price grid read again.
    void AbreLotes();
    // How many times the lots were read (the opening reads them once).
    int leiturasLotes() const { return leiturasLotes_; }
    void AbreEspecies();
    std::vector<korva::Query *> leiturasAbertura() override;
    // The tab is entered: the lots, the current lot's lines and the closed price columns.
    void EntraNaAba();
    // Leaving the tab or the window: a pending price line is posted and saved.
    void GravaLinhaPendente();
    // The close posts what is pending in the lots and their lines.
    void PostaPendentes();
    // The save applies what is pending in the lots and their lines.
    void GravaPendentes();
    // The key of the focused lot; 0 when there is none.
    double loteAtual() const;
    // The focused lot has a closed, not cancelled settlement (read now).
    bool LoteAtualComAcertoEncerrado();
    // The first lot of the order is released for invoicing / has a settlement.
    bool PrimeiroLoteLiberado() const;
    bool LoteAtualComAcerto() const;
    // The settlement button follows the order's settlements (the frame's state rules).
    void HabilitaAcerto(bool habilita);
    // The commission value typed per order shows in the tab; it is open while the lot is.
    void MostraValorComissao(bool mostra);
    void HabilitaValorComissao(bool habilita);
    bool ValorComissaoVisivel() const;
    // The company's switches of the tab: Funrural typed per line, bonus display, the live-weight
    // price page, settlement by animal age.
    void ExibeFunruralDigitado(bool digita);
    void ExibeBonus(bool bonus, bool liquido, bool rotuloValorTotal);
    void traduzRotuloValorBruto();
    void MostraPaginaPesoVivo(bool mostra);
    void HabilitaGrades();
    // The read-only treatment of the order: the lot menu's entry too.
    void SomenteLeitura();

    // Recomputes the current line's net weight.
    void AtualizaPesoLiquido();
    // The Funrural discount of the current line.
    double CalculaDescontoFunrural();
    // Whether a new lot may be created for the order; warns and says no when not.
    static bool LancarLoteAbatePreco(double idOrdem);
    // Closes every price column (after a release for invoicing).
    void BloqueiaColunasPrecoLote();
    // A price-grid cell took a value (the column validations).
    void ValidaColunaPreco(ColunaPreco coluna);
    // The price lines of the current lot, reopened for the active page.
    void reabreLotePreco();
    // The current lot's price lines, buttons and totals. abreNegociacao false: the header's
    // negotiation data may be closed by the lot's release but are never opened (the refresh
    // after a weighing generation).
    void atualizaLoteAtual(bool abreNegociacao);
    void aplicaColunasPreco(const ColunasPreco &colunas);
    ParametrosPrecoLote parametrosPrecoLote() const;
    LinhaColunas linhaColunas() const;

    // ---- release for invoicing
    // True when pens of the order's receipts are in no lot (after a warning listing them).
    bool VerificaCurralNaoAlocado(double idOrdem, double codigoEmpresa, const QVariant &dataAbate);
    // True when the lot was closed at the slaughter; false after a warning.
    bool LoteEncerrado(double idLote);
    // The quota and price-release check of the current lot's lines; aborts after its warning.
    void ValidaPrecoLiberacaoFaturamento();
    // Sets the situation of every item of the order.
    void AtualizaSituacaoItens(const QString &situacao);

    // ---- settlement report
    // Lots settled together with a lot (the lot list's choice for the settlement report).
    korva::Query Q_AcertoLote;
    // Key list 1 of KORVA.CLAUSULA_IN := the lots the settlement report covers: with one
    // receipt, the selected rows (every lot when fewer than two are selected), otherwise the
    // current lot; each brings the lots settled together with it, or itself when it has none.
    void GravaLotesRelatorioAcerto();

    // ---- the lot grid's pop-up menu
    korva::PopupMenu *PopupMenuLote = nullptr;
    QAction *Detalhe1 = nullptr;

    // ---- text slips of the lot: print data sets read by the slip composers
    korva::Query Q_PesagemCarcaca;
    korva::Query Q_Principal;
    korva::Query Q_Totalizacao;
    korva::Query Q_TotalEspecie;
    korva::Query Q_CalcTotalClassif;
    korva::Query Q_TotalTipificacao;
    korva::Query Q_TotalQualidade;
    korva::Query Q_TotalLayout_D;
    korva::TextPrinter RDprint1;
    QDateTime data_abate;
    // The data sets and carcass range handed to the slips.
    korva::romaneio::DadosRomaneio dadosRomaneio();

    // ---- graphical slips H and M and the slip window of layout N
    korva::Query Q_RomaneioAbate;
    korva::Query Q_ResumoRomaneioAbate;
    korva::Query Q_ResumoRomaneioAbate2;
    korva::Query Q_LayoutM;
    korva::Query Q_TotalGeral;
    korva::Query Q_Classificacao;
    korva::Query Q_Tipificacao;
    korva::Query Q_Qualidade;
    korva::Query Q_TotalGeral_Classi;
    korva::Query Q_Animais_Detalhe;
    korva::Query Q_Condenados;
    std::unique_ptr<TR_RomaneioAbate> rbRelatorioRomaneioAbate;
    std::unique_ptr<TR_LayoutM> ppLayout_M;
    // The slips of the lot; `mostra` previews them (the slip button), otherwise only their data
    // sets are opened. A lot without weighings stops with the message.
    void ImprimeRomaneioLayoutH(const QVariant &idLote, bool mostra);
    void ImprimeRomaneioLayoutM(const QVariant &idLote, bool mostra);
    void ImprimeRomaneioLayoutN(const QVariant &idLote);
    void defineRomaneioGrafico();

public slots:
    // Named in the design.
    void cxGrid2DBTableView1FocusedRecordChanged(QObject *sender);
    void cxGrid2DBTableView1CellClick(QObject *sender);
    void cxGrid2DBTableView1HABILITADO_UEPropertiesEditValueChanged(int coluna);
    void PageControlPrecosLoteChange(int index);
    void SpeedButton1Click(QObject *sender);
    void cxGrid1DBBandedTableView1CellClick(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void b_LiberaFaturamentoClick(QObject *sender);
    void btnAcertoClick(QObject *sender);
    // "Imprimir Acerto": the settlement statement of the chosen lots (key list 1).
    void SpeedButton5Click(QObject *sender);
    // The slaughter-schedule editor of the order's lots (the lot menu's "&Detalhe" and a double
    // click on the lot grid).
    void SpeedButton39Click(QObject *sender);
    // The hidden "Visualizar Tudo" entry: a re-login shows or hides the weighing generation.
    void Visualizar1Click(QObject *sender);
    // The live-weight price page follows the negotiation type chosen in the header.
    void NegociacaoPesoVivoEscolhida(bool vivo);
    // The species of the order's invoices changed (a receiving-order link).
    void ReabreEspeciesNota();
    // A discount line's percentage was posted: the lot list's own after-post work (its pending
    // change written, the totals read again), as after its own posts.
    void LinhaDescontoGravada();

signals:
    // A lot was released for invoicing or its release undone.
    void LiberacaoFaturamentoAlterada();
    // The header's negotiation data open or close with the current lot's release.
    void DadosNegociacaoLiberados(bool libera);
    // The order's items got a new situation from the window's own statement.
    void ItensSituacaoAlterada();

protected:
    void retranslate() override;

private:
    void defineLotes();
    // The order's lots read again; the focused lot is refreshed once, by the open.
    void releLotes();
    void defineMenu();
    // The grids stop calling back before the data sets they show are destroyed.
    void desligaLotes();
    void Q_LoteAbatePrecoBeforePost(korva::DataSet &ds);
    void Q_LoteAbatePrecoAfterScroll(korva::DataSet &ds);
    void reabreTotais();
    void atualizaLimiteLote();
    // The parameters of the totals and of the head limit, as their reads give them.
    korva::Query &parametrizaTotais();
    korva::Query &parametrizaLimiteLote();
    void recalculaValoresExibidos();
    void pesquisaColunaPreco(ColunaPreco coluna);
    // Posts and applies a pending edit of the current lot and of its current price line.
    void gravaLoteEPreco();
    // The toggle's glyph and hint: release when libera, else undo.
    void modoLiberacaoFaturamento(bool libera);
    void verificaLiberacaoFaturamento();
    // The release's database checks, not opened (read with the lot's lock).
    void preparaLeiturasLiberacao(LeiturasLiberacao &leituras);
    bool precoVerificado() const;
    void reabreLoteAtual();
    void defineRomaneio();
    void Q_RomaneioAbateAfterOpen(korva::DataSet &ds);
    void Q_LayoutMAfterOpen(korva::DataSet &ds);
    void Q_CondenadosAfterOpen(korva::DataSet &ds);
    void rbRelatorioRomaneioAbateBeforePrint();
    void ppHeaderBand1BeforePrint(korva::ReportImage &logo);
    void ppLayout_MBeforePrint();
    void ppGroupHeaderBand2BeforePrint();
    void previewRomaneio(korva::Report &relatorio);
    bool fechandoLotes_ = false;
    int leiturasLotes_ = 0;
    bool romaneioDefinido_ = false;
    bool romaneioGraficoDefinido_ = false;
    bool agrupaPorIdade_ = false; // settlement by animal age: the lot prices show the age
    bool rotuloValorTotal_ = false; // the gross-value label reads "Valor Total" (no bonus)
};
