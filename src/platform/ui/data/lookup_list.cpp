/*
 * Turns the key held by a cell into the text of a list data set's row, and lets a combo box choose
 * another key. Painting goes through textFor; editing runs createEditor, setEditorKey and then
 * writeEditorKey, with the key travelling as each item's data. Both paths match keys with sameKey.
 * Nothing is cached, so a closed data set simply yields no rows.
 */
#include "lookup_list.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/db/value_convert.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace korva {

bool sameKey(const QVariant &a, const QVariant &b)
{
    // A null key equals only another null, not an empty text.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false;
    bool okB = false;
    // Trimming lets " 7 " equal "007"; an empty text is no number and falls through to the exact,
    // untrimmed comparison below.
    const double x = a.toString().trimmed().toDouble(&okA);
    const double y = b.toString().trimmed().toDouble(&okB);
    if (okA && okB)
        return x == y;
    return a.toString() == b.toString();
}

std::vector<std::pair<QVariant, QString>> LookupList::entries() const
{
    std::vector<std::pair<QVariant, QString>> rows;
    if (!dataSet || !dataSet->isActive())
        return rows;
    const Field *key = dataSet->findField(keyField);
    const Field *text = dataSet->findField(listField);
    if (!key || !text)
        return rows;
    for (int row = 0; row < dataSet->recordCount(); ++row)
        rows.emplace_back(dataSet->valueAt(row, key),
                          convert::toString(dataSet->valueAt(row, text)));
    return rows;
}

QString LookupList::textFor(const QVariant &key) const
{
    if (key.isNull())
        return {};
    // Called for every painted cell: the list is walked in place, nothing copied.
    const Field *keys = dataSet && dataSet->isActive() ? dataSet->findField(keyField) : nullptr;
    // Stays null when the list is closed or lacks either field, so the key's own text is returned.
    // With duplicate keys the first row wins.
    const Field *texts = keys ? dataSet->findField(listField) : nullptr;
    if (texts) {
        for (int row = 0; row < dataSet->recordCount(); ++row)
            if (sameKey(dataSet->valueAt(row, keys), key))
                return convert::toString(dataSet->valueAt(row, texts));
    }
    return convert::toString(key);
}

QComboBox *LookupList::createEditor(QWidget *parent) const
{
    auto *combo = new QComboBox(parent);
    for (const auto &[key, text] : entries())
        combo->addItem(text, convert::toString(key));
    // Adding the first item makes it current, so setEditorKey must run before writeEditorKey or
    // the first row's key would be written.
    return combo;
}

void LookupList::setEditorKey(QComboBox *editor, const QString &key)
{
    int found = -1;
    for (int i = 0; i < editor->count() && found < 0; ++i)
        if (sameKey(editor->itemData(i), key))
            found = i;
    // An unknown key leaves index -1, which writeEditorKey takes as no choice.
    editor->setCurrentIndex(found);
}

QString LookupList::editorKey(const QComboBox *editor)
{
    return editor->currentIndex() < 0 ? QString() : editor->itemData(editor->currentIndex()).toString();
}

void LookupList::writeEditorKey(const QComboBox *editor, QAbstractItemModel *model,
                                const QModelIndex &index)
{
    // Nothing chosen (the stored key is not in the list and the user picked none): the cell
    // keeps what it holds.
    if (editor->currentIndex() < 0)
        return;
    model->setData(index, editorKey(editor), Qt::EditRole);
}

} // namespace korva
