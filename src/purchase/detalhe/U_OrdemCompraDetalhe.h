#pragma once

#include "C_DetailGrid5.h"
#include "U_OrdemCompraDetalheAdiantamentos.h"
#include "U_OrdemCompraDetalheContasBancarias.h"
#include "U_OrdemCompraDetalheFormasPagamento.h"
#include "U_OrdemCompraDetalheGuiasIcms.h"
#include "U_OrdemCompraDetalheItens.h"
#include "U_OrdemCompraDetalhePagina.h"
#include "U_OrdemCompraDetalheRecebimentos.h"
#include "U_OrdemCompraDetalheTabelaDesconto.h"
#include "itens_ordem_compra.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalhe.h"

#include "U_OrdemCompraDetalheRomaneioGrafico.h"
#include "lote_abate_preco_regras.h"
#include "platform/report/text_printer.h"
#include "weighing/romaneio_texto.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QAction;
class QTabWidget;
namespace korva {
class PopupMenu;
}
class QTemporaryDir;

// The detail window of one cattle purchase order. The header edits the register's current
// order row (F_OrdemCompra->MainTable, shown through DS_MainTable); every tab below holds a
// data set of its own, keyed by the order number and reopened by the handlers that need it.
// The design (U_OrdemCompraDetalhe.ui) is the layout layer TCF_OrdemCompraDetalhe. The window is
// a frame of pages: the tabs that are pages (TP_...) own their data sets and handlers and reach
// the order through IOrdemCompraDetalhe.
class TF_OrdemCompraDetalhe : public TF_DetailGrid5,
                              public Ui::TCF_OrdemCompraDetalhe,
                              public IOrdemCompraDetalhe
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalhe(QObject *owner);
    ~TF_OrdemCompraDetalhe() override;

    // ---- the header: the register's order row
    korva::DataSourceComponent DS_MainTable{this, "DS_MainTable"};

    // ---- editable detail sets (cached updates, written through their update objects)
    korva::Query Q_LoteAbate;
    korva::UpdateSql Upd_LoteAbate_obsAcerto;
    korva::DataSourceComponent DS_LoteAbate{this, "DS_LoteAbate", &Q_LoteAbate};
    korva::Query Q_LoteAbatePreco;
    korva::UpdateSql Upd_LoteAbatePreco;
    korva::DataSourceComponent DS_LoteAbatePreco{this, "DS_LoteAbatePreco", &Q_LoteAbatePreco};
    korva::Query Q_OrdemCompraMonitoramento;
    korva::UpdateSql UpdateSQLOrdemCompraMonitoramento;
    korva::DataSourceComponent DS_OrdemCompraMonitoramento{this, "DS_OrdemCompraMonitoramento",
                                                           &Q_OrdemCompraMonitoramento};
    korva::Query Q_LoteAbateNegociacao;
    korva::UpdateSql UPDSQL_LoteAbateNefociacao;
    korva::DataSourceComponent DS_LoteAbateNegociacao{this, "DS_LoteAbateNegociacao",
                                                      &Q_LoteAbateNegociacao};
    korva::Query Q_ContratoVenda;
    korva::UpdateSql UpdContratoVenda;

    // ---- read-only sets shown in the window
    korva::Query Q_EspecieGado;
    korva::Query Q_EspecieGadoPauta;
    korva::Query Q_PropriedadeRural;
    korva::DataSourceComponent DS_PropriedadeRural{this, "DS_PropriedadeRural",
                                                   &Q_PropriedadeRural};

    // ---- lookups and checks opened on demand
    korva::Query Q_Entidade;
    korva::Query Q_Tipo_Entidade;
    korva::Query Q_Parametros;
    korva::Query Q_Funcionario;
    korva::Query Q_AtualizaPauta;
    korva::Query Q_RetornaKM;
    korva::Query Q_PecuaristaCartaoAssinatura;
    korva::Query Q_Empresa;
    korva::Query Q_Consulta_Acerto;

    // ---- window state
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;
    double peso_inicial = 0;
    QString GuardaEntradaUF;
    QString GuardaSaidaUF;
    bool liberado_faturamento = false;
    bool vLiberandoFaturamento = false;
    // While the lot list is read again after a weighing generation, a change of the focused lot
    // refreshes the lot without opening the header's negotiation data.
    bool vRelendoLoteAposPesagem = false;
    bool permite_alterar_precos_lote = false;
    bool login_alteracao_LoteAbatePreco = false;
    int vAssessorAnterior = 0;
    double id_lote_abate = 0;
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;
    QVariant v_id_modifica_oc; // Null while the order has no modification
    int digita_funrural_ordem_compra = 0;
    bool digita_comissao = false;
    int gera_faturamento_ordem_compra = 0;
    double v_aliquota_funrural = 0;

    // ---- frame (U_OrdemCompraDetalhe.cpp)
    // The state buttons and the controls that follow the order's state.
    void AtivaBotoes(korva::DataSet &ordem);
    // Reopens the items for the order.
    void AtivaQuery();
    // Whether items may still be added to an approved or received order.
    bool habilitaBotaoInclui() override;
    // Tab page shown or hidden; a hidden page is not current.
    static void MostraAba(QTabWidget *abas, QWidget *pagina, bool visivel);
    static bool AbaVisivel(QTabWidget *abas, QWidget *pagina);

    // ---- parties, property and commission (U_OrdemCompraDetalheCabecalho.cpp)
    TComissaoEspecie ComissaoEspecie(const QString &codigoAssessor);
    double aliquotaComissaoEspecie(int idTipoComissao, int idEspecie) override;
    void AtualizaAliquotaComissaoItens();
    void AtivaEntidade(double codigo);
    void DigitaValorComissao();
    void HabilitaValorComissao(bool habilita);
    void HabilitaCamposAprovacao(bool habilita);

    // ---- negotiation, logistics and signature card (U_OrdemCompraDetalheNegociacao.cpp)
    void AtualizaResponsavelAbate(const QString &tipoAbate);
    void HabilitaNegociacaoMercadoFuturo(bool habilita);
    void VerificaCartaoAssinatura();
    void VisualizaCartaoAssinatura(QWidget *janela);

    // The module's private folder for files it hands to the desktop (signature cards); made
    // on first use, removed with its content when the module unloads.
    static QString PastaTemporaria();
    static void RemovePastaTemporaria();

public slots:
    // Named in the design.
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, korva::CloseAction &action) override;
    void FormDestroy(QObject *sender);
    void B_NovoClick(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void PageControl1Change(int index);
    void PageControl2Change(int index);

    // Header: parties, property, buyer.
    void DBEdit1Enter(QObject *sender);
    void DBEdit1Exit(QObject *sender);
    void DBEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton12Click(QObject *sender);
    void DBEdit2Exit(QObject *sender);
    void DBEdit2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton9Click(QObject *sender);
    void DBEdit3Enter(QObject *sender);
    void DBEdit3Exit(QObject *sender);
    void DBEdit3KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton10Click(QObject *sender);
    void DBEdit7Exit(QObject *sender);
    void DBEdit7KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton14Click(QObject *sender);

    // Negotiation and logistics.
    void cxDBRadioGroup1Click(QObject *sender);
    void cxDBRadioGroupNegociacaoClick(QObject *sender);
    void DBEDT_ResponsavelAbateExit(QObject *sender);
    void DBEDT_ResponsavelAbateKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void BTN_ResponsavelAbateClick(QObject *sender);
    void DBEdt_ProcedenciaExit(QObject *sender);
    void DBEdt_ProcedenciaKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_destino_abateClick(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void DBEdit4KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_moedaClick(QObject *sender);
    void DBEdit6Exit(QObject *sender);
    void DBEdit6KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_transportadoraClick(QObject *sender);
    void FretePagadorClick(QObject *sender);
    void ckbNegociacaoMercadoFuturoClick(QObject *sender);
    void bVisualizarCartaoAssinaturaClick(QObject *sender);

    // Buttons of the order workflow and of the other tabs: present, enabled and disabled by
    // the state rules, and inert until their features are built.
    void SpeedButton25Click(QObject *sender);
    void SpeedButton28Click(QObject *sender);
    void SpeedButton38Click(QObject *sender);
    void btnModificarClick(QObject *sender);
    void btnAcertoClick(QObject *sender);

    // ---- the pages (each made with the window, placed into its tab)
    TP_OrdemCompraDetalheAdiantamentos *paginaAdiantamentos() const { return paginaAdiantamentos_; }
    TP_OrdemCompraDetalheTabelaDesconto *paginaTabelaDesconto() const
    {
        return paginaTabelaDesconto_;
    }
    TP_OrdemCompraDetalheContasBancarias *paginaContasBancarias() const
    {
        return paginaContasBancarias_;
    }
    TP_OrdemCompraDetalheRecebimentos *paginaRecebimentos() const { return paginaRecebimentos_; }
    TP_OrdemCompraDetalheGuiasIcms *paginaGuiasIcms() const { return paginaGuiasIcms_; }
    TP_OrdemCompraDetalheItens *paginaItens() const { return paginaItens_; }
    TP_OrdemCompraDetalheFormasPagamento *paginaFormasPagamento() const
    {
        return paginaFormasPagamento_;
    }

signals:
    // A lot was released for invoicing or its release undone.
    void LiberacaoFaturamentoAlterada();

protected:
    // ---- what the pages may reach of the order (IOrdemCompraDetalhe)
    // Moves the focus back to a field whose exit refused its value and ends the handler.
    [[noreturn]] void abortaEm(QWidget *campo) override;
    korva::Query &ordem() const override;
    bool ordemEmEdicao() const override;
    void editaOrdem() override;
    double numeroOrdem() const override;
    double empresaOrdem() const override;
    QString situacaoOrdem() const override;
    bool ordemSomenteLeitura() const override { return somenteLeitura_; }
    int parametro(const char *coluna) const override;
    int parametroCompra(const char *coluna) const override;
    int direitoFuncionario(const char *coluna) const override;
    void gravaOrdem() override { Grava(); }
    TComissaoEspecie comissaoAssessor() override;
    bool liberandoFaturamento() const override { return vLiberandoFaturamento; }
    double loteAtual() const override;

    // Gives a field the focus back once the focus move under way has ended.
    void focaCampo(QWidget *campo);
    bool aprovador() const;
    void reabre(korva::Query &query, const char *parametro, const QVariant &valor);
    void reabreDetalhes();
    void visibilidadeLotesAbate();
    void visibilidadeAbasPesoVivo();
    void somenteLeitura();
    void exibeBonus();
    void traduzRotuloValorBruto();
    void travaOrdemAprovada(bool abertura);
    void ativaBotaoAcerto();
    void habilitaTipoAbate();
    void setGerarRegistros(int valor);
    // The description of the order's state, in the register's own words.
    void descricaoSituacao();

    // ---- the Funrural rate (U_OrdemCompraDetalheFunrural.cpp); the items with the totals and
    //      the payment terms are pages of their own
public:
    // The order as the item and term rules read it (the items page's).
    ItensOrdemCompra::Ordem OrdemItens() { return paginaItens_->OrdemItens(); }
    int PermiteAlterarValorNegociado() { return paginaItens_->PermiteAlterarValorNegociado(); }
    bool validarLoteEncerradoComNegociacaoOC()
    {
        return paginaItens_->validarLoteEncerradoComNegociacaoOC();
    }
    // The Funrural rate of the order's owner (v_aliquota_funrural and its label).
    void atualizaAliquotaFunrural();
    bool AgruparPorIdade();
    bool ExisteAcerto(double idOrdem);

private:
    // Opening step: the Funrural label, value and rate by the company and the order.
    void exibeFunrural();

    // ---- slaughter lots, their price lines and totals (U_OrdemCompraDetalheLotes.cpp)
public:
    korva::Query Q_TotalLAPreco;
    korva::DataSourceComponent DS_TotalLAPreco{this, "DS_TotalLAPreco", &Q_TotalLAPreco};
    korva::Query Q_TotalLoteAbatePreco;
    korva::Query Q_AdiantamentoAcerto;
    korva::Query Q_VerificaAcerto;
    korva::Query Q_RetornaPesagens;
    // The open/closed state of the price grid's columns, as last applied.
    ColunasPreco colunasPreco;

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

public slots:
    void cxGrid2DBTableView1FocusedRecordChanged(QObject *sender);
    void cxGrid2DBTableView1CellClick(QObject *sender);
    void cxGrid2DBTableView1HABILITADO_UEPropertiesEditValueChanged(int coluna);
    void PageControlPrecosLoteChange(int index);
    void SpeedButton1Click(QObject *sender);
    void cxGrid1DBBandedTableView1CellClick(QObject *sender);

private:
    void defineLotes();
    // The grids stop calling back before the data sets they show are destroyed.
    void desligaLotes();
    void Q_LoteAbatePrecoBeforePost(korva::DataSet &ds);
    void Q_LoteAbatePrecoAfterScroll(korva::DataSet &ds);
    void reabreTotais();
    void atualizaLimiteLote();
    void recalculaValoresExibidos();
    void pesquisaColunaPreco(ColunaPreco coluna);

    // ---- the line grids' pop-up menus: each entry clicks its tab's button and is enabled
    // with it; the receipts' entries follow the received cattle.
public:
    korva::PopupMenu *PopupMenuFormaPagamento = nullptr;
    QAction *Adiciona5 = nullptr;
    QAction *Exclui5 = nullptr;
    korva::PopupMenu *PopupMenuLote = nullptr;
    QAction *Detalhe1 = nullptr;

public slots:
    // The slaughter-schedule editor of the order's lots (the lot menu's "&Detalhe" and a double
    // click on the lot grid).
    void SpeedButton39Click(QObject *sender);

private:
    void defineMenus();

    // ---- carcass weighing of the current lot (U_OrdemCompraDetalhePesagem.cpp)
public:
    QAction *Visualizar1 = nullptr;

public slots:
    void SpeedButton2Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void Visualizar1Click(QObject *sender);

private:
    void definePesagem();
    // Posts and applies a pending edit of the current lot and of its current price line.
    void gravaLoteEPreco();

private:
    void defineDados();
    void defineDadosConsulta();
    void defineGlifo(QAbstractButton *botao, const char *imagem);
    bool entidadeTemTipo(double idEntidade, const char *tipo);
    void ajustaAreaCliente();
    bool gerarRegistrosLigado_ = false;
    bool agrupaPorIdade_ = false; // settlement by animal age: the lot prices show the age
    bool rotuloValorTotal_ = false; // the gross-value label reads "Valor Total" (no bonus)
    bool somenteLeitura_ = false; // the order opened read-only (a closed settlement)
    void criaPaginas();
    TP_OrdemCompraDetalheAdiantamentos *paginaAdiantamentos_ = nullptr;
    TP_OrdemCompraDetalheTabelaDesconto *paginaTabelaDesconto_ = nullptr;
    TP_OrdemCompraDetalheContasBancarias *paginaContasBancarias_ = nullptr;
    TP_OrdemCompraDetalheRecebimentos *paginaRecebimentos_ = nullptr;
    TP_OrdemCompraDetalheGuiasIcms *paginaGuiasIcms_ = nullptr;
    TP_OrdemCompraDetalheItens *paginaItens_ = nullptr;
    TP_OrdemCompraDetalheFormasPagamento *paginaFormasPagamento_ = nullptr;

    // ---- receiving-order link, receiving property and property monitoring
    //      (U_OrdemCompraDetalheRecebimento.cpp; the link is the receipts page's)
public:
    korva::Query Q_Monitoramento;
    korva::DataSourceComponent DS_Monitoramento{this, "DS_Monitoramento", &Q_Monitoramento};

    void HabilitaMonitoramento();
    void AtualizaBotoesMonitoramento();
    // The SQL of the monitoring list and its update object, and the request dialog.
    void CriaMonitoramento();

public slots:
    void btnPecuaristaRecebClick(QObject *sender);
    void edtPecuaristaRecebExit(QObject *sender);
    void edtPecuaristaRecebKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void btnPropriedadeRecebClick(QObject *sender);
    void edtPropriedadeRecebExit(QObject *sender);
    void edtPropriedadeRecebKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void btnIntegracaoNicePlanetClick(QObject *sender);
    void btnAtualizaSolicitacaoClick(QObject *sender);

private:
    void gravaClausulaPropriedades(int chave, double principal, double recebimento);
    void Q_OrdemCompraMonitoramentoAfterInsert(korva::DataSet &dataSet);
    void Q_OrdemCompraMonitoramentoAfterPost(korva::DataSet &dataSet);
    void Q_OrdemCompraMonitoramentoAfterScroll(korva::DataSet &dataSet);

    // ---- Close, cancel, calculate, approve and modify the order (U_OrdemCompraWorkflow.cpp) ----
public:
    // The payment terms of the order with their sum.
    korva::Query Q_ValidaFormaPagamento;

    // Each does the step, or undoes it when the order already is in its state; true when the
    // user confirmed and the server routine ran, false on No. Refusals abort silently after
    // their message; database errors propagate.
    bool Fechar(korva::DataSet &ordem);
    bool Cancelar(korva::DataSet &ordem);
    bool Calcular(korva::DataSet &ordem);
    // Approves or undoes the approval and tells the partner, as one unit of work: a failure
    // undoes what it did and nothing else.
    bool Aprovar(korva::DataSet &ordem);
    // Publishes the order to the partner webhook ("I" approval, "D" its undoing); raises when
    // the partner does not answer "OK".
    void EnviaWebhookOrdemCompraAnimais(const QString &ordem, const QString &operacao);
    // The monitoring number is typed when the monitoring integration is on.
    bool ValidaNumeroMonitoramentoTac();
    // Controls by the order's state after an approval or its undoing.
    void ControlesAprovacao();

private:
    void executaRotina(korva::DataSet &ordem, const QString &rotina, bool empresa = false);
    bool confirma(const QString &pergunta);

    // ---- weighing slips of the lots tab (U_OrdemCompraDetalheRomaneio.cpp)
public:
    // Print data sets of the focused lot, read by the text slips.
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

public slots:
    void SpeedButton3Click(QObject *sender);

private:
    void defineRomaneio();
    bool romaneioDefinido_ = false;

    // ---- live-weight negotiation, per order and per lot
    //      (U_OrdemCompraDetalheNegociacaoPesoVivo.cpp)
public:
    korva::Query Q_TotaisNegociacaoPesoVivo;

    // Real yield, travel loss and loss/surplus per head of the order against its weighings.
    void CalculaNegociacaoPesoVivo();
    // Opens or closes the header's negotiation data as the current lot is released or not.
    void liberaDadosNegociacao(bool libera);

public slots:
    void edtPesoOrigemExit(QObject *sender);
    void edtRendimentoNegociadoExit(QObject *sender);
    void edtLucroLoteExit(QObject *sender);
    void edtReducaoCustoExit(QObject *sender);
    void bNegociacaoPesoVivoLoteClick(QObject *sender);

private:
    void defineNegociacaoPesoVivo();
    void desligaNegociacaoPesoVivo();
    void Q_LoteAbateNegociacaoAfterOpen(korva::DataSet &ds);
    void Q_LoteAbateNegociacaoBeforePost(korva::DataSet &ds);
    void Q_LoteAbateNegociacaoAfterPost(korva::DataSet &ds);

    // ---- release of a slaughter lot for invoicing and its undo
    //      (U_OrdemCompraDetalheLiberacao.cpp)
public:
    // True when pens of the order's receipts are in no lot (after a warning listing them).
    bool VerificaCurralNaoAlocado(double idOrdem, double codigoEmpresa, const QVariant &dataAbate);
    // True when the lot was closed at the slaughter; false after a warning.
    bool LoteEncerrado(double idLote);
    // The quota and price-release check of the current lot's lines; aborts after its warning.
    void ValidaPrecoLiberacaoFaturamento();
    // Sets the situation of every item of the order.
    void AtualizaSituacaoItens(const QString &situacao);

public slots:
    void b_LiberaFaturamentoClick(QObject *sender);

private:
    // The toggle's glyph and hint: release when libera, else undo.
    void modoLiberacaoFaturamento(bool libera);
    void verificaLiberacaoFaturamento();
    void reabreLoteAtual();
    // ---- graphical slaughter slips H and M and the slip window of layout N
    //      (U_OrdemCompraDetalheRomaneioGrafico.cpp)
public:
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

private:
    void Q_RomaneioAbateAfterOpen(korva::DataSet &ds);
    void Q_LayoutMAfterOpen(korva::DataSet &ds);
    void Q_CondenadosAfterOpen(korva::DataSet &ds);
    void rbRelatorioRomaneioAbateBeforePrint();
    void ppHeaderBand1BeforePrint(korva::ReportImage &logo);
    void ppLayout_MBeforePrint();
    void ppGroupHeaderBand2BeforePrint();
    void previewRomaneio(korva::Report &relatorio);
    bool romaneioGraficoDefinido_ = false;

};

extern TF_OrdemCompraDetalhe *F_OrdemCompraDetalhe;
