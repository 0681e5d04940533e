#pragma once

#include "app/widgets/screen_base.h"

class LeaveRequestsController;

// "LeaveRequests": the staff choice and "Search", which opens the new leave request form.
class LeaveRequestsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit LeaveRequestsView(bool small, QWidget *parent = nullptr);

    // "New Leave Request": the date, the comments and the leave type over "Send", which sends
    // nothing yet and leaves the form open; a press beside it or Esc closes it.
    static QWidget *showNewLeaveForm(LeaveRequestsController *controller, bool small,
                                     QWidget *context);
};
