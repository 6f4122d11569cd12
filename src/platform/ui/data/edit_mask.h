#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korva {

// An edit mask in the system's notation, "mask;keep literals;blank" (for example
// "!99/99/0000;0;" or "999.999.999-99;1;_"): 0 a digit, 9 an optional digit, # a digit or sign,
// L/l a letter, A/a a letter or digit, C/c any character (upper case: required), > upper case,
// < lower case, <> no case change, \ the next character as typed, ! and the rest literal.
class EditMask
{
public:
    EditMask() = default;
    explicit EditMask(const QString &mask);

    bool isEmpty() const { return mask_.isEmpty(); }
    const QString &text() const { return mask_; }
    // The same mask as a QLineEdit input mask.
    QString qtInputMask() const { return qtMask_; }
    // Whether the field keeps the literal characters of the mask.
    bool keepsLiterals() const { return keepLiterals_; }
    // The value stored for what the edit shows: without the literals unless they are kept; a
    // text with no character typed is empty.
    QString valueOf(const QString &shown) const;
    // The text the edit gets for a stored value (literals put back when they are not kept; a
    // value that already holds them in their places keeps them once).
    QString textFor(const QString &value) const;

private:
    struct Slot {
        bool literal = false;
        QChar ch;
    };
    QString mask_;
    QString qtMask_;
    bool keepLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
    QList<Slot> maskSlots_;
};

} // namespace korva
