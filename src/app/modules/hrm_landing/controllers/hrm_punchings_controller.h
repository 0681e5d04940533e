#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/hrm_attendance_punch_model.h"
#include "app/data/models/hrm_shift_model.h"
#include "app/data/models/hrm_user_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

// The QR punches of the landing's "Punchings" page: a server's pages of them at the location
// that was current when the login began, narrowed by staff member, shift and period. Kept for
// the login beside the landing; showing the page asks nothing until the user refreshes, filters
// or moves the pager.
class HrmPunchingsController : public QObject
{
    Q_OBJECT
public:
    enum ViewMode { grid = 0, cards = 1 };

    explicit HrmPunchingsController(QObject *parent = nullptr);

    PickerField<HrmUserModel> user{QStringLiteral("User"), [](const HrmUserModel &m) {
                                       return QString(m.firstName.value_or(QString()) + u' ' +
                                                      m.lastName.value_or(QString()))
                                           .trimmed();
                                   }};
    PickerField<HrmShiftModel> shift{
        QStringLiteral("Shift"), [](const HrmShiftModel &s) { return s.name.value_or(QString()); },
        rule::hint(QStringLiteral("Shift"))};
    PeriodField period{QStringLiteral("Date"),
                       [](const DatePeriod::Range &range) { return DatePeriod::text(range); },
                       rule::hint(QStringLiteral("Select Date"))};
    api::ListFilter filter{[this](bool) { getPunchData(); },
                           {{user, QStringLiteral("user")},
                            {shift, QStringLiteral("shift")},
                            {period, QStringLiteral("from"), QStringLiteral("to")}}};

    // "location", "pageNo", "limit", then "user", "shift", "from" and "to" where chosen.
    api::PagedList<HrmAttendancePunchModel> punches;
    Rx<int> viewMode{grid};
    // The location ids asked for, joined with ","; the session's location at the start.
    Rx<QString> locations;

    // The filter's keys as the server reads them: only those chosen, both days or neither.
    api::Query filterQuery() const;
    void getPunchData();
    void toggleView() { viewMode = viewMode() == grid ? cards : grid; }

    static grid::RecordColumns<HrmAttendancePunchModel> columns();
    // "In" or another type, and the badge's colour for it.
    static QColor typeColour(const HrmAttendancePunchModel &punch);
};
