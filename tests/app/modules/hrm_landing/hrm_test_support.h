#pragma once

// What the human-resources tests share: a signed-in session at location "L1" with the HRM
// screens registered, and small replies of staff, attendance, departments and shifts.
#include "app/data/models/location_model.h"
#include "app/modules/add_hrm_department/add_hrm_department_screens.h"
#include "app/modules/add_hrm_shift/add_hrm_shift_screens.h"
#include "app/modules/add_hrm_team/add_hrm_team_screens.h"
#include "app/modules/add_hrm_user/add_hrm_user_screens.h"
#include "app/modules/hrm_attendance/hrm_attendance_screens.h"
#include "app/modules/hrm_departments/hrm_departments_screens.h"
#include "app/modules/hrm_landing/hrm_landing_screens.h"
#include "app/modules/hrm_shifts/hrm_shifts_screens.h"
#include "app/modules/hrm_teams/hrm_teams_screens.h"
#include "app/modules/leave_requests/leave_requests_screens.h"
#include "app/modules/staff_details/staff_details_screens.h"
#include "support/session_fixture.h"

#include <QApplication>
#include <QDate>
#include <QStringList>

namespace hrm_test {

using namespace Qt::StringLiterals;

inline void registerScreens()
{
    registerHrmLandingScreens();
    registerHrmAttendanceScreens();
    registerHrmDepartmentsScreens();
    registerAddHrmDepartmentScreens();
    registerHrmShiftsScreens();
    registerAddHrmShiftScreens();
    registerAddHrmUserScreens();
    registerStaffDetailsScreens();
    registerHrmTeamsScreens();
    registerAddHrmTeamScreens();
    registerLeaveRequestsScreens();
}

// The business's locations "L1" (Main) and "L2" (Branch), "L1" selected.
inline void seedLocations(SessionFixture &fixture)
{
    LocationModel main;
    main.id = QStringLiteral("L1");
    main.name = QStringLiteral("Main");
    LocationModel branch;
    branch.id = QStringLiteral("L2");
    branch.name = QStringLiteral("Branch");
    fixture.session().locations.assign({main, branch});
    fixture.session().selectedLocation = main;
}

// A staff member "id:first:shift:department:active", the shift and department by name ("" for
// none).
inline QString staffJson(const QString &shorthand)
{
    const QStringList p = shorthand.split(u':');
    QString json =
        QStringLiteral(
            R"({"_id":"%1","firstName":"%2","lastName":"K","uId":"E-%1","phone":9847012345)")
            .arg(p[0], p[1]);
    if (!p[2].isEmpty())
        json += QStringLiteral(R"(,"shift":{"_id":"s-%1","name":"%1"})").arg(p[2]);
    if (!p[3].isEmpty())
        json += QStringLiteral(R"(,"department":{"_id":"d-%1","name":"%1"})").arg(p[3]);
    if (p.size() > 4 && !p[4].isEmpty())
        json += QStringLiteral(R"(,"isActive":%1)").arg(p[4]);
    return json + u'}';
}

// One page of staff; `extra` holds the paging keys other than the docs.
inline QByteArray
staffPage(const QStringList &shorthands,
          const QString &extra = QStringLiteral(
              R"("totalDocs":%1,"totalPages":1,"limit":25,"pageNo":0,"from":1,"to":%1)"))
{
    QStringList docs;
    for (const QString &shorthand : shorthands)
        docs.append(staffJson(shorthand));
    return (QStringLiteral(R"({"success":true,"data":{"docs":[)") + docs.join(u',') + u"],"_s +
            extra.arg(shorthands.size()) + u"}}"_s)
        .toUtf8();
}

// An attendance record of today: "user:punchIn(HH:mm or empty):absent(0/1):completed(0/1)".
inline QString attendanceJson(const QString &shorthand, qsizetype n)
{
    const QStringList p = shorthand.split(u'|');
    const QString day = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    QString json = QStringLiteral(R"({"_id":"a%1")").arg(n);
    if (!p[0].isEmpty())
        json +=
            QStringLiteral(
                R"(,"user":{"_id":"%1","firstName":"%1","lastName":"K","uId":"E-%1","phone":9847011122})")
                .arg(p[0]);
    if (p.size() > 1 && !p[1].isEmpty())
        json += QStringLiteral(R"(,"punchInTime":"%1T%2:00.000")").arg(day, p[1]);
    if (p.size() > 2 && p[2] == u"1"_s)
        json += QStringLiteral(R"(,"isAbsent":true)");
    if (p.size() > 3 && p[3] == u"1"_s)
        json += QStringLiteral(R"(,"isCompleted":true)");
    return json + u'}';
}

inline QByteArray attendancePage(const QStringList &shorthands)
{
    QStringList docs;
    for (qsizetype i = 0; i < shorthands.size(); ++i)
        docs.append(attendanceJson(shorthands[i], i));
    return (QStringLiteral(R"({"success":true,"data":{"docs":[)") + docs.join(u',') +
            QStringLiteral(R"(],"totalDocs":%1,"limit":%1,"pageNo":0}})").arg(shorthands.size()))
        .toUtf8();
}

inline QString today()
{
    return QDate::currentDate().toString(u"dd-MM-yyyy"_s);
}

// The dialog of that type now shown, null when none is.
template<typename Dialog>
Dialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace hrm_test
