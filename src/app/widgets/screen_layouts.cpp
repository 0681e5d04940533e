#include "app/widgets/screen_layouts.h"

#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

QWidget *screenLayouts(ScreenLayouts::Layout large, ScreenLayouts::Layout small,
                       ScreenLayouts::Layout medium)
{
    if (!small)
        return large ? large(nullptr) : nullptr;
    if (!large)
        return small(nullptr);
    return new ResponsiveWidget(std::move(large), std::move(medium), std::move(small));
}

QWidget *screenPage(ScreenLayouts screen)
{
    if (screen.permissions.isEmpty() && !screen.administratorsOnly)
        return screenLayouts(std::move(screen.large), std::move(screen.small),
                             std::move(screen.medium));
    return new PermissionCheckerView(
        std::move(screen.permissions),
        [large = std::move(screen.large), small = std::move(screen.small),
         medium = std::move(screen.medium)] { return screenLayouts(large, small, medium); },
        screen.backArrow);
}
