#pragma once

#include <QLayout>
#include <QList>

class QBoxLayout;

namespace korva {

// A row of controls that continues on a further line when it is wider than the room it has:
// the controls keep their order and their size hint, each line as high as its tallest control
// (the others centred on it). It asks for the width of its widest control only, so a tool row
// never widens its window past the screen nor pushes a button out of view; with more room it
// lays everything on one line.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    // Moves the widgets of a horizontal box layout of a panel into a flow layout that takes its
    // place, with the same margins and spacing; spacers and stretches are dropped.
    static FlowLayout *replace(QBoxLayout *row);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in `rect` (or only measures, when `apply` is false); the height used.
    int arrange(const QRect &rect, bool apply) const;
    int gap() const;

    QList<QLayoutItem *> items_;
};

} // namespace korva
