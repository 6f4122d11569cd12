#include "chave_pix.h"

#include <QRegularExpression>

namespace korva {

namespace {

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool soDigitos(int tipo)
{
    return tipo == ChavePixTelefone || tipo == ChavePixCpfCnpj;
}

bool umSoCaractere(const QString &numero)
{
    return numero.count(numero.at(0)) == numero.size();
}

// Modulo-11 digit of the values, weights given from the left.
int digitoModulo11(const QList<int> &valores, const QList<int> &pesos)
{
    int soma = 0;
    for (int i = 0; i < valores.size(); ++i)
        soma += valores.at(i) * pesos.at(i);
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool formaValida(int tipo, const QString &chave)
{
    static const QRegularExpression telefone(QStringLiteral("^\\+55[1-9]{2}9[0-9]{8}$"));
    static const QRegularExpression email(QStringLiteral(
        "^[A-Za-z0-9`.!#$'*+/=?^_{|}~-]+@"
        "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
    static const QRegularExpression aleatoria(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    switch (tipo) {
    case ChavePixTelefone:
        return telefone.match(chave).hasMatch();
    case ChavePixEMail:
        return chave.size() <= 77 && email.match(chave).hasMatch();
    case ChavePixCpfCnpj:
        return chave.size() == 11 ? CpfChavePixValido(chave) : CnpjChavePixValido(chave);
    case ChavePixAleatoria:
        return aleatoria.match(chave).hasMatch();
    default:
        return true;
    }
}

ChavePixRecusa recusaDaForma(int tipo)
{
    switch (tipo) {
    case ChavePixTelefone: return ChavePixRecusa::Telefone;
    case ChavePixEMail: return ChavePixRecusa::EMail;
    case ChavePixCpfCnpj: return ChavePixRecusa::CpfCnpj;
    case ChavePixAleatoria: return ChavePixRecusa::Aleatoria;
    default: return ChavePixRecusa::Nenhuma;
    }
}

} // namespace

int TamanhoMaximoChavePix(int tipo)
{
    switch (tipo) {
    case ChavePixTelefone:
    case ChavePixCpfCnpj:
        return 14;
    case ChavePixEMail:
        return 77;
    default:
        return 36;
    }
}

TeclaChavePix FiltraTeclaChavePix(int tipo, const QString &chave, QChar tecla)
{
    TeclaChavePix r;
    r.tecla = tecla;
    if (soDigitos(tipo) && !ehDigito(tecla) && tecla != QLatin1Char('\b'))
        r.tecla = QChar();
    if (tipo == ChavePixTelefone && chave.size() == 1 && ehDigito(chave.at(0))) {
        r.reescreve = true;
        r.texto = QStringLiteral("+55") + chave;
    }
    return r;
}

QString MaiusculaChavePix(const QString &chave)
{
    QString r = chave;
    for (QChar &c : r) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return r;
}

bool CpfChavePixValido(const QString &numero)
{
    if (numero.size() != 11 || umSoCaractere(numero))
        return false;
    QList<int> v;
    for (QChar c : numero) {
        if (!ehDigito(c))
            return false;
        v << c.unicode() - '0';
    }
    const int d1 = digitoModulo11(v.mid(0, 9), {10, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(v.mid(0, 10), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d1 == v.at(9) && d2 == v.at(10);
}

bool CnpjChavePixValido(const QString &numero)
{
    if (numero.size() != 14 || umSoCaractere(numero))
        return false;
    QList<int> v;
    for (int i = 0; i < 14; ++i) {
        const QChar c = numero.at(i);
        const bool letra = i < 12 && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!ehDigito(c) && !letra)
            return false;
        v << c.unicode() - '0';
    }
    const int d1 = digitoModulo11(v.mid(0, 12), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoModulo11(v.mid(0, 13), {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d1 == v.at(12) && d2 == v.at(13);
}

ChecagemChavePix VerificaChavePix(int tipo, const QString &chave)
{
    ChecagemChavePix r;
    r.chave = chave;
    if (chave.trimmed().isEmpty())
        return r;
    QString limpa = chave;
    if (tipo == ChavePixCpfCnpj)
        limpa.remove(QRegularExpression(QStringLiteral("[./\\- ]")));
    if (tipo == ChavePixEMail && !limpa.contains(QLatin1Char('@'))) {
        r.recusa = ChavePixRecusa::EMailSemArroba;
        return r;
    }
    if (tipo == ChavePixCpfCnpj && limpa.size() != 11 && limpa.size() != 14) {
        r.recusa = ChavePixRecusa::CpfCnpjTamanho;
        return r;
    }
    const QString maiuscula = MaiusculaChavePix(limpa);
    if (!formaValida(tipo, maiuscula)) {
        r.recusa = recusaDaForma(tipo);
        return r;
    }
    r.chave = maiuscula;
    return r;
}

} // namespace korva
