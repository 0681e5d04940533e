#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/widgets/detail_page.h"

#include <QString>

class StaffDetailsController;

// "Staff Details": the profile card (photo, name, staff id, the member's facts) with the edit
// button, the leave card, the identity card ("Id Proof") with the bars of the staff id, and the
// member's documents. Large windows set the cards side by side, small ones one under another.
class StaffDetailsView : public DetailPage
{
    Q_OBJECT
public:
    explicit StaffDetailsView(QWidget *parent = nullptr);

    // The value shown beside a label of the profile or identity card ("Phone No :"), in the
    // order they stand; a test reads them as the user does.
    QStringList valuesOf(const QString &label) const;

    // "firstName lastName".
    static QString nameOf(const HrmUserModel &staff);
    // The location ids as their names, joined by "," without a space; empty for none.
    static QString locationNames(const HrmUserModel &staff);
    // The salary of the member's salary account at two decimals; "N/A" without one.
    static QString accountSalary(const HrmUserModel &staff);
    // The member's salary with at least one decimal place ("0.0" unset).
    static QString salaryText(const HrmUserModel &staff);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);
    QWidget *profileCard(bool small);
    QWidget *leaveCard();
    QWidget *idCard();
    QWidget *documentsPanel();

    StaffDetailsController *m_controller;
};
