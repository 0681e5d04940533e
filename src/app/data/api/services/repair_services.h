#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/media_model.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/data/models/repair_check_list_model.h"
#include "app/data/models/repair_device_model.h"
#include "app/data/models/repair_status_model.h"
#include "app/data/models/repair_suggestion_model.h"
#include "app/data/models/spare_request_model.h"

#include <QByteArray>
#include <QString>

#include <boost/json/object.hpp>

// What failed, said by the screen after the client's text of a failed call.
namespace repair_failures {
inline const QString statusesFetched = QStringLiteral("Repair Status fetching Failed");
inline const QString statusAdded = QStringLiteral("Repair Status add Failed");
inline const QString statusUpdated = QStringLiteral("Repair Status Update Failed");
inline const QString statusDeleted = QStringLiteral("Repair Status Delete Failed");
inline const QString checkListsFetched = QStringLiteral("CheckList fetching Failed");
inline const QString checkListAdded = QStringLiteral("CheckList add Failed");
inline const QString checkListUpdated = QStringLiteral("CheckList Update Failed");
inline const QString checkListDeleted = QStringLiteral("CheckList Delete Failed");
inline const QString accessoriesFetched = QStringLiteral("Accessories fetching Failed");
inline const QString accessoriesAdded = QStringLiteral("Accessories add Failed");
inline const QString accessoriesUpdated = QStringLiteral("Accessories Update Failed");
inline const QString accessoriesDeleted = QStringLiteral("Accessories Delete Failed");
inline const QString suggestionsFetched = QStringLiteral("Repair Suggestion fetching Failed");
inline const QString suggestionAdded = QStringLiteral("Repair Suggestion Add Failed");
inline const QString suggestionUpdated = QStringLiteral("Repair Suggestion Update Failed");
inline const QString suggestionDeleted = QStringLiteral("Repair Suggestion Delete Failed");
inline const QString devicesFetched = QStringLiteral("Device fetching Failed");
inline const QString deviceAdded = QStringLiteral("Device add Failed");
inline const QString deviceUpdated = QStringLiteral("Device update Failed");
inline const QString modelsFetched = QStringLiteral("Device Model fetching Failed");
inline const QString modelsSearched = QStringLiteral("Model fetching Failed");
inline const QString modelAdded = QStringLiteral("Device Model add Failed");
inline const QString modelUpdated = QStringLiteral("Device Model Update Failed");
inline const QString modelsBatchUpdated = QStringLiteral("Device Model Batch Update Failed");
inline const QString modelsImported = QStringLiteral("Device Model Bulk Import Failed");
inline const QString jobSheetsFetched = QStringLiteral("JobSheets fetching Failed");
inline const QString jobSheetFetched = QStringLiteral("JobSheet fetching Failed");
inline const QString jobSheetDeleted = QStringLiteral("JobSheet Delete Failed");
inline const QString statusChanged = QStringLiteral("Status Update Failed");
inline const QString technicianAssigned = QStringLiteral("Technician Update Failed");
inline const QString qualityChecked = QStringLiteral("Quality Check Update Failed");
inline const QString dashboardFetched = QStringLiteral("Dashboard fetching Failed");
inline const QString jobSheetAdded = QStringLiteral("JobSheet Adding Failed");
inline const QString jobSheetUpdated = QStringLiteral("JobSheet Update Failed");
inline const QString pictureUploaded = QStringLiteral("Update Failed");
inline const QString sparesRequested = QStringLiteral("JobSheet Spare Request Failed");
inline const QString spareStatusUpdated = QStringLiteral("Spare Request Status Update Failed");
inline const QString sparesVerified = QStringLiteral("Spare Parts Verify Failed");
inline const QString spareOrdersFetched = QStringLiteral("Spare Orders Fetching Failed");
} // namespace repair_failures

// Every call of the repair trade: job sheets, their spares and notes, the repairs dashboard, the
// masters (statuses, check lists, accessories, complaint and condition suggestions) and the
// devices and their models. A failure comes back untold, for the screen over the call to tell
// once (repair_failures names what failed). A write counts only when the server says
// "success": true; any other reply is its refusal, carrying the server's "response". Every value
// that goes into a path or a query is encoded (UrlEncode), so an id or a search holding "&" or
// "/" stays one value.
class RepairServices
{
public:
    // Job sheets. GET "repair/jobsheet?<query>&location=&pageNo=&limit=": the list's own keys
    // first, in their order.
    static QCoro::Task<api::Result<api::Page<JobSheetModel>>>
    getJobSheets(api::Query query, QString locationId, qint64 pageNo, qint64 limit);
    static QCoro::Task<api::Result<JobSheetModel>> getJobSheet(QString id, QString locationId);
    static QCoro::Task<api::Result<JobSheetModel>> addJobSheet(QByteArray body);
    static QCoro::Task<api::Result<JobSheetModel>> editJobSheet(QByteArray body);
    // DELETE "repair/jobsheet/delete/<id>" with an empty body.
    static QCoro::Task<api::Result<bool>> deletJobSheet(QString id);
    // Multipart "files": the file under "theFile" (none for an empty path) and `data`.
    static QCoro::Task<api::Result<MediaModel>> repairImageUpload(QString data, QString filePath);
    // The "data" object of "repair/dashboard?location=<id>&<query>".
    static QCoro::Task<api::Result<boost::json::object>> getDashboardData(QString locationId,
                                                                          api::Query query);

    // Spares and notes of a job sheet.
    static QCoro::Task<api::Result<bool>> requestSparesParts(QString jobSheetId, QByteArray body);
    static QCoro::Task<api::Result<bool>> sparesPartsApprove(QString jobSheetId, QByteArray body);
    static QCoro::Task<api::Result<bool>> sparesPartsVerify(QString jobSheetId, QByteArray body);
    static QCoro::Task<api::Result<QList<SpareRequestModel>>> getSpareOrders(api::Query query);
    // Told by the client alone.
    static QCoro::Task<api::Result<bool>> createJobSheetNote(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateJobSheetNote(QByteArray body, QString noteId);
    static QCoro::Task<api::Result<bool>> changeStatus(QString jobSheetId, QByteArray body);
    static QCoro::Task<api::Result<bool>> technicianAssign(QString jobSheetId, QByteArray body);
    static QCoro::Task<api::Result<bool>> updateQualityCheckList(QString jobSheetId,
                                                                 QByteArray body);

    // Repair statuses.
    static QCoro::Task<api::Result<QList<RepairStatusModel>>> getRepairStatus();
    static QCoro::Task<api::Result<bool>> addRepairStatus(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateRepairStatus(QString id, QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteRepairStatus(QString id);

    // Check lists.
    static QCoro::Task<api::Result<QList<RepairCheckListModel>>> getCheckList();
    static QCoro::Task<api::Result<bool>> addCheckList(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateCheckList(QString id, QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteCheckList(QString id);

    // Accessories; `query` is empty (all of them) or "device=<id>".
    static QCoro::Task<api::Result<QList<RepairAccessoriesModel>>>
    getAllAccessories(api::Query query = {});
    static QCoro::Task<api::Result<bool>> addAccessories(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateAccessories(QString id, QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteAccessories(QString id);

    // Complaint and condition suggestions; `type` is "complaints" or "conditions".
    static QCoro::Task<api::Result<QList<RepairSuggestionModel>>> getRepairSuggestion(QString type);
    static QCoro::Task<api::Result<bool>> addRepairSuggestion(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateRepairSuggestion(QString id, QByteArray body);
    static QCoro::Task<api::Result<bool>> deleteRepairSuggestion(QString id);

    // Device types.
    static QCoro::Task<api::Result<QList<RepairDeviceModel>>> getDevices();
    // GET "repair/device/search?search=<text as typed>".
    static QCoro::Task<api::Result<QList<RepairDeviceModel>>> getDevicesSearch(QString text);
    static QCoro::Task<api::Result<RepairDeviceModel>> addDevice(QByteArray body);
    static QCoro::Task<api::Result<bool>> editDevice(QByteArray body);
    // Told by the client alone.
    static QCoro::Task<api::Result<bool>> deleteDevice(QString id);

    // Device models; `query` holds "device" and/or "checkList". `after` runs on the models read,
    // on the worker that read them.
    static QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
    getModels(api::Query query, api::AfterRead<RepairDeviceModelModel> after = {});
    // GET "repair/model/search?search=<text as typed>" and, when given, the filter's pairs
    // ("device=<id>"; an empty id still sends "device=").
    static QCoro::Task<api::Result<QList<RepairDeviceModelModel>>>
    getModelsSearch(QString text, api::Query filter = {});
    static QCoro::Task<api::Result<bool>> addModel(QByteArray body);
    static QCoro::Task<api::Result<bool>> editModel(QByteArray body);
    static QCoro::Task<api::Result<bool>> modelBatchUpdate(QByteArray body);
    static QCoro::Task<api::Result<bool>> bulkImportDeviceModel(QByteArray body);
};
