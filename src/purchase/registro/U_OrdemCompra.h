#pragma once

#include "C_EntryGrid5.h"

#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/data/db_planner.h"

#include "U_OrdemCompraImpressao.h"
#include "ui_U_OrdemCompra.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TF_OrdemCompraPesquisa;

// The cattle purchase-order register ("Ordens de Compra de Matéria Prima"): the orders of one
// production line as cards in a planner of 29 days around a base date, coloured by state. It
// owns the order row every order window edits (MainTable); the state buttons follow the
// current order and the user's approval right.
class TF_OrdemCompra : public TF_EntryGrid5, public Ui::TF_OrdemCompra
{
    Q_OBJECT

public:
    explicit TF_OrdemCompra(QObject *owner = nullptr);

    // The production lines the user may see; its current row is the selected line.
    korva::Query Q_Empresa;
    korva::DataSourceComponent DS_Linha{this, "DS_Linha", &Q_Empresa};
    korva::Query Q_Parametro_Compra;
    korva::Query Q_Parametros;
    korva::Query Q_Permissao;
    korva::Query Q_VerificaSituacao;

    bool reposicionar_calendario = false;
    bool EntrouPrevisoes = false;
    QString form;
    QString SitOrdem;
    // Month and year of the base date as the server reads them (the planner's month).
    int MesCalendario = 0;
    int AnoCalendario = 0;

    // The company of the selected line; 0 while there is none.
    double EmpresaLinha() const;
    // The state buttons by the state of the order row.
    void AtivaBotoes(korva::DataSet &ordem);
    // Period of the planner around the base date, scrolled to the base date.
    void ReposicionarCalendario();
    // The base date (without time).
    QDate DataBase() const;

    // Font colour of an order's state (the legend's); invalid for an unknown state.
    static QColor CorSituacao(const QString &situacao);
    static QString MensagemOrdemAlterada();

protected slots:
    // Named in the base design.
    void FormCreate(QObject *sender) override;
    void FormDestroy(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;
    void B_ExcluiClick(QObject *sender) override;
    void B_LocalizaClick(QObject *sender) override;
    void B_PrintClick(QObject *sender) override;
    void B_Pesquisa_PrincipalClick(QObject *sender);
    // Named in this window's design (U_OrdemCompra.ui).
    void b_enviarClick(QObject *sender);
    void btnReprogramarClick(QObject *sender);
    void btnFecharPrevisaoClick(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void DBPlanner2ItemDblClick(QObject *sender);
    void DBPlanner2ItemMove(QObject *sender, const korva::PlannerMove &move);
    void DBPeriodSource1FieldsToItem(QObject *sender, const korva::PlannerRow &fields,
                                     korva::PlannerItem &item);

protected:
    // Events of the data sets (set in the constructor).
    void MainTableAfterOpen(korva::DataSet &dataSet);
    void MainTableAfterScroll(korva::DataSet &dataSet);
    void Q_Parametro_CompraAfterOpen(korva::DataSet &dataSet);

private:
    // The current order's day has a closed slaughter forecast: the forecast button reopens it.
    // Kept beside the button's caption, so a translated caption never changes what a click does.
    bool vPrevisaoFechada = false;
    void abreParametros();
    void abrePermissao();
    void selecionaLinha(int indice);
    void defineGlifo(QAbstractButton *botao, QLabel *imagem);
    bool temPermissaoAprovacao();

    // ---- Order defaults and save rules, the order search dialog, the slaughter forecast and
    // the reschedule dialogs (U_OrdemCompraRegras.cpp) ----
public:
    // Price tables of the company valid on :data_filtro, one row per species item.
    korva::Query QPrecoOriginacao;
    // The order search dialog, created with the register and released with it.
    TF_OrdemCompraPesquisa *F_OrdemCompraPesquisa = nullptr;

    // The detail window's controls the save rules focus.
    enum class ControleRegra { Pecuarista, Propriedade, DataAbate, Procedencia };
    // Hooks the order detail window sets while it exists; empty, the rules focus nothing and
    // the validity-date rule sees no detail window. DetalheAberto: the window is showing;
    // ControleDetalhe: its control for that role (nullptr when none); DetalheNovaOrdem: a new
    // order row was inserted (the window's pending change-request key goes back to 0).
    std::function<bool()> DetalheAberto;
    std::function<QWidget *(ControleRegra controle)> ControleDetalhe;
    std::function<void()> DetalheNovaOrdem;

    // A slaughter lot of the current order is closed in the slaughter schedule.
    bool VerificaExisteEscalaAbate();
    // The property belongs to the owner; otherwise tells the user and returns false.
    bool ValidaPropriedade(double id_proprietario, double id_propriedade);
    // A third-party slaughter has a third-party stock warehouse of the owner.
    bool validarOCTerceiro();
    // No settlement of the order yet (false on any error).
    bool ValidaSeExistenciaAcerto();
    // A receipt of the order carries the owner and property as read (false on any error).
    bool ValidaNecessidadeAtualizaRecebimento();
    // An entry invoice of the order exists (false on any error).
    bool ValidaNecessidadeAtualizaNotaFiscal();
    // The signature check of the receipts allows the slaughter origin of the row.
    bool ValidaProcedenciaAssinatura(korva::DataSet &ordem);

protected:
    void MainTableAfterInsert(korva::DataSet &dataSet);
    void MainTableBeforePost(korva::DataSet &dataSet);
    void MainTableBeforeDelete(korva::DataSet &dataSet);

private:
    void instalaRegras();
    void criaPesquisa();
    void liberaPesquisa();
    // Shows the refusal, focuses the detail window's control (when named, open and able to
    // take it) and cancels the post silently.
    [[noreturn]] void recusa(korva::MessageKind tipo, const QString &mensagem,
                             std::optional<ControleRegra> controle = {},
                             const QString &titulo = {});
    void focaDetalhe(ControleRegra controle);
    void verificaBloqueio(double idPropriedade);
    void propagaRecebimentosENotas(korva::DataSet &ordem);

    // ---- Opening the order detail window for New, Alter and Delete, and the register service
    // it asks (U_OrdemCompraAbreDetalhe.cpp) ----
public:
    // Some carcass of the current order is released for entry.
    bool VerificaExisteAbate();
    // Its read, not opened (none without a current order), and its answer once opened.
    std::unique_ptr<korva::Query> ConsultaExisteAbate();
    static bool ExisteAbate(const korva::Query *consulta);

private:
    enum class AcaoDetalhe { Novo, Altera, Exclui };
    // Creates a detail window for the action on the current order and releases it afterwards,
    // also after an error.
    void AbreDetalhe(AcaoDetalhe acao);

    // --- Order form, approval layout, preview, PDF and e-mail (U_OrdemCompraImpressao.cpp) ---
public:
    // One row per item of an order, with the company's mail settings; and its advances.
    korva::Query Q_Relatorio;
    korva::Query Q_RelatorioAdiantamento;
    // The order form mailed to the rancher and the approval layout; made at the first print.
    std::unique_ptr<TR_OrdemCompra> ppReport1;
    std::unique_ptr<TR_OrdemCompra> ppReportAnexo;
    // Sets up the report queries and both layouts (once).
    void PreparaImpressao();
    // Opens Q_Relatorio for an order.
    void AbreRelatorio(double idOrdem);
    // Writes the order form, or the approval layout, of an order to a PDF file without any
    // dialog; the report queries are closed afterwards, also on error.
    void GravaPdfOrdemCompra(double idOrdem, const QString &arquivo, bool aprovacao = false);

private:
    bool LogotipoCarregado = false;
    void ppReportBeforePrint();
    void ppGroupFooterBand1BeforePrint(TR_OrdemCompra &relatorio);
    void ppGroupHeaderBand3BeforePrint(TR_OrdemCompra &relatorio);

    // ---- order items: whether the current order may still be changed, re-read from the
    // database; shows its refusal (U_OrdemCompraSituacao.cpp) ----
public:
    bool VerificaSituacao(bool validar_recebimento);

    // ---- Close, cancel, calculate and approve, the services the workflow shares with the
    // detail window (U_OrdemCompraWorkflow.cpp) ----
public:
    // The final write of a close: the justification of a price above the table, or the
    // automatic approval; the row is saved and left in edit.
    void fecharOrdemCompraGado();
    // The approval layout of the current order stored as its workflow attachment.
    void gerarAnexoParaAprovacao();
    // The order form stored on the order for the rancher's acceptance of a futures negotiation.
    void gravaPDFOrdemCompra(double AIdOrdemCompraGado);
    // A private folder of this user (with its trailing separator); empty when none can be made.
    static QString CaminhoTemporario();
    // One approval-history row: AP approved, CA an approval undone.
    void InsereLog(double ordem_compra, const QString &tipo);
    // The stored payment terms add up to at least 100 %; otherwise tells and aborts silently.
    void validaFormaPagamento(double id_ordem_compra);
    // No finished transport plan of the current order (a close may be undone).
    bool ValidaPlanejamentos();
    // The company's parameters allow the automatic approval they ask for.
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    // The session user is in the approval rights of the selected line's company.
    bool UsuarioAprovador();
    // The order row takes its stored state as read, after a routine changed it on the server.
    static void AtualizaSituacaoLida(korva::DataSet &ordem);
    // Before a routine writes the order row: refuses ("O registro foi alterado ou excluído por
    // outro usuário.") when another user stored the row since it was read, and locks it.
    static void ConfereVersaoLida(korva::DataSet &ordem);
};

// The register opened last (a modal one only while it is open).
extern TF_OrdemCompra *F_OrdemCompra;
