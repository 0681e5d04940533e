#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_attendance_punch_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/my_portal_dashboard_data_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

// The human-resources side of the business: staff, attendance, the attendance QR code,
// departments, shifts and punchings. Every query value and path id is percent-encoded, so a "&"
// or "#" typed into a search stays one value. The calls tell their own failures (the client's
// text, then one naming what failed, where they have one), so a caller only reads the result.
// A write is true only when the server says "success": true.
class HrmServices
{
public:
    // GET "hrm/user/get/all?<query>": one page of staff. An empty query still ends in "?".
    static QCoro::Task<api::Result<api::Page<HrmUserModel>>> getStaffs(api::Query query);
    static QCoro::Task<api::Result<HrmUserModel>> getStaffData(QString id);
    static QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
    getAllAttendance(api::Query query);
    // Says "User Attendance Deleted Successfully" when the server took it.
    static QCoro::Task<api::Result<bool>> deleteAttendence(QString id);
    // The code's text; empty when the server answered without "success": true (nothing said).
    static QCoro::Task<api::Result<QString>> getAttendanceQr(QString locationId);
    static QCoro::Task<api::Result<QList<HrmDepartmentModel>>> getDepartrments();
    static QCoro::Task<api::Result<QList<HrmShiftModel>>> getShifts();
    // Tells only the client's text.
    static QCoro::Task<api::Result<api::Page<HrmAttendancePunchModel>>>
    getAllPunchings(api::Query query);
    // `body` is the JSON text sent as it is.
    static QCoro::Task<api::Result<bool>> createDepartrment(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateDepartrment(QByteArray body, QString id);

    static QCoro::Task<api::Result<bool>> createUser(HrmUserModel user);
    static QCoro::Task<api::Result<bool>> updateUser(HrmUserModel user);
    static QCoro::Task<api::Result<bool>> addMannualAttendence(HrmAttendanceModel attendance);
    static QCoro::Task<api::Result<bool>> updateAttendence(HrmAttendanceModel attendance);
    static QCoro::Task<api::Result<bool>> createShift(QByteArray body);
    // An empty id sends the PATCH to "hrm/shift/update/" with nothing after the slash.
    static QCoro::Task<api::Result<bool>> upateShift(QByteArray body, QString id);
};

// The employees' own portal: what a signed-in staff member reads of themselves.
class MyPortalServices
{
public:
    static QCoro::Task<api::Result<MyPortalDashboardDataModel>> getDashboardData();
    // Tells only the client's text.
    static QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
    getAllAttendance(api::Query query);
};

namespace hrm_query {
// The query's keys and values encoded and joined with "&", in their order ("" for none).
QString text(const api::Query &query);
} // namespace hrm_query
