#pragma once

#include <QString>

// Fixed texts of the MPIN pad and of the account menu it shares with the sign-in pages; its
// colours are theme roles (ThemeHelper::roles()).
namespace MpinLook {

inline const QString appVersion = QStringLiteral("2.4.1");

// Makes the pad's pictures reachable as ":/mpin/images/...".
void initAssets();

} // namespace MpinLook
