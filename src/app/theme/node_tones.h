#pragma once

#include <QRgb>

// The template designers' fixed tones: each node type's own colour, the stripe of its card in the
// outline and of its property panel. They name the type like a legend, so they keep their colour
// in every theme and in both designers.
namespace NodeTone {
inline constexpr QRgb text = 0xFF004DBE;
inline constexpr QRgb verticalSpace = 0xFF08B3CC;
inline constexpr QRgb horizontalSpace = 0xFFC23E9C;
inline constexpr QRgb row = 0xFF08CC87;
inline constexpr QRgb column = 0xFFCC5E2F;
inline constexpr QRgb container = 0xFF6236C2;
inline constexpr QRgb flexible = 0xFF93C236;
inline constexpr QRgb table = 0xFFC13434;
inline constexpr QRgb taxTable = 0xFFFF3C4B;
inline constexpr QRgb gstBreakup = 0xFFFF3C4B;
inline constexpr QRgb taxSummary = 0xFF690A53;
inline constexpr QRgb qrcode = 0xBA43423A;
inline constexpr QRgb image = 0xAB802974;
inline constexpr QRgb icon = 0xFFD8006F;
inline constexpr QRgb barcode = 0xFFD89B00;
inline constexpr QRgb horizontalLine = 0xFF682906;
inline constexpr QRgb priceCode = 0xFF021938;
inline constexpr QRgb posColumn = 0xFFCC5E2F;
inline constexpr QRgb rowV2 = 0xFF1E6901;
inline constexpr QRgb rotation = 0xFF047359;
inline constexpr QRgb stack = 0xFFA1E300;
inline constexpr QRgb positioned = 0x8865B736;
inline constexpr QRgb opacity = 0xFF0473FF;
} // namespace NodeTone
