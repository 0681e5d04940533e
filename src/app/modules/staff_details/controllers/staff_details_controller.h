#pragma once

#include "app/core/rx.h"
#include "app/data/api/base_api.h"
#include "app/data/api/single_record.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_user_model.h"

#include <QDate>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace route_args {
struct StaffDetails;
}

// "/staff-details": one staff member, fetched by the id the page was opened with, then the
// member's attendance of the current month. Opened without an id it asks nothing.
class StaffDetailsController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit StaffDetailsController(QObject *parent = nullptr);
    StaffDetailsController(const std::optional<route_args::StaffDetails> &arguments,
                           QObject *parent);

    api::SingleRecord<HrmUserModel> staff;
    RxList<HrmAttendanceModel> attendance;

    const QString &staffId() const { return m_id; }
    // The member again, then the month's attendance.
    void getData();
    QCoro::Task<> getAttendanceData(QString id);
    // "to", "from" (the last and the first day of `day`'s month, "yyyy-MM-dd") and "staff".
    static api::Query monthQuery(QDate day, const QString &id);

private:
    QString m_id;
};
