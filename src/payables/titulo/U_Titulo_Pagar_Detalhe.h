#pragma once

#include "C_DetailGrid2.h"
#include "U_TituloPagarPagina.h"
#include "estado_controles.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_set_model.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Detalhe.h"

#include <QString>

#include <vector>

class QFrame;
namespace korva {
class DataSet;
class DBEdit;
class DBGrid;
class PopupMenu;
class SpeedButton;
} // namespace korva
class TP_TituloPagarAnexos;
class TP_TituloPagarConversao;
class TP_TituloPagarCusto;
class TP_TituloPagarDocumento;
class TP_TituloPagarFavorecido;
class TP_TituloPagarLista;
class TP_TituloPagarNotaEntrada;
class TP_TituloPagarHistorico;
class TP_TituloPagarModalidades;
class TP_TituloPagarOcorrencias;
class TP_TituloPagarTitulosAdiantamento;

// "Título Pagar Detalhe": the modal editor of one payable title. It never owns the row: its
// controls show the register's title data set (F_Titulo_Pagar->Q_TituloPagar), taken as its
// MainTable at every show; the tabs list the title's cost lines, modalities, payments,
// occurrences, attachments and linked titles. The register creates it and frees it.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2,
                                public Ui::TF_Titulo_Pagar_Detalhe,
                                public ITituloPagarDetalhe
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe(QObject *owner);

    // The tabs that are pages of their own (made with the window, owned by it).
    TP_TituloPagarCusto *paginaCusto() const { return paginaCusto_; }
    TP_TituloPagarAnexos *paginaAnexos() const { return paginaAnexos_; }
    TP_TituloPagarFavorecido *paginaFavorecido() const { return paginaFavorecido_; }
    TP_TituloPagarOcorrencias *paginaOcorrencias() const { return paginaOcorrencias_; }
    TP_TituloPagarDocumento *paginaDocumento() const { return paginaDocumento_; }
    TP_TituloPagarNotaEntrada *paginaNotaEntrada() const { return paginaNotaEntrada_; }
    TP_TituloPagarConversao *paginaConversao() const { return paginaConversao_; }
    TP_TituloPagarTitulosAdiantamento *paginaTitulosAdiantamento() const { return paginaTitulosAdiantamento_; }
    TP_TituloPagarLista *paginaCancelamentoPagFor() const { return paginaCancelamentoPagFor_; }
    TP_TituloPagarLista *paginaCancelamentoBaixa() const { return paginaCancelamentoBaixa_; }
    TP_TituloPagarModalidades *paginaModalidades() const { return paginaModalidades_; }
    TP_TituloPagarHistorico *paginaHistorico() const { return paginaHistorico_; }

    // What the pages reach of the title (ITituloPagarDetalhe).
    korva::Query *titulo() const override { return MainTable; }
    korva::DataSource *fonteTitulo() override { return &DS_TituloPagar; }
    QVariant chaveTitulo() const override;
    void gravaTitulo() override { Grava(); }
    void gravaSemTransacao(korva::DataSet &dados) override { Gravar(dados); }
    void recarregaTitulo() override { RecarregaTituloPagar(); }
    bool planoContasUnificado() const override { return plano_contas_unificado == 1; }
    double valorComEncargos() override { return CalculaValorComEncargos(); }
    void calculaValorLiquido() override { Calcula_Valor_Liquido(); }
    void valoresTituloNovo() override { ValoresTituloNovo(); }
    korva::Query *leituraValorAtualizado() override;
    QString sqlHistoricoPagamento() const override;
    korva::Query *preparaHistoricoPagamento(const QDate &dia) override;
    void atualizaEmAberto() override;

    // The register's title row, bound by every control of the header and of "Documento".
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar"};

    korva::Query Q_Cotacao;
    korva::Query Q_ValorAtualizado;

    // The tool bar's divider and "G&erar Parcelas", after the base window's buttons.
    QFrame *ToolButton1 = nullptr;
    korva::SpeedButton *b_parcela = nullptr;


    bool AtivaOuDesativa = false;
    int gerou_parcela = 0;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int oldOrigem = -1;

    void AtivaDesativaControle();
    void habilita_origem_previsao();
    void AjustaDataEmissao();
    // Posts, applies and commits the cache of the data set without a transaction of its own,
    // then puts it back into edit; on an error back into edit and the error goes on.
    void Gravar(korva::DataSet &dados);
    // Reads the title row again into the register's data set; the row keeps nothing pending.
    void RecarregaTituloPagar();
    // Regenerates the cost lines of a title made from an entry invoice.
    void GeraCustoTituloPagar();
    // Refuses (after its message) a title whose cost lines do not add up to its value.
    void Verifica_Rateio();
    // What the show reads of the title to apply the control-state rules.
    Pagar::SituacaoTitulo SituacaoAtual();
    // Applies the control-state rules of the current title.
    void AplicaEstadoControles();


    // ---- contract and enrolment (U_Titulo_Pagar_Detalhe_Contrato.cpp)
    void B_ContratoClick(QObject *sender);
    void DBEdit18Exit(QObject *sender);
    void b_MatriculaClick(QObject *sender);
    // ---- the title's values (U_Titulo_Pagar_Detalhe_Valores.cpp)
    // The net value of the current row on the workstation's date; 0 for a settled title.
    double CalculaValorComEncargos();
    // VALOR_ATUALIZADO from the server and VALOR_LIQUIDO, written only while the title is edited.
    void Calcula_Valor_Liquido();
    void ValoresTituloNovo();
    // Today's (the server's) rate of a currency; 1 when the query returns no row.
    double ValorIndiceData(const QVariant &indice);

    // ---- the header fields (U_Titulo_Pagar_Detalhe_Documento.cpp)
    // Raises "Empresa não permitida!" (focus on `controle`) for a company the user may not use.
    void VerificaEmpresaPermitida(const QVariant &codigo, QWidget *controle);
    // For an entry invoice's title: the user's local billing company fills and locks the local
    // company.
    void LocalCobrancaUsuario();

public slots:
    void DBEdit13Exit(QObject *sender);
    void DBEdit20Exit(QObject *sender);
    void DBEdit15Exit(QObject *sender);
    void DBEdit1Exit(QObject *sender);
    void DBEdit2Exit(QObject *sender);
    void B_LocalClick(QObject *sender);
    void b_EmpresaClick(QObject *sender);
    void B_EspecieClick(QObject *sender);
    void b_FornecedorClick(QObject *sender);
    void RG_OrigemEnter(QObject *sender);
    void RG_OrigemClick(QObject *sender);
    void RG_OrigemChange(QObject *sender);
    void RG_OrigemExit(QObject *sender);
    void CampoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    // "G&erar Parcelas" (U_Titulo_Pagar_Detalhe_Parcelas.cpp).
    void b_parcelaClick(QObject *sender);

protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, korva::CloseAction &action) override;
    void B_GravaClick(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;

private:
    void PageControl1Change(int indice);
    void aplica(const Pagar::MapaControles &mapa);
    void defineConsultas();
    void defineContrato();
    void reabreListas(const QVariant &chave);
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave);
    static QStringList sqlAlteraDistribuicao();
    // Announces the short reads of the value and currency rules that the opening makes
    // (U_Titulo_Pagar_Detalhe_Valores.cpp, ..._Documento.cpp).
    void antecipaLeiturasValores(const QVariant &chave);
    static QStringList sqlLocalCobranca();
    // Makes the pages in their tabs and connects what one does to another.
    void criaPaginas();
    std::vector<TP_TituloPagarPagina *> paginas_;
    TP_TituloPagarCusto *paginaCusto_ = nullptr;
    TP_TituloPagarAnexos *paginaAnexos_ = nullptr;
    TP_TituloPagarFavorecido *paginaFavorecido_ = nullptr;
    TP_TituloPagarOcorrencias *paginaOcorrencias_ = nullptr;
    TP_TituloPagarDocumento *paginaDocumento_ = nullptr;
    TP_TituloPagarNotaEntrada *paginaNotaEntrada_ = nullptr;
    TP_TituloPagarConversao *paginaConversao_ = nullptr;
    TP_TituloPagarTitulosAdiantamento *paginaTitulosAdiantamento_ = nullptr;
    TP_TituloPagarLista *paginaCancelamentoPagFor_ = nullptr;
    TP_TituloPagarLista *paginaCancelamentoBaixa_ = nullptr;
    TP_TituloPagarModalidades *paginaModalidades_ = nullptr;
    TP_TituloPagarHistorico *paginaHistorico_ = nullptr;
    // Binds the handlers of the header and instalment controls.
    void ligaEventosDocumento();
    // The origin items take the origin's enter and exit (the items hold the focus, not the
    // group); they are made again when the origins are listed, so this runs at every show.
    void ligaOrigem();
};

extern TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe;
