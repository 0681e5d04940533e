#pragma once

#include "app/widgets/screen_base.h"

class HrmAttendanceController;
class ListScreenBinding;

// "Attendance": the staff's days of the period in a server grid with their figures summed
// under the columns ("Absent" counts the days marked "Yes"), the punches' photos, edit and
// delete on each row, "New", "PDF" and "Excel"; on a small window a card a day. "Filter"
// narrows them by staff member, shift, project and period; "Current Data" asks the server for
// its live figures. Serves "/hrm-attendance" and the HRM landing's Attendance tab.
class HrmAttendanceView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmAttendanceView(bool small, bool tab = false, QWidget *parent = nullptr);

    // The exports' binding (large window only; null on a small one).
    ListScreenBinding *exports() const { return m_list; }

private:
    ListScreenBinding *m_list = nullptr;
};

namespace hrm_attendance {

// The attendance sheet for a new day over `context`; the list loads again once it is saved.
void newAttendance(QWidget *context);

} // namespace hrm_attendance
