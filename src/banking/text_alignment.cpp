#include "text_alignment.h"

namespace korva {

namespace {

constexpr QChar Space = u' ';

bool isDigit(QChar c)
{
    // QChar::isDigit would also take other scripts' digits, which no bank document holds.
    return c >= u'0' && c <= u'9';
}

// Padding is computed in qsizetype so that a very negative width cannot overflow.
QString padding(QChar character, qsizetype count)
{
    return count > 0 ? QString(count, character) : QString();
}

QString firstCharacters(const QString &text, int width)
{
    // QString::left() returns the whole text for a negative count; a width below 1 gives nothing.
    return width > 0 ? text.left(width) : QString();
}

} // namespace

QString SomenteNumeros(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (isDigit(c))
            digits.append(c);
    }
    return digits;
}

QString RemoveEspacosDireita(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == Space)
        --end;
    return text.left(end);
}

QString RemoveEspacosEsquerda(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == Space)
        ++start;
    return text.mid(start);
}

QString RemoveEspacos(const QString &text)
{
    return RemoveEspacosEsquerda(RemoveEspacosDireita(text));
}

QString Replica(QChar character, int count)
{
    return padding(character, count);
}

QString AlinhaDireita(const QString &text, int width)
{
    const QString trimmed = RemoveEspacos(text);
    if (trimmed.size() > width)
        return firstCharacters(trimmed, width);
    return padding(Space, qsizetype(width) - text.size()) + trimmed;
}

QString AlinhaEsquerda(const QString &text, int width)
{
    const QString trimmed = RemoveEspacos(text);
    if (trimmed.size() > width)
        return firstCharacters(trimmed, width);
    return trimmed + padding(Space, qsizetype(width) - text.size());
}

QString CompletaComEspacos(const QString &text, int width)
{
    return RemoveEspacos(text) + padding(Space, qsizetype(width) - text.size());
}

QString Centraliza(const QString &text, int width)
{
    // C++ integer division truncates toward zero, as the slip titles expect.
    return padding(Space, (qsizetype(width) - text.size()) / 2) + RemoveEspacos(text);
}

QString ZerosEsquerda(const QString &text, int width)
{
    return padding(u'0', qsizetype(width) - text.size()) + RemoveEspacos(text);
}

} // namespace korva
