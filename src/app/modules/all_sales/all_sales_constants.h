#pragma once

#include <QStringList>
#include <QStringView>

// The texts of the all-sales grid that its controller, view and tests share.
namespace all_sales {

inline constexpr QStringView title = u"All Sales";
inline constexpr QStringView profitPermission = u"View Sales Profit";
inline constexpr QStringView showProfit = u"Show Profit";
inline constexpr QStringView batchUpdate = u"Batch Update";
inline constexpr QStringView bulkDelete = u"Bulk Delete Sales?";
inline constexpr QStringView selectVouchers = u"Please Select Vouchers";
inline constexpr QStringView selectOneSale = u"Please select at least one Sale";
inline constexpr QStringView importSales = u"Import Sales";

// The row keys the grid's drawn cells and its menu button report.
inline constexpr QStringView tickKey = u"tick";
inline constexpr QStringView menuKey = u"menu";

} // namespace all_sales
