/*
 * Edits a number whose only store is the line's text: value() parses it and setValue() writes it
 * back rounded to decimals_. Printable keys and Backspace pass through typeKey, which looks after
 * sign, separator and decimals. Without the focus a formatted text is painted instead, leaving the
 * stored text alone. The range does not limit typing; it is enforced on leaving, by focusOutEvent
 * and commitOnExit, both through refuseExit.
 */
#include "num_edit.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/silent_abort.h"

#include "platform/db/decimal.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

namespace korva {

namespace {

QChar decimalSeparator()
{
    return formatSettings().decimalSeparator;
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(plainText(0));
}

void TNumEdit::beep()
{
    dialogs().beep();
}

// Keeps digits and the first separator and skips the rest, so with a comma as separator "1.234,56"
// reads as 1234.56. The leading "0" makes an empty text 0 and ",5" 0.5.
double TNumEdit::readNumber(const QString &text, QChar separator)
{
    QString number = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
        } else if (c == separator && !separatorSeen) {
            number += QLatin1Char('.');
            separatorSeen = true;
        }
    }
    double result = number.toDouble();
    // A minus counts only as the first character; a lone "-" stays plain 0.
    if (number != QLatin1String("0") && text.startsWith(QLatin1Char('-')))
        result = -result;
    return result;
}

QString TNumEdit::plainText(double value) const
{
    // Rounded as the number masks round (half away from zero on the shortest decimal form), so
    // the text and the formatted display agree: 2.675 with two decimals is 2,68.
    std::vector<char> buffer(size_t(400 + decimals_));
    const int length = roundedDigits(value, decimals_, buffer.data(), int(buffer.size()));
    QString text = length < 0 ? QString::number(value, 'f', decimals_)
                              : QString::fromLatin1(buffer.data(), length);
    // No "-0,00": a value that shows as zero has no sign.
    const bool zero = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    // Only the digits from roundedDigits need a sign added; the fallback from QString::number
    // carries its own.
    if (length >= 0 && value < 0 && !zero)
        text.prepend(QLatin1Char('-'));
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

double TNumEdit::value() const
{
    return readNumber(text(), decimalSeparator());
}

void TNumEdit::setValue(double value)
{
    setText(plainText(value));
    // setText drops the selection; restoring it lets the next key replace the whole number.
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    // Fewer decimals round the stored number for good: "2,675" set to two decimals becomes "2,68",
    // and back to three "2,680".
    const double current = value();
    decimals_ = qBound(0, decimals, 255);
    setValue(current);
}

void TNumEdit::setShowSeparator(bool show)
{
    if (show == showSeparator_)
        return;
    showSeparator_ = show;
    update();
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    if (alignment == QLineEdit::alignment())
        return;
    QLineEdit::setAlignment(alignment);
    if (hasFocus())
        selectAll();
}

bool TNumEdit::inRange() const
{
    // Both limits at zero mean no limits; otherwise both ends are allowed values.
    if (minValue_ == 0 && maxValue_ == 0)
        return true;
    const double v = value();
    return minValue_ <= v && v <= maxValue_;
}

QString TNumEdit::displayedText() const
{
    QString format = showSeparator_ ? QStringLiteral("#,##0") : QStringLiteral("0");
    // Two decimals with the separator shown give "#,##0.00"; no decimals leave out the point.
    if (decimals_ > 0)
        format += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
    return formatSettings().formatFloat(format, value());
}

void TNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut)) {
        // Pasted text skips the checks in typeKey and stays as it is until the text is next
        // rebuilt from value(), for example in focusInEvent.
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key;
    // Backspace is picked out by key code because its text is not printable and would otherwise
    // miss typeKey.
    if (event->key() == Qt::Key_Backspace)
        key = QLatin1Char('\b');
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        key = event->text().at(0);
    if (key.isNull()) {
        // Keys that type nothing (arrows, Home, Delete, Tab, shortcuts) work as in any edit.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    typeKey(key);
}

void TNumEdit::typeKey(QChar key)
{
    const QChar ds = decimalSeparator();
    const QChar minus = QLatin1Char('-');
    const QChar backspace = QLatin1Char('\b');
    // Either key types the separator in force, whatever the keyboard layout.
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        key = ds;
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != ds && key != minus && key != backspace) {
        beep();
        return;
    }
    // Nothing may be typed before the minus sign.
    if (value() < 0 && key != minus && cursorPosition() == 0 && !hasSelectedText()) {
        beep();
        return;
    }
    if (key == ds && decimals_ == 0) {
        beep();
        return;
    }
    QString t = text();
    // Also true for an empty text. In both cases a minus or separator skips the special handling
    // below and is inserted, starting a new number.
    const bool allSelected = selectedText().size() == t.size();
    if (key == minus && !allSelected) {
        const int pos = cursorPosition();
        const double v = value();
        // Minus toggles the sign and keeps the cursor by the same digit: "12,50" with the cursor
        // at 2 becomes "-12,50" with it at 3. A zero value is left alone.
        if (v > 0) {
            setText(minus + t);
            setCursorPosition(pos + 1);
        } else if (v < 0) {
            setText(t.mid(1));
            setCursorPosition(qMax(0, pos - 1));
        }
        return;
    }
    if (key == ds && !allSelected) {
        const int sep = int(t.indexOf(ds));
        // A second separator is not inserted; the cursor just moves past the existing one.
        if (sep >= 0) {
            setCursorPosition(sep + 1);
            return;
        }
        const int pos = cursorPosition();
        // Digits right of the cursor become the decimals, so the excess is cut first: with two
        // decimals, "12345" and the cursor at 1 become "123", and the insertion below makes
        // "1,23".
        if (t.size() - pos > decimals_) {
            setText(t.left(pos + decimals_));
            setCursorPosition(pos);
        }
    }
    // A full decimal part takes a new digit only by giving up its last one.
    t = text();
    const int sep = int(t.indexOf(ds));
    const int pos = cursorPosition();
    if (sep >= 0 && pos > sep && !hasSelectedText() && t.size() - sep - 1 >= decimals_
        && key != backspace) {
        // With two decimals, typing 9 just after the separator of "1,23" first leaves "1,2", then
        // gives "1,92". At the end of the text there is no digit to give up, so the key is
        // refused.
        if (pos < t.size()) {
            setText(t.left(t.size() - 1));
            setCursorPosition(pos);
        } else {
            beep();
            return;
        }
    }
    if (key == backspace)
        QLineEdit::backspace();
    else
        insert(QString(key));
}

void TNumEdit::focusInEvent(QFocusEvent *event)
{
    // Brings the text to its full form before editing: "12" with two decimals becomes "12,00".
    setText(plainText(value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    // The focus comes before the click that brought it: that click selects all too.
    clickFocus_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent *event)
{
    clickFocus_ = false;
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason) {
        update();
        return; // the window or a menu took the focus: not an exit
    }
    if (!inRange()) {
        refuseExit();
        return;
    }
    update();
}

void TNumEdit::refuseExit()
{
    if (onOutOfRange) {
        Application::guard(this, [this] {
            // Runs a copy, so a handler that replaces or clears onOutOfRange does not destroy
            // itself while running.
            const NotifyEvent handler = onOutOfRange;
            handler(this);
        });
    } else {
        beep();
    }
    selectAll();
    // Leads back to focusInEvent, which selects all again. The reason is not a mouse one, so
    // clickFocus_ stays false and the next click places the cursor normally.
    setFocus(Qt::OtherFocusReason);
}

void TNumEdit::commitOnExit()
{
    if (inRange())
        return;
    // Leaving by the program (the window clears its active control): the focus-out has already
    // refused when the control has the focus back.
    if (!hasFocus())
        refuseExit();
    // Thrown even when focusOutEvent did the refusing, so the caller's remaining steps do not run
    // with a value out of range.
    throw SilentAbort();
}

void TNumEdit::mousePressEvent(QMouseEvent *event)
{
    // Only the click that brings the focus selects all; the flag is used up here, so later clicks
    // can place the cursor.
    const bool focusing = clickFocus_ || !hasFocus();
    clickFocus_ = false;
    // The base class moves the cursor and clears the selection, so selectAll must follow it.
    QLineEdit::mousePressEvent(event);
    if (focusing && event->button() == Qt::LeftButton)
        selectAll();
}

void TNumEdit::paintEvent(QPaintEvent *event)
{
    // With the focus the base class paints the raw text, cursor and selection; otherwise the frame
    // and displayedText are drawn by hand.
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    area = area.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::Text));
    // Keeps a number wider than the field from painting over the frame.
    painter.setClipRect(area);
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                     displayedText());
}

} // namespace korva
