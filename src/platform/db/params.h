#pragma once

#include "param.h"

#include <QStringList>

#include <deque>

namespace korva {

// The parameters of a statement in order of first occurrence; names are compared without
// regard to case. References stay valid until the list is rebuilt.
class Params
{
public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    Param &at(int index) { return items_.at(size_t(index)); }
    const Param &at(int index) const { return items_.at(size_t(index)); }
    Param &operator[](int index) { return at(index); }

    // Throws DatabaseError "Parameter 'x' not found".
    Param &byName(const QString &name);
    const Param &byName(const QString &name) const;
    Param *find(const QString &name);
    const Param *find(const QString &name) const;
    int indexOf(const QString &name) const;

    // Replaces the list with these names; parameters of the same name keep type and value.
    void rebuild(const QStringList &names);
    void clear() { items_.clear(); }
    Param &add(const QString &name);

private:
    std::deque<Param> items_;
};

} // namespace korva
