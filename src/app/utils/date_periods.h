#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The calendar arithmetic of the period filter. The week runs Monday to Sunday; the month
// helpers answer midnight of the day; the week helpers keep the time of day.
QDateTime getStartOfMonth(const QDateTime &date);
QDateTime getEndOfMonth(const QDateTime &date);
QDateTime getStartOfLastMonth(const QDateTime &date);
QDateTime getEndOfLastMonth(const QDateTime &date);
QDateTime getStartOfWeek(const QDateTime &date);
QDateTime getEndOfWeek(const QDateTime &date);

// The named periods a date filter offers, by the key screens use to hide some (8 is unused).
namespace DatePeriod {
enum Key {
    today = 0,
    yesterday = 1,
    thisWeek = 2,
    thisMonth = 3,
    last7Days = 4,
    last30Days = 5,
    lastMonth = 6,
    currentFinancialYear = 7,
    custom = 9,
};

struct Entry
{
    int key;
    QString label;
};

// Every entry in key order, minus those whose key is in `excluded` (unknown keys are ignored).
QList<Entry> entries(const QList<int> &excluded = {});

struct Range
{
    QDate start;
    QDate end;
    bool operator==(const Range &) const = default;
};

// Where a period chooser given no year source of its own finds the signed-in session's
// financial year; the session installs it (the utilities cannot name the session). Empty: none.
using FinancialYearSource = std::function<std::optional<Range>()>;
void setSessionFinancialYear(FinancialYearSource source);
std::optional<Range> sessionFinancialYear();

// The range of a period at `now` (local). "Last 7 Days" and "Last 30 Days" are the 7 or 30
// calendar days that end today. `financialYear` serves "Current Financial Year"; none when the
// session has no year. None for "Custom" (the user chooses) and for unknown keys.
std::optional<Range> range(int key, const QDateTime &now,
                           const std::optional<Range> &financialYear = std::nullopt);

// "dd-MM-yyyy", as the screens' from/to fields hold dates.
QString text(QDate day);
// "01-06-2024 to 30-06-2024".
QString text(const Range &range);
} // namespace DatePeriod
