/*
 * Decides whether a taxpayer number is well formed by stripping its mask, checking length and
 * characters, then recomputing both check digits. The sum for the second digit includes the first,
 * so the two are tested in order.
 */
#include "cnpj_cpf.h"

namespace {

// The number's own characters, without its mask.
QString semMascara(const QString &numero)
{
    QString s;
    for (const QChar c : numero) {
        if (c == u'.' || c == u'/' || c == u'-' || c.isSpace())
            continue;
        s += c;
    }
    return s;
}

// Needed because repeated digits can satisfy the arithmetic: eleven ones sum to 54, remainder 10,
// digit 1. An empty text gives true, but the callers test the length first.
bool umSoDigito(const QString &s)
{
    for (const QChar c : s) {
        if (c != s.front())
            return false;
    }
    return true;
}

int digitoModulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

bool CPFValido(const QString &numero)
{
    const QString s = semMascara(numero);
    if (s.size() != 11 || umSoDigito(s))
        return false;
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // Weights fall from n + 1 to 2: 10 to 2 for the first digit, 11 to 2 for the second.
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += (s[i].unicode() - u'0') * (n + 1 - i);
        if (digitoModulo11(soma) != s[n].unicode() - u'0')
            return false;
    }
    return true;
}

bool CNPJValido(const QString &numero)
{
    const QString s = semMascara(numero);
    if (s.size() != 14 || umSoDigito(s))
        return false;
    for (int i = 0; i < 14; ++i) {
        const QChar c = s[i];
        const bool digito = c >= u'0' && c <= u'9';
        const bool letra = c >= u'A' && c <= u'Z';
        if (!digito && !(letra && i < 12))
            return false;
    }
    for (int n = 12; n <= 13; ++n) {
        int soma = 0;
        int peso = 2;
        for (int i = n - 1; i >= 0; --i) {
            soma += (s[i].unicode() - 48) * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        if (digitoModulo11(soma) != s[n].unicode() - u'0')
            return false;
    }
    return true;
}
