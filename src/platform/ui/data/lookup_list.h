#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QWidget;

namespace korva {

class DataSet;

// A grid column that shows a name for the key its field holds: the rows of a list data set,
// each a key and the text shown for it. The list is read when a cell is painted or edited, so
// reopening it (a species list of another order) needs no new column. A key the list lacks
// shows as it is.
struct LookupList {
    const DataSet *dataSet = nullptr;
    QString keyField;
    QString listField;

    bool isSet() const { return dataSet != nullptr; }
    // The list's text for a key; the key's own text when the list has no such row.
    QString textFor(const QVariant &key) const;
    // The list's rows, key and text, in the list's order.
    std::vector<std::pair<QVariant, QString>> entries() const;

    // The drop-down editor of a cell: the list's texts, each with its key; the key of the
    // cell chosen, and the key chosen in it ("" when none).
    QComboBox *createEditor(QWidget *parent) const;
    static void setEditorKey(QComboBox *editor, const QString &key);
    static QString editorKey(const QComboBox *editor);
    // Writes the key chosen in the editor to the cell; with nothing chosen, writes nothing.
    static void writeEditorKey(const QComboBox *editor, QAbstractItemModel *model, const QModelIndex &index);
};

// Keys compare as numbers when both are numbers ("1" and "1.0" are one key), else as texts.
bool sameKey(const QVariant &a, const QVariant &b);

} // namespace korva
