#include "app/theme/theme_palette.h"

#include "app/data/models/theme_colors.h"

namespace {

// While unreadableColours() runs: where the texts that are no colour are noted.
QStringList *unreadableSink = nullptr;

QColor read(const std::optional<QString> &text)
{
    if (unreadableSink && text && !isColourText(*text))
        unreadableSink->append(*text);
    return getStringToColor(text ? QStringView(*text) : QStringView());
}

PagePalette readPage(const std::optional<ThemeColorModel> &model)
{
    const ThemeColorModel m = model.value_or(ThemeColorModel{});
    PagePalette p;
    p.primaryColor = read(m.primaryColor);
    p.appbarBgColor = read(m.appbarBgColor);
    p.bgColor = read(m.bgColor);
    p.color1 = read(m.color1);
    p.color2 = read(m.color2);
    p.color3 = read(m.color3);
    p.color4 = read(m.color4);
    p.borderColor = read(m.borderColor);
    const std::optional<GradientThemeModel> gradient =
        m.gradients ? m.gradients->gradient1 : std::nullopt;
    p.gradientStart = read(gradient ? gradient->color1 : std::nullopt);
    p.gradientEnd = read(gradient ? gradient->color2 : std::nullopt);
    return p;
}

NavBarPalette readNavBar(const std::optional<NavBarTheme> &model)
{
    const NavBarTheme m = model.value_or(NavBarTheme{});
    NavBarPalette p;
    p.bgColor = read(m.bgColor);
    p.selectedIconColor = read(m.selectedIconColor);
    p.unSelectedIconColor = read(m.unSelectedIconColor);
    p.selectedTitleColor = read(m.selectedTitleColor);
    p.unSelectedTitleColor = read(m.unSelectedTitleColor);
    p.selectedIconBgColor = read(m.selectedIconBgColor);
    p.unselectedIconBgColor = read(m.unselectedIconBgColor);
    p.selectedTitleBgColor = read(m.selectedTitleBgColor);
    p.otherWidgetBgColor = read(m.otherWidgetBgColor);
    p.subTitleColor = read(m.subTitleColor);
    return p;
}

} // namespace

ThemePalette ThemePalette::fromTheme(const ThemeModel &theme)
{
    ThemePalette palette;
    palette.light = readPage(theme.lightTheme);
    palette.dark = readPage(theme.darkTheme);
    palette.navBarLight = readNavBar(theme.navBarLightTheme);
    palette.navBarDark = readNavBar(theme.navBarDarkTheme);
    return palette;
}

QStringList ThemePalette::unreadableColours(const ThemeModel &theme)
{
    QStringList unreadable;
    unreadableSink = &unreadable;
    fromTheme(theme);
    unreadableSink = nullptr;
    return unreadable;
}
