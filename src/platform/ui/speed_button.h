#pragma once

#include <QToolButton>

namespace korva {

// The flat tool-bar button of the windows: bold navy caption under its glyph, never takes the
// focus (a click leaves the focus where it was).
class SpeedButton : public QToolButton
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TSpeedButton")

public:
    explicit SpeedButton(QWidget *parent = nullptr);
};

} // namespace korva
