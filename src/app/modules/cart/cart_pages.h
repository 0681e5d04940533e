#pragma once

#include <QStringView>

// The cart's pages without a route, opened by the names they are provided under.
namespace cart_pages {

inline constexpr QStringView scan = u"ScanProductCartView";
inline constexpr QStringView payment = u"QrCodePageView";

} // namespace cart_pages
