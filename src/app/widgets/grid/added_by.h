#pragma once

#include <QString>

namespace grid {

// The "Added By" cell of a record that names the user who added it (its `addedBy`): the user's
// name, blank when the server sent no user or a user without a name. A list column reads it as
// `c.add(u"Added By"_s, u"addedBy"_s, width, &grid::addedByName<M>)`.
template<typename R>
QString addedByName(const R &record)
{
    return record.addedBy ? record.addedBy->name.value_or(QString()) : QString();
}

} // namespace grid
