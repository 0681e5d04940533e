#pragma once

#include <QRgb>

// The human-resources screens' fixed tones: each figure, slice and tile keeps its colour in
// every theme, so a headcount reads the same on every shop's screen.
namespace HrmTone {
// The dashboard's figure cards.
inline constexpr QRgb employees = 0xFF6963B5;
inline constexpr QRgb present = 0xFF92D268;
inline constexpr QRgb absent = 0xFFDC7B7B;
inline constexpr QRgb leave = 0xFFE6AA69;
// The strength pie's slices.
inline constexpr QRgb presentSlice = 0xFF52C41A;
inline constexpr QRgb absentSlice = 0xFFEB6363;
inline constexpr QRgb leaveSlice = 0xFFFAAD14;
// The settings tab's tiles.
inline constexpr QRgb departments = 0xFF207979;
inline constexpr QRgb shifts = 0xFFA00B0B;
// The hairline under the rows of the dashboard's tables.
inline constexpr QRgb rowLine = 0xFFD5D4D4;
// A punch's type badge: "In" green, any other red.
inline constexpr QRgb punchIn = 0xFF3BCF88;
inline constexpr QRgb punchOther = 0xFFEB6363;
// An attendance day's "Completed" and "Absent": the good answer green, the other red.
inline constexpr QRgb good = 0xFF3BCF88;
inline constexpr QRgb bad = 0xFFEB6363;
// The QR code's ground and its "N/A": a code scans only dark on light, whatever the theme.
inline constexpr QRgb paper = 0xFFFFFFFF;
inline constexpr QRgb ink = 0xFF000000;
} // namespace HrmTone
