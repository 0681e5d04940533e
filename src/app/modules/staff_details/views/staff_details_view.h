#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QString>
#include <QStringList>

class QWidget;

// "Staff Details": the profile card (photo, name, staff id, the member's facts) with the edit
// button, the leave card, the identity card ("Id Proof") with the bars of the staff id, and the
// member's documents. Large windows set the cards side by side, small ones one under another.
// The page itself is made in the .cpp: what opens or reads it needs only these.
namespace staff_details {

// The page over the route's StaffDetailsController (object name "staffDetails").
QWidget *makePage();
// The values the page shows beside a label of the profile or identity card ("Phone No :"), in
// the order they stand; a test reads them as the user does.
QStringList valuesOf(const QWidget *page, const QString &label);

// "firstName lastName".
QString nameOf(const HrmUserModel &staff);
// The location ids as their names, joined by "," without a space; empty for none.
QString locationNames(const HrmUserModel &staff);
// The salary of the member's salary account at two decimals; "N/A" without one.
QString accountSalary(const HrmUserModel &staff);
// The member's salary with at least one decimal place ("0.0" unset).
QString salaryText(const HrmUserModel &staff);

} // namespace staff_details
