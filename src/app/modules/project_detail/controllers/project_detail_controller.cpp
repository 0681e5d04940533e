#include "app/modules/project_detail/controllers/project_detail_controller.h"

#include "app/core/provided.h"
#include "app/data/api/services/project_services.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/project_detail/views/project_report_pdf.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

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
    , detail([this] { return fetch(m_id); }, this)
{
    detail.failure = project_failures::told(project_failures::project);
    ProjectDetailData empty;
    empty.project.isActive = true;
    detail.update([&](ProjectDetailData &d) { d = std::move(empty); });
    if (arguments)
        getData(arguments->id);
}

void ProjectDetailController::getData(QString id)
{
    m_id = std::move(id);
    detail.reload();
}

void ProjectDetailController::reload()
{
    getData(project().id.value_or(QString()));
}

QCoro::Task<api::Result<ProjectDetailData>> ProjectDetailController::fetch(QString id)
{
    QPointer self(this);
    api::Result<ProjectModel> found = co_await ProjectServices::getProjectDetails(id);
    if (!found)
        co_return found.error();
    api::Result<boost::json::object> report = co_await ProjectServices::getProjectReport(id);
    // The page still shows the project without its report; the user is told what is missing.
    if (!report)
        api::failureToast(report.error(), project_failures::told(project_failures::report));
    std::optional<DecodedReport> decoded;
    if (report)
        decoded = co_await BackgroundProcessHandler::run(&decodeReport, std::move(*report));
    if (!self)
        co_return api::Error{};
    // The lists kept when the report fails are those of the same project only.
    ProjectDetailData data;
    if (detail().project.id == found->id) {
        data.items = detail().items;
        data.accounts = detail().accounts;
    }
    data.project = std::move(*found);
    if (decoded && decoded->items)
        data.items = std::move(*decoded->items);
    if (decoded && decoded->accounts)
        data.accounts = std::move(*decoded->accounts);
    co_return data;
}

void ProjectDetailController::addPaymentHandler(QWidget *context)
{
    addVoucher(u"payment"_s, false, context);
}

void ProjectDetailController::addReceiptHandler(QWidget *context)
{
    addVoucher(u"receipt"_s, true, context);
}

void ProjectDetailController::addVoucher(const QString &kind, bool receipt, QWidget *context)
{
    VoucherEntry *entry = provided::find<VoucherEntry>();
    if (!entry) {
        snackbarV2(AlertType::info, receipt ? u"Adding a receipt is not available yet"_s
                                            : u"Adding a payment is not available yet"_s);
        return;
    }
    const QPointer self(this);
    VoucherEntry::Options options;
    options.onlyPayment = !receipt;
    options.onlyReceipt = receipt;
    options.projectId = project().id.value_or(QString());
    entry->addVoucherHandler(
        kind, receipt ? project().customer.value_or(AccountModel{}) : AccountModel{},
        [self] {
            if (self)
                self->reload();
        },
        options, context);
}

void ProjectDetailController::editHandler()
{
    const QPointer self(this);
    QCoro::Task<std::optional<bool>> closed =
        PageStack::pushForResult<bool>(routes::addProject, {.isEdit = true, .project = project()});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            self->reload();
    });
}

QCoro::Task<> ProjectDetailController::printHandler()
{
    const QPointer self(this);
    const QString title = project().projectId.value_or(QString());
    QCoro::Task<QByteArray> writing = ProjectReportPdf::generate(
        {.project = project(), .items = reportItems(), .printedAt = QDateTime::currentDateTime()});
    const QByteArray pdf = co_await std::move(writing);
    if (!self)
        co_return;
    if (pdf.isEmpty()) {
        snackbarV2(AlertType::error, u"The project report could not be made"_s);
        co_return;
    }
    pushPdfPreview(pdf, title, true);
}

project_money::Totals ProjectDetailController::totals() const
{
    return project_money::totalsOf(reportItems(), project().id.value_or(QString()));
}
