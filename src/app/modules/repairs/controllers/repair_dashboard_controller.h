#pragma once

#include "app/core/rx.h"
#include "app/data/api/list_filter.h"

#include <QDate>
#include <QObject>
#include <QStringList>

#include <boost/json/value.hpp>

#include <QCoroTask>

class RepairsController;

// The repairs dashboard of a period of days: each status's count and share, the sheets entered
// on each of the last days, and per servicer the count under each status, from one request.
// Only the latest load's reply is shown; a failed one keeps the figures on screen.
class RepairDashboardController : public QObject
{
    Q_OBJECT
public:
    RepairDashboardController();

    struct StatusCount
    {
        QString status;
        QString count;
        bool operator==(const StatusCount &) const = default;
    };
    struct Share
    {
        QString status;
        double percentage = 0;
        bool operator==(const Share &) const = default;
    };
    struct Day
    {
        QDate date;
        double count = 0;
        bool operator==(const Day &) const = default;
    };
    // One servicer's card: the name and, in the reply's order, each status with its count.
    struct Staff
    {
        QString servicer;
        QList<std::pair<QString, QString>> counts;
        bool operator==(const Staff &) const = default;
    };

    PeriodField period;
    Rx<bool> isDashboardLoading{false};
    RxList<StatusCount> statusWiseList;
    RxList<Share> percentageWiseList;
    RxList<Day> jobSheetData;
    Rx<double> maxYAxisValue{0};
    RxList<Staff> staffWise;
    Rx<bool> hasLoaded{false};

    // The period's days as the request writes them ("dd-MM-yyyy").
    QString fromText() const;
    QString toText() const;
    QCoro::Task<> getDashboardData();

    // A share as its slice is titled: two significant digits, never an exponent ("33%",
    // "5.0%", "100%").
    static QString percentText(double percentage);
    // The day chart's left labels: six steps from 0 to `max` (none for 0).
    static QList<double> axisTicks(double max);
    // A count or a share as the reply gives it, a number or a numeric text; anything else is 0.
    static double numberOf(const boost::json::value &value);
    // The reply applied to the figures.
    void apply(const boost::json::object &data);

    // A status card tapped: the job sheets of that status (or entered, for "Newly Created") in
    // the period, on the list's "All" tab.
    static void statusCardHandler(RepairsController *list, const QString &status,
                                  const DatePeriod::Range &range);

private:
    static QString periodText(const DatePeriod::Range &range) { return DatePeriod::text(range); }
    quint64 m_serial = 0;
};
