#pragma once

#include <QStringView>

// The texts of the expense purchase return entry that its controller, its layouts and their
// tests share.
namespace add_expense_purchase_return {

inline constexpr QStringView document = u"Expense Purchase Return";
inline constexpr QStringView addTitle = u"Add Expense Purchase Return";
inline constexpr QStringView editTitle = u"Edit Expense Purchase Return";
inline constexpr QStringView noBatches = u"This product is not available for sale";
inline constexpr QStringView added = u"Purchase Return added successfully";
inline constexpr QStringView updated = u"Purchase Return Updated successfully";

} // namespace add_expense_purchase_return
