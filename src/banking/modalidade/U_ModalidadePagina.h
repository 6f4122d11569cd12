#pragma once

#include "platform/ui/form_page.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>
#include <Qt>

#include <cstddef>
#include <initializer_list>

class QComboBox;
class QLineEdit;
class QObject;
class QTabWidget;
class QWidget;
namespace korva {
class DataSet;
class Field;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
} // namespace korva

// What a bank page of the payment-modality window may reach of the window: the routines its
// controls run. The window (TF_Titulo_Pagar_Detalhe_Modalidade) implements it and hands it to
// each page it makes; a page knows nothing else of the window and nothing of the other pages.
// The routines work on the modality row the window was handed and on the window's per-bank
// tables (lookups, slip fields, reader routing, field rules), which span the pages.
class IModalidade
{
public:
    // ---- the modality row being edited (the modality list's current row)
    // A column of the row.
    virtual korva::Field *campoModalidade(const char *nome) const = 0;
    // A column's text.
    virtual QString valorModalidade(const char *nome) const = 0;
    // Writes a column, null clears it; a browsed row (not being changed) takes nothing.
    virtual void gravaModalidade(const char *nome, const QVariant &valor) = 0;
    // Clears the columns (as gravaModalidade with null).
    virtual void limpaModalidade(std::initializer_list<const char *> nomes) = 0;
    // There is a row (the window was shown and the list is not empty, or a row is being added).
    virtual bool temLinha() const = 0;
    // The row is being added.
    virtual bool linhaNova() const = 0;
    // The row is being added or changed.
    virtual bool linhaAlterada() const = 0;
    // The list is the user's choice: on the page in view, showing the row's own choice, on a
    // row being changed (every page's list shows the same column).
    virtual bool escolhaNaLista(const QComboBox *lista) const = 0;

    // ---- the window's common rules that a page's rules run
    // The field set-up of the row's bank and code (sheets, captions, panels of the page in view).
    virtual void ConfiguraCamposModalidade() = 0;
    // The slip-field grid of the row's barcode type, and its closing (its fields dropped).
    virtual void MontaGridCamposBoleto() = 0;
    virtual void fechaGradeBoleto() = 0;
    // A bills-and-taxes sheet's input: "B" the barcode, "L" the digitable line.
    virtual void ProtegeCamposCodBarra(const QString &tipo) = 0;
    // The payee bank's name, by the payee-bank field serving the page and sheet in view.
    virtual void PesquisaNomeBancoFornecedor() = 0;
    // The exit of a payee-bank code field (its bank's name, the rules of its lookup).
    virtual void saidaCampoPesquisa(QLineEdit *campo) = 0;
    // The supplier's PIX key and key type, each taken only where the row has none.
    virtual void chavePixDoFornecedor() = 0;
    // The code the clearing of a new row laid out last in this opening (empty at each opening).
    virtual QString modalidadeAnterior() const = 0;
    virtual void guardaModalidadeAnterior(const QString &codigo) = 0;
    // The title row, null before the first show.
    virtual korva::DataSet *TituloPagar() const = 0;
    // The window may write the row (not its read-only view).
    virtual bool podeEscrever() const = 0;

    // A page's list of the forms of payment its bank has in the database changed its choice.
    virtual void FormaLancamentoBancoEscolhida(korva::DBLookupComboBox *lista) = 0;

    // ---- what the pages' slip sheets, PIX keys and lookups need of the window
    // The paying bank's remittance layout ("CNAB 240" selects Bradesco's CNAB 240 page).
    virtual QString leiauteBanco() const = 0;
    // The title's issue date (null when the title row has none).
    virtual QDate emissaoTitulo() const = 0;
    // The row has the column (a row of an older layout lacks some).
    virtual bool temCampoModalidade(const char *nome) const = 0;
    // Cuts the slip text of the paying bank's sheet into the row's columns by its barcode
    // type's configuration, then rebuilds the slip-field grid (MontaGridCamposBoleto).
    virtual void SetarCodBarraBoleto() = 0;
    // Writes the grid's current value (every value) into the row.
    virtual void SetaValorCampoBoleto(bool todosCampos) = 0;

protected:
    ~IModalidade() = default;
};

// An entry of a bank page's fixed list of forms of payment: its text as stored in
// DESCRICAO_MODALIDADE, the code its position stores (none for a blank entry).
struct EntradaFormaLancamento
{
    const char *texto;
    const char *codigo;
};

// A bank page of the payment-modality window: the widgets of one paying bank's page family (its
// own design, laid into its tab of the window's design). Its controls run the window's
// routines through IModalidade; the handlers its design names are its slots, so a page that
// takes over a handler declares its own slot of the same name.
class TP_ModalidadePagina : public korva::FormPage
{
    Q_OBJECT

public:
    TP_ModalidadePagina(QWidget *aba, IModalidade &janela);

    // The page a control lies on (null for a control of no page).
    static TP_ModalidadePagina *paginaDe(QObject *controle);

public slots:
    // The handlers the slip fields, the payee-bank lookups and the bank register buttons of
    // several pages name. The slip and collection sheets' handlers find their sheet in the
    // tables of paginas_boleto.h by the control that fired, and its other controls on the page.
    void BlocoLinhaDigitavelExit(QObject *sender);
    void CampoBoletoExit(QObject *sender);
    void CkBPgtoFGTSSicoobPropertiesChange(QObject *sender);
    void CodBarArrecadacaoExit(QObject *sender);
    void CodBarBoletoExit(QObject *sender);
    void CodBarBoletoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBEdit32Exit(QObject *sender);
    void LimpaCodBarArrecadacaoClick(QObject *sender);
    void LimpaCodBarBoletoClick(QObject *sender);
    void LimpaLinhaDigitavelClick(QObject *sender);
    void TipoCodBarExit(QObject *sender);
    void TipoCodBarKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void TipoCodBarPesquisaClick(QObject *sender);
    void cadBancoClick(QObject *sender);
    void rgTipoLayoutClick(QObject *sender);
    void rgTipoLayoutCtaTriClick(QObject *sender);

    // ---- what the window asks of the page of the row's bank
public:
    // The pages whose forms of payment come from the database: the sheet of the row's code and
    // what is enabled and filled; on a new row, the clearing of what the code does not use. The
    // window runs both, set-up first.
    virtual void ConfiguraModalidade() {}
    virtual void LimpaCamposModalidade() {}
    // The pages with a fixed list of forms of payment (usaFormasLancamento): the list filled at
    // creation, and the entry of the row's code shown when the list shows none (a new row
    // carries a text of its own, which no entry has; only the list shows it).
    void preencheFormasLancamento();
    void mostraFormaLancamentoDoCodigo(const QString &codigo);

protected:
    // The page's fixed list of forms of payment and its entries, in the order shown.
    template <std::size_t N>
    void usaFormasLancamento(QComboBox *lista, const EntradaFormaLancamento (&entradas)[N])
    {
        listaFormas_ = lista;
        entradasFormas_ = entradas;
        nEntradasFormas_ = N;
    }
    // The code of an entry of the page's list, empty for none.
    QString codigoDaPosicao(int posicao) const;

    // Columns of the row the pages' rules clear together.
    void limpaCodigoGPS();
    void limpaContribuinte();
    void limpaAgenciaConta();
    void limpaDadosBancarios();
    // A PIX transfer (the supplier's key) or a PIX QR code chosen in a fixed list: its code, its
    // sheet, no bank data.
    void passoPixTransferencia(QTabWidget *folhas, QWidget *folhaPix);
    void passoPixQRCode(QTabWidget *folhas, QWidget *folhaPix);

private:
    QComboBox *listaFormas_ = nullptr;
    const EntradaFormaLancamento *entradasFormas_ = nullptr;
    std::size_t nEntradasFormas_ = 0;

protected:
    IModalidade &janela_;
    // A keystroke in a PIX key memo, filtered by the key type chosen in `tipo` (a telephone key
    // gets its "+55").
    static void teclaChavePix(korva::DBRadioGroup *tipo, korva::DBMemo *chave, QChar &tecla);

    // ---- PIX keys (the Itaú, Bradesco CNAB 240, Sofisa and Banrisul pages)
    // With a row: the key type chosen in `tipo` limits the key, `esvazia` clears the row's key;
    // false without a row.
    bool tipoChaveMudou(korva::DBRadioGroup *tipo, korva::DBMemo *chave, bool esvazia);
    // A key left (with a row): checked by its type and written upper-cased, or refused with the
    // focus back.
    void saidaChave(korva::DBRadioGroup *tipo, korva::DBMemo *chave);
    // A clearing chamber chosen (Banrisul, Safra): outside a PIX transfer the row's key goes;
    // the PIX chamber there is refused with a message.
    void camaraCompensacaoEscolhida(bool pix);
    // An FGTS payment box changed (every page's box, whatever its design name).
    void pagamentoFGTSMudou();

    // The page's control of that object name.
    QWidget *controle(const char *nome) const;
    // The focus to a control of the page, now or once the focus change under way is over.
    void foca(QWidget *controle);
    void focaDepois(QWidget *controle);

private:
    // A collection sheet's barcode cut into its blocks, due date and value.
    void decompoeArrecadacao(QWidget *codigoBarra);
};
