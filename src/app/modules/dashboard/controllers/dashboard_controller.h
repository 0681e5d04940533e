#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/dashboard_report_model.h"
#include "app/data/models/sale_model.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointF>

#include <QCoroTask>

#include <functional>

struct DashboardReport;

// An expense line with the colour its slice and legend row are drawn in, drawn when it is read.
struct DashboardExpense
{
    ExpenseLine line;
    QColor color;
    bool operator==(const DashboardExpense &) const = default;
};

// The dashboard's figures: the day's report of the selected location, kept from sign-in to its
// end so that a visit shows the last figures at once while the next load runs. Only the latest
// load counts: a reply that a later load has replaced is dropped, whichever comes back first.
class DashboardController : public QObject
{
    Q_OBJECT
public:
    explicit DashboardController(QObject *parent = nullptr);

    // The day's report; its figures below are taken from each report that comes.
    api::SingleRecord<DashboardReport> report;
    const Rx<bool> &isLoading = report.isLoading;
    // The latest load failed (the request, not the reading): the screens show their error
    // state over the figures until a load comes back.
    Rx<bool> hasFailed{false};

    Rx<double> totalSales{0};
    Rx<double> salesDues{0};
    Rx<double> purchases{0};
    Rx<double> purchaseDues{0};
    Rx<double> cashCollected{0};
    Rx<double> bankCollected{0};
    Rx<double> cashPaid{0};
    Rx<double> bankPaid{0};
    Rx<double> cashBalance{0};
    Rx<double> bankBalance{0};
    Rx<double> expectedPayable{0};
    Rx<double> expectedReceivable{0};
    Rx<double> grossProfit{0};
    Rx<double> netProfit{0};
    RxList<DashboardExpense> expenseLines;
    RxList<TopCustomer> topCustomers;
    RxList<TopProduct> topProducts;
    Rx<double> maxYAxisValue{1000};
    RxList<SalesDay> sevenDaysReport;

    // Loads the day's report of the selected location; the visit of "/dashboard" and the
    // refresh controls start it. Also asks the sales list for its first page, which the recent
    // sales show.
    void getDashboardData();
    void assignValues(const DashboardReport &report);
    // The y axis's top: 1000, or the highest day of the report when that is higher.
    void findMaxYAxisValue();
    // One point a day of the report, x from 1.
    QList<QPointF> getSpots() const;

    // The first ten sales of the sales list's page, in its order.
    QList<SaleModel> sales() const;
    // Changes whenever the sales list does; nothing when no sales list is provided.
    const RxBase *salesList() const;

    // The day the report is asked for; the local date unless a test sets another.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

private:
    void askRecentSales();

    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};
