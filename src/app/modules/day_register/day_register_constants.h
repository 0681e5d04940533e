#pragma once

#include "app/core/form_field.h"

#include <QDate>
#include <QStringList>
#include <QStringView>

// The texts of the day register that more than one of its screens, dialogs and tests use.
namespace day_register {

// The list and its exports.
inline constexpr QStringView listTitle = u"Day Registers";
inline constexpr QStringView notClosedYet = u"Not Closed Yet";
inline constexpr QStringView loadFailed = u"something went rong with registers";
// Either one shows the list.
inline const QStringList viewPermissions{QStringLiteral("View All Reports"),
                                         QStringLiteral("View DSR/DSEP")};

// The dialogs.
inline constexpr QStringView openTitle = u"Open Day Register";
inline constexpr QStringView closeTitle = u"Close Day Register";
inline constexpr QStringView openingBalance = u"Opening Balance";
inline constexpr QStringView closingBalance = u"Closing Balance";
// A balance that is not a number is refused under its field before anything is sent.
inline constexpr QStringView invalidBalance = u"Enter a valid balance";

// The form.
inline constexpr QStringView editTitle = u"Edit Day Register";
inline constexpr QStringView addTitle = u"Add New Register";
inline constexpr QStringView updated = u"Sucessfully updated";
// The days the form's date picker offers; it starts on today.
inline const rule::Days pickableDays{QDate(2022, 1, 1), QDate(2030, 12, 31)};

} // namespace day_register
