#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QWidget;

// What the top bars and menus of every feature share: the menu icons, the business logo and the
// theme's refresh. Features of other areas are opened through the interfaces of feature_acts.h,
// pages through PageStack (app/routes/page_stack.h).
namespace layout_support {

// One of the outline icons under ":/assets/icons/" ("settings"), drawn in `colour` at `size`
// logical pixels for the device pixel ratio of `context`.
QPixmap icon(const QString &name, const QColor &colour, int size, const QWidget *context = nullptr);

// The business logo of the local settings: the image at the settings' logo path, or the product
// logo when there is none, scaled to fit `height` logical pixels high.
QPixmap businessLogo(int height, const QWidget *context = nullptr);
// The same for the image at `path` (a logo chosen but not yet saved).
QPixmap businessLogoAt(const std::optional<QString> &path, int height,
                       const QWidget *context = nullptr);

// Calls `refresh` on the widget whenever the theme or the light/dark mode changes.
void followTheme(QWidget *widget, std::function<void()> refresh);

} // namespace layout_support
