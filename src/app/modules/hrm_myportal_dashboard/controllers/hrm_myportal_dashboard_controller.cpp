#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/hrm_services.h"
#include "app/data/api/services/media_filervices.h"
#include "app/helpers/file_upload_box.h"
#include "app/helpers/photo_capture_helper.h"
#include "app/helpers/pos_helpers.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"

#include <boost/json.hpp>

#include <QPointer>

using namespace Qt::StringLiterals;

HrmMyportalDashboardController::HrmMyportalDashboardController(QObject *parent)
    : QObject(parent)
    , dashboardData([] { return MyPortalServices::getDashboardData(); }, this)
{
    getData();
}

void HrmMyportalDashboardController::getData()
{
    if (auto *session = SessionState::instance())
        portalUser = session->hrmUser();
    getDashboardData();
}

void HrmMyportalDashboardController::getDashboardData()
{
    dashboardData.reload();
}

bool HrmMyportalDashboardController::isDisabled(const MyPortalDashboardDataModel &figures,
                                                const QString &action)
{
    if (action == u"Punch In")
        return figures.isPunchInDisabled.value_or(false);
    if (action == u"Punch Out")
        return figures.isPunchOutDisabled.value_or(false);
    if (action == u"Break")
        return figures.isBreakDisabled.value_or(false);
    return false;
}

QByteArray HrmMyportalDashboardController::punchBody(const QString &action, const QString &qrCode,
                                                     const QString &image)
{
    boost::json::object body;
    body["action"] = action.toStdString();
    body["qrCode"] = qrCode.toStdString();
    body["image"] = image.toStdString();
    return QByteArray::fromStdString(boost::json::serialize(body));
}

QCoro::Task<QString> HrmMyportalDashboardController::scanQrCode()
{
    co_return co_await scanBarcodeHelper(PageStack::navigator());
}

QCoro::Task<std::optional<QString>> HrmMyportalDashboardController::captureImage()
{
    co_return co_await capturePhotoHelper();
}

QCoro::Task<> HrmMyportalDashboardController::punchHandler(QString action)
{
    // The overlay takes taps while a punch or a reload runs; a key or a second call must not
    // start another beside it.
    if (isLoading() || dashboardData.isLoading() || isDisabled(dashboardData(), action))
        co_return;
    QPointer self(this);
    const QString code = co_await scanQrCode();
    if (!self || code.isEmpty() || code == u"-1")
        co_return;
    const std::optional<QString> photo = co_await captureImage();
    if (!self)
        co_return;
    if (!photo) {
        snackbarV2(AlertType::error, u"Please Attach Image To Continue"_s);
        co_return;
    }
    QString image;
    {
        BusyGuard busy(isLoading);
        // A failed upload is told once; no punch goes without a photo.
        const api::Result<MediaModel> upload =
            co_await file_upload::store(u"hrm_attendance"_s, *photo);
        if (!self || !upload)
            co_return;
        image = upload->path.value_or(QString());
    }
    {
        BusyGuard busy(isLoading);
        const api::Result<PunchAnswer> answer =
            co_await MyPortalServices::postPunchTransaction(punchBody(action, code, image));
        if (!self)
            co_return;
        if (!answer) {
            api::failureToast(answer.error());
            Q_EMIT punchFailed(QString());
        } else if (!answer->success) {
            // A refusal (a code of another location) is no success, whatever came with it.
            Q_EMIT punchFailed(answer->response.value_or(QString()));
        } else {
            Q_EMIT punchSucceeded(answer->response.value_or(QString()));
        }
    }
    getDashboardData();
}
