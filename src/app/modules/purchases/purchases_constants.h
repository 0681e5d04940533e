#pragma once

#include <QStringList>
#include <QStringView>

// The texts of the purchase lists, their cards and the purchase page that screens and tests
// share.
namespace purchases {

inline constexpr QStringView listTitle = u"Purchases";
inline constexpr QStringView returnsTitle = u"Purchase Returns";
inline const QStringList viewPermissions{QStringLiteral("View All Purchases")};
inline const QStringList viewReturnPermissions{QStringLiteral("View All Purchase Returns")};
inline constexpr QStringView expenseListTitle = u"Expense Purchases";
inline constexpr QStringView expenseReturnsTitle = u"Expense Purchase Returns";
inline const QStringList viewExpensePermissions{QStringLiteral("View All Expense Purchases")};
inline const QStringList viewExpenseReturnPermissions{
    QStringLiteral("View All Expense Purchase Returns")};
inline constexpr QStringView deleteQuestion = u"Are you sure want to delete?";
inline constexpr QStringView removeQuestion = u"Are you sure you want to remove";
inline constexpr QStringView searchHint = u"Search Voucher NO";
inline constexpr QStringView idRequired = u"Id is required";

} // namespace purchases
