/*
 * Fills a combo box with the rows of a list data set and ties the chosen row's key to a bound
 * field. loadList rebuilds the entries and keys_ side by side, then hands over to showField, which
 * picks the entry whose key equals the field's value. The other way, a change of index made by the
 * user reaches choose, which writes the key into the field and shows the field again. showing_ is
 * raised while the code itself changes the combo, so that such changes are not taken for the
 * user's.
 */
#include "db_lookup_combo_box.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

#include <QTimer>

namespace korva {

namespace {

// Keys of numeric columns come as double or qint64 depending on how the field was declared.
bool sameKey(const QVariant &a, const QVariant &b)
{
    // A null key matches nothing, not even another null, so an empty field selects no entry. Two
    // numbers compare by value, so a qint64 7 equals a double 7.0; other pairs compare as text.
    if (a.isNull() || b.isNull())
        return false;
    bool okA = false;
    bool okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    const auto isNumber = [](const QVariant &v) {
        const int id = v.typeId();
        return id == QMetaType::Double || id == QMetaType::LongLong || id == QMetaType::Int
               || id == QMetaType::ULongLong || id == QMetaType::UInt;
    };
    if (isNumber(a) && isNumber(b) && okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

class DBLookupComboBox::ListLink : public DataSourceListener
{
public:
    explicit ListLink(DBLookupComboBox *owner) : owner_(owner) {}
    ~ListLink() override { setSource(nullptr); }

    void setSource(DataSource *source) { DataSource::relink(this, source_, source); }
    DataSource *source() const { return source_; }

    void dataEvent(DataSource &, DataEvent event, Field *) override
    {
        if (event == DataEvent::ActiveChanged || event == DataEvent::DataSetChanged
            || event == DataEvent::FieldChanged) {
            owner_->loadList();
        }
    }
    void dataSourceDestroyed(DataSource &) override
    {
        // Cleared before the reload, so that loadList finds no source and leaves the list empty.
        source_ = nullptr;
        owner_->loadList();
    }

private:
    DBLookupComboBox *owner_;
    DataSource *source_ = nullptr;
};

DBLookupComboBox::DBLookupComboBox(QWidget *parent)
    : QComboBox(parent), list_(std::make_unique<ListLink>(this))
{
    link_.onDataChange = [this] { showField(); };
    // Connected before the window's change handler: it sees the key in the field.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        const Field *f = link_.field();
        // keys_ runs parallel to the combo's entries. An index whose key the field already holds
        // is not written again, so the data set is not put into edit for nothing.
        const bool same = f && index >= 0 && index < keys_.size()
                          && sameKey(keys_.at(index), f->value());
        if (!showing_ && !same)
            choose(index);
    });
}

DBLookupComboBox::~DBLookupComboBox() = default;

void DBLookupComboBox::setDataSource(DataSource *source)
{
    link_.setDataSource(source);
}

void DBLookupComboBox::setDataField(const QString &name)
{
    link_.setFieldName(name);
}

DataSource *DBLookupComboBox::listSource() const
{
    return list_->source();
}

void DBLookupComboBox::setListSource(DataSource *source)
{
    list_->setSource(source);
    loadList();
}

void DBLookupComboBox::setKeyField(const QString &name)
{
    keyField_ = name;
    loadList();
}

void DBLookupComboBox::setListField(const QString &name)
{
    listField_ = name;
    loadList();
}

void DBLookupComboBox::loadList()
{
    // clear() and the first addItem() move the current index; without the flag the first row's key
    // would be written into the field.
    showing_ = true;
    clear();
    keys_.clear();
    DataSet *set = list_->source() ? list_->source()->dataSet() : nullptr;
    if (set && set->isActive()) {
        const Field *key = set->findField(keyField_);
        // Of a list such as NAME;CITY just the first name is used. If that field is not found, the
        // entries show the key's text instead.
        const Field *shown = set->findField(listField_.section(QLatin1Char(';'), 0, 0));
        if (key) {
            for (int row = 0; row < set->recordCount(); ++row) {
                keys_ << set->valueAt(row, key);
                addItem(shown ? set->displayTextAt(row, shown) : set->displayTextAt(row, key));
            }
        }
    }
    showing_ = false;
    showField();
}

void DBLookupComboBox::showField()
{
    showing_ = true;
    const Field *f = link_.field();
    int chosen = -1;
    if (f && !f->isNull()) {
        const QVariant value = f->value();
        for (int i = 0; i < keys_.size(); ++i) {
            if (sameKey(keys_.at(i), value)) {
                chosen = i;
                break;
            }
        }
    }
    setCurrentIndex(chosen);
    showing_ = false;
}

QVariant DBLookupComboBox::keyValue() const
{
    const int index = currentIndex();
    return index >= 0 && index < keys_.size() ? keys_.at(index) : QVariant();
}

void DBLookupComboBox::choose(int index)
{
    Application::guard(this, [&] {
        if (index < 0 || index >= keys_.size() || !link_.edit())
            return;
        link_.field()->setValue(keys_.at(index));
    });
    // Needed also when the edit was refused: the combo then goes back to the entry the field still
    // holds.
    showField();
}

void DBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // The list closes before the combo takes the chosen entry: the close-up handler runs once
    // the choice is in the field.
    QTimer::singleShot(0, this, [this] {
        if (onCloseUp)
            Application::guard(this, [this] {
                // Called through a copy, so the handler may replace onCloseUp while it runs.
                const auto handler = onCloseUp;
                handler();
            });
    });
}

bool DBLookupComboBox::bindDataSource(const QByteArray &property, QObject *source)
{
    if (property != "listSource")
        return BindsDataSource::bindDataSource(property, source);
    auto *list = dynamic_cast<DataSource *>(source);
    if (list)
        setListSource(list);
    return list != nullptr;
}

} // namespace korva
