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
} // namespace CrmTone
