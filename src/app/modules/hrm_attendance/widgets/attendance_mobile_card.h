#pragma once

#include "app/data/models/hrm_attendance_model.h"

#include <QWidget>

// A day on a small window: the staff member's photo or initials with the name and staff id,
// the date and the shift, then the day's figures and its "Absent" and "Completed" in their
// colours. Every card shows its figures: the list measures one height for all its cards.
class AttendanceMobileCard : public QWidget
{
    Q_OBJECT
public:
    explicit AttendanceMobileCard(const HrmAttendanceModel &record, QWidget *parent = nullptr);

    // The text after a label ("Total Salary : "), "" when the card has no such line.
    QString valueOf(const QString &label) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
