#pragma once

#include "platform/ui/form_page.h"

#include <QChar>
#include <QString>
#include <QVariant>
#include <Qt>

#include <initializer_list>

class QComboBox;
class QObject;
class QWidget;
namespace korva {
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

    // A page's list of the forms of payment its bank has in the database changed its choice.
    virtual void FormaLancamentoBancoEscolhida(korva::DBLookupComboBox *lista) = 0;
    // The handlers the pages' designs name that are the window's rules, by their design names.
    virtual void AdrockDBDateTimeEdit4Exit(QObject *sender) = 0;
    virtual void AdrockDBRadioGroup6Exit(QObject *sender) = 0;
    virtual void AdrockRadioGroup2Click(QObject *sender) = 0;
    virtual void AdrockRadioGroup2Exit(QObject *sender) = 0;
    virtual void AdrockRadioGroup3Exit(QObject *sender) = 0;
    virtual void BlocoLinhaDigitavelExit(QObject *sender) = 0;
    virtual void CampoBoletoExit(QObject *sender) = 0;
    virtual void CkBPgtoFGTSSicoobPropertiesChange(QObject *sender) = 0;
    virtual void CodBarArrecadacaoExit(QObject *sender) = 0;
    virtual void CodBarBoletoExit(QObject *sender) = 0;
    virtual void CodBarBoletoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift) = 0;
    virtual void DBCBFormaLancamentoBradescoChange(QObject *sender) = 0;
    virtual void DBComboBox1Change(QObject *sender) = 0;
    virtual void DBComboBox2Change(QObject *sender) = 0;
    virtual void DBEdit184Exit(QObject *sender) = 0;
    virtual void DBEdit32Exit(QObject *sender) = 0;
    virtual void DBEdit4Exit(QObject *sender) = 0;
    virtual void DBEdit5Exit(QObject *sender) = 0;
    virtual void DBM_chave_pixExit(QObject *sender) = 0;
    virtual void LimpaCodBarArrecadacaoClick(QObject *sender) = 0;
    virtual void LimpaCodBarBoletoClick(QObject *sender) = 0;
    virtual void LimpaLinhaDigitavelClick(QObject *sender) = 0;
    virtual void SpeedButton11Click(QObject *sender) = 0;
    virtual void SpeedButton1Click(QObject *sender) = 0;
    virtual void SpeedButton5Click(QObject *sender) = 0;
    virtual void TipoCodBarExit(QObject *sender) = 0;
    virtual void TipoCodBarKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift) = 0;
    virtual void TipoCodBarPesquisaClick(QObject *sender) = 0;
    virtual void cadBancoClick(QObject *sender) = 0;
    virtual void ckPagFGTSRealPropertiesChange(QObject *sender) = 0;
    virtual void ckb_Barisul_tipo_chave_pixPropertiesChange(QObject *sender) = 0;
    virtual void ckb_Sofisa_tipo_chave_pixPropertiesChange(QObject *sender) = 0;
    virtual void cxDBCheckBox1PropertiesChange(QObject *sender) = 0;
    virtual void cxDBRG_tipo_chave_pixPropertiesChange(QObject *sender) = 0;
    virtual void cxDBRadioGroup10Exit(QObject *sender) = 0;
    virtual void cxTipoChavePropertiesChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoCtbChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoItauChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoRealChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoSantanderChange(QObject *sender) = 0;
    virtual void dbFormaLancamentoUnbChange(QObject *sender) = 0;
    virtual void edt_Banrisul_chave_pixExit(QObject *sender) = 0;
    virtual void edt_Sofisa_chave_pixExit(QObject *sender) = 0;
    virtual void memoChaveExit(QObject *sender) = 0;
    virtual void rgTipoLayoutClick(QObject *sender) = 0;
    virtual void rgTipoLayoutCtaTriClick(QObject *sender) = 0;
    virtual void rg_Linha_BarraClick(QObject *sender) = 0;
    virtual void rgpBanrisulCamaraCompensacaoClick(QObject *sender) = 0;

protected:
    ~IModalidade() = default;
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

public slots:
    // The handlers the slip fields, the payee-bank lookups and the bank register buttons of
    // several pages name.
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
    void rgpBanrisulCamaraCompensacaoClick(QObject *sender);

protected:
    IModalidade &janela_;
    // A keystroke in a PIX key memo, filtered by the key type chosen in `tipo` (a telephone key
    // gets its "+55").
    static void teclaChavePix(korva::DBRadioGroup *tipo, korva::DBMemo *chave, QChar &tecla);
};
