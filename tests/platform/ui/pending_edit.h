#pragma once

#include "platform/ui/commits_on_exit.h"

#include <QLineEdit>

#include <functional>

// An edit that keeps typed text pending until the focus leaves it, as a data-aware edit does
// with its field.
class PendingEdit : public QLineEdit, public korva::CommitsOnExit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void commitOnExit() override
    {
        ++commits;
        if (validate)
            validate(text());
        value = text();
    }

    QString value;
    int commits = 0;
    std::function<void(const QString &)> validate; // throws to refuse the text
};
