#include "app/helpers/location_dropdown.h"

#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

const QString locationHint = u"Select your location"_s;

QList<LocationModel> dropDownLocations()
{
    const SessionState *session = SessionState::instance();
    if (!session)
        return {};
    return session->business().locations.value_or(QList<LocationModel>{});
}

bool businessListsLocations()
{
    const SessionState *session = SessionState::instance();
    return session && session->business().locations.has_value();
}

// Items are told apart by their place in the list: two locations may share a name, and one may
// lack an id.
QList<DropDownItem> locationItemsByPlace(const QList<LocationModel> &locations)
{
    QList<DropDownItem> items;
    for (qsizetype i = 0; i < locations.size(); ++i)
        items.append({QString::number(i), locations.at(i).name.value_or(QString())});
    return items;
}

QString locationPlaceOf(const QList<LocationModel> &locations, const std::optional<LocationModel> &location)
{
    if (!location)
        return {};
    const qsizetype at = locations.indexOf(*location);
    return at < 0 ? QString() : QString::number(at);
}

} // namespace

LocationDropDown::LocationDropDown(OnLocation onChanged, std::optional<LocationModel> value,
                                   Options options, QWidget *parent)
    : CustomDropDownList(
          locationHint, {},
          [onChanged = std::move(onChanged)](const QString &place, QWidget *next) {
              const QList<LocationModel> locations = dropDownLocations();
              const qsizetype at = place.toLongLong();
              if (onChanged && at >= 0 && at < locations.size())
                  onChanged(locations.at(at), next);
          },
          std::move(options), parent)
{
    rebuild();
    setLocation(value);
    if (SessionState *session = SessionState::instance())
        connect(&session->business, &RxBase::changed, this, [this] { rebuild(); });
}

void LocationDropDown::setLocation(const std::optional<LocationModel> &location)
{
    setValue(locationPlaceOf(dropDownLocations(), location));
}

void LocationDropDown::rebuild()
{
    const QString chosen = value();
    setItems(locationItemsByPlace(dropDownLocations()));
    setEnabled(businessListsLocations());
    setValue(chosen);
}

LocationIdDropDown::LocationIdDropDown(OnChanged onChanged, QString value, Options options,
                                       QWidget *parent)
    : CustomDropDownList(locationHint, {}, std::move(onChanged), std::move(options), parent)
{
    rebuild();
    setValue(value);
    if (SessionState *session = SessionState::instance())
        connect(&session->business, &RxBase::changed, this, [this] { rebuild(); });
}

void LocationIdDropDown::rebuild()
{
    const QString chosen = value();
    QList<DropDownItem> items;
    for (const LocationModel &location : dropDownLocations())
        items.append({location.id.value_or(QString()), location.name.value_or(QString())});
    setItems(items);
    setEnabled(businessListsLocations());
    setValue(chosen);
}
