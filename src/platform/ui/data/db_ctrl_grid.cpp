/*
 * Draws one panel for each visible record but keeps a single set of live controls, in the panel of
 * the current record. The setters, the data source's events, the scroll bar, resizing and showing
 * lead to relayout, which picks the first visible record, moves the live panel and sets the bar.
 * paintEvent then draws the other panels from the geometry of the same controls. Clicks and keys
 * just move the data set's current record and leave the layout to dataEvent.
 */
#include "db_ctrl_grid.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace korva {

DBCtrlGrid::DBCtrlGrid(QWidget *parent) : QFrame(parent), scrollBar_(new QScrollBar(this))
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    scrollBar_->setObjectName(QStringLiteral("_korva_scroll"));
    scrollBar_->setOrientation(Qt::Vertical);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        // relayout sets the bar's range and value itself; without this test those changes would
        // come back here as moves of the user.
        if (laying_)
            return;
        DataSet *set = dataSet();
        if (set && set->isActive() && value != set->currentRow())
            Application::guard(this, [&] { set->setRecNo(value + 1); });
        // The bar's value is a 0-based record and setRecNo counts from 1, so value 4 asks for
        // record 5. The layout is redone even after a refused move, which puts the bar back on the
        // current record.
        relayout();
    });
}

DBCtrlGrid::~DBCtrlGrid()
{
    DataSource::relink(this, source_, nullptr);
}

void DBCtrlGrid::setDataSource(DataSource *source)
{
    if (!DataSource::relink(this, source_, source))
        return;
    relayout();
}

DataSet *DBCtrlGrid::dataSet() const
{
    return source_ ? source_->dataSet() : nullptr;
}

void DBCtrlGrid::setRowCount(int rows)
{
    // With no panel at all, relayout would place top_ one past the current record.
    rowCount_ = qMax(1, rows);
    relayout();
}

void DBCtrlGrid::setPanelHeight(int height)
{
    // The lower bound also keeps the divisor in mousePressEvent above zero.
    panelHeight_ = qMax(8, height);
    relayout();
}

QWidget *DBCtrlGrid::panel()
{
    adoptControls();
    return panel_;
}

void DBCtrlGrid::adoptControls()
{
    if (!panel_) {
        panel_ = new QWidget(this);
        panel_->setObjectName(QStringLiteral("_korva_panel"));
        panel_->setAutoFillBackground(true);
    }
    // The design places its controls on the grid itself: they move into the live panel, at the
    // same place.
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w == panel_ || w == scrollBar_)
            continue;
        // setParent moves a widget to its new parent's corner and hides it, so the geometry is
        // taken beforehand and the widget is shown again afterwards.
        const QRect geometry = w->geometry();
        w->setParent(panel_);
        w->setGeometry(geometry);
        w->show();
    }
}

QList<QWidget *> DBCtrlGrid::boundControls() const
{
    QList<QWidget *> controls;
    if (!panel_)
        return controls;
    // isHidden tells of the control's own state, so controls count even while the grid is not on
    // screen yet. Inner widgets without a dataField, such as a combo box's line edit, drop out.
    for (QWidget *w : panel_->findChildren<QWidget *>()) {
        if (!w->property("dataField").toString().isEmpty() && !w->isHidden())
            controls << w;
    }
    return controls;
}

QRect DBCtrlGrid::panelRect(int panel) const
{
    const QRect area = contentsRect();
    return QRect(area.left(), area.top() + panel * panelHeight_,
                 area.width() - scrollBar_->sizeHint().width(), panelHeight_);
}

int DBCtrlGrid::currentPanel() const
{
    const DataSet *set = dataSet();
    if (!set || !set->isActive() || set->isEmpty())
        return -1;
    const int panel = set->currentRow() - top_;
    return panel >= 0 && panel < rowCount_ ? panel : -1;
}

void DBCtrlGrid::relayout()
{
    adoptControls();
    laying_ = true;
    const DataSet *set = dataSet();
    const int rows = set && set->isActive() ? set->recordCount() : 0;
    const int current = set && set->isActive() && rows > 0 ? set->currentRow() : -1;
    // Scrolls no further than needed. With three panels and top_ at 4, records 4 to 6 are visible:
    // current record 2 makes top_ 2, and current record 9 makes it 7.
    if (current >= 0) {
        if (current < top_)
            top_ = current;
        else if (current >= top_ + rowCount_)
            top_ = current - rowCount_ + 1;
    }
    // Keeps the panels filled after records went away: 10 records in three panels allow a top_ of
    // at most 7, and fewer records than panels force 0.
    top_ = qBound(0, top_, qMax(0, rows - rowCount_));
    // With no current record the live panel rests in the first place, disabled.
    const int panel = current >= 0 ? current - top_ : 0;
    panel_->setGeometry(panelRect(panel));
    panel_->setEnabled(current >= 0);
    const QRect area = contentsRect();
    const int barWidth = scrollBar_->sizeHint().width();
    scrollBar_->setGeometry(area.right() - barWidth + 1, area.top(), barWidth, area.height());
    // The range runs over all records, not over the possible first rows, because the bar stands
    // for the current record.
    scrollBar_->setRange(0, qMax(0, rows - 1));
    scrollBar_->setPageStep(rowCount_);
    scrollBar_->setValue(qMax(0, current));
    laying_ = false;
    update();
}

QString DBCtrlGrid::panelText(int panel, const QString &controlName) const
{
    const DataSet *set = dataSet();
    // The current record gives no text because its live controls show it.
    const int row = top_ + panel;
    if (!set || !set->isActive() || panel < 0 || panel >= rowCount_ || row >= set->recordCount()
        || row == set->currentRow())
        return {};
    for (QWidget *w : boundControls()) {
        if (w->objectName() != controlName)
            continue;
        const Field *f = set->findField(w->property("dataField").toString());
        return f ? set->displayTextAt(row, f) : QString();
    }
    return {};
}

void DBCtrlGrid::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const DataSet *set = dataSet();
    if (!set || !set->isActive() || !panel_)
        return;
    QPainter painter(this);
    const QList<QWidget *> controls = boundControls();
    for (int panel = 0; panel < rowCount_; ++panel) {
        const int row = top_ + panel;
        if (row >= set->recordCount())
            break;
        const QRect r = panelRect(panel);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (row == set->currentRow())
            continue;
        painter.setPen(palette().color(QPalette::Text));
        for (QWidget *w : controls) {
            // mapTo also places controls nested in a container. With 72-pixel panels, a control at
            // (10, 8) is drawn in panel 1 at 80 pixels below the top of the contents.
            const QRect box(r.topLeft() + w->mapTo(panel_, QPoint(0, 0)), w->size());
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             panelText(panel, w->objectName()));
        }
    }
}

void DBCtrlGrid::selectPanel(int panel)
{
    DataSet *set = dataSet();
    const int row = top_ + panel;
    if (!set || !set->isActive() || panel < 0 || panel >= rowCount_ || row >= set->recordCount())
        return;
    if (row != set->currentRow())
        set->setRecNo(row + 1);
}

void DBCtrlGrid::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    // With 72-pixel panels, 150 pixels below the top is panel 2. A click below the last panel
    // gives a number that selectPanel ignores.
    const int panel = (event->position().toPoint().y() - contentsRect().top()) / panelHeight_;
    Application::guard(this, [&] { selectPanel(panel); });
}

void DBCtrlGrid::keyPressEvent(QKeyEvent *event)
{
    DataSet *set = dataSet();
    if (set && set->isActive() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        Application::guard(this, [&] {
            if (event->key() == Qt::Key_Up)
                set->prior();
            else
                set->next();
        });
        return;
    }
    QFrame::keyPressEvent(event);
}

void DBCtrlGrid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

void DBCtrlGrid::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Controls placed on the grid after its construction are taken into the live panel here at the
    // latest.
    relayout();
}

void DBCtrlGrid::dataEvent(DataSource &, DataEvent event, Field *)
{
    if (event != DataEvent::UpdateRecord)
        relayout();
}

void DBCtrlGrid::dataSourceDestroyed(DataSource &)
{
    // Cleared first, since relayout asks the source for its data set.
    source_ = nullptr;
    relayout();
}

} // namespace korva
