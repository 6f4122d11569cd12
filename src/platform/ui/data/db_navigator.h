#pragma once

#include "data_source_component.h"
#include "platform/db/data_source_listener.h"

#include <QWidget>

#include <functional>

class QToolButton;

namespace korva {

class DataSet;
class DataSource;

// Navigator bar offering insert and delete on a data source. Insert adds a row at the current
// position; delete removes the current row, after the question "Excluir registro?" unless
// confirmDelete is off. The buttons are enabled only while the data set accepts changes (and,
// for delete, has a row).
class DBNavigator : public QWidget,
                    public DataSourceListener,
                    public BindsDataSource<DBNavigator>
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBNavigator")
    Q_PROPERTY(bool confirmDelete READ confirmDelete WRITE setConfirmDelete)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)

public:
    enum class Button { Insert, Delete };

    explicit DBNavigator(QWidget *parent = nullptr);
    ~DBNavigator() override;

    DataSource *dataSource() const { return source_; }
    void setDataSource(DataSource *source);
    bool confirmDelete() const { return confirmDelete_; }
    void setConfirmDelete(bool confirm) { confirmDelete_ = confirm; }
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    QToolButton *button(Button which) const;
    // What a click on the button does (errors propagate); the user's clicks run it guarded.
    void click(Button which);
    // Runs after the button's action.
    std::function<void(Button)> onClick;

    void dataEvent(DataSource &source, DataEvent event, Field *field) override;
    void dataSourceDestroyed(DataSource &source) override;

private:
    void updateButtons();
    void retranslate();

    DataSource *source_ = nullptr;
    QToolButton *insert_;
    QToolButton *delete_;
    bool confirmDelete_ = true;
    bool readOnly_ = false;

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace korva
