#pragma once

#include "data_source_component.h"

#include "platform/ui/events.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QTextDocument;

namespace korva {

class DataSet;

// Contrast of two colours as the web's accessibility rules measure it (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);
// The least contrast a card's text keeps with its ground.
constexpr double MinimumTextContrast = 4.5;
// The text colour in its own hue, darkened on a light ground (lightened on a dark one) until it
// reaches MinimumTextContrast; black or white when no shade of it does.
QColor readableTextColor(const QColor &text, const QColor &ground);

// One card of the planner: a row of its data set shown in a day column at a position.
struct PlannerItem
{
    QVariant key;
    QDate day;
    int position = 0;
    QString text; // rich text (HTML) or plain text with line breaks
    QColor color;
    QColor fontColor;
    bool readOnly = true;
    int row = -1; // row of the data set it was built from
};

// The fields of the data-set row a card is being built from.
class PlannerRow
{
public:
    PlannerRow(const DataSet &dataSet, int row) : dataSet_(&dataSet), row_(row) {}
    // The field's value in this row; Null when the data set has no such field.
    QVariant value(const QString &fieldName) const;
    int row() const { return row_; }

private:
    const DataSet *dataSet_;
    int row_;
};

// A card dropped on another cell.
struct PlannerMove
{
    QVariant key;
    int row = -1;
    QDate fromDay;
    int fromPosition = 0;
    QDate toDay;
    int toPosition = 0;
};

// Day-period planner bound to a data set: one column per day of the period under a bar of
// dates, each column split into positions; each row of the data set is a one-day card at the
// day of its start field and the position of its position field. Cards are painted, not made
// of widgets: a period of thousands of rows stays cheap. Two cards on one cell share its width,
// so neither hides the other. Clicking a card makes its row current; a double click and a card
// dropped on another cell run the events; while items are read-only nothing can be dragged.
class DBPlanner : public QAbstractScrollArea, public BindsDataSource<DBPlanner>, public DesignEvents
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBPlanner")
    Q_PROPERTY(int positions READ positions WRITE setPositions)
    Q_PROPERTY(int positionWidth READ positionWidth WRITE setPositionWidth)
    Q_PROPERTY(int dayWidth READ dayWidth WRITE setDayWidth)
    Q_PROPERTY(QString startField READ startField WRITE setStartField)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString textField READ textField WRITE setTextField)
    Q_PROPERTY(QString positionField READ positionField WRITE setPositionField)
    Q_PROPERTY(bool itemsReadOnly READ itemsReadOnly WRITE setItemsReadOnly)
    Q_PROPERTY(QColor defaultColor READ defaultColor WRITE setDefaultColor)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(QColor selectedFontColor READ selectedFontColor WRITE setSelectedFontColor)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat)
    Q_PROPERTY(QStringList dayNames READ dayNames WRITE setDayNames)
    Q_PROPERTY(bool showDayNames READ showDayNames WRITE setShowDayNames)
    Q_PROPERTY(int hintPause READ hintPause WRITE setHintPause)
    Q_PROPERTY(bool keyboardEnabled READ keyboardEnabled WRITE setKeyboardEnabled)

public:
    explicit DBPlanner(QWidget *parent = nullptr);
    ~DBPlanner() override;

    DataSource *dataSource() const;
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

    // The period: one column per day from start to end, both included.
    QDate periodStart() const { return periodStart_; }
    QDate periodEnd() const { return periodEnd_; }
    void setPeriod(const QDate &start, const QDate &end);
    int dayCount() const;
    QDate dayOfColumn(int column) const { return periodStart_.addDays(column); }
    // The first day column scrolled into view.
    int firstVisibleColumn() const;
    void setFirstVisibleColumn(int column);

    int positions() const { return positions_; }
    void setPositions(int positions);
    // Height of a position in pixels (positions run down a day column).
    int positionWidth() const { return positionWidth_; }
    void setPositionWidth(int width);
    int dayWidth() const { return dayWidth_; }
    void setDayWidth(int width);

    QString startField() const { return startField_; }
    void setStartField(const QString &name);
    QString keyField() const { return keyField_; }
    void setKeyField(const QString &name);
    QString textField() const { return textField_; }
    void setTextField(const QString &name);
    QString positionField() const { return positionField_; }
    void setPositionField(const QString &name);

    bool itemsReadOnly() const { return itemsReadOnly_; }
    void setItemsReadOnly(bool readOnly);
    QColor defaultColor() const { return defaultColor_; }
    void setDefaultColor(const QColor &color);
    QColor selectedColor() const { return selectedColor_; }
    void setSelectedColor(const QColor &color);
    QColor selectedFontColor() const { return selectedFontColor_; }
    void setSelectedFontColor(const QColor &color);

    QString dateFormat() const { return dateFormat_; }
    void setDateFormat(const QString &format);
    // Sunday first.
    QStringList dayNames() const { return dayNames_; }
    void setDayNames(const QStringList &names);
    bool showDayNames() const { return showDayNames_; }
    void setShowDayNames(bool show);
    int hintPause() const { return hintTimer_.interval(); }
    void setHintPause(int milliseconds) { hintTimer_.setInterval(milliseconds); }
    bool keyboardEnabled() const { return keyboardEnabled_; }
    void setKeyboardEnabled(bool enabled);

    // The cards as built from the data set (cards of days outside the period are left out).
    const std::vector<PlannerItem> &items() const { return items_; }
    // The card of the data set's current row; -1 when it has none.
    int selectedItem() const;
    // Viewport rectangles of a card and of a cell; the date bar's text of a column.
    QRect itemRect(int index) const;
    QRect cellRect(int column, int position) const;
    QString dayCaption(int column) const;
    // The card under a viewport point (-1 for none); the cell under it (false outside).
    int itemAt(const QPoint &point) const;
    bool cellAt(const QPoint &point, int *column, int *position) const;
    // The card's text as a hint shows it (plain text).
    QString hintText(int index) const;
    // The card's text as it is painted: coloured texts made readable on their ground.
    const QTextDocument &itemDocument(int index) const;
    // Builds the cards again from the data set.
    void refresh();

    // Runs for each card built from a row, after the fields set its day, position and text.
    std::function<void(QObject *sender, const PlannerRow &fields, PlannerItem &item)>
        onFieldsToItem;
    NotifyEvent onItemDblClick;
    std::function<void(QObject *sender, const PlannerMove &move)> onItemMove;

    // onFieldsToItem, onItemDblClick and onItemMove named in the design.
    bool bindDesignEvent(const QString &event, const DesignHandler &handler) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Link;
    // Where a card sits, worked out once per refresh: its day column, its place among the
    // cards of its cell and how many share the cell.
    struct Place
    {
        int column = 0;
        int place = 0;
        int count = 1;
    };

    int headerHeight() const;
    void updateScrollBars();
    void selectItem(int index);
    void showHint();
    void placeItems();
    QTextDocument &layoutOf(int index, int width) const;
    void paintItem(QPainter &painter, int index, const QRect &rect, bool selected) const;

    std::unique_ptr<Link> link_;
    std::vector<PlannerItem> items_;
    std::vector<Place> places_;
    // Card indexes of each day column, in build order.
    std::vector<std::vector<int>> columnItems_;
    // Each card's laid-out text (null until first painted), kept across refreshes while the
    // card's text stays the same.
    mutable std::vector<std::unique_ptr<QTextDocument>> layouts_;
    QDate periodStart_;
    QDate periodEnd_;
    int positions_ = 100;
    int positionWidth_ = 90;
    int dayWidth_ = 150;
    QString startField_;
    QString keyField_;
    QString textField_;
    QString positionField_;
    bool itemsReadOnly_ = true;
    QColor defaultColor_ = QColor(255, 255, 128);
    QColor selectedColor_ = QColor(0, 0, 128);
    QColor selectedFontColor_ = Qt::white;
    QString dateFormat_ = QStringLiteral("dd/MM/yyyy");
    QStringList dayNames_;
    bool showDayNames_ = false;
    bool keyboardEnabled_ = true;
    QTimer hintTimer_;
    int hintItem_ = -1;
    QPoint hintPoint_;
    // A card being dragged: its index, where the press was, and whether it left its place.
    int pressedItem_ = -1;
    QPoint pressPoint_;
    bool dragging_ = false;
    QPoint dragPoint_;
};

} // namespace korva
