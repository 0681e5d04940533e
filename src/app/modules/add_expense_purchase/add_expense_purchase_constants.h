#pragma once

#include <QStringView>

// The texts of the expense purchase entry that its controller, its layouts and their tests share.
namespace add_expense_purchase {

inline constexpr QStringView addTitle = u"Add Expense Purchase";
// The large layout follows it with the purchase's number; the small one shows it bare.
inline constexpr QStringView editTitle = u"Edit Expense Purchase #";
inline constexpr QStringView smallEditTitle = u"Edit Expense Purchase";

} // namespace add_expense_purchase
