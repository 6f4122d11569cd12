#pragma once

#include "U_ModalidadePagina.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QTabWidget;
namespace korva {
class DBRadioGroup;
} // namespace korva

// A bank page whose forms of payment come from the database (Banrisul, Safra, Sofisa, Sicoob;
// their four lists are the window's, read for the paying bank): what their set-up and clearing
// share. Each page lays out the sheet of the row's code (`ConfiguraModalidade`) and, on a new
// row, clears what the code does not use (`LimpaCamposModalidade`).
class TP_ModalidadePaginaLista : public TP_ModalidadePagina
{
    Q_OBJECT

public:
    // `banco`: the paying bank whose page this is.
    TP_ModalidadePaginaLista(QWidget *aba, IModalidade &janela, qint64 banco);

protected:
    // The groups of columns a code leaves unused.
    enum class Grupo { DadosBoleto, DadosFGTS, DadosTributo, CodigoPagamento, AtributosConta };

    static bool umDe(const QString &codigo, std::initializer_list<const char *> codigos);
    static void escondeFolhas(QTabWidget *folhas);
    static void mostraFolha(QTabWidget *folhas, QWidget *folha);
    // The current-account sheet: the clearing house is the user's choice, but for the codes of
    // `fixas` ("03" by DOC, the others by TED), whose house a row being changed stores.
    void mostraFolhaConta(QTabWidget *folhas, QWidget *folha, korva::DBRadioGroup *camara,
                          const QString &codigo, std::initializer_list<const char *> fixas);
    // The slips sheet: the slip-field grid and the payee bank's name.
    void mostraFolhaBoleto(QTabWidget *folhas, QWidget *folha);
    // The sheet of taxes paid by barcode, its fields protected by the layout chosen (barcode or
    // typed line).
    void mostraFolhaTributosCodBarra(QTabWidget *folhas, QWidget *folha,
                                     korva::DBRadioGroup *leiaute);
    // The tax sheet's year caption and length, and its reference and payment-code controls
    // (asked only with code 16).
    static void configuraTributo(const QString &codigo, QLabel *rotuloExercicio,
                                 QLineEdit *exercicio,
                                 std::initializer_list<QWidget *> referenciaECodigo);

    void limpaGrupos(std::initializer_list<Grupo> grupos);
    // A new row: the favoured party a natural person, the taxpayer type "2", no bank 0. False on
    // a row being changed (nothing is cleared there).
    bool iniciaLimpeza();
    void gravaSeVazio(const char *nome, const QString &valor);
    // The slip reading: the barcode type and, while the row is this page's bank's, the payee
    // bank's name and the barcode type's label of the slips sheet.
    void limpaLeituraBoleto();
    // A tax code on a new row: no account, slip or slip reading; the reference and payment code
    // are kept only for code 16.
    void limpaTributoNovo(const QString &codigo, QLineEdit *codigoBarra);
    // Current-account codes of a new row (Sofisa, Sicoob): `contas` the page's account codes,
    // `doTed` those through the TED clearing house.
    void limpaContaNova(const QString &codigo, const QStringList &contas, const QStringList &doTed,
                        korva::DBRadioGroup *camara, QLineEdit *codigoBarra);

    // The slips sheet's payee-bank name and barcode-type label, set by the page.
    QLabel *rotuloBancoLeitura_ = nullptr;
    QLabel *rotuloTipoLeitura_ = nullptr;

private:
    const qint64 banco_;
};
