#pragma once

#include "app/widgets/screen_base.h"

// "/notifications": "Notification", the test buttons while the session's test mode is on, the
// notifications of this run and, on large windows, the sample stage stepper.
class NotificationsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit NotificationsView(QWidget *parent = nullptr);
};
