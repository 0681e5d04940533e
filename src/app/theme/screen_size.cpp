#include "app/theme/screen_size.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <limits>

ScreenSizeClass screenSizeClassForWidth(double width)
{
    if (std::isnan(width) || width < mediumScreenMinWidth)
        return ScreenSizeClass::small;
    if (width < largeScreenMinWidth)
        return ScreenSizeClass::medium;
    if (width < extraLargeScreenMinWidth)
        return ScreenSizeClass::large;
    return ScreenSizeClass::extraLarge;
}

namespace {

const QWidget *fallbackWindow()
{
    if (const QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible() && !window->parentWidget())
            return window;
    }
    return nullptr;
}

} // namespace

QSizeF windowSizeOf(const QWidget *context)
{
    const QWidget *window = context ? context->window() : fallbackWindow();
    if (!window) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    // A dialog's parent belongs to the window that opened it; climb to the outermost one.
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window->size();
}

double windowWidthOf(const QWidget *context)
{
    return windowSizeOf(context).width();
}
