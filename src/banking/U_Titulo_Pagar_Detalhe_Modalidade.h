#pragma once

#include "C_DetailGrid2.h"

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

namespace korva {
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
// paying bank. It never owns the row: its controls show the modality list of the window that
// owns it (the data source DS_Titulo_Modalidade found up its owners, taken as MainTable at every
// show) and the title row of DS_TituloPagar, found the same way. Created by the title's detail
// window when first needed and shown modally for each add or modify.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2,
                                           public Ui::TF_Titulo_Pagar_Detalhe_Modalidade
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(QObject *owner);
    // Handlers that the pages' controls still fire while they are destroyed find no row.
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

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
    void ConfiguraCamposModalidade();
    void Grava() override;
    void AtualizaContaFornecedor();

    // Fixed lists, built once at creation.
    QString SQL_TipoDocUnb;
    QString SQL_FilialCitiBank;
    QString SQL_Boleto;

    // The title row (the register's data set), null before the first show.
    korva::DataSet *TituloPagar() const;

    // ---- routines of the later pages, called where the window's rules call them
    void AbreListasModalidadeBanco();
    void ConfiguraModalidadeBanrisul();
    void ConfiguraModalidadeSafra();
    void ConfiguraModalidadeSofisa();
    void ConfiguraModalidadeSicoob();
    void LimpaCamposModalidadeBanrisul();
    void LimpaCamposModalidadeSafra();
    void LimpaCamposModalidadeSofisa();
    void LimpaCamposModalidadeSicoob();
    void AplicaFormaLancamentoBB();
    void MostraFormaLancamentoLinhaNova();
    void MontaGridCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void ProtegeCamposCodBarra(const QString &tipo);
    void AbreLeitorCodBar();
    void NormalizaChavePix();
    void PesquisaNomeBancoFornecedor();
    void PesquisaFilialCitiBank();

protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;

public slots:
    void FormDestroy(QObject *sender);
    void B_AtualizaCadFornClick(QObject *sender);
    void B_LeitorClick(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton5Click(QObject *sender);
    void SpeedButton7Click(QObject *sender);
    void cadBancoClick(QObject *sender);
    void SpeedButton11Click(QObject *sender);
    void PageControl1Change(QObject *sender);
    void TabBrasilShow(QObject *sender);
    void TabRealShow(QObject *sender);
    void TabCreditoCCBBShow(QObject *sender);
    // List and field handlers of the bank pages.
    void DBComboBox1Change(QObject *sender);
    void DBComboBox2Change(QObject *sender);
    void dbFormaLancamentoChange(QObject *sender);
    void dbFormaLancamentoRealChange(QObject *sender);
    void dbFormaLancamentoUnbChange(QObject *sender);
    void dbFormaLancamentoCtbChange(QObject *sender);
    void dbFormaLancamentoItauChange(QObject *sender);
    void dbFormaLancamentoSantanderChange(QObject *sender);
    void DBCBFormaLancamentoBradescoChange(QObject *sender);
    void AdrockRadioGroup2Click(QObject *sender);
    void AdrockRadioGroup2Exit(QObject *sender);
    void AdrockRadioGroup3Exit(QObject *sender);
    void AdrockDBDateTimeEdit4Exit(QObject *sender);
    void cxDBRadioGroup10Exit(QObject *sender);
    void DBEdit32Exit(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void DBEdit5Exit(QObject *sender);
    void AdrockDBRadioGroup6Exit(QObject *sender);
    void DBM_chave_pixExit(QObject *sender);

public:
    // ---- slips and collection documents: checks, the slip-field cut and its grid
    // (U_Titulo_Pagar_Detalhe_Modalidade_Boleto.cpp)
    // Cuts the paying bank's slip text into the modality's columns by its barcode type's
    // configuration, then rebuilds the grid.
    void SetarCodBarraBoleto();
    // The bank's default barcode type, 0 when it has none.
    qint64 TipoCodBarPadrao(qint64 banco);

public slots:
    void CodBarBoletoExit(QObject *sender);
    void CodBarBoletoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void CodBarArrecadacaoExit(QObject *sender);
    void BlocoLinhaDigitavelExit(QObject *sender);
    // Shows the barcode type's description beside its edit and rebuilds the grid.
    void TipoCodBarExit(QObject *sender);
    // The search over the payee bank's barcode types (the page's button, or F3 in the type edit).
    void TipoCodBarPesquisaClick(QObject *sender);
    void TipoCodBarKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void CampoBoletoExit(QObject *sender);
    // Bradesco PagFor's input kind: its label names it, the grid follows.
    void rg_Linha_BarraClick(QObject *sender);
    void LimpaCodBarBoletoClick(QObject *sender);
    void LimpaCodBarArrecadacaoClick(QObject *sender);
    void LimpaLinhaDigitavelClick(QObject *sender);

private:
    void preparaGradeBoleto();
    void decompoeArrecadacao(QWidget *codigoBarra);
    bool montandoGrade_ = false;

    // ---- forms of payment per bank, PIX key entry, the pages read from the database
    // (U_Titulo_Pagar_Detalhe_Modalidade_Formas.cpp, _Pix.cpp, _Listas.cpp)
public slots:
    void cxDBCheckBox1PropertiesChange(QObject *sender);
    void ckPagFGTSRealPropertiesChange(QObject *sender);
    void CkBPgtoFGTSSicoobPropertiesChange(QObject *sender);
    void rgTipoLayoutClick(QObject *sender);
    void rgTipoLayoutCtaTriClick(QObject *sender);
    void DBEdit184Exit(QObject *sender);
    void DBComboBox1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBComboBox1KeyPress(QObject *sender, QChar &key);
    void DBComboBox2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBComboBox2KeyPress(QObject *sender, QChar &key);
    void edBancoExit(QObject *sender);
    void DBEdit6Exit(QObject *sender);
    void DBEdit13Exit(QObject *sender);
    void cxTipoChavePropertiesChange(QObject *sender);
    void cxDBRG_tipo_chave_pixPropertiesChange(QObject *sender);
    void ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *sender);
    void ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender);
    void memoChaveKeyPress(QObject *sender, QChar &key);
    void DBM_chave_pixKeyPress(QObject *sender, QChar &key);
    void edt_Sofisa_chave_pixKeyPress(QObject *sender, QChar &key);
    void edt_Banrisul_chave_pixKeyPress(QObject *sender, QChar &key);
    void memoChaveExit(QObject *sender);
    void edt_Sofisa_chave_pixExit(QObject *sender);
    void edt_Banrisul_chave_pixExit(QObject *sender);
    void ckb_Banrisul_tipo_chave_pixClick(QObject *sender);
    void rgpBanrisulCamaraCompensacaoClick(QObject *sender);
    void cmbBanrisulModalidadeChange(QObject *sender);
    void cmbSafraModalidadeChange(QObject *sender);
    void cmbSofisaModalidadeChange(QObject *sender);
    void DBLkC_ModalidadeSicoobChange(QObject *sender);

private:
    // The fixed lists' entries, in the order shown.
    void montaListasFormaLancamento();
    korva::Field *campoModalidade(const char *nome) const;
    QString valorModalidade(const char *nome) const;
    bool temLinha() const;
    bool escolhaNaLista(const QComboBox *lista) const;
    bool linhaNova() const;
    bool linhaAlterada() const;
    void gravaModalidade(const char *nome, const QVariant &valor);
    void limpaModalidade(std::initializer_list<const char *> nomes);
    void limpaCodigoGPS();
    void limpaContribuinte();
    void limpaAgenciaConta();
    void limpaDadosBancarios();
    QVariant fornecedorDoTitulo() const;
    void chavePixDoFornecedor();
    void passoPixTransferencia(QTabWidget *folhas, QWidget *folhaPix);
    void passoPixQRCode(QTabWidget *folhas, QWidget *folhaPix);
    void restauraBancoFornecedorSantander();
    void bancoPadraoHSBC(QWidget *editBanco);
    // The key memo's type group: position 0.. of its choice, -1 for none.
    void tipoChaveMudou(korva::DBRadioGroup *tipo, korva::DBMemo *chave, bool esvazia);
    void teclaChave(korva::DBRadioGroup *tipo, korva::DBMemo *chave, QChar &tecla);
    void saidaChave(korva::DBRadioGroup *tipo, korva::DBMemo *chave);
    // The keys' maximum length follows the row's key type, however it got there.
    void AjustaTamanhoChavePix(const korva::Field *mudou);
    void modalidadeBancoMudou(korva::DBLookupComboBox *lista);
    bool iniciaLimpeza();
    void limpaGrupos(std::initializer_list<std::pair<const char *const *, int>> grupos);
    void limpaLeituraBoleto();
    void gravaSeVazio(const char *nome, const QString &valor);
    void limpaTributoNovo(const QString &codigo, QLineEdit *codigoBarra);
    void limpaContaNova(const QString &codigo, const QStringList &contas, const QStringList &doTed,
                        korva::DBRadioGroup *camara, QLineEdit *codigoBarra);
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
    void saidaCampoPesquisa(QLineEdit *campo);
    void saidaBancoFornecedor(const CampoPesquisa &campo);
    void saidaCodigoPagamento(bool silenciosa);
    void pesquisaCampo(QLineEdit *campo);
    QString nomeBanco(const QVariant &codigo);
    void voltaFocoPara(QWidget *campo);
    std::vector<CampoPesquisa> camposPesquisa_;

private:
    void montaListasFixas();
    void configuraPagFor();
    void configuraHSBC();
    // The read-only view writes nothing into the row (it is cancelled at close).
    bool podeEscrever() const;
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
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;
