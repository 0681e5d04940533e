#pragma once

#include <QRgb>

// The fixed tones of the help and support pages and of the chat bubbles they show: sample pages
// drawn in one violet whatever the theme, on the tints that go with it in the light mode (the
// dark mode takes the theme's dark colours instead).
namespace SupportTone {
inline constexpr QRgb accent = 0xFF7C5EE9;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb ink = 0xFF071524; // dark text on white, whatever the mode
inline constexpr QRgb ticketNumber = 0xFF3BCF88;
inline constexpr QRgb priority = 0xFFEB6363;
inline constexpr QRgb card = 0xFFECF2FE;       // ticket cards, the FAQ panel, activity marks
inline constexpr QRgb summary = 0xFFF9F4FD;    // the figures strip, the contact panel, dates
inline constexpr QRgb typeBox = 0xFFF4E6FF;    // behind the ticket-type choice on the banner
inline constexpr QRgb chip = 0xFFF1EDFF;       // an unchosen FAQ category
inline constexpr QRgb upload = 0xFFF4F1FF;     // the upload area of a ticket form
inline constexpr QRgb headerTint = 0xFFDFCFF3; // the small home page's header gradient
inline constexpr QRgb dotCurrent = 0xFF1A213B;
inline constexpr QRgb dotOther = 0xFFBAB7B7;
inline constexpr QRgb dash = 0xFFE0E0E0;
inline constexpr QRgb footerMark = 0xFF111111;
inline constexpr QRgb replyHint = 0x990D082C; // "Reply...." at 60 %
inline constexpr QRgb incomingBubble = 0xFFF7F7F9;
} // namespace SupportTone
