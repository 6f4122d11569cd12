#pragma once

#include "C_DetailGrid5.h"
#include "U_OrdemCompraDetalheAdiantamentos.h"
#include "U_OrdemCompraDetalheContasBancarias.h"
#include "U_OrdemCompraDetalheFormasPagamento.h"
#include "U_OrdemCompraDetalheGuiasIcms.h"
#include "U_OrdemCompraDetalheItens.h"
#include "U_OrdemCompraDetalheLotes.h"
#include "U_OrdemCompraDetalheMonitoramento.h"
#include "U_OrdemCompraDetalhePagina.h"
#include "U_OrdemCompraDetalhePesoVivoLote.h"
#include "U_OrdemCompraDetalheRecebimentos.h"
#include "U_OrdemCompraDetalheTabelaDesconto.h"
#include "itens_ordem_compra.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_OrdemCompraDetalhe.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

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
    korva::Query Q_ContratoVenda;
    korva::UpdateSql UpdContratoVenda;

    // ---- read-only sets shown in the window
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
    korva::Query Q_Configuracao; // the suite's switches the opening reads

    // ---- window state (the lots' own state is the lots page's)
    QString GuardaEntradaUF;
    QString GuardaSaidaUF;
    int vAssessorAnterior = 0;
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
    void HabilitaCamposAprovacao(bool habilita);

    // ---- negotiation, logistics and signature card (U_OrdemCompraDetalheNegociacao.cpp)
    void AtualizaResponsavelAbate(const QString &tipoAbate);
    void HabilitaNegociacaoMercadoFuturo(bool habilita);
    void VerificaCartaoAssinatura();
    void VisualizaCartaoAssinatura(QWidget *janela);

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
    TP_OrdemCompraDetalheLotes *paginaLotes() const { return paginaLotes_; }
    TP_OrdemCompraDetalhePesoVivoLote *paginaPesoVivoLote() const { return paginaPesoVivoLote_; }
    TP_OrdemCompraDetalheMonitoramento *paginaMonitoramento() const
    {
        return paginaMonitoramento_;
    }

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
    bool liberandoFaturamento() const override;
    double loteAtual() const override;
    double aliquotaFunrural() const override { return v_aliquota_funrural; }
    int direitoFuncionarioAtual(const char *coluna) override;

    // Gives a field the focus back once the focus move under way has ended.
    bool aprovador() const;
    void reabre(korva::Query &query, const char *parametro, const QVariant &valor);
    void reabreDetalhes();
    void visibilidadeLotesAbate();
    void visibilidadeAbasPesoVivo();
    void somenteLeitura();
    void exibeBonus();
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

    // ---- the hidden "Visualizar Tudo" entry of the base menu: its shortcut is the company's
    //      FUNCAO; it runs the lots page's re-login that shows the weighing generation.
public:
    QAction *Visualizar1 = nullptr;

private:
    void definePesagem();

    // ---- the line grids' pop-up menus: each entry clicks its tab's button and is enabled
    // with it (the lot grid's menu is the lots page's).
public:
    korva::PopupMenu *PopupMenuFormaPagamento = nullptr;
    QAction *Adiciona5 = nullptr;
    QAction *Exclui5 = nullptr;

private:
    void defineMenus();
    void defineDados();
    void defineDadosConsulta();
    void defineGlifo(QAbstractButton *botao, const char *imagem);
    bool entidadeTemTipo(double idEntidade, const char *tipo);
    // The statement of that check, not opened.
    void consultaTipoEntidade(korva::Query &q, double idEntidade, const char *tipo);
    bool gerarRegistrosLigado_ = false;
    bool somenteLeitura_ = false; // the order opened read-only (a closed settlement)
    // While the window opens: the reads it makes are read ahead in one round trip, and what it
    // reads twice (the owner, the monitoring list) is read once.
    bool abrindo_ = false;
    bool monitoramentoLido_ = false;
    double entidadeLida_ = -1; // the owner read while the window opens
    std::optional<bool> escalaAbate_; // a closed slaughter schedule, read while it opens
    bool existeEscalaAbate();
    std::vector<korva::Query *> leiturasAbertura();
    int configuracao(const char *coluna) const;
    void criaPaginas();
    TP_OrdemCompraDetalheAdiantamentos *paginaAdiantamentos_ = nullptr;
    TP_OrdemCompraDetalheTabelaDesconto *paginaTabelaDesconto_ = nullptr;
    TP_OrdemCompraDetalheContasBancarias *paginaContasBancarias_ = nullptr;
    TP_OrdemCompraDetalheRecebimentos *paginaRecebimentos_ = nullptr;
    TP_OrdemCompraDetalheGuiasIcms *paginaGuiasIcms_ = nullptr;
    TP_OrdemCompraDetalheItens *paginaItens_ = nullptr;
    TP_OrdemCompraDetalheFormasPagamento *paginaFormasPagamento_ = nullptr;
    TP_OrdemCompraDetalheLotes *paginaLotes_ = nullptr;
    TP_OrdemCompraDetalhePesoVivoLote *paginaPesoVivoLote_ = nullptr;
    TP_OrdemCompraDetalheMonitoramento *paginaMonitoramento_ = nullptr;

    // ---- receiving owner and property (U_OrdemCompraDetalheCabecalho.cpp) and the monitoring
    //      controls of the header; the monitoring list is a page, the receiving-order link the
    //      receipts page's
public:
    // The monitoring controls by the purchase parameters and the order's state; the list read
    // again when the company monitors.
    void HabilitaMonitoramento();
    // The captions of the header's request buttons by the current request.
    void AtualizaBotoesMonitoramento();

public slots:
    void btnPecuaristaRecebClick(QObject *sender);
    void edtPecuaristaRecebExit(QObject *sender);
    void edtPecuaristaRecebKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void btnPropriedadeRecebClick(QObject *sender);
    void edtPropriedadeRecebExit(QObject *sender);
    void edtPropriedadeRecebKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    // The request buttons of the header and of the receiving-property tab: the monitoring
    // page's request for that property.
    void btnIntegracaoNicePlanetClick(QObject *sender);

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

    // ---- live-weight negotiation of the order and the header's negotiation data
    //      (U_OrdemCompraDetalheNegociacaoPesoVivo.cpp; per lot it is a page)
public:
    korva::Query Q_TotaisNegociacaoPesoVivo;

    // Real yield, travel loss and loss/surplus per head of the order against its weighings.
    void CalculaNegociacaoPesoVivo();
public slots:
    // Opens or closes the header's negotiation data as the current lot is released or not.
    void liberaDadosNegociacao(bool libera);
    void edtPesoOrigemExit(QObject *sender);
    void edtRendimentoNegociadoExit(QObject *sender);
    void edtLucroLoteExit(QObject *sender);
    void edtReducaoCustoExit(QObject *sender);

private:
    void defineNegociacaoPesoVivo();

};

extern TF_OrdemCompraDetalhe *F_OrdemCompraDetalhe;
