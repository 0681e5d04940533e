#pragma once

#include <QString>
#include <QVariant>

// Whether `arguments` (the current route's arguments: a list, anything else, or absent as an
// invalid QVariant) were meant for `route`: a non-empty list whose element 0 is the route's
// name. A controller reads elements 1 onward only when this is true and otherwise starts in
// create mode.
bool verifyArgumentsHandler(const QString &route, const QVariant &arguments);
