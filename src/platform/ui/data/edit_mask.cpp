/*
 * Translates an edit mask into Qt's input mask syntax and converts between the text an edit shows
 * and the value stored. The constructor parses the mask once and fills the Qt mask string and a
 * list with one slot per shown character position. valueOf and textFor then walk that list, so
 * slots and shown text must match position by position. An empty mask leaves the list empty, and
 * both pass their text through unchanged.
 */
#include "edit_mask.h"

namespace korva {

namespace {

// A literal that Qt would read as a mask rule needs a backslash before it.
bool qtSpecial(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

} // namespace

EditMask::EditMask(const QString &mask) : mask_(mask)
{
    if (mask.isEmpty())
        return;
    // The fields are separated by the last two ';' (the mask itself may hold one escaped).
    QString body = mask;
    const QStringList parts = mask.split(QLatin1Char(';'));
    if (parts.size() >= 3) {
        // Joining the parts before the last two restores a body that holds ';' itself:
        // "00\;00;0;_" splits into four parts and the body is "00\;00" again.
        body = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
        keepLiterals_ = parts.at(parts.size() - 2).trimmed() != QLatin1String("0");
        if (!parts.last().isEmpty())
            blank_ = parts.last().at(0);
    } else if (parts.size() == 2) {
        body = parts.at(0);
        keepLiterals_ = parts.at(1).trimmed() != QLatin1String("0");
    }
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        auto addLiteral = [this](QChar ch) {
            qtMask_ += qtSpecial(ch) ? QStringLiteral("\\") + ch : QString(ch);
            maskSlots_.append({true, ch});
        };
        auto addInput = [this](const char *qt) {
            qtMask_ += QLatin1String(qt);
            maskSlots_.append({false, QChar()});
        };
        switch (c.unicode()) {
        // The two notations use 0 and 9 the other way round, so "99/00" becomes "00/99" for Qt.
        case '0': addInput("9"); break;
        case '9': addInput("0"); break;
        case '#': addInput("#"); break;
        case 'L': addInput("A"); break;
        case 'l': addInput("a"); break;
        case 'A': addInput("N"); break;
        case 'a': addInput("n"); break;
        case 'C': addInput("X"); break;
        case 'c': addInput("x"); break;
        case '!': break; // trimming of blanks: the stored value is trimmed anyway
        // Case switches get no slot, since they take up no position in the shown text.
        case '>':
            if (i + 1 < body.size() && body.at(i + 1) == QLatin1Char('<')) {
                qtMask_ += QLatin1Char('!');
                ++i;
            } else {
                qtMask_ += QLatin1Char('>');
            }
            break;
        case '<':
            if (i + 1 < body.size() && body.at(i + 1) == QLatin1Char('>')) {
                qtMask_ += QLatin1Char('!');
                ++i;
            } else {
                qtMask_ += QLatin1Char('<');
            }
            break;
        case '\\':
            if (i + 1 < body.size())
                addLiteral(body.at(++i));
            break;
        case '_':
            addLiteral(QLatin1Char(' '));
            break;
        default:
            addLiteral(c);
            break;
        }
    }
    qtMask_ += QLatin1Char(';') + (blank_ == QLatin1Char(';') ? QLatin1Char('_') : blank_);
}

QString EditMask::valueOf(const QString &shown) const
{
    if (maskSlots_.isEmpty())
        return shown;
    QString typed;
    QString all;
    for (qsizetype i = 0; i < maskSlots_.size() && i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (maskSlots_.at(i).literal) {
            all += c;
            continue;
        }
        const QChar value = c == blank_ ? QLatin1Char(' ') : c;
        typed += value;
        all += value;
    }
    // Literals do not count as typed: "__/__/____" gives an empty value even when the literals are
    // kept.
    if (typed.trimmed().isEmpty())
        return {};
    return (keepLiterals_ ? all : typed).trimmed();
}

QString EditMask::textFor(const QString &value) const
{
    if (maskSlots_.isEmpty() || keepLiterals_)
        return value;
    QString text;
    qsizetype next = 0;
    // Under "99/99/0000" both "12052024" and "12/05/2024" give "12/05/2024"; a short "12" is
    // filled up with spaces after the slots it covers.
    for (const Slot &slot : maskSlots_) {
        if (slot.literal) {
            text += slot.ch;
            // A value stored with the literals (typed under a mask that kept them) shows the same.
            if (next < value.size() && value.at(next) == slot.ch)
                ++next;
        } else
            text += next < value.size() ? value.at(next++) : QLatin1Char(' ');
    }
    return text;
}

} // namespace korva
