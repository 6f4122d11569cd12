#pragma once

// Bank slips (44-digit barcode or 47-digit linha digitável) and collection documents (utility
// bills and taxes: a 44-digit barcode starting with "8", or four blocks of 12 digits) as the
// payment-modality window checks and decomposes them. Pure rules: the window reads its edits
// and its modality row, calls these and shows the refusal they return (a MensagemBoleto) as a
// box, with the focus back where the rule says; nothing here touches a widget or the database.
//
// Values are exact decimals read from the digits (korva::Decimal), never binary fractions.

#include "mensagem_boleto.h"
#include "platform/db/decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace korva {

// The input kind of a barcode page ("Tipo Lay-Out"): the radio's item index, which is also the
// TIPO of the slip-field configuration rows.
enum class TipoLayout { CodigoBarra = 0, LinhaDigitavel = 1 };

// ---- Bank slips ---------------------------------------------------------------------------

// The check run when a slip barcode edit is left, for a modality the page checks
// (ModalidadeVerificadaBoleto). A barcode must have exactly 44 characters and its general
// check digit (position 5) right; a linha digitável exactly 47, its three field digits right
// and the general digit of the barcode it encodes right (the field digits do not cover the
// due-date factor and the value, position 33 does). Nothing when the text passes or is empty.
// A character that is not a digit throws korva::ConversionError.
std::optional<MensagemBoleto> VerificaCodBarraBoleto(const QString &texto, TipoLayout tipo);

// The 44-digit barcode that a 47-digit linha digitável encodes (FEBRABAN layout: bank and
// currency, general digit from position 33, factor and value from 34-47, the free field from
// the three fields without their check digits). A shorter text gives a shorter result.
QString LinhaDigitavelParaCodBarra(const QString &linhaDigitavel);

// Whether the slip page of paying bank `banco` checks the typed text for the modality
// (MODALIDADE_PAGAMENTO). `leiautePagfor` is the paying bank's LEIAUTE_PAGFOR (Bradesco has a
// page per layout). Banks without a slip page check nothing.
bool ModalidadeVerificadaBoleto(int banco, const QString &leiautePagfor,
                                const QString &modalidade);

// Whether the slip page of the paying bank asks for the payee's bank before the barcode check
// (Banrisul, Safra, Sofisa, Sicoob).
bool PaginaBoletoExigeBancoFornecedor(int banco);

// "Informe o banco do fornecedor/pagamento para continuar!", the warning of the slip pages and
// of the barcode-type display when the payee's bank is empty.
MensagemBoleto MensagemInformeBancoFornecedor();

// Whether Enter (or leaving with input kind "Linha Digitável") cuts the text into the slip
// fields: not for an empty text nor for "!". The Citibank page trims the text before asking.
bool TextoBoletoCortavel(const QString &texto);

// ---- Collection documents -----------------------------------------------------------------

// A decomposed collection barcode.
struct TCodBarFEBRABAN
{
    QString codigoBarra;
    QString linhaDigitavelBloco1; // each block: 11 digits of the barcode and its check digit
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento; // null: no usable due date
    // Characters 5-15 divided by 100. Absent for the value identifiers 7 and 9, where that field
    // is a reference quantity, not money: the row's VALOR and VALOR_DOCUMENTO stay as they are.
    std::optional<Decimal> Valor;

    // The four blocks joined (48 characters): the row's LINHA_DIGITAVEL_BOLETO.
    QString linhaDigitavel() const;
};

struct DecomposicaoArrecadacao
{
    std::optional<MensagemBoleto> recusa; // set: refused, nothing is to be written
    TCodBarFEBRABAN codBar;
};

// Checks and decomposes a collection barcode. It must have 44 digits, "8" first and a value
// identifier (character 3) of 6 to 9, and its general check digit (character 4) must match
// (modulus 10 for identifiers 6 and 7, 11 otherwise). The due date is taken from the free field
// (characters 20-27 as yyyymmdd, 24-31 for segment "6") when it is a date not earlier than
// `dataEmissao`, the title's issue date (a null issue date lets every date through).
DecomposicaoArrecadacao DecompoeCodBarArrecadacao(const QString &texto, const QDate &dataEmissao);

// Whether the text is a 44-character collection barcode whose free field holds a due date not
// earlier than the title's issue date.
bool CodBarArrecadacaoTemVencimento(const QString &texto, const QDate &dataEmissao);

// The check run when a block edit of a collection page is left.
struct VerificacaoBloco
{
    // Which refusal: the focus rule of each collection page depends on it.
    enum class Motivo { Nenhum, TamanhoBloco, Bloco1Incompleto, DigitoVerificador };

    Motivo motivo = Motivo::Nenhum;
    std::optional<MensagemBoleto> recusa;
    // When all four blocks are complete: the 44-digit barcode they carry (the first 11
    // characters of each); the window writes it to CODIGO_BARRA_BOLETO and runs the collection
    // barcode's decomposition, which checks the general digit and refills the blocks.
    QString codigoBarra;
};

// `blocos` are the texts of the four block edits, `indice` (0..3) the one left. Nothing is
// checked unless the input kind is "Linha Digitável" and the block left is not empty.
VerificacaoBloco VerificaBlocoLinhaDigitavel(const std::array<QString, 4> &blocos, int indice,
                                             TipoLayout tipo);

// Where the focus goes after a block refusal, by the collection page of the paying bank.
enum class FocoBloco { BlocoDeixado, CodigoBarra, Bloco1 };
FocoBloco FocoRecusaBloco(int bancoModalidade, VerificacaoBloco::Motivo motivo);

// Whether the paying bank has a collection page (33, 41, 237, 637, 756).
bool TemPaginaArrecadacao(int bancoModalidade);

// Which controls of the collection page are read-only (ProtegeCamposCodBarra). `tipo` "B" is
// the barcode input, anything else the blocks. Nothing for a bank without a collection page.
struct ProtecaoCodBarra
{
    bool codigoBarraSomenteLeitura = false;
    bool blocosSomenteLeitura = false;
    bool vencimentoSomenteLeitura = false; // the barcode carries a usable due date
    bool valorSomenteLeitura = true;       // always: the value comes from the barcode
};
std::optional<ProtecaoCodBarra> ProtegeCamposCodBarra(int bancoModalidade, const QString &tipo,
                                                      const QString &codigoBarraBoleto,
                                                      const QDate &dataEmissao);

// ---- Barcode types ------------------------------------------------------------------------

// The bank's default barcode type (TipoCodBarPadrao): the lowest ID_TIPO_CODBAR of
// KORVA_FIN.TIPO_CODBAR marked CODIGO_BARRA_PADRAO = 1 for the bank, 0 when it has none.
// Parameter :codigo_banco; one row, one column.
extern const char *const TipoCodBarPadraoSql;

// Whether leaving a slip page's payee-bank field applies the bank's default type: the field
// shows a code that differs from the bank last defaulted (`novoCodBanco`), or the row has no
// type. A type the user chose stays until another bank is typed.
bool AplicaTipoCodBarPadrao(const QString &textoBanco, const std::optional<qint64> &codigoBanco,
                            const std::optional<qint64> &novoCodBanco, bool tipoCodBarVazio);

} // namespace korva
