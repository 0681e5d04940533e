#pragma once

// Colour themes as the device stores them: every colour is kept as its text ("0xAARRGGBB") and
// turned into a colour only where it is drawn (theme_colors.h), so a theme round-trips exactly.

#include <QList>
#include <QString>

#include <boost/json.hpp>

#include <optional>

class GradientThemeModel
{
public:
    std::optional<QString> color1;
    std::optional<QString> color2;

    static GradientThemeModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const GradientThemeModel &, const GradientThemeModel &) = default;
};

class Gradients
{
public:
    std::optional<GradientThemeModel> gradient1;

    static Gradients fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const Gradients &, const Gradients &) = default;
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

    static ThemeColorModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const ThemeColorModel &, const ThemeColorModel &) = default;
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

    static NavBarTheme fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const NavBarTheme &, const NavBarTheme &) = default;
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

    static ThemeModel fromJson(const boost::json::object &json);
    boost::json::object toJson() const;
    friend bool operator==(const ThemeModel &, const ThemeModel &) = default;
};

// The four built-in themes, in their fixed order: "Default Theme" (the fallback of a lookup by
// id), "Purple Theme" (given to fresh installations), "Green Theme", "Black Theme".
const QList<ThemeModel> &themeList();

// True when `id` is present and one of themeList() carries it; identity is the id alone.
bool isBuiltInThemeId(const std::optional<QString> &id);
// The built-in theme with that id, or themeList()[0] when none has it.
const ThemeModel &builtInThemeById(const std::optional<QString> &id);
