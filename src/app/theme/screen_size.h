#pragma once

#include <QSizeF>

class QWidget;

// The width classes of the client, in logical pixels. A class is taken either from the window
// (the static tests of ResponsiveWidget, the app paddings) or from the space a view is given
// (ResponsiveWidget's choice of variant); both use these limits.
enum class ScreenSizeClass { small, medium, large, extraLarge };

inline constexpr double mediumScreenMinWidth = 768;
inline constexpr double largeScreenMinWidth = 1366;
inline constexpr double extraLargeScreenMinWidth = 1950;

// A width that is not a number counts as small.
ScreenSizeClass screenSizeClassForWidth(double width);

// The width that classifies `context`: that of its application window. A dialog is measured
// by the window it belongs to, not by itself, so a screen shown in a dialog still knows how big
// the window is. Without a context, the active window (else the first visible top-level
// widget) is measured; with no window at all the answer is NaN, which classes as small.
double windowWidthOf(const QWidget *context);
// The same window's size (NaN by NaN without a window).
QSizeF windowSizeOf(const QWidget *context);
