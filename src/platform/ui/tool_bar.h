#pragma once

#include <QFrame>

namespace korva {

// The white strip at the top of a window that holds its speed buttons.
class ToolBar : public QFrame
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TToolBar")

public:
    explicit ToolBar(QWidget *parent = nullptr);
};

} // namespace korva
