#pragma once

#include "app/theme/theme_palette.h"

#include <QFont>
#include <QPalette>
#include <QString>

#include <array>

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
inline constexpr QRgb keyLight = 0xFFF2F3F6;   // number-pad keys in light mode
inline constexpr QRgb pageLight = 0xFFF4F5F9;  // the sign-in pages' background in light mode
inline constexpr QRgb danger = 0xFFEB6363;
inline constexpr QRgb success = 0xFF3BCF88;
inline constexpr QRgb dangerStrong = 0xFFD94C4C;
inline constexpr QRgb successStrong = 0xFF1F9D6B;
inline constexpr QRgb mutedLight = 0xFF80868F;
inline constexpr QRgb mutedDark = 0xFFB0B6C0;
inline constexpr QRgb hairlineLight = 0x1A1F1D2C;
inline constexpr QRgb accent = 0xFF043B87;
inline constexpr QRgb trackOff = 0xFFC4C7CF;
inline constexpr QRgb switchOffLight = 0xFFE9E9E9; // the settings switch when off
inline constexpr QRgb switchOffDark = 0xFF535353;
inline constexpr QRgb checkPatchDark = 0xFF0C1A2A; // behind the small-screen check box, dark
inline constexpr QRgb brand = 0xFF7C5EE9;
// The border of a data grid's active cell: the Material palette's light blue.
inline constexpr QRgb activeCellBorder = 0xFF03A9F4;
// The fixed tones of the form kit: field borders, the cancel button, the action menu face.
inline constexpr QRgb fieldBorderLight = 0x1F000000;
inline constexpr QRgb fieldBorderDark = 0xFF575859;
inline constexpr QRgb hint = 0xFF9E9E9E;
inline constexpr QRgb hoverDark = 0xFF303133;
inline constexpr QRgb cancelText = 0xFF333333;
inline constexpr QRgb focusText = 0xFF111111;
inline constexpr QRgb actionMenu = 0xFF2DB976;
// A paid document's amount, and the labels of document cards.
inline constexpr QRgb settled = 0xFF2DB976;
inline constexpr QRgb badgeGst = 0xFFFADDFE;
inline constexpr QRgb badgeViolet = 0xFF6C63FF;
inline constexpr QRgb badgeProject = 0xFFDAF5FF;
inline constexpr QRgb badgeProjectDark = 0xFF91A1A6;
inline constexpr QRgb badgeReturn = 0xFFC9EDDC;
inline constexpr QRgb badgeReturnDark = 0xFF305443;
inline constexpr QRgb badgeLocation = 0xFFEEE7FD;
inline constexpr QRgb badgeLocationDark = 0xFF554E64;
// The kitchen ticket's buttons: "Cancel", and "Food is ready" in each mode.
inline constexpr QRgb kitchenCancel = 0xFFFEEAED;
inline constexpr QRgb kitchenReady = 0xFFE0FFE8;
inline constexpr QRgb kitchenReadyDark = 0xFF3E6050;
// The layout boxes: a closed expansion section (open to input, and blocked), the plain note.
inline constexpr QRgb sectionClosedLight = 0xFFFAFAFA;
inline constexpr QRgb sectionBlockedLight = 0xFFEEEEEE;
inline constexpr QRgb noteText = 0xFF142438;
// Selected text of the clock chooser's own light scheme, in both modes (its primary is the
// theme's).
inline constexpr QRgb pickerOnPrimary = 0xFFFF5252;
// Outcomes of a call log.
inline constexpr QRgb amber = 0xFFFFC107;
inline constexpr QRgb brown = 0xFF795548;
inline constexpr QRgb purple = 0xFF9C27B0;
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
// Rounded corners of radius 5, 10, 15 or 20 without a surface colour, for a frame or a dialog.
void setCorners(QWidget *frame, int corners);
// Roles: "appBar", "divider", "card" (rounded bordered panel) and "edgeBottom" (a bottom border
// only) for QFrame; "back", "outlined" and "account" for QToolButton; "primary" and "secondary"
// (compact), "formPrimary", "formSecondary" and "link" (the form pages' buttons), "pinKey" and
// "pinSubmit" for QPushButton; "formField" for QLineEdit; "plain" (no background) for QListView;
// "thin" for a vertical QScrollBar; "bare" (no frame, no fill: a decorated box draws them) for
// QLineEdit, QPlainTextEdit and QComboBox (with variant "dropDown" or "dropDownMobile" on a
// QComboBox: the open list of the large or the small-screen dropdown list); "grid" for the data
// grid's QTableView ("gridFrozen" for its frozen columns) and "gridFooter" for its footer QFrame;
// "pageButton" (variant "current" for the page on screen, "ellipsis" for the gap) for the
// pagination bar's QPushButton; "caption" (grey, small) for QLabel; "calendar" for a
// QCalendarWidget (month bar in the primary colour, days on the card); "periodFilter" for the
// period dropdown's QComboBox (the field's outline, a calendar glyph for the arrow, the rounded
// list); "timePicker" for the clock chooser's QDialog (a light scheme in both modes, as the clock
// has always been shown). Variants adjust a button of any role: "tile" (left-aligned, padded),
// "icon" (a glyph filling a fixed square), "picker" (left-aligned, field height), "large" and
// "small" (text size).
void setThemeRole(QWidget *widget, const QString &role, const QString &variant = {});
