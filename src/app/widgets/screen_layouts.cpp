#include "app/widgets/screen_layouts.h"

#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

namespace {

// Made in `parent`: a layout styled while it is made would be styled again once moved there.
QWidget *layoutsIn(ScreenLayouts::Layout large, ScreenLayouts::Layout small,
                   ScreenLayouts::Layout medium, QWidget *parent)
{
    if (!small)
        return large ? large(parent) : nullptr;
    if (!large)
        return small(parent);
    return new ResponsiveWidget(std::move(large), std::move(medium), std::move(small), parent);
}

} // namespace

QWidget *screenLayouts(ScreenLayouts::Layout large, ScreenLayouts::Layout small,
                       ScreenLayouts::Layout medium)
{
    return layoutsIn(std::move(large), std::move(small), std::move(medium), nullptr);
}

QWidget *screenPage(ScreenLayouts screen)
{
    if (screen.permissions.isEmpty() && !screen.administratorsOnly)
        return screenLayouts(std::move(screen.large), std::move(screen.small),
                             std::move(screen.medium));
    return new PermissionCheckerView(
        std::move(screen.permissions),
        [large = std::move(screen.large), small = std::move(screen.small),
         medium = std::move(screen.medium)](QWidget *parent) {
            return layoutsIn(large, small, medium, parent);
        },
        screen.backArrow);
}
