#pragma once

#include <QRgb>

// The task screens' fixed tones: a stage type's mark and a task's dates keep their colour in
// every theme, so a cancelled stage reads red on every shop's screen.
namespace TaskTone {
// The marks of the stage types ("InProgress" takes the text colour).
inline constexpr QRgb hold = 0xFFF6761A;
inline constexpr QRgb completed = 0xFF3BCF88;
inline constexpr QRgb cancelled = 0xFFEB6363;
} // namespace TaskTone
