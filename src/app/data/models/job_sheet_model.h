#pragma once

// The repair job sheet: a device handed in for repair and everything done to it.

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/repair_log_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/spares_used_model.h"
#include "app/data/models/stage_item_model.h"
#include "app/data/models/user_model.h"

namespace job_sheet_model {

// An accessory handed in with the device; `_id` and `name` come from the accessory master.
struct Accessories
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> sn;
    std::optional<QString> note;

    template<typename M = Accessories>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name), field("sn", &M::sn),
                             field("note", &M::note));
    }
    CODEC_RECORD(Accessories);
};

// One checklist line: the text of a line of the checklist master and whether it was ticked.
struct CheckList
{
    std::optional<QString> title;
    std::optional<bool> value; // empty until ticked

    template<typename M = CheckList>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("title", &M::title), field("value", &M::value));
    }
    CODEC_RECORD(CheckList);
};

} // namespace job_sheet_model

namespace job_sheet_model {
// An absent or null list reads as the empty list.
template<typename L>
constexpr auto none()
{
    return codec::byDefault([] { return QList<L>(); });
}
} // namespace job_sheet_model

struct JobSheetModel
{
    std::optional<QString> id;
    std::optional<QString> jobSheetNo;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<AccountModel> customer;
    std::optional<UserModel> servicer; // the technician
    std::optional<UserModel> addedBy;
    std::optional<UserModel> advisor;
    QList<CrmNoteModel> notes;
    std::optional<QString> status;      // the name of a repair status
    std::optional<QString> serviceType; // "Carry in", "Pick up" or "On site"
    std::optional<DateTimeValue> deliveryDate;
    std::optional<RepairDeviceModel> device;
    std::optional<QString> voucherSeries;
    std::optional<RepairDeviceModelModel> deviceModel;
    std::optional<QString> serialNumber;
    std::optional<QString> password; // the unlock password or pattern the customer gave
    std::optional<QString> problemReportedByTheCustomer;
    std::optional<QString> conditionOfTheProduct;
    std::optional<QString> commentByTechnician;
    std::optional<double> estimatedCost;
    std::optional<DateTimeValue> expectedDeliveryDate;
    std::optional<bool> isInvoiced;
    // The invoice made from the job sheet. Its bare id is kept and written back: writing null
    // would unlink the invoice on the next whole-record PATCH.
    std::optional<codec::Link<SaleModel>> invoice;
    std::optional<QList<SparesUsedModel>> sparesUsed; // the only list left null when absent
    // The lists below are empty (null) in a job sheet made in code and read as empty lists when
    // the server leaves them out.
    std::optional<QList<job_sheet_model::CheckList>> checkList; // the intake checklist
    std::optional<QList<QString>> attachments;                  // stored paths of the photos
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QList<CrmFollowUpLogModel>> followUpLogs;
    std::optional<QList<RepairLogModel>> logs;
    std::optional<QList<job_sheet_model::Accessories>> accessories;
    std::optional<QString> remarks;
    std::optional<bool> isInvoicable;
    std::optional<QList<stage_item_model::DataLine>> dataLines;
    std::optional<QString> quotation;
    // Sent apart by the quality-check screen, never with the job sheet.
    QList<job_sheet_model::CheckList> qualityCheckList;

    template<typename M = JobSheetModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto list = codec::emptyWhenAbsent;
        using job_sheet_model::none;
        return codec::fields(
            field("_id", &M::id), field("jobSheetNo", &M::jobSheetNo),
            field("business", &M::business), field("location", &M::location),
            field("customer", &M::customer), field("servicer", &M::servicer),
            field("addedBy", &M::addedBy), field("advisor", &M::advisor),
            field("notes", &M::notes, list), field("status", &M::status),
            field("serviceType", &M::serviceType),
            field("deliveryDate", &M::deliveryDate, codec::localDate), field("device", &M::device),
            field("voucherSeries", &M::voucherSeries), field("deviceModel", &M::deviceModel),
            field("serialNumber", &M::serialNumber), field("password", &M::password),
            field("problemReportedByTheCustomer", &M::problemReportedByTheCustomer),
            field("conditionOfTheProduct", &M::conditionOfTheProduct),
            field("commentByTechnician", &M::commentByTechnician),
            field("estimatedCost", &M::estimatedCost),
            field("expectedDeliveryDate", &M::expectedDeliveryDate, codec::localDate),
            field("isInvoiced", &M::isInvoiced), field("invoice", &M::invoice),
            field("sparesUsed", &M::sparesUsed),
            field("checkList", &M::checkList, none<job_sheet_model::CheckList>()),
            field("attachments", &M::attachments, none<QString>()),
            field("createdAt", &M::createdAt, codec::localDate), field("updatedAt", &M::updatedAt),
            field("followUpLogs", &M::followUpLogs, none<CrmFollowUpLogModel>()),
            field("logs", &M::logs, none<RepairLogModel>()),
            field("accessories", &M::accessories, none<job_sheet_model::Accessories>()),
            field("remarks", &M::remarks), field("isInvoicable", &M::isInvoicable),
            field("dataLines", &M::dataLines, none<stage_item_model::DataLine>()),
            field("quotation", &M::quotation),
            field("qualityCheckList", &M::qualityCheckList, list, codec::readOnly));
    }
    CODEC_RECORD(JobSheetModel);
};

QList<JobSheetModel> jobSheetModelsFromJson(std::string_view text);

JobSheetModel jobSheetModelFromJson(std::string_view text);
