#pragma once

#include <QStringView>

// The texts of the sale returns list that its screen, cards and tests share.
namespace sale_returns {

inline constexpr QStringView listTitle = u"Sale Returns";
inline constexpr QStringView viewPermission = u"View All Sales Return";
inline constexpr QStringView deletePermission = u"Delete Sales Return";
inline constexpr QStringView addNew = u"Add New";
inline constexpr QStringView deleted = u"Success";
inline constexpr QStringView notDeleted = u"Failed";

} // namespace sale_returns
