#pragma once

// The slip-field cut: a slip's barcode or linha digitável cut into the payment modality's
// columns by its barcode type's configuration rows (KORVA_FIN.V_CONFIG_BOLETO), and the text
// of those columns in the slip-field grid. Pure rules over the configuration rows and a row of
// column values; the window reads its modality row into ColunaModalidade values, calls these,
// writes back what comes out and shows a refusal as the window's error box.
//
// Numbers are exact decimals. Texts of number columns are read and written with the decimal
// separator of the user's format settings, passed in as `separador`.

#include "mensagem_boleto.h"
#include "platform/db/decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace korva {

// One configuration row: the piece of `tamanho` characters from `posicao` (1-based) goes into
// the modality column `nomeCampo`. Rows naming the same column are joined in `ordem` order.
struct ConfigBoleto
{
    int ordem = 0;
    QString nomeCampo;
    int posicao = 1;
    int tamanho = 0;
    QString descricao;
};

// A column of the modality row and its value. `numero` holds the value of a floating-point
// column, `texto` that of any other; an empty value is null.
struct ColunaModalidade
{
    enum class Tipo { Texto, Inteiro, Flutuante };

    QString nome;
    Tipo tipo = Tipo::Texto;
    bool nulo = true;
    QString texto;
    Decimal numero; // Inteiro and Flutuante

    static ColunaModalidade comTexto(const QString &nome, const QString &texto);
    static ColunaModalidade comNumero(const QString &nome, Tipo tipo, const Decimal &numero);
    static ColunaModalidade vazia(const QString &nome, Tipo tipo);

    friend bool operator==(const ColunaModalidade &, const ColunaModalidade &) = default;
};

struct CorteBoleto
{
    // Set: the cut was refused or failed. A refusal (text too short, a configured column the
    // row does not have) changes nothing; a piece of VALOR_DOCUMENTO or of a number column that
    // is not a number fails after the columns listed below were already cleared or cut.
    std::optional<MensagemBoleto> erro;
    // The columns the cut wrote, with their new values, in the order they were first written.
    QList<ColunaModalidade> alteradas;
    // No configuration row: nothing was cut (and the grid stays closed).
    bool semConfiguracao = false;
};

// The largest end position (posicao + tamanho - 1) over the rows; 0 without rows.
int PosicaoMaxima(const QList<ConfigBoleto> &config);

// SetarCodBarraBoleto's rule: cuts `texto` by `config` (any order; cut in `ordem` order) into
// the columns of `linha`. Every configured column is looked up first (without regard to case):
// an unknown name refuses before anything changes. Then each named column is cleared and its
// pieces written: "VALOR_DOCUMENTO" takes its first piece divided by 100; a column that already
// holds a value takes that value's text followed by the piece ("0.##" for a floating-point
// column).
CorteBoleto CortaCodBarraBoleto(const QString &texto, const QList<ConfigBoleto> &config,
                                const QList<ColunaModalidade> &linha, QChar separador);

// The value a grid row shows for a column: "0.##" of a floating-point column ("0" when empty),
// the text of any other, or a single space when that is empty.
QString TextoCampoGrid(const ColunaModalidade &coluna, QChar separador);

// The column's new value when the text is written to it (the grid's write-back and the cut).
// A number column reads the text with `separador` ("" is null); std::nullopt when the text is
// not a number.
std::optional<ColunaModalidade> ColunaComTexto(const ColunaModalidade &coluna,
                                               const QString &texto, QChar separador);

// "'x' is not a valid floating point value" / "... integer value": the conversion error of a
// text that a number column cannot take.
QString MensagemNaoNumero(const QString &texto, ColunaModalidade::Tipo tipo);

// The configuration rows of a barcode type and input kind, ordered, with the largest end
// position over them (posicao_maxima). Parameters :id_tipo_codbar (an empty type as 0, which
// finds nothing), :tipo.
extern const char *const ConfigBoletoSql;

// The distinct descriptions and column names the slip-field grid lists. Same parameters.
extern const char *const CamposGridBoletoSql;

} // namespace korva
