#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/my_portal_dashboard_data_model.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// The portal's home page: the signed-in employee as sign-in received them and today's figures,
// whose three flags say which punch buttons act. Kept for the employee's login.
class HrmMyportalDashboardController : public QObject
{
    Q_OBJECT
public:
    explicit HrmMyportalDashboardController(QObject *parent = nullptr);

    // Raised around a punch's upload and its request.
    Rx<bool> isLoading{false};
    Rx<HrmUserModel> portalUser;
    // Today's figures; an empty record until the first answer, in which no flag is set. Loads
    // are numbered: a reply to one asked before the latest is dropped, and the busy flag holds
    // until the latest answers.
    api::SingleRecord<MyPortalDashboardDataModel> dashboardData;

    // The employee record again, then today's figures (the top bar's reload).
    void getData();
    void getDashboardData();

    // A punch ("Punch In", "Break" or "Punch Out"): the workplace's code, a photo, its upload,
    // then the punch itself, and today's figures again after any punch sent. An action its flag
    // switches off, a scan with no code or a busy page does nothing.
    QCoro::Task<> punchHandler(QString action);
    // The code read with the camera ("" or "-1" for none).
    static QCoro::Task<QString> scanQrCode();
    // The photo's file, or nothing when none was taken.
    static QCoro::Task<std::optional<QString>> captureImage();
    // {"action", "qrCode", "image"} in this order.
    static QByteArray punchBody(const QString &action, const QString &qrCode, const QString &image);

    // "Punch In", "Break" or "Punch Out": true while the day's figures switch it off.
    static bool isDisabled(const MyPortalDashboardDataModel &figures, const QString &action);

Q_SIGNALS:
    // The server took the punch; `message` is its "response" (empty when it gave none).
    void punchSucceeded(const QString &message);
    // The punch was not taken: the server's refusal in its words, or empty when no reply came.
    void punchFailed(const QString &response);
};
