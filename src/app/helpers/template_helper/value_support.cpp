#include "app/helpers/template_helper/value_support.h"

#include "app/session/session_state.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace template_values {

namespace {

template<typename T, typename F>
const T &fromSession(F read)
{
    static const T empty;
    const SessionState *session = SessionState::instance();
    return session ? read(*session) : empty;
}

} // namespace

const BusinessModel &business()
{
    return fromSession<BusinessModel>(
        [](const SessionState &s) -> const BusinessModel & { return s.business(); });
}

const BusinessSettings &businessSettings()
{
    return fromSession<BusinessSettings>(
        [](const SessionState &s) -> const BusinessSettings & { return s.businessSettings(); });
}

const LocationModel &selectedLocation()
{
    return fromSession<LocationModel>(
        [](const SessionState &s) -> const LocationModel & { return s.selectedLocation(); });
}

const SettingsModel &localSettings()
{
    return fromSession<SettingsModel>(
        [](const SessionState &s) -> const SettingsModel & { return s.settings(); });
}

CurrencyModel currency()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency() : CurrencyModel();
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString digits(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QString();
}

QString date(const DateTimeValue &value, QStringView pattern)
{
    if (!value.isValid())
        return {};
    return formatting::date(value.toLocal().dateTime(), pattern);
}

QString date(const std::optional<DateTimeValue> &value, QStringView pattern)
{
    return value ? date(*value, pattern) : QString();
}

QString money(const Decimal &value)
{
    return NumberFormatter::format(value.rounded(2).toDouble());
}

QString twoDecimals(const Decimal &value)
{
    return formatting::twoDecimals(value.rounded(2).toDouble());
}

Decimal exact(double value)
{
    return Decimal::fromDouble(value);
}

Decimal exact(const std::optional<double> &value)
{
    return value ? Decimal::fromDouble(*value) : Decimal();
}

QString locationOrBusinessName(const std::optional<QString> &documentLocation)
{
    const LocationModel &location = selectedLocation();
    if (documentLocation && location.id && *documentLocation == *location.id)
        return text(location.name);
    return text(business().name);
}

QString locationBlockValue(QStringView key)
{
    const LocationModel &location = selectedLocation();
    const location_model::Address address = location.address.value_or(location_model::Address());
    if (key == u"$buildingNo")
        return text(address.buildingNo);
    if (key == u"$address1")
        return text(address.address1);
    if (key == u"$address2")
        return text(address.address2);
    if (key == u"$landmark")
        return text(address.landmark);
    if (key == u"$pinCode")
        return digits(address.pincode);
    if (key == u"$gstInUin")
        return text(business().gstin);
    if (key == u"$stateName")
        return text(address.state);
    if (key == u"$stateCode")
        return text(address.stateCode);
    if (key == u"$phoneNumber")
        return digits(location.contactNo);
    return {};
}

} // namespace template_values
