#pragma once

#include "platform/ui/commits_on_exit.h"
#include "platform/ui/events.h"

#include <QLineEdit>

namespace korva {

// Single-line edit for numbers. Only digits, the decimal separator of the module's format
// settings (a comma or a point typed becomes it), "-", Backspace and the clipboard keys are
// accepted; "-" toggles the sign; at most `decimals` digits follow the separator. While it has
// the focus it shows the plain number; otherwise it paints the number with `decimals`
// decimals, thousands separators (`showSeparator`) and its alignment. There is no stored
// number: `value` always reads the text. With a range (minValue and maxValue not both 0) an
// out-of-range number keeps the focus in the control and calls onOutOfRange (else beeps).
class TNumEdit : public QLineEdit, public CommitsOnExit
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TNumEdit")
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(bool showSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(double value READ value WRITE setValue)

public:
    explicit TNumEdit(QWidget *parent = nullptr);

    int decimals() const { return decimals_; }
    void setDecimals(int decimals);
    double maxValue() const { return maxValue_; }
    void setMaxValue(double value) { maxValue_ = value; }
    double minValue() const { return minValue_; }
    void setMinValue(double value) { minValue_ = value; }
    bool showSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);
    void setAlignment(Qt::Alignment alignment);

    double value() const;
    void setValue(double value);
    // Whether the value satisfies the range (always true without one).
    bool inRange() const;
    // What the control paints while it does not have the focus.
    QString displayedText() const;

    // Reads a number the way the control does: digits and the first decimal separator count, a
    // leading "-" negates, everything else is skipped.
    static double readNumber(const QString &text, QChar decimalSeparator);

    NotifyEvent onOutOfRange;

    // Leaving with an out-of-range number is refused (the exit handler does not run).
    void commitOnExit() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void typeKey(QChar key);
    void refuseExit();
    QString plainText(double value) const;
    static void beep();

    int decimals_ = 2;
    double maxValue_ = 0;
    double minValue_ = 0;
    bool showSeparator_ = true;
    bool clickFocus_ = false;
};

} // namespace korva
