#include "lote_abate_preco_regras.h"

#include <QLocale>

#include <cmath>

namespace {

// An exact decimal: mantissa x 10^-escala. Values come from their shortest decimal form, so
// what the user typed or the server sent is what is computed with.
struct Decimal
{
    __int128 m = 0;
    int escala = 0;
};

__int128 potencia10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Decimal decimal(double valor)
{
    Decimal d;
    if (!std::isfinite(valor))
        return d;
    const QString texto = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    bool negativo = false;
    bool fracao = false;
    for (const QChar c : texto) {
        if (c == QLatin1Char('-')) {
            negativo = true;
        } else if (c == QLatin1Char('.')) {
            fracao = true;
        } else if (c.isDigit()) {
            d.m = d.m * 10 + c.digitValue();
            if (fracao)
                ++d.escala;
        }
    }
    if (negativo)
        d.m = -d.m;
    return d;
}

double paraDouble(const Decimal &d)
{
    __int128 v = d.m < 0 ? -d.m : d.m;
    QString digitos;
    do {
        digitos.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    while (digitos.size() <= d.escala)
        digitos.prepend(QLatin1Char('0'));
    if (d.escala > 0)
        digitos.insert(digitos.size() - d.escala, QLatin1Char('.'));
    if (d.m < 0)
        digitos.prepend(QLatin1Char('-'));
    return digitos.toDouble();
}

Decimal escalado(const Decimal &d, int escala)
{
    if (escala <= d.escala)
        return d;
    return {d.m * potencia10(escala - d.escala), escala};
}

Decimal soma(Decimal a, Decimal b)
{
    const int e = std::max(a.escala, b.escala);
    a = escalado(a, e);
    b = escalado(b, e);
    return {a.m + b.m, e};
}

Decimal negativo(Decimal a)
{
    a.m = -a.m;
    return a;
}

Decimal produto(const Decimal &a, const Decimal &b)
{
    return {a.m * b.m, a.escala + b.escala};
}

// a / 10^n, exact.
Decimal porPotencia10(Decimal a, int n)
{
    a.escala += n;
    return a;
}

// numerador / divisor to `casas` places, truncated toward zero or rounded half away from zero.
Decimal divide(const Decimal &a, __int128 divisor, int casas, bool arredonda)
{
    // a.m / 10^a.escala / divisor, scaled to 10^casas.
    __int128 numerador = a.m;
    __int128 denominador = divisor;
    if (casas >= a.escala)
        numerador *= potencia10(casas - a.escala);
    else
        denominador *= potencia10(a.escala - casas);
    __int128 q = numerador / denominador;
    const __int128 r = numerador % denominador;
    if (arredonda && r != 0) {
        const __int128 dobro = (r < 0 ? -r : r) * 2;
        if (dobro >= (denominador < 0 ? -denominador : denominador))
            q += (numerador < 0) ? -1 : 1;
    }
    return {q, casas};
}

} // namespace

double TruncaDecimais(int casas, double valor)
{
    return paraDouble(divide(decimal(valor), 1, casas, false));
}

double ArredondaDecimais(int casas, double valor)
{
    return paraDouble(divide(decimal(valor), 1, casas, true));
}

double TotalLinhaLote(const QString &unidadeCompra, double pesoLiquido, double valorUnitario)
{
    const Decimal bruto = produto(decimal(pesoLiquido), decimal(valorUnitario));
    const bool arroba = unidadeCompra == QLatin1String("@");
    return paraDouble(divide(bruto, arroba ? 15 : 1, 2, false));
}

double PesoLiquidoLinha(const PesoLinhaLote &linha)
{
    Decimal liquido;
    if (!linha.pesoMorto) {
        const Decimal peso = decimal(linha.peso);
        const double desconto = linha.descontoEfetuado > 0 ? linha.descontoEfetuado
                                : linha.descontoTipificacao > 0 ? linha.descontoTipificacao
                                                                : 0;
        liquido = soma(peso, negativo(porPotencia10(produto(decimal(desconto), peso), 2)));
    } else {
        const Decimal w = decimal(linha.pesoPesagens);
        liquido = linha.descontoEfetuado == 0
                      ? w
                      : soma(w, negativo(porPotencia10(produto(decimal(linha.descontoEfetuado), w), 2)));
    }
    return paraDouble(soma(liquido, negativo(decimal(linha.descontoPeso))));
}

double PesoLiquidoGravacao(double peso, double descontoEfetuado, double percentualAproveitamento,
                           double descontoPeso)
{
    const Decimal p = decimal(peso);
    const Decimal semDesconto =
        soma(p, negativo(porPotencia10(produto(p, decimal(descontoEfetuado)), 2)));
    const Decimal comRendimento =
        porPotencia10(produto(semDesconto, decimal(percentualAproveitamento)), 2);
    return paraDouble(soma(comRendimento, negativo(decimal(descontoPeso))));
}

double DescontoFunruralLinha(double aliquotaFunrural, int digitaFunrural, int funruralLivre,
                             double total, double atual)
{
    if (digitaFunrural != 1 || funruralLivre != 0)
        return atual;
    const Decimal taxa = aliquotaFunrural > 0 ? porPotencia10(decimal(aliquotaFunrural), 2)
                                              : Decimal{23, 3};
    return paraDouble(produto(decimal(total), taxa));
}

double UnitarioCalculado(double original, double desconto, const QString &tipoBonus,
                         double valorBonus)
{
    const Decimal o = decimal(original);
    const Decimal d = divide(porPotencia10(produto(o, decimal(desconto)), 2), 1, 2, true);
    const Decimal bonus = tipoBonus == QLatin1String("V")
                              ? decimal(valorBonus)
                              : porPotencia10(produto(o, decimal(valorBonus)), 2);
    return paraDouble(soma(soma(o, negativo(d)), divide(bonus, 1, 2, true)));
}

bool UnitarioAjustadoAberto(const ParametrosPrecoLote &p, bool somenteCota)
{
    if (p.validarCotaOc == 1 && p.utilizaLiberacaoPreco == 0)
        return false;
    if (p.validarCotaOc == 2)
        return false;
    return somenteCota || p.controleDesconto == 0;
}

namespace {

using C = ColunaPreco;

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

LoteBotoes BotoesDoLote(const LoteBotoesEntrada &lote)
{
    LoteBotoes b;
    if (lote.acertoEncerrado) {
        b.imprimePesagem = true;
        b.imprimeAcerto = true;
        return b;
    }
    b.geraPesagem = b.imprimePesagem = b.alteraClassificacao = b.imprimeAcerto = true;
    if (!(lote.encerrado || !lote.ordemPesoMorto))
        return b;
    if (!lote.liberado) {
        b.alteraPrecos = true;
        b.liberaFaturamento = true;
        b.modo = ModoLiberacao::Libera;
        b.dadosNegociacao = true;
        b.comissaoAberta = true;
    } else if (!lote.acertoAtivo) {
        b.liberaFaturamento = true;
        b.modo = ModoLiberacao::Desfaz;
        b.dadosNegociacao = false;
    }
    return b;
}
