#include "app/data/api/session_location.h"

namespace {

std::function<QString()> &locationSource()
{
    static std::function<QString()> source;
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
