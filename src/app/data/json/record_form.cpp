#include "app/data/json/record_form.h"

namespace form_dates {

QDate dayOf(const DateTimeValue &value)
{
    return value.isValid() ? value.dateTime().toLocalTime().date() : QDate();
}

DateTimeValue midnightOf(const QDate &day, BoundMember member)
{
    const DateTimeValue local = DateTimeValue::local(QDateTime(day, QTime(0, 0), Qt::LocalTime));
    return member.localDate ? local : local.toUtc();
}

QDateTime momentOf(const DateTimeValue &value)
{
    return value.isValid() ? value.dateTime() : QDateTime();
}

DateTimeValue valueOf(const QDateTime &moment, BoundMember member)
{
    return member.localDate ? DateTimeValue::local(moment.toLocalTime())
                            : DateTimeValue::utc(moment.toUTC());
}

} // namespace form_dates
