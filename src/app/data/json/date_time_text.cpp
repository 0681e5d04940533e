#include "app/data/json/date_time_text.h"

#include "app/utils/formatting.h"

QString formatting::localDate(const std::optional<DateTimeValue> &moment, QStringView pattern)
{
    if (!moment || !moment->isValid())
        return {};
    return date(moment->toLocal().dateTime(), pattern);
}

QString formatting::localDateTime(const std::optional<DateTimeValue> &moment)
{
    return localDate(moment, dateTimePattern);
}
