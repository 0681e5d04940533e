#include "app/modules/repair_reports/controllers/repair_reports_controller.h"

#include "app/data/api/services/repair_services.h"
#include "app/data/api/session_location.h"
#include "app/data/json/date_time_text.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace {

const SaleModel *invoiceOf(const JobSheetModel &sheet)
{
    return sheet.invoice ? sheet.invoice->record() : nullptr;
}

// A number as the report's texts write it: at least one digit after the point (2.0, 99.5).
QString decimal(double value)
{
    QString text = formatting::plainNumber(value);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf") &&
        !text.contains(u"nan"))
        text += u".0"_s;
    return text;
}

// A text cell drawn in the primary colour, reported by `key` when tapped.
QList<grid::CellPiece> linkPieces(const QString &text, const QString &key)
{
    grid::CellPiece piece = grid::CellPiece::label(text, ThemeHelper::roles().primary);
    piece.key = key;
    return {piece};
}

} // namespace

RepairReportsController::RepairReportsController()
    : repairSettings(job_sheet_query::sessionRepairSettings())
    , jobSheets(&job_sheet_query::fetchPage, {})
    , searchController(u"JobSheet No"_s, rule::hint(u"Search (No)"_s))
    , customer(u"Customer"_s, &job_sheet_query::accountName)
    , created(u"Added On"_s, &job_sheet_query::periodText, rule::hint(u"Select Date"_s))
    , device(u"Device"_s, &job_sheet_query::deviceName)
    , deviceModel(u"Model"_s, &job_sheet_query::modelName)
    , typeController(u"Type"_s, rule::hint(u"Select Type"_s))
    , statusController(u"Status"_s, rule::hint(u"Select Status"_s))
    , statusDate(u"Date (Status)"_s, &job_sheet_query::periodText, rule::hint(u"Select Date"_s))
    , servicer(u"Servicer"_s, &job_sheet_query::userName)
    , addedBy(u"Added By"_s, &job_sheet_query::userName)
    , advisor(u"Advisor"_s, &job_sheet_query::userName)
    , m_filterForm{searchController, customer,   created,  device,  deviceModel, typeController,
                   statusController, statusDate, servicer, addedBy, advisor}
{
    jobSheets.failure = api::FailureToast::followedBy(repair_failures::jobSheetsFetched);
    ChoiceField::Choices types;
    for (const QString &type : RepairStatusController::repairStatusTypes())
        types.append({type, type});
    typeController.setChoices(std::move(types));
    RepairStatusController::offerNames(statusController, this);
    generateDataLine();
    getJobsheetsHandler();
}

QString RepairReportsController::title() const
{
    const QString label = repairSettings.labels ? repairSettings.labels->repair : QString();
    return (label.isEmpty() ? u"Repair"_s : label) + u" Reports"_s;
}

api::Query RepairReportsController::getPayload() const
{
    api::Query query;
    const auto add = [&query](const QString &key, const QString &value) {
        if (!value.isEmpty())
            query.append({key, value});
    };
    const auto addPeriod = [&query](const PeriodField &period, const QString &from,
                                    const QString &to) {
        if (const std::optional<DatePeriod::Range> &range = period();
            range && range->start.isValid() && range->end.isValid()) {
            query.append({from, DatePeriod::text(range->start)});
            query.append({to, DatePeriod::text(range->end)});
        }
    };
    add(u"search"_s, searchController().trimmed());
    add(u"servicer"_s, servicer.chosenId());
    add(u"status"_s, statusController());
    add(u"customer"_s, customer.chosenId());
    add(u"deviceModel"_s, deviceModel.chosenId());
    add(u"device"_s, device.chosenId());
    addPeriod(statusDate, u"from"_s, u"to"_s);
    add(u"addedBy"_s, addedBy.chosenId());
    addPeriod(created, u"createdFrom"_s, u"createdTo"_s);
    add(u"advisor"_s, advisor.chosenId());
    add(u"type"_s, typeController());
    add(u"customFields"_s, RepairsController::customFieldEntries(dataLines).join(u','));
    return query;
}

void RepairReportsController::filterHandler(bool isReset)
{
    if (!isReset) {
        getJobsheetsHandler();
        return;
    }
    for (FieldBase *field : m_filterForm.fields())
        field->reset();
    dataLines.clear();
    generateDataLine();
}

void RepairReportsController::generateDataLine()
{
    RepairsController::generateDataLine(dataLines, filterableCustomFields());
}

QList<CustomFieldWidgetModel> RepairReportsController::filterableCustomFields() const
{
    return RepairsController::filterableCustomFields(repairSettings);
}

void RepairReportsController::getJobsheetsHandler()
{
    // The page number stays as it was across filter changes.
    jobSheets.setParams(getPayload(), true);
}

QString RepairReportsController::invoiceItems(const JobSheetModel &sheet)
{
    const SaleModel *invoice = invoiceOf(sheet);
    if (!invoice)
        return u"N/A"_s;
    QStringList entries;
    for (const sale_model::ItemLine &line :
         invoice->itemLines.value_or(QList<sale_model::ItemLine>{})) {
        const QString name = line.product ? line.product->name.value_or(QString()) : QString();
        entries.append(name + u" * "_s + decimal(line.quantity) + u" => "_s +
                       decimal(line.unitPrice * line.quantity));
    }
    return entries.join(u" || "_s);
}

QString RepairReportsController::checkList(const JobSheetModel &sheet)
{
    QStringList entries;
    for (const job_sheet_model::CheckList &line :
         sheet.checkList.value_or(QList<job_sheet_model::CheckList>{})) {
        const QString value = line.value ? (*line.value ? u"true"_s : u"false"_s) : u"null"_s;
        entries.append(line.title.value_or(QString()) + u": "_s + value);
    }
    return entries.join(u" || "_s);
}

grid::RecordColumns<JobSheetModel> RepairReportsController::columns()
{
    using namespace grid::look;
    using M = JobSheetModel;
    grid::RecordColumns<M> c;
    // The id is hidden on screen but is the workbook's first column: it names the sheet a row
    // came from once the file has left the program.
    grid::GridColumn id = grid::idColumn(0);
    id.exportedWhenHidden = true;
    c.add(std::move(id), &M::id);
    c.serial(5).numberEachPage();
    const auto text = [](const std::optional<QString> &value) {
        return value ? grid::GridValue(*value) : grid::GridValue();
    };
    const auto orNA = [](const std::optional<QString> &value) {
        return value && !value->isEmpty() ? *value : u"N/A"_s;
    };
    c.drawn(
        {.title = u"Job No"_s,
         .field = u"jobNo"_s,
         .width = 5,
         .minWidth = 5,
         .alignment = Qt::AlignCenter,
         .frozen = true},
        [text](const M &s) { return text(s.jobSheetNo); },
        [](const M &, const QString &cell) { return linkPieces(cell, u"jobSheet"_s); });
    c.add(
        u"Customer Name"_s, u"customerName"_s, 10,
        [text](const M &s) { return s.customer ? text(s.customer->name) : grid::GridValue(); },
        centre | frozen);
    c.add(
        u"Phone Number"_s, u"phoneNumber"_s, 10,
        [](const M &s) {
            return s.customer && s.customer->phone
                       ? grid::GridValue(QString::number(*s.customer->phone))
                       : grid::GridValue();
        },
        centre | frozen);
    c.drawn(
        {.title = u"Invoice No"_s,
         .field = u"invoiceNo"_s,
         .width = 10,
         .minWidth = 10,
         .alignment = Qt::AlignCenter,
         .frozen = true},
        [orNA](const M &s) {
            const SaleModel *invoice = invoiceOf(s);
            return invoice ? orNA(invoice->invoiceNo) : u"N/A"_s;
        },
        [](const M &s, const QString &cell) {
            const SaleModel *invoice = invoiceOf(s);
            return invoice && invoice->id ? linkPieces(cell, u"invoice"_s)
                                          : QList<grid::CellPiece>{grid::CellPiece::label(cell)};
        });
    c.add(
        u"Device"_s, u"device"_s, 10,
        [text](const M &s) { return s.device ? text(s.device->name) : grid::GridValue(); },
        centre | frozen);
    c.add(
        u"Device Model"_s, u"deviceModel"_s, 10,
        [text](const M &s) {
            return s.deviceModel ? text(s.deviceModel->name) : grid::GridValue();
        },
        centre | frozen);
    c.add(
        u"Brand"_s, u"brand"_s, 10,
        [text](const M &s) {
            return s.deviceModel && s.deviceModel->brand ? text(s.deviceModel->brand->name)
                                                         : grid::GridValue();
        },
        centre | frozen);
    c.add(
        u"Serial Number"_s, u"serialNumber"_s, 10,
        [text](const M &s) { return text(s.serialNumber); }, centre | frozen);
    c.add(
        u"Technician"_s, u"technician"_s, 10,
        [text](const M &s) { return s.servicer ? text(s.servicer->name) : grid::GridValue(); },
        centre | frozen);
    c.add(
        u"Status"_s, u"status"_s, 10, [orNA](const M &s) { return orNA(s.status); },
        centre | frozen);
    c.add(
        u"Service Type"_s, u"serviceType"_s, 10, [orNA](const M &s) { return orNA(s.serviceType); },
        centre | frozen);
    c.add(
        u"Invoice Date"_s, u"invoiceDate"_s, 10,
        [](const M &s) {
            const SaleModel *invoice = invoiceOf(s);
            return invoice ? formatting::localDateTime(invoice->saleDate) : u"N/A"_s;
        },
        centre | frozen);
    c.add(
        u"Invoice Value"_s, u"invoiceValue"_s, 10,
        [](const M &s) {
            const SaleModel *invoice = invoiceOf(s);
            return invoice ? invoice->finalTotal : 0.0;
        },
        number | centre | frozen);
    c.add(u"Invoice Items"_s, u"invoiceItems"_s, 10, &invoiceItems, centre | frozen);
    c.add(
        u"Date"_s, u"date"_s, 10, [](const M &s) { return formatting::localDateTime(s.createdAt); },
        centre | frozen);
    // A sheet without a promised day says so, rather than showing the moment it was loaded.
    c.add(
        u"Expected Delivery Date"_s, u"expDate"_s, 10,
        [](const M &s) {
            const QString when = formatting::localDateTime(s.expectedDeliveryDate);
            return when.isEmpty() ? u"N/A"_s : when;
        },
        frozen);
    c.add(u"Condition Of The Product"_s, u"condition"_s, 15,
          [text](const M &s) { return text(s.conditionOfTheProduct); });
    c.add(u"Complaint"_s, u"complaint"_s, 20,
          [text](const M &s) { return text(s.problemReportedByTheCustomer); });
    c.add(u"Comment"_s, u"commentByTechnician"_s, 20,
          [text](const M &s) { return text(s.commentByTechnician); });
    c.add(
        u"Estimated Cost"_s, u"estCost"_s, 20,
        [](const M &s) {
            return s.estimatedCost ? grid::GridValue(*s.estimatedCost) : grid::GridValue();
        },
        number);
    c.add(u"Check List"_s, u"checkList"_s, 20, &checkList);
    return c;
}

void RepairReportsController::openJobSheet(const JobSheetModel &sheet)
{
    if (sheet.id)
        PageStack::push(routes::repairDetails, {*sheet.id});
}

void RepairReportsController::openInvoice(const JobSheetModel &sheet)
{
    const SaleModel *invoice = invoiceOf(sheet);
    if (invoice && invoice->id)
        PageStack::push(routes::saleDetail, {*invoice->id});
}
