#include "app/theme/theme_helper.h"

#include "app/core/container.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_data.h"

#include <QPointer>

namespace {

// Kept between calls so that a getter does not search the container; a deleted controller
// clears the pointer and the next call looks again.
QPointer<ThemeConfigController> &cachedController()
{
    static QPointer<ThemeConfigController> controller;
    return controller;
}

const PagePalette &page()
{
    return ThemeHelper::colors().page(ThemeHelper::isDark());
}

const NavBarPalette &navBar()
{
    return ThemeHelper::colors().navBar(ThemeHelper::isDark());
}

QColor helperAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

bool isSmall(const QWidget *context)
{
    return screenSizeClassForWidth(windowWidthOf(context)) == ScreenSizeClass::small;
}

} // namespace

ThemeConfigController *ThemeHelper::controller()
{
    QPointer<ThemeConfigController> &cached = cachedController();
    if (!cached)
        cached = Container::find<ThemeConfigController>();
    return cached;
}

const ThemePalette &ThemeHelper::colors()
{
    if (const ThemeConfigController *c = controller())
        return c->colors();
    static const ThemePalette fallback = ThemePalette::fromTheme(themeList().at(0));
    return fallback;
}

bool ThemeHelper::isDark()
{
    const ThemeConfigController *c = controller();
    return c && c->isDark();
}

QColor ThemeHelper::getDarkThemeColor(int n)
{
    const PagePalette &dark = colors().dark;
    switch (n) {
    case 2: return dark.color2;
    case 3: return dark.color3;
    case 4: return dark.color4;
    default: return dark.color1;
    }
}

QColor ThemeHelper::getTableHeaderColor()
{
    return helperAlpha(page().primaryColor, 0.2);
}

ThemeBorder ThemeHelper::getCommenBorder()
{
    return ThemeBorder{borderColor()};
}

ThemeBorder ThemeHelper::getAppBarShape()
{
    return ThemeBorder{borderColor(), 1, Qt::BottomEdge};
}

QMargins ThemeHelper::getAppPadding(const QWidget *context)
{
    const int side = isSmall(context) ? 10 : 15;
    return {side, side, side, side};
}

QMargins ThemeHelper::getAppPaddingV2(const QWidget *context)
{
    const int side = isSmall(context) ? 10 : 12;
    return {side, side, side, side};
}

QColor ThemeHelper::getNavBarBgColor()
{
    return navBar().bgColor;
}

QColor ThemeHelper::getSelectedIconColor()
{
    return navBar().selectedIconColor;
}

QColor ThemeHelper::getUnSelectedIconColor()
{
    return navBar().unSelectedIconColor;
}

QColor ThemeHelper::getSelectedIconBgColor()
{
    return navBar().selectedIconBgColor;
}

QColor ThemeHelper::getUnSelectedIconBgColor()
{
    return navBar().unselectedIconBgColor;
}

QColor ThemeHelper::getSelectedTitleColor()
{
    return navBar().selectedTitleColor;
}

QColor ThemeHelper::getUnSelectedTitleColor()
{
    return navBar().unSelectedTitleColor;
}

QColor ThemeHelper::getSelectedTitleBgColor()
{
    return navBar().selectedTitleBgColor;
}

QColor ThemeHelper::getNavBarLightBgColor()
{
    return colors().navBarLight.bgColor;
}

QColor ThemeHelper::getNavBarDarkBgColor()
{
    return colors().navBarDark.bgColor;
}

QList<QColor> ThemeHelper::getDashBoardGradientColors()
{
    return {page().gradientStart, page().gradientEnd};
}

bool ThemeHelper::isObjectNullOrEmpty(const ThemeModel &theme)
{
    return !isBuiltInThemeId(theme.id);
}

QColor ThemeHelper::primaryColor()
{
    return page().primaryColor;
}

QColor ThemeHelper::borderColor()
{
    return page().borderColor;
}

QColor ThemeHelper::textColor()
{
    return isDark() ? QColor(Qt::white) : QColor::fromRgba(ThemeTone::ink);
}

QColor ThemeHelper::withOpacity(QColor colour, qreal opacity)
{
    return helperAlpha(colour, opacity);
}

ThemeRoles ThemeHelper::roles()
{
    return roles(isDark());
}

ThemeRoles ThemeHelper::roles(bool dark)
{
    const PagePalette &p = colors().page(dark);
    const QColor white(Qt::white);
    ThemeRoles r;
    r.primary = p.primaryColor;
    r.primaryTint10 = helperAlpha(p.primaryColor, 0.1);
    r.primaryTint20 = helperAlpha(p.primaryColor, 0.2);
    r.primaryTint40 = helperAlpha(p.primaryColor, 0.4);
    r.onPrimary = white;
    r.danger = QColor::fromRgba(ThemeTone::danger);
    r.success = QColor::fromRgba(ThemeTone::success);
    r.warning = QColor::fromRgba(ThemeTone::error);
    r.dangerStrong = QColor::fromRgba(ThemeTone::dangerStrong);
    r.successStrong = QColor::fromRgba(ThemeTone::successStrong);
    r.settled = QColor::fromRgba(ThemeTone::settled);
    r.muted = QColor::fromRgba(dark ? ThemeTone::mutedDark : ThemeTone::mutedLight);
    r.veil = QColor(0, 0, 0, 90);
    r.busyVeil = helperAlpha(dark ? QColor(Qt::black) : white, 0.6);
    r.text = dark ? white : QColor::fromRgba(ThemeTone::ink);
    r.surface = dark ? p.color2 : white;
    r.raised = dark ? p.color3 : white;
    r.canvas = dark ? p.bgColor : white;
    r.subtle = QColor::fromRgba(ThemeTone::sheetLight);
    r.control = QColor::fromRgba(ThemeTone::radioOff);
    r.hairline = dark ? helperAlpha(white, 0.5) : QColor::fromRgba(ThemeTone::hairlineLight);
    r.border = p.borderColor;
    r.accent = QColor::fromRgba(ThemeTone::accent);
    r.dialog = dark ? QColor::fromRgba(ThemeTone::darkDialog) : white;
    r.track = QColor::fromRgba(ThemeTone::trackOff);
    r.brand = QColor::fromRgba(ThemeTone::brand);
    return r;
}

BadgeLook ThemeHelper::badge(DocumentBadge kind)
{
    const bool dark = isDark();
    const auto tone = [](QRgb rgba) { return QColor::fromRgba(rgba); };
    const QColor ink = tone(ThemeTone::ink);
    const QColor violet = tone(ThemeTone::badgeViolet);
    switch (kind) {
    case DocumentBadge::gstType: return {tone(ThemeTone::badgeGst), ink};
    case DocumentBadge::order: return {helperAlpha(violet, 0.1), violet};
    case DocumentBadge::repair: return {tone(ThemeTone::checkBoxOff), ink};
    case DocumentBadge::project:
        return {tone(dark ? ThemeTone::badgeProjectDark : ThemeTone::badgeProject), violet};
    case DocumentBadge::returned:
    case DocumentBadge::treatment:
        return {tone(dark ? ThemeTone::badgeReturnDark : ThemeTone::badgeReturn), textColor()};
    case DocumentBadge::location:
        return {tone(dark ? ThemeTone::badgeLocationDark : ThemeTone::badgeLocation),
                dark ? QColor(Qt::white) : tone(ThemeTone::appBarIcon)};
    }
    return {};
}

BadgeLook ThemeHelper::kitchen(KitchenLook kind)
{
    const bool dark = isDark();
    const auto tone = [](QRgb rgba) { return QColor::fromRgba(rgba); };
    const QColor white(Qt::white);
    switch (kind) {
    case KitchenLook::header:
        return {dark ? getDarkThemeColor(4) : tone(ThemeTone::badgeLocation), textColor()};
    case KitchenLook::you: return {badge(DocumentBadge::location).fill, textColor()};
    case KitchenLook::item: return {Qt::transparent, dark ? white : tone(ThemeTone::focusText)};
    case KitchenLook::cancelButton: return {tone(ThemeTone::kitchenCancel), tone(ThemeTone::ink)};
    case KitchenLook::readyButton:
        return dark ? BadgeLook{tone(ThemeTone::kitchenReadyDark), white}
                    : BadgeLook{tone(ThemeTone::kitchenReady), tone(ThemeTone::ink)};
    }
    return {};
}

bool getThemeStatus()
{
    return !ThemeHelper::isDark();
}
