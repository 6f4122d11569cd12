#pragma once

#include "C_DetailGrid2.h"
#include "modalidade/U_ModalidadePagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

#include <vector>

#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TP_ModalidadeBradescoPagFor;
class TP_ModalidadeHSBC;
class TP_ModalidadeBancoBrasil;
class TP_ModalidadeBancoReal;
class TP_ModalidadeUnibanco;
class TP_ModalidadeCitibank;
class TP_ModalidadeItau;
class TP_ModalidadeSantander;
class TP_ModalidadeBradescoCnab240;
class TP_ModalidadeSicoob;
class TP_ModalidadeSofisa;
class TP_ModalidadeBanrisul;
class TP_ModalidadeSafra;
namespace korva {
class DataSource;
class SerialReader;
class DataSet;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class Field;
class SpeedButton;
} // namespace korva
namespace modalidade_campos {
struct Regra;
} // namespace modalidade_campos

// "Modalidade de Pagamento": edits one payment modality of a payable title, on the page of its
// paying bank. It never owns the row: the window that opens it hands it the title row's data
// source and the title's modality list (its data set is taken as MainTable at every show).
// Created by the title's detail window when first needed and shown modally for each add or
// modify. A frame of pages: the bank header, tool bar and reader are the window's, each paying
// bank's page family is a page of its own (TP_Modalidade..., modalidade/) laid into its tab.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2,
                                           public Ui::TF_Titulo_Pagar_Detalhe_Modalidade,
                                           public IModalidade
{
    Q_OBJECT

public:
    // `titulo`: the title row's data source; `lista`: the title's modality list, whose data set
    // the window edits.
    TF_Titulo_Pagar_Detalhe_Modalidade(QObject *owner, korva::DataSource &titulo,
                                       korva::DataSource &lista);
    // Handlers that the pages' controls still fire while they are destroyed find no row.
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    // The bank pages, each in its tab of PageControl1.
    TP_ModalidadeBradescoPagFor *paginaBradescoPagFor = nullptr;
    TP_ModalidadeHSBC *paginaHSBC = nullptr;
    TP_ModalidadeBancoBrasil *paginaBancoBrasil = nullptr;
    TP_ModalidadeBancoReal *paginaBancoReal = nullptr;
    TP_ModalidadeUnibanco *paginaUnibanco = nullptr;
    TP_ModalidadeCitibank *paginaCitibank = nullptr;
    TP_ModalidadeItau *paginaItau = nullptr;
    TP_ModalidadeSantander *paginaSantander = nullptr;
    TP_ModalidadeBradescoCnab240 *paginaBradescoCnab240 = nullptr;
    TP_ModalidadeSicoob *paginaSicoob = nullptr;
    TP_ModalidadeSofisa *paginaSofisa = nullptr;
    TP_ModalidadeBanrisul *paginaBanrisul = nullptr;
    TP_ModalidadeSafra *paginaSafra = nullptr;

    korva::DataSourceComponent DS_Titulo_Modalidade{this, "DS_Titulo_Modalidade"};
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar"};

    // Slip-field grid (cached updates).
    korva::Query Q_Grid;
    korva::UpdateSql Upd_Grid;
    korva::DataSourceComponent DS_Grid{this, "DS_Grid", &Q_Grid};
    korva::Query Q_ParametroPerifericos;
    korva::Query Q_EmpresaLocal;
    // The per-bank lists of the Banrisul, Safra, Sofisa and Sicoob pages.
    korva::Query Q_ModalidadePagFor;
    korva::DataSourceComponent DS_ModalidadePagFor{this, "DS_ModalidadePagFor", &Q_ModalidadePagFor};
    korva::Query Q_FinalidadeDocPagto;
    korva::DataSourceComponent DS_FinalidadeDocPagto{this, "DS_FinalidadeDocPagto",
                                                     &Q_FinalidadeDocPagto};
    korva::Query Q_CompTipoServicoPagto;
    korva::DataSourceComponent DS_CompTipoServicoPagto{this, "DS_CompTipoServicoPagto",
                                                       &Q_CompTipoServicoPagto};
    korva::Query Q_FinalidadeTedPagto;
    korva::DataSourceComponent DS_FinalidadeTedPagto{this, "DS_FinalidadeTedPagto",
                                                     &Q_FinalidadeTedPagto};

    // "&Leitor" and "&Atualizar Fornecedor", after the base window's buttons.
    korva::SpeedButton *B_Leitor = nullptr;
    korva::SpeedButton *B_AtualizaCadForn = nullptr;

    // The paying bank's remittance layout: "CNAB 240" selects Bradesco's CNAB 240 page.
    QString leiaute_pagfor;
    // The payee bank shown when the window opened.
    double NovoCodBanco = 0;

    // Shows the page of the paying bank and sets up its fields.
    void MostraTabBanco();
    // Per-bank and per-modality field set-up.
    void ConfiguraCamposModalidade() override;
    void Grava() override;
    void AtualizaContaFornecedor();

    // Fixed lists, built once at creation.
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;

    // The value and the form-of-payment list of the Bradesco PagFor page (a refused save of the
    // modality list gives them the focus).
    QWidget *valorPagFor() const;
    QWidget *listaPagFor() const;

    // The title row (the register's data set), null before the first show.
    korva::DataSet *TituloPagar() const override;

    // ---- routines of the later pages, called where the window's rules call them
    void AbreListasModalidadeBanco();
    void MostraFormaLancamentoLinhaNova();
    void MontaGridCamposBoleto() override;
    void SetaValorCampoBoleto(bool todosCampos) override;
    void ProtegeCamposCodBarra(const QString &tipo) override;
    void AbreLeitorCodBar();
    void NormalizaChavePix();
    void PesquisaNomeBancoFornecedor() override;
    void PesquisaFilialCitiBank();

protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;

public slots:
    void FormDestroy(QObject *sender);
    void B_AtualizaCadFornClick(QObject *sender);
    void B_LeitorClick(QObject *sender);
    void SpeedButton7Click(QObject *sender);
    void PageControl1Change(QObject *sender);
    void TabBrasilShow(QObject *sender);
    void TabRealShow(QObject *sender);
    void TabCreditoCCBBShow(QObject *sender);

public:
    // ---- slips and collection documents: checks, the slip-field cut and its grid
    // (U_Titulo_Pagar_Detalhe_Modalidade_Boleto.cpp)
    // Cuts the paying bank's slip text into the modality's columns by its barcode type's
    // configuration, then rebuilds the grid.
    void SetarCodBarraBoleto() override;
    // The bank's default barcode type, 0 when it has none.
    qint64 TipoCodBarPadrao(qint64 banco);

    // The slip sheets' handlers are the pages' (TP_ModalidadePagina, modalidade/paginas_boleto.h).
    QString leiauteBanco() const override;
    QDate emissaoTitulo() const override;
    bool temCampoModalidade(const char *nome) const override;

private:
    void preparaGradeBoleto();
    bool montandoGrade_ = false;

    // ---- forms of payment per bank, PIX key entry, the pages read from the database
    // (U_Titulo_Pagar_Detalhe_Modalidade_Formas.cpp, _Pix.cpp, _Listas.cpp)
public slots:
    void edBancoExit(QObject *sender);
    // A list of forms of payment read from the database changed its choice.
    void FormaLancamentoBancoEscolhida(korva::DBLookupComboBox *lista) override;

private:
    // The fixed lists' entries, in the order shown.
    void montaListasFormaLancamento();
    korva::Field *campoModalidade(const char *nome) const override;
    QString valorModalidade(const char *nome) const override;
    bool temLinha() const override;
    bool escolhaNaLista(const QComboBox *lista) const override;
    bool linhaNova() const override;
    bool linhaAlterada() const override;
    void gravaModalidade(const char *nome, const QVariant &valor) override;
    void limpaModalidade(std::initializer_list<const char *> nomes) override;
    QVariant fornecedorDoTitulo() const;
    void chavePixDoFornecedor() override;
    // The keys' maximum length follows the row's key type, however it got there.
    void AjustaTamanhoChavePix(const korva::Field *mudou);
    void modalidadeBancoMudou(korva::DBLookupComboBox *lista);
    bool mudandoListaBanco_ = false;

    // ---- code lookups and the barcode reader
    // (U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp, _Leitor.cpp)
public:
    // The reader's port: closed until AbreLeitorCodBar or the "&Leitor" dialog opens it.
    korva::SerialReader *ComPortLeitor = nullptr;
public slots:
    void DBEdit2Exit(QObject *sender);
    void SpeedButton6Click(QObject *sender);
    void dbeFilialCitiBankExit(QObject *sender);
    // A text read up to CR LF.
    void ComDataPacketLeitorPacket(const QString &pacote);
private:
    // One code field with its search button and the rules its exit and F3 follow.
    struct CampoPesquisa
    {
        enum class Tipo { BancoModalidade, BancoFornecedor, CodigoPagamento, CodigoGPS,
                          TipoDocumentoGPS, FilialCitiBank };
        // The exits of the payee's bank on the account-credit, DOC and DDA sheets.
        enum class Regra { Nenhuma, Silenciosa, SilenciosaSemZero, BancoBrasil, NomeOuLimpa,
                           NomeOuLimpaAviso, Estrita, CodigoPagamento,
                           CodigoPagamentoSilencioso, FilialCitiBank, BancoModalidade };
        // When F3 opens the search.
        enum class GuardaF3 { Nenhuma, CampoHabilitado, BotaoHabilitado, BotaoVisivel,
                              BotaoHabilitadoVisivel };

        QLineEdit *campo;
        korva::SpeedButton *botao;
        Tipo tipo;
        Regra regra;
        GuardaF3 guarda = GuardaF3::Nenhuma;
        // The slip sheet of the page: while it is the sheet in view the payee's bank is the
        // bank of the slip (its name, the default barcode type, the type's own exit).
        QWidget *folhaBoleto = nullptr;
        QLineEdit *tipoCodBar = nullptr;
        bool avisoBoleto = false;
        // The DDA sheet of the Bradesco PagFor page.
        QWidget *folhaDDA = nullptr;
        // F3 while a sheet other than the slip sheet is in view (`guarda` holds on the slip
        // sheet): a field the page's sheets share follows the rule of the sheet shown.
        GuardaF3 guardaConta = GuardaF3::Nenhuma;
    };
    const std::vector<CampoPesquisa> &camposPesquisa();
    const CampoPesquisa *campoPesquisa(const QWidget *campo);
    void ligaPesquisas();
    void ligaLeitor();
    void saidaCampoPesquisa(QLineEdit *campo) override;
    void saidaBancoFornecedor(const CampoPesquisa &campo);
    void saidaCodigoPagamento(bool silenciosa);
    void pesquisaCampo(QLineEdit *campo);
    QString nomeBanco(const QVariant &codigo);
    void voltaFocoPara(QWidget *campo);
    std::vector<CampoPesquisa> camposPesquisa_;

private:
    void montaListasFixas();
    // The read-only view writes nothing into the row (it is cancelled at close).
    bool podeEscrever() const override;
    // Writes a value into the row unless the view is read-only; an empty text clears.
    void escreve(const char *campo, const QVariant &valor);
    QString texto(const char *campo) const;
    QWidget *controle(const QString &nome) const;
    void aplicaRegras(const std::vector<modalidade_campos::Regra> &regras, const QString &sufixo,
                      const QString &codigo, const QString &prefixoLegenda = QString());
    void configuraPix(korva::DBRadioGroup *tipo, korva::DBMemo *chave, korva::DBMemo *qr,
                      bool transferencia);
    void habilitaContaEServico(const QString &sufixo, const QString &cod, bool bradesco);
    void aplicaDadosFavorecido(qint64 banco, bool novo, bool favorecidoSeparado);
    void protegeFavorecido(bool protege);
    void atualizaFornecedor(const QStringList &sql, const QList<std::pair<QString, QVariant>> &valores,
                            const QString &log);

    QString V_ModalidadePagamento;

    // ---- the taxpayer numbers' edit masks by person type
    // (U_Titulo_Pagar_Detalhe_Modalidade_Mascaras.cpp)
public:
    // Reads the configured CNPJ and CPF masks and masks every taxpayer edit by its person type.
    void LeMascarasCnpjCpf();
    // Masks the edits of the number a person type qualifies (of every number when `mudou` is
    // null), with the masks read last.
    void AjustaMascarasCnpjCpf(const korva::Field *mudou);

private:
    QString mascaraDoTipo(const QString &tipo) const;
    QString mascaraCnpj_;
    QString mascaraCpf_;

    // ---- what the pages' own rules run of the window's (IModalidade)
    void fechaGradeBoleto() override;
    QString modalidadeAnterior() const override;
    void guardaModalidadeAnterior(const QString &codigo) override;

    // The bank pages, made into their tabs of the design.
    void criaPaginas();
    // What the opening window handed over.
    korva::DataSource &fonteTitulo_;
    korva::DataSource &fonteLista_;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;
