#include "app/modules/repair_quality_check/controllers/repair_quality_check_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"

#include <QPointer>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

void RepairQualityCheckController::setDataOnInit(const JobSheetModel &sheet, bool edit)
{
    jobSheet = sheet;
    isEdit = edit;
    if (edit)
        qualityCheckList.assign(sheet.qualityCheckList);
    else
        qualityCheckListInit();
}

void RepairQualityCheckController::qualityCheckListInit()
{
    QList<job_sheet_model::CheckList> lines;
    if (jobSheet.deviceModel && jobSheet.deviceModel->checkList) {
        for (const QString &title : jobSheet.deviceModel->checkList->qualityCheckLines) {
            job_sheet_model::CheckList line;
            line.title = title;
            lines.append(line);
        }
    }
    qualityCheckList.assign(lines);
}

void RepairQualityCheckController::answer(int index, std::optional<bool> value)
{
    if (index < 0 || index >= qualityCheckList.size())
        return;
    job_sheet_model::CheckList line = qualityCheckList.at(index);
    line.value = value;
    qualityCheckList.replace(index, line);
}

int RepairQualityCheckController::getGridCount(int width)
{
    if (width >= 1950)
        return 4;
    if (width >= 1366)
        return 3;
    if (width >= 768)
        return 2;
    return 1;
}

QByteArray RepairQualityCheckController::body() const
{
    boost::json::array lines;
    for (const job_sheet_model::CheckList &line : qualityCheckList())
        lines.push_back(codec::write(line));
    boost::json::object json;
    json["_id"] = codec::toJsonString(jobSheet.id.value_or(QString()));
    json["qualityCheckList"] = std::move(lines);
    return QByteArray::fromStdString(boost::json::serialize(json));
}

QCoro::Task<bool> RepairQualityCheckController::saveHandler()
{
    if (isSaving())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isSaving);
    const QByteArray sent = body();
    const QString id = jobSheet.id.value_or(QString());
    const api::Result<bool> kept = co_await RepairServices::updateQualityCheckList(id, sent);
    if (!kept)
        api::failureToast(kept.error(),
                          api::FailureToast::followedBy(repair_failures::qualityChecked));
    if (!self || !kept || !*kept)
        co_return false;
    jobSheet.qualityCheckList = qualityCheckList();
    snackbarV2(AlertType::success, u"Quality Check Updated"_s);
    co_return true;
}
