#pragma once

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/ui/commits_on_exit.h"

#include <QLineEdit>

// A data-aware edit for the record window examples: shows its field and writes the typed text
// into it when the focus leaves it.
class EdicaoDados : public QLineEdit, public korva::CommitsOnExit
{
    Q_OBJECT
    Q_CLASSINFO("KorvaClass", "TDBEdit")

public:
    using QLineEdit::QLineEdit;

    korva::DataSet *dataSet = nullptr;
    QString fieldName;

    void load()
    {
        if (dataSet && dataSet->isActive())
            setText(dataSet->fieldByName(fieldName)->asString());
    }

    void commitOnExit() override
    {
        ++commits;
        if (!dataSet)
            return;
        korva::Field *field = dataSet->fieldByName(fieldName);
        if (field->asString() == text())
            return;
        dataSet->edit();
        if (text().isEmpty())
            field->clear();
        else
            field->setAsString(text());
    }

    int commits = 0;
};
