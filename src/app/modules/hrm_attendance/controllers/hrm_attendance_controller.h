#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_attendance_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/data/models/project_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>

#include <QCoroTask>

#include <functional>

// The attendance days of the business's staff, one server page at a time, opening on today's:
// "pageNo", "limit", "useCurrentData", then "from" and "to" (both days or neither), "user",
// "shift" and "project" where chosen. The filter keeps its choices across pages and reloads
// until "Reset", which only empties it; the next load then asks for every day.
class HrmAttendanceController : public QObject
{
    Q_OBJECT
public:
    explicit HrmAttendanceController(QObject *parent = nullptr);

    api::PagedList<HrmAttendanceModel> attendance;
    // The "Current Data" switch.
    Rx<bool> currentData{false};

    PickerField<HrmUserModel> user{QStringLiteral("Staff"), [](const HrmUserModel &m) {
                                       return QString(m.firstName.value_or(QString()) + u' ' +
                                                      m.lastName.value_or(QString()))
                                           .trimmed();
                                   }};
    PickerField<HrmShiftModel> shift{
        QStringLiteral("Shift"), [](const HrmShiftModel &s) { return s.name.value_or(QString()); },
        rule::hint(QStringLiteral("Shift"))};
    PickerField<ProjectModel> project{
        QStringLiteral("Project"), [](const ProjectModel &p) { return p.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select Project"))};
    PeriodField period{QStringLiteral("Date"),
                       [](const DatePeriod::Range &range) { return DatePeriod::text(range); },
                       rule::hint(QStringLiteral("Select Date"))};
    api::ListFilter filter{[this](bool reset) { filterHandler(reset); },
                           {{user, QStringLiteral("user")},
                            {shift, QStringLiteral("shift")},
                            {project, QStringLiteral("project")},
                            {period, QStringLiteral("from"), QStringLiteral("to")}}};

    // The keys after the page's, as the server reads them.
    api::Query filterQuery() const;
    // Loads the page shown with the filter as it stands.
    void getAttendanceData();
    // The pager's move.
    void getData(qint64 pageNo, qint64 limit);
    // false: loads with the filter; true: only empties it (the list stays until the next load).
    void filterHandler(bool reset);
    // Deletes a day behind the question, then shows the first page whatever the answer.
    QCoro::Task<> deleteHandler(HrmAttendanceModel record);
    // The photos of the day's punches, in order ("" for a punch without one).
    static QStringList punchImages(const HrmAttendanceModel &record);

    static grid::RecordColumns<HrmAttendanceModel> columns();
    // "Yes" or "No", and the colours they are drawn in.
    static QString yesNo(const std::optional<bool> &value);
    static QColor completedColour(const HrmAttendanceModel &record);
    static QColor absentColour(const HrmAttendanceModel &record);

    // The day the list opens on; the wall clock unless a test sets its own.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The period back to today, asked for at the next load.
    void openOnToday();
    // The first load with the filter, unless the list was asked for already.
    void loadOnce();

private:
    bool m_started = false;
};
