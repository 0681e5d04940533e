#pragma once

#include <QColor>
#include <QString>

// Fixed colours and texts of the MPIN pad and of the account menu it shares with the sign-in
// pages. Theme colours come from ThemeHelper; these are the ones that do not follow the theme.
namespace MpinLook {

inline QColor emptyCell()
{
    return QColor(0xEB, 0xEC, 0xF1);
}
inline QColor focusCell()
{
    return QColor(0x3B, 0xCF, 0x88);
}
inline QColor secureGreen()
{
    return QColor(0x3B, 0xCF, 0x88);
}
inline QColor darkText()
{
    return QColor(0x07, 0x15, 0x24);
}
inline QColor lightKey()
{
    return QColor(0xF2, 0xF3, 0xF6);
}
inline QColor grey()
{
    return QColor(0x80, 0x86, 0x8F);
}

inline const QString appVersion = QStringLiteral("2.4.1");

// Makes the pad's pictures reachable as ":/mpin/images/...".
void initAssets();

} // namespace MpinLook
