#pragma once

// What the version-1 value tables share: the session's records as they stand at the call, the
// number and date forms, and the rule of replacement. Internal to the template engine.

#include "app/data/json/date_time_value.h"
#include "app/data/models/business_model.h"
#include "app/data/models/business_settings.h"
#include "app/data/models/currency_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/settings_model.h"
#include "app/utils/decimal.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace template_values {

// The session's records, or empty records before sign-in (a preview without a session).
const BusinessModel &business();
const BusinessSettings &businessSettings();
const LocationModel &selectedLocation();
const SettingsModel &localSettings();
CurrencyModel currency();

QString text(const std::optional<QString> &value);
// A whole number in decimal digits; the empty text when absent.
QString digits(const std::optional<qint64> &value);
// A local date in a date pattern; the empty text when absent or invalid.
QString date(const std::optional<DateTimeValue> &value, QStringView pattern);
QString date(const DateTimeValue &value, QStringView pattern);

// Money ("1,234.50") and two decimals ("1234.50") of an exact sum, rounded once.
QString money(const Decimal &value);
QString twoDecimals(const Decimal &value);
Decimal exact(double value);
Decimal exact(const std::optional<double> &value); // absent counts 0

// The selected location's name when the document belongs to it, else the business name.
QString locationOrBusinessName(const std::optional<QString> &documentLocation);

// The nine placeholders of the location block, by key ("$buildingNo", ..., "$phoneNumber").
QString locationBlockValue(QStringView key);

// Replaces placeholders one after the other, every occurrence at a time; a value is worked out
// only when its placeholder is in the text, and a value put in early is text for the later ones.
class Replacer
{
public:
    explicit Replacer(QString &text)
        : m_text(text)
    {}

    template<typename F>
    void operator()(QStringView key, F &&value)
    {
        // A string builder returned from a lambda would point into the lambda's dead locals.
        static_assert(std::is_same_v<std::invoke_result_t<F>, QString>,
                      "a value must be a QString");
        if (m_text.contains(key))
            m_text.replace(key.toString(), QString(value()));
    }

    void locationBlock(QStringView key) { (*this)(key, [key] { return locationBlockValue(key); }); }

private:
    QString &m_text;
};

} // namespace template_values
