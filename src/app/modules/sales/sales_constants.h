#pragma once

#include <QStringList>
#include <QStringView>

// The texts of the sales lists that their screens, cards and tests share.
namespace sales {

inline constexpr QStringView listTitle = u"Sales";
// Either one shows the list; the server decides which sales a user sees.
inline const QStringList viewPermissions{QStringLiteral("View All Sales"),
                                         QStringLiteral("View Own Sales")};
inline constexpr QStringView deletePermission = u"Delete Sales";
inline constexpr QStringView removeQuestion = u"Are you sure you want to remove";
inline constexpr QStringView sentToPrinter = u"Request has been sent to printer";
inline constexpr QStringView paid = u"Paid";
inline constexpr QStringView due = u"Due";

} // namespace sales
