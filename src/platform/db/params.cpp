/*
 * Keeps a statement's parameters in a list and looks them up by name with a linear, case-blind
 * search. The lookups by name all rest on indexOf(), and the const versions borrow the non-const
 * ones, which change nothing.
 */
#include "params.h"

#include "database_error.h"

namespace korva {

Param &Params::byName(const QString &name)
{
    if (Param *param = find(name))
        return *param;
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const Param &Params::byName(const QString &name) const
{
    return const_cast<Params *>(this)->byName(name);
}

Param *Params::find(const QString &name)
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : &items_[size_t(index)];
}

const Param *Params::find(const QString &name) const
{
    return const_cast<Params *>(this)->find(name);
}

int Params::indexOf(const QString &name) const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Builds the new list beside the old one, since find() still reads items_, and swaps at the end. A
// kept parameter takes the spelling and position of the new name.
void Params::rebuild(const QStringList &names)
{
    std::deque<Param> next;
    for (const QString &name : names) {
        if (const Param *old = find(name)) {
            Param kept = *old;
            Param fresh(name);
            fresh.setDataType(kept.dataType());
            if (kept.isBound())
                fresh.setValue(kept.value());
            // setValue() turns a Null of type String into a QString(), which no longer reports
            // isNull(), so clear() restores the Null.
            if (kept.isBound() && kept.isNull())
                fresh.clear();
            next.push_back(fresh);
        } else {
            next.emplace_back(name);
        }
    }
    items_.swap(next);
}

// Adding a name that exists, in whatever case, returns the existing parameter with its value.
Param &Params::add(const QString &name)
{
    if (Param *existing = find(name))
        return *existing;
    return items_.emplace_back(name);
}

} // namespace korva
