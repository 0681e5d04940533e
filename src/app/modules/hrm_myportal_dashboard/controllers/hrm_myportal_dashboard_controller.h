#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/my_portal_dashboard_data_model.h"

#include <QObject>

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

    // "Punch In", "Break" or "Punch Out": true while the day's figures switch it off.
    static bool isDisabled(const MyPortalDashboardDataModel &figures, const QString &action);
};
