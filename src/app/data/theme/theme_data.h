#pragma once

#include "app/data/theme/theme_palette.h"

#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// Fixed tones of the look that no theme record carries.
namespace ThemeTone {
inline constexpr QRgb ink = 0xFF071524;         // text and icons in light mode
inline constexpr QRgb appBarIcon = 0xFF142438;  // app bar icons in light mode
inline constexpr QRgb checkBoxOff = 0xFFF0F5FF; // unticked check box in light mode
inline constexpr QRgb radioOff = 0xFF9E9E9E;
inline constexpr QRgb secondary = 0xFF4CAF50;
inline constexpr QRgb error = 0xFFF6761A;
inline constexpr QRgb darkDialog = 0xFF142438; // dialogs and the colour-scheme surface, dark
inline constexpr QRgb sheetLight = 0xFFEBECF1; // bottom sheets and the image gallery, light
inline constexpr QRgb sheetDark = 0xFF071524;  // the same, dark
} // namespace ThemeTone

// What the application is styled with in one mode: the palette every widget inherits and the
// one style sheet of the application, both made from the theme's colours.
struct ThemeData
{
    bool dark = false;
    QPalette palette;
    QString styleSheet;
};

ThemeData buildThemeData(const ThemePalette &colors, bool dark);

// Rubik at the client's body size; every text is set in it.
QFont appFont();

// Registers the look's pictures: the style sheet's own under ":/theme/", the shared widgets'
// illustrations under ":/assets/" beside the application's other assets. Later calls cost
// nothing.
void initLookAssets();

// The style sheet styles widgets by these dynamic properties, so screens never carry a style
// sheet of their own. Set them before the widget is first shown.
//
// A surface (QFrame and subclasses) is white in light mode and the theme's dark colour `level`
// (1 page level, 2 panels and cards, 3 inputs and inner panels, 4 tinted rows) in dark mode,
// with rounded corners when `corners` is 5, 10, 15 or 20.
void setSurface(QWidget *frame, int level, int corners = 0);
// The page (scaffold) background of the mode.
void setPageSurface(QWidget *frame);
// "appBar" (QFrame), "divider" (QFrame), "back" (QToolButton of an app bar), "primary" and
// "secondary" (QPushButton).
void setThemeRole(QWidget *widget, const QString &role);
