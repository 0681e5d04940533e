#pragma once

#include <QColor>
#include <QStringView>

// Reads a theme colour text: an optional leading "0x" (lower-case x), then hexadecimal digits
// taken as 0xAARRGGBB (bits above 32 ignored, so six digits give a transparent colour).
// An unreadable text, the empty text included, gives fully transparent black. Reading a colour
// never touches the settings: a damaged theme is repaired where the settings are loaded, not
// by whichever widget happens to draw with it first.
QColor getStringToColor(QStringView text);

// Whether getStringToColor reads the text as a colour (not the transparent of an unreadable one).
bool isColourText(QStringView text);
