#include "app/data/api/services/reports_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/voucher_model.h"

using namespace Qt::StringLiterals;

namespace {

DashboardReport readReport(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        throw codec::ReadError(u"data"_s, u"expected an object"_s);
    return dashboardReportFromJson(data->get_object());
}

} // namespace

namespace {

api::Query salesQuery(QString from, QString to, std::optional<QString> item, QString customer,
                      std::optional<QString> staff, QString type, SalesReportOptions options)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    query.append({u"customer"_s, customer});
    query.append({u"type"_s, type});
    if (item)
        query.append({u"item"_s, *item});
    if (staff)
        query.append({u"staff"_s, *staff});
    query.append({u"categories"_s, options.categories});
    query.append({u"location"_s, options.locationIds.value_or(api::selectedLocationId())});
    query.append({u"paymentAccounts"_s, options.paymentAccounts});
    if (options.addedBy)
        query.append({u"addedBy"_s, *options.addedBy});
    query.append(options.query);
    return query;
}

} // namespace

QCoro::Task<api::Result<QList<SaleModel>>>
ReportsServices::getSalesReports(QString from, QString to, std::optional<QString> item,
                                 QString customer, std::optional<QString> staff, QString type,
                                 SalesReportOptions options)
{
    api::Query query =
        salesQuery(std::move(from), std::move(to), std::move(item), std::move(customer),
                   std::move(staff), std::move(type), std::move(options));
    co_return co_await api::list<SaleModel>(u"reports/sales"_s, std::move(query));
}

QCoro::Task<api::Result<api::Page<SaleModel>>>
ReportsServices::getSalesReportsPage(QString from, QString to, std::optional<QString> item,
                                     QString customer, std::optional<QString> staff, QString type,
                                     SalesReportOptions options)
{
    api::Query query =
        salesQuery(std::move(from), std::move(to), std::move(item), std::move(customer),
                   std::move(staff), std::move(type), std::move(options));
    co_return co_await api::page<SaleModel>(u"reports/sales"_s, std::move(query));
}

QCoro::Task<api::Result<SalesProfitModel>>
ReportsServices::getSalesProfitAndLoss(QString from, QString to, QString customer,
                                       std::optional<QString> staff, std::optional<QString> addedBy,
                                       QString categories)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    // The report is never asked for one item; the server reads the word as "every item".
    query.append({u"item"_s, u"null"_s});
    query.append({u"customer"_s, customer});
    query.append({u"type"_s, u"Sales"_s});
    if (staff)
        query.append({u"staff"_s, *staff});
    query.append({u"categories"_s, categories});
    query.append({u"location"_s, api::selectedLocationId()});
    query.append({u"paymentAccounts"_s, QString()});
    if (addedBy)
        query.append({u"addedBy"_s, *addedBy});
    return api::get<SalesProfitModel>(u"reports/v2/sales-profit-loss"_s, std::move(query));
}

QCoro::Task<api::Result<DsepReportDataModel>> ReportsServices::getDSEPReport(api::Query query)
{
    const auto read = [](const boost::json::object &reply) -> std::optional<DsepReportDataModel> {
        if (!service_reply::isSuccess(reply))
            return std::nullopt;
        return api::detail::readData<DsepReportDataModel>(reply);
    };
    api::Result<std::optional<DsepReportDataModel>> answer =
        co_await api::call<std::optional<DsepReportDataModel>>(
            u"GET"_s, api::detail::withQuery(u"reports/v2/dsep"_s, query), QByteArray(), read);
    if (!answer)
        co_return answer.error();
    // A reply that does not say it succeeded holds no figures to show; the server has said
    // nothing the user could act on, so nothing is told.
    std::optional<DsepReportDataModel> &figures = *answer;
    if (!figures) {
        co_return api::Error{.kind = api::ErrorKind::refused,
                             .status = 200,
                             .method = u"GET"_s,
                             .response = std::nullopt,
                             .detail = u"the report's reply does not say success"_s};
    }
    co_return std::move(*figures);
}

QCoro::Task<api::Result<QList<TrialBalanceModel>>>
ReportsServices::getBalanceSheet(api::Query query)
{
    return api::list<TrialBalanceModel>(u"reports/v2/balance-sheet/v3"_s, std::move(query));
}

QCoro::Task<api::Result<QList<TrialBalanceModel>>>
ReportsServices::getTrialBalance(api::Query query)
{
    return api::list<TrialBalanceModel>(u"reports/v2/trial-balance/v3"_s, std::move(query));
}

QCoro::Task<api::Result<ProfitLossModel>> ReportsServices::getProfiitAndLoss(api::Query query)
{
    return api::get<ProfitLossModel>(u"reports/pl"_s, std::move(query));
}

QCoro::Task<api::Result<QList<LedgerAioItemModel>>> ReportsServices::getDayBook(api::Query query)
{
    return api::list<LedgerAioItemModel>(u"reports/v2/day-book"_s, std::move(query));
}

QCoro::Task<api::Result<QList<BillListReportModel>>> ReportsServices::getPayable(api::Query query)
{
    return api::list<BillListReportModel>(u"reports/payable"_s, std::move(query));
}

QCoro::Task<api::Result<QList<BillListReportModel>>>
ReportsServices::getReceivable(api::Query query)
{
    return api::list<BillListReportModel>(u"reports/receivable"_s, std::move(query));
}

QCoro::Task<api::Result<QList<PurchaseModel>>> ReportsServices::getPurchaseReports(api::Query query)
{
    return api::list<PurchaseModel>(u"reports/v2/purchase"_s, std::move(query));
}

QCoro::Task<api::Result<QList<PurchaseModel>>>
ReportsServices::getPurchases(QString from, QString to, std::optional<QString> item)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    query.append({u"supplier"_s, QString()});
    query.append({u"item"_s, item.value_or(u"null"_s)});
    return api::list<PurchaseModel>(u"reports/purchase"_s, std::move(query));
}

QCoro::Task<api::Result<QList<LedgerAioItemModel>>>
ReportsServices::getProductReport(api::Query query)
{
    const QString location = api::selectedLocationId();
    query.prepend({u"location"_s, location.isEmpty() ? u"null"_s : location});
    return api::list<LedgerAioItemModel>(u"reports/product"_s, std::move(query));
}

QCoro::Task<api::Result<QList<StockSummaryModel>>>
ReportsServices::getStockSummaryReports(api::Query query)
{
    return api::list<StockSummaryModel>(u"reports/stock-summary"_s, std::move(query));
}

QCoro::Task<api::Result<QList<StockMovementLedgerItemModel>>>
ReportsServices::getProductStockMovementReport(api::Query query)
{
    return api::list<StockMovementLedgerItemModel>(u"reports/v2/product/stock-movement"_s,
                                                   std::move(query));
}

QCoro::Task<api::Result<QList<VoucherModel>>> ReportsServices::getExpenses(QString from, QString to)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    return api::list<VoucherModel>(u"reports/expenses"_s, std::move(query));
}

QCoro::Task<api::Result<DashboardReport>>
ReportsServices::getDashboardSummary(QString from, QString to, QString location)
{
    api::Query query;
    query.append({u"from"_s, from});
    query.append({u"to"_s, to});
    query.append({u"location"_s, location});
    return api::call<DashboardReport>(u"GET"_s,
                                      api::detail::withQuery(u"app/dashboard/report"_s, query),
                                      QByteArray(), &readReport);
}
