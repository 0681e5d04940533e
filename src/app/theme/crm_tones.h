#pragma once

#include <QRgb>

// The CRM screens' fixed tones: a tile or a stage's mark keeps its colour in every theme, so a
// won stage reads green on every shop's screen.
namespace CrmTone {
// The settings tab's tiles.
inline constexpr QRgb pipelines = 0xFFFFA600;
inline constexpr QRgb customFields = 0xFFA941FF;
inline constexpr QRgb leadSources = 0xFF128600;
// The marks of the stage types.
inline constexpr QRgb closedWon = 0xFF3BCF88;
inline constexpr QRgb closedLost = 0xFFEB6363;
// The dashboard's figure cards (a small window's where it differs).
inline constexpr QRgb dashboardContacts = 0xFF6963B5;
inline constexpr QRgb dashboardPipelines = 0xFF92D268;
inline constexpr QRgb dashboardLeads = 0xFFF6761A;
inline constexpr QRgb dashboardLeadsSmall = 0xFFDC7B7B;
inline constexpr QRgb dashboardOpen = 0xFF6963B5;
inline constexpr QRgb dashboardOpenSmall = 0xFFE6AA69;
inline constexpr QRgb dashboardWon = 0xFF92D268;
inline constexpr QRgb dashboardLost = 0xFFDC7B7B;
// The strength pie's won and lost slices (open is the theme's primary colour).
inline constexpr QRgb wonSlice = 0xFF52C41A;
inline constexpr QRgb lostSlice = 0xFFEB6363;
} // namespace CrmTone
