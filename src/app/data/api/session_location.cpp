#include "app/data/api/session_location.h"

namespace {

std::function<QString()> &locationSource()
{
    static std::function<QString()> source;
    return source;
}

std::function<bool(const QList<QString> &)> &permissionSource()
{
    static std::function<bool(const QList<QString> &)> source;
    return source;
}

} // namespace

QString api::selectedLocationId()
{
    return locationSource() ? locationSource()() : QString();
}

void api::setSelectedLocationSource(std::function<QString()> source)
{
    locationSource() = std::move(source);
}

bool api::sessionPermits(const QList<QString> &names)
{
    return permissionSource() && permissionSource()(names);
}

void api::setPermissionSource(std::function<bool(const QList<QString> &)> source)
{
    permissionSource() = std::move(source);
}
