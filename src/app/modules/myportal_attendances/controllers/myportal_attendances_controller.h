#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_attendance_model.h"

#include <QObject>
#include <QString>

// The employee's own attendance days, a server's pages of them between two days ("dd-MM-yyyy",
// both today at the start). Kept for the employee's login; the attendance page alone reloads it.
class MyportalAttendancesController : public QObject
{
    Q_OBJECT
public:
    explicit MyportalAttendancesController(QObject *parent = nullptr);

    // "pageNo", "limit", then "from" and "to" when both days are set.
    api::PagedList<HrmAttendanceModel> attendances;
    QString fromDate;
    QString toDate;

    // The keys after the page's: both days, or neither.
    api::Query dateQuery() const;
    // The page on screen again (the reload button).
    void getAttendanceData();
    // Page `pageNo` of `limit` days with the period as it stands (the pager).
    void getData(qint64 pageNo, qint64 limit);
    // The period chosen in the filter sheet, or none with `reset`, from the page on screen.
    void filterHandler(bool reset);
    // The filter sheet's line: "(from to to)" when both days are set.
    QString dateLine() const;
};
