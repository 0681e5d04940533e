#include "app/theme/built_in_themes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<Gradients> gradient(const QString &start, const QString &end)
{
    return Gradients{GradientThemeModel{start, end}};
}

ThemeColorModel lightPalette(const QString &primary, const QString &border,
                             std::optional<Gradients> gradients)
{
    ThemeColorModel p;
    p.primaryColor = primary;
    p.appbarBgColor = u"0xffffffff"_s;
    p.bgColor = u"0xFFEBECF1"_s;
    p.borderColor = border;
    p.gradients = std::move(gradients);
    return p;
}

// The four dark palettes share their surfaces and differ only in primary, border and gradient.
ThemeColorModel darkPalette(const QString &primary, const QString &border,
                            std::optional<Gradients> gradients)
{
    ThemeColorModel p;
    p.primaryColor = primary;
    p.appbarBgColor = u"0xFF252525"_s;
    p.bgColor = u"0xFF121212"_s;
    p.color1 = u"0xFF121212"_s;
    p.color2 = u"0xFF252525"_s;
    p.color3 = u"0xFF313131"_s;
    p.color4 = u"0xFF393D44"_s;
    p.borderColor = border;
    p.gradients = std::move(gradients);
    return p;
}

struct NavColours
{
    QString bg, selectedIcon, unSelectedIcon, selectedTitle, unSelectedTitle, selectedIconBg,
        unselectedIconBg, selectedTitleBg, otherWidgetBg, subTitle;
};

// hoverColor and unselectedTitleBgColor stay absent in every built-in palette.
NavBarTheme navPalette(const NavColours &c)
{
    NavBarTheme n;
    n.bgColor = c.bg;
    n.selectedIconColor = c.selectedIcon;
    n.unSelectedIconColor = c.unSelectedIcon;
    n.selectedTitleColor = c.selectedTitle;
    n.unSelectedTitleColor = c.unSelectedTitle;
    n.selectedIconBgColor = c.selectedIconBg;
    n.unselectedIconBgColor = c.unselectedIconBg;
    n.selectedTitleBgColor = c.selectedTitleBg;
    n.otherWidgetBgColor = c.otherWidgetBg;
    n.subTitleColor = c.subTitle;
    return n;
}

NavBarTheme darkNavPalette(const QString &selectedIconBg, const QString &selectedTitleBg)
{
    return navPalette({u"0xFF252525"_s, u"0xffffffff"_s, u"0xffaaabac"_s, u"0xffffffff"_s,
                       u"0xffaaabac"_s, selectedIconBg, u"0x00043B87"_s, selectedTitleBg,
                       u"0xFF313131"_s, u"0xffffffff"_s});
}

// A light navigation palette of the three white-bar themes: only the accent colour and the
// selected title differ between them.
NavBarTheme whiteNavPalette(const QString &accent, const QString &selectedTitle,
                            const QString &selectedTitleBg)
{
    return navPalette({u"0xffffffff"_s, u"0xffffffff"_s, accent, selectedTitle, u"0xff3c3333"_s,
                       accent, u"0x00043B87"_s, selectedTitleBg, u"0xFFEBECF1"_s, u"0xff3c3333"_s});
}

ThemeModel theme(const QString &id, const QString &name, ThemeColorModel light,
                 ThemeColorModel dark, NavBarTheme navLight, NavBarTheme navDark)
{
    ThemeModel t;
    t.id = id;
    t.name = name;
    t.lightTheme = std::move(light);
    t.darkTheme = std::move(dark);
    t.navBarLightTheme = std::move(navLight);
    t.navBarDarkTheme = std::move(navDark);
    return t;
}

QList<ThemeModel> buildThemeList()
{
    const QString blue = u"0xFF043B87"_s;
    const QString purple = u"0xFF6963B5"_s;
    const QString green = u"0xFF287f71"_s;
    const QString black = u"0xFF000000"_s;
    const QString softBorder = u"0x1A1F1D2C"_s;
    const QString darkBorder = u"0xFF313236"_s;
    const QString glass = u"0x1AFFFFFF"_s;
    const std::optional<Gradients> purpleGradient = gradient(u"0xFF7b53e0"_s, u"0xFF523797"_s);
    const std::optional<Gradients> blackGradient = gradient(u"0xFF0c0c0e"_s, u"0xFF242432"_s);

    return {
        theme(u"1.02"_s, u"Default Theme"_s, lightPalette(blue, u"0xFFeaecec"_s, std::nullopt),
              darkPalette(blue, darkBorder, std::nullopt),
              navPalette({u"0xff051838"_s, u"0xffffffff"_s, u"0xffaaabac"_s, u"0xffffffff"_s,
                          u"0xffaaabac"_s, blue, u"0x00000000"_s, glass, u"0xFF22304a"_s,
                          u"0xffffffff"_s}),
              darkNavPalette(blue, glass)),
        theme(u"2.0"_s, u"Purple Theme"_s, lightPalette(purple, softBorder, purpleGradient),
              darkPalette(purple, u"0xFF575859"_s, purpleGradient),
              whiteNavPalette(u"0xff6963b5"_s, u"0xff3c3333"_s, u"0xFFEBECF1"_s),
              darkNavPalette(u"0xff6963b5"_s, glass)),
        theme(u"3.0"_s, u"Green Theme"_s,
              lightPalette(green, softBorder, gradient(u"0xFF287d70"_s, u"0xFF16544a"_s)),
              darkPalette(green, darkBorder, std::nullopt),
              whiteNavPalette(green, u"0xffffffff"_s, green), darkNavPalette(green, green)),
        theme(u"4.0"_s, u"Black Theme"_s, lightPalette(black, softBorder, blackGradient),
              darkPalette(black, darkBorder, blackGradient),
              whiteNavPalette(black, u"0xffffffff"_s, black), darkNavPalette(black, black)),
    };
}

} // namespace

const QList<ThemeModel> &themeList()
{
    static const QList<ThemeModel> list = buildThemeList();
    return list;
}

bool isBuiltInThemeId(const std::optional<QString> &id)
{
    if (!id)
        return false;
    const QList<ThemeModel> &themes = themeList();
    return std::any_of(themes.cbegin(), themes.cend(),
                       [&](const ThemeModel &t) { return t.id == id; });
}

const ThemeModel &builtInThemeById(const std::optional<QString> &id)
{
    const QList<ThemeModel> &themes = themeList();
    if (id) {
        for (const ThemeModel &t : themes) {
            if (t.id == id)
                return t;
        }
    }
    return themes.first();
}
