#pragma once

#include <QDate>
#include <QString>

// The net value of a payable title as plain rules of the row's values: what the detail window
// shows as the value to pay today, from fine, daily interest, fixed interest, discounts, rebate
// and slip fee. The window reads the row into EncargosTitulo, passes the workstation's date and
// writes the result back, so the rules are tested without a window or a database. Amounts are
// computed on exact decimals (each value's shortest decimal form), never on binary fractions,
// and nothing is rounded.

// The title row's values the net value reads. Empty dates are invalid QDates.
struct EncargosTitulo
{
    double valor = 0;              // VALOR, face value
    double abatimento = 0;         // ABATIMENTO, rebate
    QDate dataVencimentoOriginal;  // DATA_VENCIMENTO_ORIGINAL: fine and daily interest run from it
    double multa = 0;              // MULTA, fine amount
    double moraDiaria = 0;         // MORA_DIARIA, daily interest amount
    double valorJuros = 0;         // VALOR_JUROS, fixed interest
    double desconto = 0;           // DESCONTO, a value or a percentage of VALOR
    QString tipoDesconto;          // DESC_TIPO_DESCONTO: "%" for a percentage, else a value
    QDate dataDesconto;            // DATA_DESCONTO, the last day the discount applies
    double descontoDiario = 0;     // DESCONTO_DIARIO, per day paid before the due date
    double taxaBoleto = 0;         // TAXA_BOLETO, slip fee
    bool baixado = false;          // DATA_BAIXA is set: a settled title
};

// The net value to pay on `hoje` (the workstation's date); 0 for a settled title.
//
// A title is late from the day after its original due date. One due on a Saturday or a Sunday
// is not late on the Monday right after it (only that Monday: from the Tuesday on it counts its
// days from the due date, so the charge never drops on a later Monday). A title without an
// original due date has no fine and no daily interest.
double CalculaValorComEncargos(const EncargosTitulo &titulo, const QDate &hoje);

// `percentual` % of `valor`, exact: 1.1 % of 1000.10 is 11.0011. The fine and the daily
// interest follow the title's value this way when their percentages are left.
double PercentualDoValor(double percentual, double valor);
