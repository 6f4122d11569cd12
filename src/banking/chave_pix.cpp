/*
 * Handles a key at two moments: while it is typed, one keystroke at a time, and once it is
 * complete, when it is cleaned, measured, upper-cased and matched against the form of its type.
 * Results come back as values and nothing is kept between calls. The form test relies on the
 * cleaning, length and case steps having run first.
 */
#include "chave_pix.h"

#include "cnpj_cpf.h"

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

bool formaValida(int tipo, const QString &chave)
{
    static const QRegularExpression telefone(QStringLiteral("^\\+55[1-9]{2}9[0-9]{8}$"));
    // A domain label holds at most 63 characters.
    static const QRegularExpression email(QStringLiteral(
        "^[A-Za-z0-9`.!#$'*+/=?^_{|}~-]+@"
        "[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    static const QRegularExpression aleatoria(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    switch (tipo) {
    case ChavePixTelefone:
        return telefone.match(chave).hasMatch();
    case ChavePixEMail:
        return chave.size() <= 77 && email.match(chave).hasMatch();
    case ChavePixCpfCnpj:
        // The length check in VerificaChavePix lets only 11 or 14 characters through, so what is
        // not 11 here is a 14-character CNPJ.
        return chave.size() == 11 ? CPFValido(chave) : CNPJValido(chave);
    case ChavePixAleatoria:
        return aleatoria.match(chave).hasMatch();
    // Types without a form accept whatever they hold, so the default of recusaDaForma is not
    // reached after a failed test.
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
    // Tab, Enter, Escape and the Ctrl keys (select all, copy, cut, paste, undo) insert no
    // character: they reach the control as they are, so the key can be left, selected or pasted.
    if (tecla != QLatin1Char('\b') && (tecla.unicode() < 0x20 || tecla.unicode() == 0x7f))
        return r;
    if (soDigitos(tipo) && !ehDigito(tecla) && tecla != QLatin1Char('\b'))
        r.tecla = QChar();
    // Looks at the text before the keystroke is applied: with "1" in the key and "2" pressed,
    // texto is "+551" and the keystroke then makes it "+5512".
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

ChecagemChavePix VerificaChavePix(int tipo, const QString &chave)
{
    ChecagemChavePix r;
    r.chave = chave;
    if (chave.trimmed().isEmpty())
        return r;
    QString limpa = chave;
    if (tipo == ChavePixCpfCnpj)
        limpa.remove(QRegularExpression(QStringLiteral("[./\\- ]")));
    // Tested before the form so that a missing "@" gets its own refusal instead of the general
    // e-mail one.
    if (tipo == ChavePixEMail && !limpa.contains(QLatin1Char('@'))) {
        r.recusa = ChavePixRecusa::EMailSemArroba;
        return r;
    }
    if (tipo == ChavePixCpfCnpj && limpa.size() != 11 && limpa.size() != 14) {
        r.recusa = ChavePixRecusa::CpfCnpjTamanho;
        return r;
    }
    // Has to come before the form test: CNPJValido takes letters only as capitals, so a lower-case
    // one would otherwise be refused.
    const QString maiuscula = MaiusculaChavePix(limpa);
    if (!formaValida(tipo, maiuscula)) {
        r.recusa = recusaDaForma(tipo);
        return r;
    }
    r.chave = maiuscula;
    return r;
}

} // namespace korva
