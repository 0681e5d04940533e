#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QWidget>

#include <functional>

// A staff member on a small window's Staff page: the photo (or the initials), the name and the
// staff id with the edit button, then the department, shift and phone ("N/A" where unset) and
// "View", which opens the member's page.
class StaffCardMobile : public QWidget
{
    Q_OBJECT
public:
    StaffCardMobile(const HrmUserModel &staff, std::function<void()> edit,
                    std::function<void()> view, QWidget *parent = nullptr);

    // The value beside a label ("Department", "Shift", "Phone No").
    QString valueOf(const QString &label) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
