#pragma once

#include "app/data/json/date_time_value.h"

#include <QString>
#include <QStringView>

#include <optional>

// The texts of a server's moment. They sit beside the date-time value rather than in
// formatting.h, which nearly every unit reads and which may not know the records' types.
namespace formatting {

// A moment with its time as the lists and pages show it: "05-03-2025 2:07 PM".
inline constexpr QStringView dateTimePattern = u"dd-MM-yyyy h:mm a";

// `moment` in a date pattern (formatting::date) as the clock reads where the user is, whether
// the server marked it UTC or local; the empty text for none or an invalid one.
QString localDate(const std::optional<DateTimeValue> &moment, QStringView pattern);
// The same in dateTimePattern.
QString localDateTime(const std::optional<DateTimeValue> &moment);

} // namespace formatting
