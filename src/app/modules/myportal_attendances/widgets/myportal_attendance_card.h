#pragma once

#include "app/data/models/hrm_attendance_model.h"

#include <QFrame>
#include <QList>
#include <QPair>
#include <QString>

// The portal's card of one of the employee's own days (the business's attendance list has a
// card of its own, with the staff member on it): "Date : " and the day over six rows of two figures
// each.
class MyportalAttendanceCard : public QFrame
{
    Q_OBJECT
public:
    explicit MyportalAttendanceCard(const HrmAttendanceModel &day, QWidget *parent = nullptr);

    static QString title(const HrmAttendanceModel &day);
    // The six rows, left and right text.
    static QList<QPair<QString, QString>> rows(const HrmAttendanceModel &day);

protected:
    void paintEvent(QPaintEvent *event) override;
};
