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
// or "#" typed into a search stays one value. A failure is returned untold: the list or the
// handler over a call tells it once, the client's text followed by the name of what failed
// (hrm_failures) where the call has one. A write is true only when the server says "success":
// true.
namespace hrm_failures {
inline const QString staffs = QStringLiteral("HRM Users Fetching Failed");
inline const QString staff = QStringLiteral("HRM User Data Fetch Failed");
inline const QString attendance = QStringLiteral("User Attendance Fetching Failed");
inline const QString qrCode = QStringLiteral("QR Fetching Failed");
inline const QString departments = QStringLiteral("HRM Department Fetching Failed");
inline const QString shifts = QStringLiteral("HRM Shift Fetching Failed");
inline const QString departmentCreated = QStringLiteral("HRM Department Creating Failed");
inline const QString departmentUpdated = QStringLiteral("HRM Department Update Failed");
inline const QString staffCreated = QStringLiteral("HRM User Create Failed");
inline const QString staffUpdated = QStringLiteral("HRM User Update Failed");
inline const QString attendanceAdded = QStringLiteral("User Attendance Adding Failed");
inline const QString attendanceUpdated = QStringLiteral("User Attendance Update Failed");
inline const QString shiftCreated = QStringLiteral("HRM Shift Creating Failed");
inline const QString shiftUpdated = QStringLiteral("HRM Shift Update Failed");
inline const QString dashboard = QStringLiteral("Dashboard Fetching Failed");
} // namespace hrm_failures

class HrmServices
{
public:
    // GET "hrm/user/get/all?<query>": one page of staff. An empty query still ends in "?".
    static QCoro::Task<api::Result<api::Page<HrmUserModel>>> getStaffs(api::Query query);
    static QCoro::Task<api::Result<HrmUserModel>> getStaffData(QString id);
    static QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
    getAllAttendance(api::Query query);
    // True when the server took it (the screen says "User Attendance Deleted Successfully").
    static QCoro::Task<api::Result<bool>> deleteAttendence(QString id);
    // The code's text; empty when the server answered without "success": true (nothing said).
    static QCoro::Task<api::Result<QString>> getAttendanceQr(QString locationId);
    static QCoro::Task<api::Result<QList<HrmDepartmentModel>>> getDepartrments();
    static QCoro::Task<api::Result<QList<HrmShiftModel>>> getShifts();
    // Its failure has no name of its own: the client's text alone.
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

// The server's answer to a punch: its "success" and its "response" text, if any.
struct PunchAnswer
{
    bool success = false;
    std::optional<QString> response;
};

// The employees' own portal: what a signed-in staff member reads of themselves.
class MyPortalServices
{
public:
    // POST "hrm/attendance/verify/qrcode" with `body` as it is. An answered reply is a value,
    // whatever its "success" says: the screen tells a refusal with the server's own words.
    static QCoro::Task<api::Result<PunchAnswer>> postPunchTransaction(QByteArray body);
    static QCoro::Task<api::Result<MyPortalDashboardDataModel>> getDashboardData();
    // Its failure has no name of its own: the client's text alone.
    static QCoro::Task<api::Result<api::Page<HrmAttendanceModel>>>
    getAllAttendance(api::Query query);
};

namespace hrm_query {
// The query's keys and values encoded and joined with "&", in their order ("" for none).
QString text(const api::Query &query);
} // namespace hrm_query
