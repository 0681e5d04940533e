#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/dashboard_report_model.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/ledger_aio_item_model.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// The records only some reports return: their callers include them.
struct ProfitLossModel;
struct PurchaseModel;
struct SaleModel;
struct SalesProfitModel;
struct StockMovementLedgerItemModel;
struct StockSummaryModel;
struct TrialBalanceModel;
struct VoucherModel;

// What a sales report asks besides its period, its parties and its type. An unset member is
// left out of the request (the locations then default to the session's selected location); a
// set one goes as given, an empty text included.
struct SalesReportOptions
{
    std::optional<QString> addedBy = std::nullopt;
    QString categories = {};
    std::optional<QString> locationIds = std::nullopt;
    QString paymentAccounts = {};
    // The screen's own keys, sent last (paging, sorting, "profitReport").
    api::Query query = {};
};

// What failed, said by a report after the client's text of its failed load (the reports not named
// here say the client's text alone).
namespace reports_failures {
inline const QString balanceSheet = QStringLiteral("Balance Sheet Fetching Failed");
inline const QString trialBalance = QStringLiteral("Trail Balance Fetching Failed");
inline const QString profitLoss = QStringLiteral("P and L Reports Fetching Failed");
inline const QString dayBook = QStringLiteral("Day Book Fetching Failed");
inline const QString billLists = QStringLiteral("Reports Fetching Failed");
inline const QString productPurchases = QStringLiteral("Payments Reports Fetching Failed");
inline const QString stockSummary = QStringLiteral("Stock Summary Reports Fetching Failed");
inline const QString expenses = QStringLiteral("Expenses Reports Fetching Failed");
} // namespace reports_failures

// Every report the server computes. Every value is percent-encoded, so "A&B" or "#1" stays the
// one value it is; lists are read off the UI thread. A failure comes back untold: the report
// over the call tells it once, the client's text then reports_failures' name where it has one.
class ReportsServices
{
public:
    // "reports/sales?from=&to=&customer=&type=", "item" and "staff" only when given (an empty
    // staff id is given), then "categories", "location", "paymentAccounts", "addedBy" when
    // given, and the options' keys last.
    static QCoro::Task<api::Result<QList<SaleModel>>>
    getSalesReports(QString from, QString to, std::optional<QString> item, QString customer,
                    std::optional<QString> staff, QString type, SalesReportOptions options = {});
    // The same asked page by page: the reply is one page of sales with its pagination record.
    static QCoro::Task<api::Result<api::Page<SaleModel>>>
    getSalesReportsPage(QString from, QString to, std::optional<QString> item, QString customer,
                        std::optional<QString> staff, QString type,
                        SalesReportOptions options = {});
    // "reports/v2/sales-profit-loss?from=&to=&item=null&customer=&type=Sales", "staff" when
    // given, "categories", the session's "location", an empty "paymentAccounts", "addedBy" when
    // given.
    static QCoro::Task<api::Result<SalesProfitModel>>
    getSalesProfitAndLoss(QString from, QString to, QString customer, std::optional<QString> staff,
                          std::optional<QString> addedBy, QString categories);
    // "reports/v2/dsep?<query>": a failure too unless the server says "success": true (a reply
    // that does not is shown no further).
    static QCoro::Task<api::Result<DsepReportDataModel>> getDSEPReport(api::Query query);
    static QCoro::Task<api::Result<QList<TrialBalanceModel>>> getBalanceSheet(api::Query query);
    static QCoro::Task<api::Result<QList<TrialBalanceModel>>> getTrialBalance(api::Query query);
    static QCoro::Task<api::Result<ProfitLossModel>> getProfiitAndLoss(api::Query query);
    static QCoro::Task<api::Result<QList<LedgerAioItemModel>>> getDayBook(api::Query query);
    static QCoro::Task<api::Result<QList<BillListReportModel>>> getPayable(api::Query query);
    static QCoro::Task<api::Result<QList<BillListReportModel>>> getReceivable(api::Query query);
    static QCoro::Task<api::Result<QList<PurchaseModel>>> getPurchaseReports(api::Query query);
    // "reports/purchase?from=&to=&supplier=&item=": the supplier always empty, no item as null.
    static QCoro::Task<api::Result<QList<PurchaseModel>>> getPurchases(QString from, QString to,
                                                                       std::optional<QString> item);
    // "reports/product?location=<the session's location>&<query>".
    static QCoro::Task<api::Result<QList<LedgerAioItemModel>>> getProductReport(api::Query query);
    static QCoro::Task<api::Result<QList<StockSummaryModel>>>
    getStockSummaryReports(api::Query query);
    static QCoro::Task<api::Result<QList<StockMovementLedgerItemModel>>>
    getProductStockMovementReport(api::Query query);
    static QCoro::Task<api::Result<QList<VoucherModel>>> getExpenses(QString from, QString to);

    // The dashboard's report of a period ("dd-MM-yyyy" both) at a location (its id, or empty),
    // read off the UI thread. A failure has been shown as its toast.
    static QCoro::Task<api::Result<DashboardReport>> getDashboardSummary(QString from, QString to,
                                                                         QString location);
};
