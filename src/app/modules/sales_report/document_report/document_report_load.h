#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/failure_toast.h"
#include "app/modules/sales_report/document_report/document_report.h"
#include "app/utils/background_process_handler.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QCoroTask>

#include <memory>

// One load of a document report, the same for the sales and the purchase report: the period's
// documents asked, then summed and turned into rows on a worker.
namespace document_report {

template<typename Report, typename Document>
using Build = Report (*)(QList<Document> documents, QStringList categoryIds, bool strict);

namespace detail {
template<typename Report, typename Document>
struct BuildJob
{
    Build<Report, Document> build;
    QList<Document> documents;
    QStringList categoryIds;
    bool strict = false;
};
} // namespace detail

// Waits for `asking` (its failure told once, in the client's text) and builds the report from
// its documents on a worker. Nothing comes back when `owner` went, the call failed, or a later
// load of `loads` began in the meantime (its ticket is no longer the latest): only the latest
// load applies, and a failed one keeps the report shown.
template<typename Report, typename Document>
QCoro::Task<std::shared_ptr<const Report>>
// `loads` is the owner's: read after a wait only while `owner` stands.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
loaded(QPointer<QObject> owner, const LatestLoad &loads, quint64 ticket,
       QCoro::Task<api::Result<QList<Document>>> asking, Build<Report, Document> build,
       QStringList categoryIds, bool strict)
{
    api::Result<QList<Document>> reply = co_await std::move(asking);
    if (!reply)
        api::failureToast(reply.error());
    // `loads` is the owner's: read only while the owner stands.
    if (!owner || !reply || !loads.isLatest(ticket))
        co_return std::shared_ptr<const Report>();
    using Job = detail::BuildJob<Report, Document>;
    Job job{build, std::move(*reply), std::move(categoryIds), strict};
    QCoro::Task<Report> building = BackgroundProcessHandler::run(
        [](Job j) { return j.build(std::move(j.documents), std::move(j.categoryIds), j.strict); },
        std::move(job));
    Report built = co_await std::move(building);
    if (!owner || !loads.isLatest(ticket))
        co_return std::shared_ptr<const Report>();
    tellLinesWithoutProduct(built.linesWithoutProduct);
    co_return std::make_shared<const Report>(std::move(built));
}

} // namespace document_report
