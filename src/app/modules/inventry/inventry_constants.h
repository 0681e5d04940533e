#pragma once

#include <QStringList>
#include <QStringView>

// The texts of the inventory list and the category screen that more than one of their screens,
// panels and tests use.
namespace inventry {

inline constexpr QStringView listTitle = u"Inventory";
inline constexpr QStringView viewPermission = u"View All Products";
inline constexpr QStringView costPermission = u"View Product Purchase Cost";
inline constexpr QStringView managePermission = u"Inventory Management";

// The condition the inventory's server reads for "contains".
inline constexpr QStringView searchCondition = u"Search";
inline constexpr QStringView unlimited = u"Unlimited";
inline constexpr QStringView allCategories = u"all";

inline constexpr QStringView batchUpdate = u"Batch Update";
inline constexpr QStringView selectFirst = u"Please Select Products First";
inline constexpr QStringView updated = u"Updated Successfully";
inline constexpr QStringView askDelete = u"Are you sure want to delete?";
inline constexpr QStringView productDeleted = u"Product Has Been Deleted Successfully";

inline constexpr QStringView categoriesTitle = u"Categories";
inline constexpr QStringView categoryDeleted = u"Deleted Successfully";
inline constexpr QStringView askImport = u"Are you sure you want to import";

} // namespace inventry
