#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/services/repair_services.h"
#include "app/session/session_state.h"

#include <QPointer>

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

QString staffName(const UserModel &user)
{
    return user.name.value_or(QString());
}

} // namespace

JobsheetActionsController::JobsheetActionsController()
    : servicerText(u"Select Servicer"_s, &staffName, rule::hint(u"Select Servicer"_s))
    , commentText(u"Note"_s, rule::lines(4), rule::hint(u"Note"_s))
    , m_servicerForm{servicerText, commentText}
{}

void JobsheetActionsController::setData(const JobSheetModel &sheet)
{
    jobSheet = sheet;
    servicerText.load(sheet.servicer && sheet.servicer->id ? sheet.servicer : std::nullopt);
}

void JobsheetActionsController::resetData()
{
    jobSheet = JobSheetModel{};
    servicerText.load(std::nullopt);
    commentText.load(QString());
}

QByteArray JobsheetActionsController::technicianBody() const
{
    boost::json::object json;
    json["_id"] = codec::toJsonString(jobSheet().id.value_or(QString()));
    const QString servicer = servicerText() ? servicerText()->id.value_or(QString()) : QString();
    if (servicer.isEmpty())
        json["technician"] = nullptr;
    else
        json["technician"] = codec::toJsonString(servicer);
    json["comment"] = codec::toJsonString(commentText());
    return QByteArray::fromStdString(boost::json::serialize(json));
}

QCoro::Task<bool> JobsheetActionsController::chnageTechnicianHandler()
{
    if (!SessionState::granted({u"Assign Technician"_s}) ||
        (jobSheet().isInvoiced.value_or(false) &&
         !SessionState::granted({u"Modify Completed JobSheet"_s}))) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return false;
    }
    QPointer self(this);
    const QByteArray body = technicianBody();
    const QString id = jobSheet().id.value_or(QString());
    const api::Result<bool> kept = co_await RepairServices::technicianAssign(id, body);
    if (!self || !kept || !*kept)
        co_return false;
    jobSheet.update([this](JobSheetModel &s) { s.servicer = servicerText(); });
    snackbarV2(AlertType::success, u"Technician Assigned"_s);
    co_return true;
}
