#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_department_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/helpers/feature_acts.h"
#include "app/modules/hrm_landing/controllers/attendance_stats.h"

#include <QDate>
#include <QObject>

#include <QCoroTask>

#include <functional>

// The human-resources landing: which of its pages is shown, the staff page with its counters,
// today's attendance with the absent staff and the headcount, and the attendance QR code that
// the top bars show. One instance lives for the whole login of a business user, so the page
// reopens as it was left; it loads when the landing is first shown, and again whenever
// "Dashboard" is chosen. Holds no widgets: the QR's dialog is opened by the view that
// `qrRequested` reaches.
class HrmLandingController
    : public QObject
    , public AttendanceQr
{
    Q_OBJECT
public:
    enum Tab { dashboard = 0, staff = 1, attendance = 2, settings = 3, punchings = 4 };

    explicit HrmLandingController(QObject *parent = nullptr);

    Rx<int> selectedTab{dashboard};

    // "limit", "pageNo", then the staff filter's "search", "department" and "shift"; 25 a
    // page, also after a reply that names no size.
    api::PagedList<HrmUserModel> staffs;
    // The staff filter: the search text, and the department and shift chosen (sent by id).
    // Typing sends nothing; "Filter" sends all three, empty ones as empty values.
    TextField search{QStringLiteral("Search"), rule::hint(QStringLiteral("Search...."))};
    PickerField<HrmDepartmentModel> departmentFilter{
        QStringLiteral("Department"),
        [](const HrmDepartmentModel &d) { return d.name.value_or(QString()); }};
    PickerField<HrmShiftModel> shiftFilter{
        QStringLiteral("Shift"), [](const HrmShiftModel &s) { return s.name.value_or(QString()); },
        rule::hint(QStringLiteral("Shift"))};
    api::ListFilter staffFilter{[this](bool reset) { staffFilterHandler(reset); },
                                {{search, QStringLiteral("search")},
                                 {departmentFilter, QStringLiteral("department")},
                                 {shiftFilter, QStringLiteral("shift")}}};

    // Every attendance record of today, and what the dashboard reads of it.
    RxList<HrmAttendanceModel> todayAttendance;
    // Today's records that have a punch-in time, in their order ("Employee's Present").
    RxList<HrmAttendanceModel> present;
    RxList<HrmUserModel> absentStaff;
    Rx<AttendanceStats> stats;

    Rx<QString> qrCode;
    Rx<bool> qrLoading{false};

    // The numbers of shifts a day's attendance may count.
    static const QList<double> &shiftMultipliers();

    const QList<HrmAttendanceModel> &presentList() const { return present(); }
    // "Total Present".
    qsizetype totalPresent() const { return present.size(); }

    // The first load, unless one was asked for already.
    void loadOnce();
    // The staff page again with the filter's keys (none: without a filter), then today's
    // attendance.
    void getStaffsData(api::Query filterQuery = {});
    // Reset: empties the filter's fields and loads without them; otherwise loads with them. A
    // page move keeps what was applied.
    void staffFilterHandler(bool reset);
    // The pager's move.
    void getData(qint64 pageNo, qint64 limit);
    // "Dashboard" reloads the staff page and today's attendance; the other pages only show.
    void selectTab(int tab);

    QCoro::Task<> getAttendanceData();
    // Recomputes the absent staff and the headcount off the UI thread.
    QCoro::Task<> setAbsentData();

    // The QR's dialog or sheet, fetching the code when none is held.
    void getQrCodeHandler() override;
    QCoro::Task<> getQrCodeDataHandler();
    // Forgets the code ("Cancel"); closing it otherwise keeps it for the next opening.
    void resetQrDataHandler();
    QCoro::Task<> refreshQrDataHandler();

    // The day the attendance is asked for; the wall clock unless a test sets its own.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

Q_SIGNALS:
    void qrRequested();

private:
    // The attendance of the latest staff load only: an older reply is dropped.
    quint64 m_attendanceSerial = 0;
    quint64 m_tallySerial = 0;
};
