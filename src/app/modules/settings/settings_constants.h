#pragma once

#include <QString>
#include <QStringView>

// Texts of the settings screen that more than one of its parts use.
namespace settings {

inline constexpr QStringView modifySettings = u"Modify Settings";
inline constexpr QStringView restartMessage = u"Please restart the app before continue";

} // namespace settings
