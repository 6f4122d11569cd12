#pragma once

#include "data_source_component.h"
#include "platform/db/data_source_listener.h"

#include <QFrame>

class QScrollBar;

namespace korva {

class DataSet;
class DataSource;

// A grid of panels, one per record, each laid out like the designed panel: the data-aware
// controls placed on the grid (in its Designer design) edit the current record in its panel;
// the other visible records are drawn in theirs with the same layout. A click on a panel, the
// scroll bar or the Up and Down keys make its record the current one.
class DBCtrlGrid : public QFrame,
                   public DataSourceListener,
                   public BindsDataSource<DBCtrlGrid>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBCtrlGrid")
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int panelHeight READ panelHeight WRITE setPanelHeight)

public:
    explicit DBCtrlGrid(QWidget *parent = nullptr);
    ~DBCtrlGrid() override;

    DataSource *dataSource() const { return source_; }
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

    // Panels shown at once.
    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    int panelHeight() const { return panelHeight_; }
    void setPanelHeight(int height);

    // The panel holding the live controls (the designed controls move into it).
    QWidget *panel();
    // Record shown in the first panel (0-based) and the panel of the current record (-1: none).
    int topRow() const { return top_; }
    int currentPanel() const;
    // What the panel of a visible record shows for one of its controls ("" for the live panel).
    QString panelText(int panel, const QString &controlName) const;
    // What a click on a panel does.
    void selectPanel(int panel);

    void dataEvent(DataSource &source, DataEvent event, Field *field) override;
    void dataSourceDestroyed(DataSource &source) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void adoptControls();
    void relayout();
    QRect panelRect(int panel) const;
    QList<QWidget *> boundControls() const;

    DataSource *source_ = nullptr;
    QWidget *panel_ = nullptr;
    QScrollBar *scrollBar_;
    int rowCount_ = 3;
    int panelHeight_ = 72;
    int top_ = 0;
    bool laying_ = false;
};

} // namespace korva
