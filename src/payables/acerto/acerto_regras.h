#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What the settlement windows compute and read, without widgets: the rounding of a line's value,
// the default account of a payment form and the statements of the settlement list, its
// payment-form lines and the line editor's lookups.
namespace Acerto {

// The value to `casas` decimals, ties to the even neighbour, divided by a fixed 100: with 2
// decimals the value in cents (25.125 -> 25.12, 75.375 -> 75.38). Exact decimals throughout.
double Redonda(int casas, double valor);
// valor x percentual / 100, exact (before any rounding).
double ValorDoPercentual(double valor, double percentual);

// The account a payment form puts on a line: the company's transfer account on a transfer
// purchase; otherwise the configured term account for a form of more than 10 days, else the
// cash account (10 days or fewer, no days, no such form).
QVariant EmpenhoPadrao(bool compraTransferencia, const QVariant &empenhoTransferencia,
                       const QVariant &diasForma, const QVariant &empenhoAPrazo,
                       const QVariant &empenhoAVista);

// The payment form that takes a typed due date.
constexpr int kFormaDataDigitada = 99;

// Settlements of one order (:ID_ORDEM_COMPRA_GADO) in situation "C".
QStringList SelectAcertos();
// Payment-form lines of one settlement (:ID_ACERTO) in situation "C", and their statements.
QStringList SelectFormasPagamento();
QStringList InsertFormaPagamento();
QStringList ModifyFormaPagamento();
QStringList DeleteFormaPagamento();
// The settlement locked, with whether its other lines and this one pass 100 % or its net value.
QStringList SelectSomaFormasPagamento();
// The line editor's species list.
QStringList SelectEspeciesTitulo();
// The account is an active financial leaf ledger account of :EMPRESA or of a company it is a
// branch of (:CONTA); one row when it is.
QStringList SelectContaContabilValida();
// The account search: the configured group's active financial accounts; with the unified
// chart only the company's leaf ledger accounts.
QString PesquisaEmpenho(bool planoUnificado);
// The payment-form search.
QString PesquisaFormaPagamento();

} // namespace Acerto
