#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QFrame>

class BarcodeStrip;
class QLabel;

// The employee's staff identity card: the head in the primary colour with the photo, the
// business logo, the name and department; phone, date of birth and e-mail; the staff id as a
// Code 128 strip without its text, which a reader scans off the screen.
class StaffIdCard : public QFrame
{
    Q_OBJECT
public:
    explicit StaffIdCard(const HrmUserModel &user, QWidget *parent = nullptr);

    BarcodeStrip *barcode() const { return m_barcode; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BarcodeStrip *m_barcode;
    QLabel *m_logo;
};
