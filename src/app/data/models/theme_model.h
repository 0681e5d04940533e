#pragma once

// Colour themes as the device stores them: every colour is kept as its text ("0xAARRGGBB") and
// turned into a colour only where it is drawn (theme_colors.h), so a theme round-trips exactly.

#include "app/data/json/codec.h"

class GradientThemeModel
{
public:
    std::optional<QString> color1;
    std::optional<QString> color2;

    template<typename M = GradientThemeModel>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("color1", &M::color1),
                             codec::field("color2", &M::color2));
    }
    CODEC_RECORD(GradientThemeModel);
};

class Gradients
{
public:
    std::optional<GradientThemeModel> gradient1;

    template<typename M = Gradients>
    static constexpr auto fields()
    {
        return codec::fields(codec::field("gradient1", &M::gradient1));
    }
    CODEC_RECORD(Gradients);
};

// One page palette. color1..color4 are the dark-mode surfaces; light palettes leave them absent.
class ThemeColorModel
{
public:
    std::optional<QString> primaryColor;
    std::optional<QString> appbarBgColor;
    std::optional<QString> bgColor;
    std::optional<QString> color1;
    std::optional<QString> color2;
    std::optional<QString> color3;
    std::optional<QString> color4;
    std::optional<QString> borderColor;
    std::optional<Gradients> gradients;

    // The border colour is stored ahead of the dark surfaces, unlike the field order.
    template<typename M = ThemeColorModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("primaryColor", &M::primaryColor), field("appbarBgColor", &M::appbarBgColor),
            field("bgColor", &M::bgColor), field("borderColor", &M::borderColor),
            field("color1", &M::color1), field("color2", &M::color2), field("color3", &M::color3),
            field("color4", &M::color4), field("gradients", &M::gradients));
    }
    CODEC_RECORD(ThemeColorModel);
};

// Navigation-bar palette. The mixed capitals (unSelected... / unselected...) are the stored keys.
class NavBarTheme
{
public:
    std::optional<QString> bgColor;
    std::optional<QString> selectedIconColor;
    std::optional<QString> unSelectedIconColor;
    std::optional<QString> selectedTitleColor;
    std::optional<QString> unSelectedTitleColor;
    std::optional<QString> hoverColor;
    std::optional<QString> selectedIconBgColor;
    std::optional<QString> unselectedIconBgColor;
    std::optional<QString> selectedTitleBgColor;
    std::optional<QString> unselectedTitleBgColor;
    std::optional<QString> otherWidgetBgColor;
    std::optional<QString> subTitleColor;

    template<typename M = NavBarTheme>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("bgColor", &M::bgColor),
                             field("selectedIconColor", &M::selectedIconColor),
                             field("unSelectedIconColor", &M::unSelectedIconColor),
                             field("selectedTitleColor", &M::selectedTitleColor),
                             field("unSelectedTitleColor", &M::unSelectedTitleColor),
                             field("hoverColor", &M::hoverColor),
                             field("selectedIconBgColor", &M::selectedIconBgColor),
                             field("unselectedIconBgColor", &M::unselectedIconBgColor),
                             field("selectedTitleBgColor", &M::selectedTitleBgColor),
                             field("unselectedTitleBgColor", &M::unselectedTitleBgColor),
                             field("otherWidgetBgColor", &M::otherWidgetBgColor),
                             field("subTitleColor", &M::subTitleColor));
    }
    CODEC_RECORD(NavBarTheme);
};

class ThemeModel
{
public:
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<ThemeColorModel> lightTheme;
    std::optional<ThemeColorModel> darkTheme;
    std::optional<NavBarTheme> navBarLightTheme;
    std::optional<NavBarTheme> navBarDarkTheme;

    template<typename M = ThemeModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("name", &M::name),
                             field("lightTheme", &M::lightTheme), field("darkTheme", &M::darkTheme),
                             field("navBarLightTheme", &M::navBarLightTheme),
                             field("navBarDarkTheme", &M::navBarDarkTheme));
    }
    CODEC_RECORD(ThemeModel);
};
