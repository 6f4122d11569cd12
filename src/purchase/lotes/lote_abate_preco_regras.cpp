/*
 * Computes the weights, prices and discounts of a lot's price lines, and decides which grid
 * columns and lot buttons are open. The arithmetic functions turn their doubles into Decimal
 * first, calculate there and go back to double only in the return. The column functions take the
 * grid state by value and hand back a changed copy, so a column they don't touch keeps the state
 * it came in with. The permission worked out in ColunasAposLogin is an input of ColunasDaLinha,
 * which applies it again for each row. Nothing is stored between calls.
 */
#include "lote_abate_preco_regras.h"

#include "platform/db/decimal.h"

using korva::Decimal;

namespace {

Decimal decimal(double valor)
{
    return Decimal::fromDouble(valor);
}

// A percentage of a value: valor x percentual / 100, exact.
Decimal percentual(const Decimal &valor, const Decimal &percentual)
{
    // Moving the decimal point instead of dividing by 100 leaves nothing to round: 2 % of 350.5 is
    // 701.0, then 7.01.
    return (valor * percentual).movePoint(-2);
}

} // namespace

double TruncaDecimais(int casas, double valor)
{
    return decimal(valor).truncated(casas).toDouble();
}

double ArredondaDecimais(int casas, double valor)
{
    return decimal(valor).rounded(casas).toDouble();
}

double TotalLinhaLote(const QString &unidadeCompra, double pesoLiquido, double valorUnitario)
{
    const Decimal bruto = decimal(pesoLiquido) * decimal(valorUnitario);
    const bool arroba = unidadeCompra == QLatin1String("@");
    // The quotient is cut only once, at the end: 100 kg at 10.01 per arroba is 1001 / 15 =
    // 66.733..., giving 66.73. Other units divide by 1 so that they get the same cut to 2 places.
    return bruto.dividedBy(arroba ? 15 : 1, 2, false).toDouble();
}

// Live lines start from the gross weight, carcass lines from the sum of the weighings. The weight
// discount comes off last, after the percentage: 500 kg with 2 % and 3 kg gives 500 - 10 - 3 =
// 487. Nothing stops the result at zero, so a carcass line without weighings and with a 3 kg
// discount returns -3.
double PesoLiquidoLinha(const PesoLinhaLote &linha)
{
    Decimal liquido;
    if (!linha.pesoMorto) {
        const Decimal peso = decimal(linha.peso);
        // The two discounts are never added: the line's own one wins when above 0, then the
        // typification's. Negative values count as no discount here.
        const double desconto = linha.descontoEfetuado > 0 ? linha.descontoEfetuado
                                : linha.descontoTipificacao > 0 ? linha.descontoTipificacao
                                                                : 0;
        liquido = peso - percentual(peso, decimal(desconto));
    } else {
        const Decimal w = decimal(linha.pesoPesagens);
        liquido = linha.descontoEfetuado == 0
                      ? w
                      : w - percentual(w, decimal(linha.descontoEfetuado));
    }
    return (liquido - decimal(linha.descontoPeso)).toDouble();
}

// Each step works on the result of the one before, so the order matters: 500 kg less 2 % is 490, a
// 50 % yield makes 245, and a 3 kg discount leaves 242. A yield of 0 does not mean "no yield
// rule"; it wipes out the whole weight.
double PesoLiquidoGravacao(double peso, double descontoEfetuado, double percentualAproveitamento,
                           double descontoPeso)
{
    const Decimal p = decimal(peso);
    const Decimal semDesconto = p - percentual(p, decimal(descontoEfetuado));
    const Decimal comRendimento = percentual(semDesconto, decimal(percentualAproveitamento));
    return (comRendimento - decimal(descontoPeso)).toDouble();
}

double DescontoFunruralLinha(double aliquotaFunrural, int digitaFunrural, int funruralLivre,
                             double total, double atual)
{
    if (digitaFunrural != 1 || funruralLivre != 0)
        return atual;
    // The fallback is 23 moved three places, 0.023, so a total of 1000 gives 23.
    const Decimal taxa = aliquotaFunrural > 0 ? decimal(aliquotaFunrural).movePoint(-2)
                                              : Decimal(23).movePoint(-3);
    return (decimal(total) * taxa).toDouble();
}

// Discount and bonus are both taken from the negotiated price and rounded to cents separately
// before they are combined. With 10.33, a 1.5 % discount (0.15495, so 0.15) and a 1 % bonus
// (0.1033, so 0.10), the result is 10.28.
double UnitarioCalculado(double original, double desconto, const QString &tipoBonus,
                         double valorBonus)
{
    const Decimal o = decimal(original);
    const Decimal d = percentual(o, decimal(desconto)).rounded(2);
    const Decimal bonus = tipoBonus == QLatin1String("V") ? decimal(valorBonus)
                                                          : percentual(o, decimal(valorBonus));
    return (o - d + bonus.rounded(2)).toDouble();
}

bool UnitarioAjustadoAberto(const ParametrosPrecoLote &p, bool somenteCota)
{
    if (p.validarCotaOc == 1 && p.utilizaLiberacaoPreco == 0)
        return false;
    // Unlike mode 1, mode 2 closes the price even when price release is in use.
    if (p.validarCotaOc == 2)
        return false;
    return somenteCota || p.controleDesconto == 0;
}

namespace {

using C = ColunaPreco;

// Must run after the other column rules, because a later abre would set editavel again. It leaves
// focavel alone, so an open column can still take the focus but not be edited.
void segmentacaoVivo(ColunasPreco &c, const LinhaColunas &linha, const ParametrosPrecoLote &p)
{
    if (!linha.ordemPesoMorto && p.segmentarAcertoVivoDestino == 1) {
        for (C col : {C::Tipificacao, C::Quantidade, C::PesoBruto})
            c[col].editavel = false;
    }
}

} // namespace

ResultadoLogin ColunasAposLogin(ColunasPreco c, const LinhaColunas &linha,
                                const ParametrosPrecoLote &p, bool funcionarioPermite)
{
    ResultadoLogin r;
    // b.
    c.abre(C::Especie, false);
    c.abre(C::DescontoTipificacao, false);
    for (C col : {C::EspeciePauta, C::EspecieNota, C::QuantidadeAcerto, C::ValorFunrural})
        c.abre(col, true);
    c.abre(C::DescontoEfetuado, p.controleDesconto == 0);
    c.abre(C::PesoLiquido, false);
    if (!linha.ordemPesoMorto && !linha.linhaVivo) {
        // c.
        c.abre(C::UnitarioAjustado, UnitarioAjustadoAberto(p));
        for (C col : {C::PesoBruto, C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade})
            c.abre(col, false);
    } else if (!linha.ordemPesoMorto) {
        // d.
        c.abre(C::UnitarioAjustado, UnitarioAjustadoAberto(p));
        c.abre(C::PesoBruto, p.pesagemItemRecebimento == 0);
        c.abre(C::Quantidade, p.pesagemItemRecebimento == 0);
        const bool semCondenacao = !linha.condenacao;
        for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                      C::QuantidadeAcerto})
            c.abre(col, semCondenacao);
        c.abre(C::DescontoEfetuado, semCondenacao && p.controleDesconto == 0);
    } else {
        // e.
        for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade, C::PesoBruto})
            c.abre(col, false);
        r.permiteAlterarPrecos = funcionarioPermite && p.controleDesconto == 0;
        // Discount control is already part of the permission, so only the quota is asked here. In
        // the live branches the permission stays false.
        c.abre(C::UnitarioAjustado, r.permiteAlterarPrecos && UnitarioAjustadoAberto(p, true));
    }
    // f.
    c.abre(C::Total, false);
    segmentacaoVivo(c, linha, p);
    r.colunas = c;
    return r;
}

ColunasPreco ColunasDaLinha(ColunasPreco c, const LinhaColunas &linha,
                            const ParametrosPrecoLote &p, bool permiteAlterarPrecos)
{
    // 2.
    c[C::Especie].editavel = false;
    c[C::DescontoTipificacao].editavel = false;
    c[C::EspeciePauta].editavel = false;
    c[C::EspecieNota].editavel = !linha.loteLiberado;
    c[C::EspeciePauta].editavel = !linha.loteLiberado;
    c[C::EspecieNota].focavel = !linha.loteLiberado;
    // 3.
    c.abre(C::DescontoEfetuado, p.controleDesconto == 0);
    c.abre(C::PesoLiquido, false);
    c.abre(C::QuantidadeAcerto, true);
    c.abre(C::ValorFunrural, true);
    c[C::Especie].focavel = false;
    c[C::DescontoTipificacao].focavel = false;
    // 4.
    for (C col : {C::UnitarioAjustado, C::PesoBruto, C::Classificacao, C::Tipificacao,
                  C::Qualidade, C::Quantidade})
        c.abre(col, false);
    // The six columns above were just closed, so nothing stays open from the previous row and each
    // branch reopens only what its kind of line allows.
    if (linha.ordemPesoMorto) {
        // 5.
        c.abre(C::UnitarioAjustado, permiteAlterarPrecos && UnitarioAjustadoAberto(p, true));
    } else if (linha.linhaVivo) {
        // 6.
        c.abre(C::UnitarioAjustado, UnitarioAjustadoAberto(p));
        for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                      C::EspecieNota, C::EspeciePauta})
            c.abre(col, true);
        c.abre(C::PesoBruto, p.pesagemItemRecebimento == 0);
        c.abre(C::Quantidade, p.pesagemItemRecebimento == 0);
        // Comes last so that a condemnation overrides the columns opened above; the adjusted price
        // and gross weight keep their state.
        if (linha.condenacao) {
            for (C col : {C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
                          C::DescontoEfetuado, C::QuantidadeAcerto})
                c.abre(col, false);
        }
    } else {
        // 7.
        c.abre(C::UnitarioAjustado, UnitarioAjustadoAberto(p));
        c.abre(C::EspecieNota, true);
    }
    // 8.
    c.abre(C::Total, false);
    segmentacaoVivo(c, linha, p);
    return c;
}

ColunasPreco ColunasBloqueadas()
{
    return {};
}

// The cases run from most to least restrictive, and the first two return early. Where
// dadosNegociacao is not assigned it stays empty, which differs from false: the caller can tell
// "leave as is" from "close".
LoteBotoes BotoesDoLote(const LoteBotoesEntrada &lote)
{
    LoteBotoes b;
    if (lote.acertoEncerrado) {
        b.imprimePesagem = true;
        b.imprimeAcerto = true;
        return b;
    }
    b.geraPesagem = b.imprimePesagem = b.alteraClassificacao = b.imprimeAcerto = true;
    // True only for a carcass order whose lot is not closed; live orders go on to the release
    // rules even when their lot is still open.
    if (!(lote.encerrado || !lote.ordemPesoMorto)) {
        // A carcass lot not yet closed at the slaughter: the release is offered so that its
        // click says why it is refused (the lot is not closed), instead of a button that does
        // nothing. Prices and negotiation stay closed.
        b.liberaFaturamento = true;
        b.modo = ModoLiberacao::Libera;
        return b;
    }
    if (!lote.liberado) {
        b.alteraPrecos = true;
        b.liberaFaturamento = true;
        b.modo = ModoLiberacao::Libera;
        b.dadosNegociacao = true;
        b.comissaoAberta = true;
    } else if (!lote.acertoAtivo) {
        // Undoing a release needs a lot without an active settlement. A released lot that has one
        // matches neither branch and keeps modo at Nenhum.
        b.liberaFaturamento = true;
        b.modo = ModoLiberacao::Desfaz;
        b.dadosNegociacao = false;
    }
    return b;
}
