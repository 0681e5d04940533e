#pragma once

#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"

#include <QList>
#include <QString>

// Today's headcount as the strength pie shows it: present, absent, leave and their total.
struct AttendanceStats
{
    qint64 present = 0;
    qint64 absent = 0;
    qint64 leave = 0;
    qint64 total = 0;

    bool operator==(const AttendanceStats &) const = default;
};

namespace hrm_attendance {

// Today's attendance set against the staff page on hand.
struct Tally
{
    // The staff of the page who are not present today, in the page's order.
    QList<HrmUserModel> absent;
    AttendanceStats stats;
};

// Present are the distinct staff members with a record of today that is not marked absent (two
// records of one member are one person; a record without a member names nobody); absent are
// the page's staff who are not present. Leave is never counted: the server has no leave yet.
// One pass over each list, so a day of thousands of records costs next to nothing.
Tally tally(const QList<HrmUserModel> &staff, const QList<HrmAttendanceModel> &today);

// A share of the total, with one decimal: "0.0", "66.7", "100.0".
QString percent(qint64 count, qint64 total);

} // namespace hrm_attendance
