#include "titulo_pagar_encargos.h"

#include "platform/db/decimal.h"

using korva::Decimal;

namespace {

Decimal decimal(double valor)
{
    return Decimal::fromDouble(valor);
}

// Days the title is late on `hoje`; 0 when it is not, or has no original due date.
qint64 diasAtraso(const QDate &vencimento, const QDate &hoje)
{
    if (!vencimento.isValid())
        return 0;
    const qint64 dias = vencimento.daysTo(hoje);
    // Due on the weekend, paid on the Monday right after: on time.
    const bool segundaSeguinte = hoje.dayOfWeek() == Qt::Monday
                                 && ((vencimento.dayOfWeek() == Qt::Saturday && dias == 2)
                                     || (vencimento.dayOfWeek() == Qt::Sunday && dias == 1));
    return segundaSeguinte || dias < 0 ? 0 : dias;
}

} // namespace

double CalculaValorComEncargos(const EncargosTitulo &t, const QDate &hoje)
{
    if (t.baixado)
        return 0;
    const Decimal valor = decimal(t.valor);
    const Decimal abatimento = decimal(t.abatimento);
    const Decimal base = t.abatimento > 0 ? valor - abatimento : valor;

    const qint64 atraso = diasAtraso(t.dataVencimentoOriginal, hoje);
    const Decimal multa = atraso > 0 && t.multa > 0 ? decimal(t.multa) : Decimal();
    const Decimal mora =
        atraso > 0 && t.moraDiaria > 0 ? Decimal(atraso) * decimal(t.moraDiaria) : Decimal();
    const Decimal juros = t.valorJuros > 0 ? decimal(t.valorJuros) : Decimal();
    const Decimal bruto = base + multa + mora + juros;

    // The single discount, up to and including its date; a percentage is of VALOR.
    Decimal desconto;
    if (t.dataDesconto.isValid() && hoje <= t.dataDesconto && t.desconto > 0) {
        desconto = t.tipoDesconto == QLatin1String("%")
                       ? (decimal(t.desconto) * valor).movePoint(-2)
                       : decimal(t.desconto);
    }
    // The daily discount, for each day before the original due date (no weekend shift).
    Decimal descontoDiario;
    if (t.dataVencimentoOriginal.isValid() && hoje < t.dataVencimentoOriginal
        && t.descontoDiario > 0)
        descontoDiario = decimal(t.descontoDiario) * Decimal(hoje.daysTo(t.dataVencimentoOriginal));

    // With a rebate the two discounts are not both subtracted: the single one wins.
    Decimal liquido;
    if (t.abatimento <= 0)
        liquido = bruto - desconto - descontoDiario;
    else
        liquido = desconto > Decimal() ? bruto - desconto : bruto - descontoDiario;
    return (liquido + decimal(t.taxaBoleto)).toDouble();
}

double PercentualDoValor(double percentual, double valor)
{
    return (decimal(percentual) * decimal(valor)).movePoint(-2).toDouble();
}
