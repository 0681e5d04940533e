#pragma once

#include <QStringView>

// The texts of the drafts list that its screen, cards and tests share.
namespace draft_sales {

inline constexpr QStringView listTitle = u"Drafts";
inline constexpr QStringView viewPermission = u"View All Drafts";
// What a draft's card says for a draft the server has not numbered.
inline constexpr QStringView noNumber = u"N/A";

} // namespace draft_sales
