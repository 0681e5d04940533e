#include "app/modules/repairs/controllers/repair_dashboard_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/session/session_state.h"

#include <boost/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString textOf(const boost::json::value &v)
{
    if (v.is_string())
        return QString::fromUtf8(v.as_string().data(), qsizetype(v.as_string().size()));
    const double n = RepairDashboardController::numberOf(v);
    return QString::number(n, 'g', 15);
}

QString keyOf(const boost::json::key_value_pair &kv)
{
    return QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size()));
}

} // namespace

RepairDashboardController::RepairDashboardController()
    : period(u"Date Range"_s, &periodText, rule::hint(u"Date Range"_s))
{
    const QDate today = QDate::currentDate();
    period = DatePeriod::Range{today, today};
}

QString RepairDashboardController::fromText() const
{
    return period() ? DatePeriod::text(period()->start) : QString();
}

QString RepairDashboardController::toText() const
{
    return period() ? DatePeriod::text(period()->end) : QString();
}

QCoro::Task<> RepairDashboardController::getDashboardData()
{
    const quint64 serial = ++m_serial;
    QPointer self(this);
    isDashboardLoading = true;
    const SessionState *session = SessionState::instance();
    const QString location =
        session ? session->selectedLocation().id.value_or(QString()) : QString();
    api::Query query{{u"from"_s, fromText()}, {u"to"_s, toText()}};
    const api::Result<boost::json::object> answer =
        co_await RepairServices::getDashboardData(location, query);
    if (!answer)
        api::failureToast(answer.error(),
                          api::FailureToast::followedBy(repair_failures::dashboardFetched));
    // Of overlapping loads only the latest applies.
    if (!self || serial != m_serial)
        co_return;
    isDashboardLoading = false;
    if (answer)
        apply(*answer);
}

void RepairDashboardController::apply(const boost::json::object &data)
{
    if (const boost::json::value *shares = data.if_contains("percentageWise");
        shares && shares->is_object()) {
        QList<Share> list;
        for (const auto &kv : shares->as_object())
            list.append({keyOf(kv), numberOf(kv.value())});
        percentageWiseList.assign(list);
        QList<Day> days;
        double top = 0;
        if (const boost::json::value *dates = data.if_contains("dateWise");
            dates && dates->is_array()) {
            for (const boost::json::value &d : dates->as_array()) {
                if (!d.is_object())
                    continue;
                const boost::json::object &o = d.as_object();
                const boost::json::value *date = o.if_contains("date");
                Day day;
                if (date && date->is_string())
                    day.date = QDate::fromString(textOf(*date).left(10), u"yyyy-MM-dd"_s);
                day.count = o.contains("count") ? numberOf(o.at("count")) : 0;
                top = std::max(top, day.count);
                days.append(day);
            }
        }
        jobSheetData.assign(days);
        // The axis follows each load: a narrower period with smaller counts is drawn to its own
        // top rather than the largest one ever seen.
        maxYAxisValue = top;
    }
    if (const boost::json::value *statuses = data.if_contains("statusWise");
        statuses && statuses->is_object()) {
        QList<StatusCount> list;
        for (const auto &kv : statuses->as_object())
            list.append({keyOf(kv), textOf(kv.value())});
        statusWiseList.assign(list);
    }
    if (const boost::json::value *staff = data.if_contains("staffWise");
        staff && staff->is_array()) {
        QList<Staff> list;
        for (const boost::json::value &s : staff->as_array()) {
            if (!s.is_object())
                continue;
            Staff one;
            for (const auto &kv : s.as_object()) {
                const QString key = keyOf(kv);
                if (key == u"servicer"_s)
                    one.servicer = textOf(kv.value());
                else if (key != u"servicerId"_s)
                    one.counts.append({key, textOf(kv.value())});
            }
            list.append(one);
        }
        staffWise.assign(list);
    }
    hasLoaded = true;
}

QString RepairDashboardController::percentText(double percentage)
{
    if (!std::isfinite(percentage))
        percentage = 0;
    if (percentage == 0)
        return u"0.0%"_s;
    // Two significant digits, written out in full: 33.3 is "33", 5 is "5.0", 0.25 is "0.25".
    const int magnitude = int(std::floor(std::log10(std::abs(percentage))));
    const double scale = std::pow(10.0, magnitude - 1);
    const double rounded = std::round(percentage / scale) * scale;
    // 9.96 rounds up to 10: its decimals follow the rounded value.
    const int shown = int(std::floor(std::log10(std::abs(rounded)) + 1e-9));
    return QString::number(rounded, 'f', std::max(0, 1 - shown)) + u'%';
}

QList<double> RepairDashboardController::axisTicks(double max)
{
    QList<double> ticks;
    if (!(max > 0))
        return ticks;
    for (int i = 0; i <= 6; ++i)
        ticks.append(max * i / 6);
    return ticks;
}

double RepairDashboardController::numberOf(const boost::json::value &value)
{
    if (value.is_int64())
        return double(value.as_int64());
    if (value.is_uint64())
        return double(value.as_uint64());
    if (value.is_double())
        return std::isfinite(value.as_double()) ? value.as_double() : 0;
    if (value.is_string()) {
        bool ok = false;
        const double n =
            QString::fromUtf8(value.as_string().data(), qsizetype(value.as_string().size()))
                .trimmed()
                .toDouble(&ok);
        return ok && std::isfinite(n) ? n : 0;
    }
    return 0;
}

void RepairDashboardController::statusCardHandler(RepairsController *list, const QString &status,
                                                  const DatePeriod::Range &range)
{
    if (!list)
        return;
    list->filterHandler(true);
    if (status == u"Newly Created"_s) {
        list->created = range;
    } else {
        list->statusFilter = status;
        list->statusDate = range;
    }
    list->filterHandler(false);
}
