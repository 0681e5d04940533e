#include "app/utils/date_periods.h"

#include "app/utils/formatting.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

QDateTime midnight(QDate day, const QDateTime &like)
{
    return QDateTime(day, QTime(0, 0), like.timeZone());
}

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

QDateTime getStartOfMonth(const QDateTime &date)
{
    return midnight(firstOfMonth(date.date()), date);
}

QDateTime getEndOfMonth(const QDateTime &date)
{
    return midnight(firstOfMonth(date.date()).addMonths(1).addDays(-1), date);
}

QDateTime getStartOfLastMonth(const QDateTime &date)
{
    return midnight(firstOfMonth(date.date()).addMonths(-1), date);
}

QDateTime getEndOfLastMonth(const QDateTime &date)
{
    return midnight(firstOfMonth(date.date()).addDays(-1), date);
}

QDateTime getStartOfWeek(const QDateTime &date)
{
    return date.addDays(-((date.date().dayOfWeek() + 6) % 7));
}

QDateTime getEndOfWeek(const QDateTime &date)
{
    return date.addDays((7 - date.date().dayOfWeek()) % 7);
}

namespace DatePeriod {

QList<Entry> entries(const QList<int> &excluded)
{
    const QList<Entry> all = {
        {today, u"Today"_s},           {yesterday, u"Yesterday"_s},
        {thisWeek, u"This Week"_s},    {thisMonth, u"This Month"_s},
        {last7Days, u"Last 7 Days"_s}, {last30Days, u"Last 30 Days"_s},
        {lastMonth, u"Last Month"_s},  {currentFinancialYear, u"Current Financial Year"_s},
        {custom, u"Custom"_s},
    };
    QList<Entry> out;
    for (const Entry &entry : all) {
        if (!excluded.contains(entry.key))
            out.append(entry);
    }
    return out;
}

std::optional<Range> range(int key, const QDateTime &now, const std::optional<Range> &financialYear)
{
    const QDate day = now.date();
    switch (key) {
    case today: return Range{day, day};
    case yesterday: return Range{day.addDays(-1), day.addDays(-1)};
    case thisWeek: return Range{getStartOfWeek(now).date(), getEndOfWeek(now).date()};
    case thisMonth: return Range{getStartOfMonth(now).date(), getEndOfMonth(now).date()};
    case last7Days: return Range{day.addDays(-6), day};
    case last30Days: return Range{day.addDays(-29), day};
    case lastMonth: return Range{getStartOfLastMonth(now).date(), getEndOfLastMonth(now).date()};
    case currentFinancialYear: return financialYear;
    default: return std::nullopt;
    }
}

QString text(QDate day)
{
    return formatting::date(day, u"dd-MM-yyyy");
}

QString text(const Range &range)
{
    return text(range.start) + u" to "_s + text(range.end);
}

} // namespace DatePeriod

namespace {

DatePeriod::FinancialYearSource &financialYearSource()
{
    static DatePeriod::FinancialYearSource source;
    return source;
}

} // namespace

void DatePeriod::setSessionFinancialYear(FinancialYearSource source)
{
    financialYearSource() = std::move(source);
}

std::optional<DatePeriod::Range> DatePeriod::sessionFinancialYear()
{
    const FinancialYearSource &source = financialYearSource();
    return source ? source() : std::nullopt;
}
