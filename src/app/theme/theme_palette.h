#pragma once

#include <QStringList>

#include "app/data/models/theme_model.h"

#include <QColor>

// The colours of one theme, read from their texts once when the theme changes, so that nothing
// that draws ever parses a colour. An absent or unreadable text gives the fully transparent
// colour and nothing else happens: reading a colour never touches the stored settings.

struct PagePalette
{
    QColor primaryColor;
    QColor appbarBgColor;
    QColor bgColor;
    QColor color1;
    QColor color2;
    QColor color3;
    QColor color4;
    QColor borderColor;
    // gradients.gradient1: top-left and bottom-right colour of the dashboard's headline card.
    QColor gradientStart;
    QColor gradientEnd;
};

struct NavBarPalette
{
    QColor bgColor;
    QColor selectedIconColor;
    QColor unSelectedIconColor;
    QColor selectedTitleColor;
    QColor unSelectedTitleColor;
    QColor selectedIconBgColor;
    QColor unselectedIconBgColor;
    QColor selectedTitleBgColor;
    QColor otherWidgetBgColor;
    QColor subTitleColor;
};

struct ThemePalette
{
    PagePalette light;
    PagePalette dark;
    NavBarPalette navBarLight;
    NavBarPalette navBarDark;

    static ThemePalette fromTheme(const ThemeModel &theme);
    // The colour texts of `theme` that are present but no colour (each would show transparent).
    static QStringList unreadableColours(const ThemeModel &theme);

    const PagePalette &page(bool dark) const { return dark ? this->dark : light; }
    const NavBarPalette &navBar(bool dark) const { return dark ? navBarDark : navBarLight; }
};
