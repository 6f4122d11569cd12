/*
 * Spells a money amount in Portuguese words. Extenso turns the double into whole cents, and from
 * there everything is integer arithmetic, so no binary fraction can disturb the words.
 * ExtensoCentavos splits the cents into units and hundredths; inteiro words the units in groups of
 * three digits, using grupo for each group and adding its scale, and the hundredths go straight to
 * grupo.
 */
#include "extenso.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

const char *const Unidades[] = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete",
                                "oito", "nove", "dez", "onze", "doze", "treze", "quatorze",
                                "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Indexed by the tens digit. The blank entries are placeholders, because grupo takes anything
// below 20 from Unidades.
const char *const Dezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta",
                               "setenta", "oitenta", "noventa"};
const char *const Centenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos",
                                "quinhentos", "seiscentos", "setecentos", "oitocentos",
                                "novecentos"};

// 1 to 999.
QString grupo(int n)
{
    // Exactly 100 is "cem"; 101 goes on to Centenas and reads "cento e um".
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100)
        partes << QString::fromUtf8(Centenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(Dezenas[resto / 10]);
        if (resto % 10)
            partes << QString::fromUtf8(Unidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(Unidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

struct Escala
{
    const char *singular;
    const char *plural;
};
// Thousands, millions, billions, trillions; "mil" has no "um" before it.
const Escala Escalas[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"},
                          {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};

// A whole number in words, and whether it ends in a scale of a million or more with nothing
// after it ("um milhão", which takes "de" before the currency).
QString inteiro(qint64 n, bool &terminaEmMilhao)
{
    terminaEmMilhao = false;
    if (n == 0)
        return QString::fromUtf8(Unidades[0]);
    struct Parte
    {
        int valor;
        int escala;
    };
    std::vector<Parte> partes;
    // Groups are peeled off from the right and put in front, so the highest comes first, and empty
    // ones are dropped: 1000050 gives 1 at scale 2 and 50 at scale 0. The five scales set the
    // upper limit.
    for (int escala = 0; n > 0 && escala < 5; ++escala, n /= 1000) {
        const int v = int(n % 1000);
        if (v)
            partes.insert(partes.begin(), {v, escala});
    }
    QString texto;
    for (size_t i = 0; i < partes.size(); ++i) {
        const Parte &p = partes[i];
        QString palavras;
        if (p.escala == 1 && p.valor == 1)
            palavras = QString::fromUtf8(Escalas[1].singular);
        else if (p.escala == 0)
            palavras = grupo(p.valor);
        else
            palavras = grupo(p.valor) + QLatin1Char(' ')
                       + QString::fromUtf8(p.valor == 1 ? Escalas[p.escala].singular
                                                        : Escalas[p.escala].plural);
        // 1100 reads "mil e cem", 1234 "mil duzentos e trinta e quatro", and in 1234567 a comma
        // follows "um milhão" but only a space follows "mil".
        if (i > 0) {
            // "e" before the last group when it is below a hundred or whole hundreds.
            const bool ultimo = i + 1 == partes.size();
            const bool comE = ultimo && (p.valor < 100 || p.valor % 100 == 0);
            if (comE)
                texto += QStringLiteral(" e ");
            else if (partes[i - 1].escala == 1)
                texto += QLatin1Char(' ');
            else
                texto += QStringLiteral(", ");
        }
        texto += palavras;
    }
    // back() needs at least one group, which holds because zero returned earlier and the caller
    // passes no negative number. 1500000 ends in "mil", so it takes no "de".
    terminaEmMilhao = partes.back().escala >= 2;
    return texto;
}

} // namespace

PalavrasMoeda MoedaReal()
{
    return {QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
            QStringLiteral("centavos")};
}

QString ExtensoCentavos(qint64 centavos, const PalavrasMoeda &moeda)
{
    if (centavos < 0)
        centavos = -centavos;
    const qint64 inteiros = centavos / 100;
    const int fracao = int(centavos % 100);
    QStringList partes;
    // Zero still yields "zero reais", while 0.50 skips the units and reads "cinquenta centavos".
    if (inteiros > 0 || fracao == 0) {
        bool milhao = false;
        const QString palavras = inteiro(inteiros, milhao);
        partes << palavras + (milhao ? QStringLiteral(" de ") : QStringLiteral(" "))
                      + (inteiros == 1 ? moeda.unidade : moeda.unidades);
    }
    if (fracao > 0)
        partes << grupo(fracao) + QLatin1Char(' ') + (fracao == 1 ? moeda.centavo : moeda.centavos);
    return partes.join(QStringLiteral(" e "));
}

QString Extenso(double valor, const PalavrasMoeda &moeda)
{
    if (!std::isfinite(valor))
        return {};
    // Cents from the shortest decimal text, rounded half away from zero.
    QString texto = QString::number(std::fabs(valor), 'f', QLocale::FloatingPointShortest);
    const int ponto = texto.indexOf(QLatin1Char('.'));
    QString inteiros = ponto < 0 ? texto : texto.left(ponto);
    QString decimais = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Padding guarantees a third decimal to test: "5" becomes "500". For 2.675 the cents start at
    // 267 and the third digit, 5, lifts them to 268; 1.999 carries from 199 to 200 without special
    // handling.
    decimais = (decimais + QStringLiteral("000")).left(3);
    qint64 centavos = inteiros.toLongLong() * 100 + decimais.left(2).toLongLong();
    if (decimais.at(2) >= QLatin1Char('5'))
        ++centavos;
    return ExtensoCentavos(centavos, moeda);
}
