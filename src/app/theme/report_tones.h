#pragma once

#include <QRgb>

// The report screens' fixed tones: a product's batch lines under it read as the same opaque tint
// on every shop's screen, one for the light mode and one for the dark.
namespace ReportTone {
inline constexpr QRgb lineRowLight = 0xFFE7F3FB;
inline constexpr QRgb lineRowDark = 0xFF3B3D4D;
} // namespace ReportTone
