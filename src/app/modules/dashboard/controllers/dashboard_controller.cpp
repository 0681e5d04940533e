#include "app/modules/dashboard/controllers/dashboard_controller.h"

#include "app/core/provided.h"
#include "app/data/api/services/reports_services.h"
#include "app/helpers/picker_sources.h"
#include "app/session/session_state.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double axisFloor = 1000;
constexpr qsizetype recentSales = 10;

} // namespace

DashboardController::DashboardController(QObject *parent)
    : QObject(parent)
    , report([this] {
        const SessionState *session = SessionState::instance();
        const QString location =
            session ? session->selectedLocation().id.value_or(QString()) : QString();
        const QString day = formatting::date(m_today(), u"dd-MM-yyyy");
        return ReportsServices::getDashboardSummary(day, day, location);
    })
{
    connect(&report, &RxBase::changed, this, [this] { assignValues(report()); });
    connect(&report.isLoading, &RxBase::changed, this, [this] {
        if (!report.isLoading())
            hasFailed = report.error().has_value();
    });
}

void DashboardController::getDashboardData()
{
    askRecentSales();
    report.reload();
}

void DashboardController::assignValues(const DashboardReport &report)
{
    for (const QString &text : report.unreadFigures)
        qDebug().noquote() << u"Error parsing double value: "_s + text;
    totalSales = report.sales;
    salesDues = report.salesDues;
    purchases = report.purchases;
    purchaseDues = report.purchaseDues;
    if (report.sevenDays)
        sevenDaysReport.assign(*report.sevenDays);
    if (report.topCustomers)
        topCustomers.assign(*report.topCustomers);
    if (report.topProducts)
        topProducts.assign(*report.topProducts);
    if (const std::optional<RevenueFlow> &flow = report.revenueFlow) {
        cashCollected = flow->totalCashDr;
        bankCollected = flow->totalBankDr;
        cashPaid = flow->totalCashCr;
        bankPaid = flow->totalBankCr;
        cashBalance = flow->currentCashBalance;
        bankBalance = flow->currentBankBalance;
        expectedPayable = flow->totalPayableAmount;
        expectedReceivable = flow->totalReceivableAmount;
        grossProfit = flow->grossProfit;
        netProfit = flow->netProfit;
    }
    if (report.expenseLines) {
        QList<DashboardExpense> lines;
        lines.reserve(report.expenseLines->size());
        for (const ExpenseLine &line : *report.expenseLines)
            lines.append({line, AvatharHelper::getRandomColor()});
        expenseLines.assign(lines);
    }
    if (report.failure)
        qDebug().noquote() << u"Error parsing values: "_s + *report.failure;
    findMaxYAxisValue();
}

void DashboardController::findMaxYAxisValue()
{
    // Each report sets its own scale: a quiet day after a busy one is not drawn flat.
    double top = axisFloor;
    for (const SalesDay &day : sevenDaysReport())
        top = std::max(top, day.sales);
    maxYAxisValue = top;
}

QList<QPointF> DashboardController::getSpots() const
{
    QList<QPointF> spots;
    const QList<SalesDay> &days = sevenDaysReport();
    spots.reserve(days.size());
    for (qsizetype i = 0; i < days.size(); ++i)
        spots.append(QPointF(double(i + 1), days.at(i).sales));
    return spots;
}

QList<SaleModel> DashboardController::sales() const
{
    SalesListSource *source = provided::find<SalesListSource>();
    if (!source)
        return {};
    return source->salesList().get().mid(0, recentSales);
}

const RxBase *DashboardController::salesList() const
{
    SalesListSource *source = provided::find<SalesListSource>();
    return source ? &source->salesList() : nullptr;
}

void DashboardController::askRecentSales()
{
    SalesListSource *source = provided::find<SalesListSource>();
    if (!source)
        return;
    api::PagedList<SaleModel> &list = source->salesList();
    // The sales screen's own page move is left alone; its first page is what is recent.
    if (!list.hasLoaded())
        list.loadOnce();
    else if (list.pageNo() == 0 && !list.isLoading())
        list.reload();
}
