#include "app/helpers/report_filters.h"

#include "app/session/session_state.h"

#include <QStringList>

MultiSelectItem report_filters::locationItem(const LocationModel &location)
{
    MultiSelectItem item;
    item.key = location.name.value_or(QString());
    const QByteArray id = location.id.value_or(QString()).toUtf8();
    item.value = boost::json::string(id.constData(), std::size_t(id.size()));
    return item;
}

QList<MultiSelectItem> report_filters::selectedLocation()
{
    const SessionState *session = SessionState::instance();
    if (!session)
        return {};
    return {locationItem(session->selectedLocation())};
}

QList<MultiSelectItem> report_filters::userLocations()
{
    const SessionState *session = SessionState::instance();
    if (!session)
        return {};
    QList<MultiSelectItem> items;
    for (const LocationModel &location : session->user().locations.value_or(QList<LocationModel>{}))
        items.append(locationItem(location));
    return items;
}

QString report_filters::joinedIds(const QList<MultiSelectItem> &items)
{
    QStringList ids;
    for (const MultiSelectItem &item : items) {
        ids.append(item.value.is_string()
                       ? QString::fromUtf8(item.value.get_string().data(),
                                           qsizetype(item.value.get_string().size()))
                       : QString());
    }
    return ids.join(u',');
}
