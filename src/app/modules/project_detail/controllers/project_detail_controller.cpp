#include "app/modules/project_detail/controllers/project_detail_controller.h"

#include "app/data/api/services/project_services.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The items of a list under `key` read one by one: one that cannot be read is left out rather
// than failing the report (every key of an entry may be missing).
template<typename R>
std::optional<QList<R>> listOf(const boost::json::object &report, std::string_view key)
{
    const auto *found = report.if_contains(key);
    if (!found || !found->is_array())
        return std::nullopt;
    QList<R> out;
    for (const boost::json::value &v : found->as_array()) {
        if (!v.is_object())
            continue;
        try {
            out.append(codec::read<R>(v.as_object()));
        } catch (const codec::ReadError &) {
        }
    }
    return out;
}

// What a report reply holds once read: a list absent from the reply stays unset, so the one on
// screen is kept.
struct DecodedReport
{
    std::optional<QList<LedgerAioItemModel>> items;
    std::optional<QList<AccountWiseSummaryModel>> accounts;
};

// A report may carry thousands of entries: reading and sorting them runs on a worker so the
// page keeps answering.
DecodedReport decodeReport(boost::json::object report)
{
    DecodedReport out;
    out.items = listOf<LedgerAioItemModel>(report, "aioData");
    if (out.items)
        std::stable_sort(out.items->begin(), out.items->end(),
                         [](const LedgerAioItemModel &a, const LedgerAioItemModel &b) {
                             if (!a.date || !b.date)
                                 return a.date.has_value() && !b.date.has_value();
                             return a.date->dateTime() < b.date->dateTime();
                         });
    out.accounts = listOf<AccountWiseSummaryModel>(report, "accountWiseSummary");
    return out;
}

} // namespace

ProjectDetailController::ProjectDetailController(
    const std::optional<route_args::ProjectDetail> &arguments, QObject *parent)
    : QObject(parent)
{
    ProjectModel empty;
    empty.isActive = true;
    project = empty;
    if (arguments)
        startTask(getData(arguments->id));
}

QCoro::Task<> ProjectDetailController::getData(QString id)
{
    QPointer self(this);
    const quint64 load = ++m_load;
    BusyCount::Hold busy(isLoading);
    api::Result<ProjectModel> found = co_await ProjectServices::getProjectDetails(id);
    if (!self || load != m_load)
        co_return;
    if (found)
        project = *found;
    api::Result<boost::json::object> report = co_await ProjectServices::getProjectReport(id);
    if (!self || load != m_load || !report)
        co_return;
    DecodedReport decoded =
        co_await BackgroundProcessHandler::run(&decodeReport, std::move(*report));
    if (!self || load != m_load)
        co_return;
    if (decoded.items)
        reportItems.assign(*decoded.items);
    if (decoded.accounts)
        accountSummaries.assign(*decoded.accounts);
}

QCoro::Task<> ProjectDetailController::reload()
{
    co_await getData(project().id.value_or(QString()));
}

project_money::Totals ProjectDetailController::totals() const
{
    return project_money::totalsOf(reportItems(), project().id.value_or(QString()));
}
