#pragma once

#include "app/data/api/services/reports_services.h"
#include "app/data/models/sale_model.h"
#include "app/utils/background_process_handler.h"
#include "app/widgets/report_frame/report_columns.h"

#include <QString>

#include <QCoroTask>

// The sales a report narrowed by a customer reads (CustomerReportController's query): those of
// the query's "from", "to" and "customer", of `type` ("Sales", "All"), with the report's further
// keys in `options`.
namespace report_frame {

inline QCoro::Task<api::Result<QList<SaleModel>>>
customerSales(const api::Query &query, QString type, SalesReportOptions options = {})
{
    return ReportsServices::getSalesReports(queryValue(query, QStringLiteral("from")),
                                            queryValue(query, QStringLiteral("to")), std::nullopt,
                                            queryValue(query, QStringLiteral("customer")),
                                            std::nullopt, std::move(type), std::move(options));
}

// The same made into the report's rows by `made` on a worker: a year's sales take longer than a
// frame to go through.
template<typename T>
QCoro::Task<api::Result<T>> customerSalesAs(api::Query query, QString type,
                                            T (*made)(QList<SaleModel>))
{
    QCoro::Task<api::Result<QList<SaleModel>>> asking = customerSales(query, std::move(type));
    api::Result<QList<SaleModel>> reply = co_await std::move(asking);
    if (!reply)
        co_return reply.error();
    QCoro::Task<T> making = BackgroundProcessHandler::run(made, std::move(*reply));
    co_return co_await std::move(making);
}

} // namespace report_frame
