#include "app/helpers/route_arguments_helper.h"

#include <QVariantList>

bool verifyArgumentsHandler(const QString &route, const QVariant &arguments)
{
    const int type = arguments.typeId();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return false;
    const QVariantList list = arguments.toList();
    if (list.isEmpty())
        return false;
    // Text equality only: a number or record in element 0 is never a route name.
    const QVariant &first = list.first();
    return first.typeId() == QMetaType::QString && first.toString() == route;
}
