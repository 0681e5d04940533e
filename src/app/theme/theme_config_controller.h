#pragma once

#include "app/core/rx.h"
#include "app/data/models/theme_model.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_palette.h"

#include <QObject>

#include <optional>

// Holds the theme in effect and the light/dark mode, and styles the application with them:
// a change of either rebuilds the colours, the palette and the one application style sheet
// once, applies them to the QApplication and announces themeChanged(). Drawing code reads the
// ready colours through ThemeHelper.
//
// One instance is registered in the container at start-up, once the local settings are loaded,
// and lives as long as the application. The session controller tells it the mode (setDarkMode)
// and the settings theme (getThemeDefaultData / applyTheme); it keeps no settings of its own.
class ThemeConfigController : public QObject
{
    Q_OBJECT
public:
    // Starts from the settings theme (Default Theme when there is none), in the given mode or,
    // without one, in the mode of the operating system.
    explicit ThemeConfigController(const std::optional<ThemeModel> &settingsTheme = std::nullopt,
                                   std::optional<bool> dark = std::nullopt,
                                   QObject *parent = nullptr);

    // Creates the controller and registers it as permanent; an existing registration is kept
    // and returned, given the theme and mode.
    static ThemeConfigController *registerPermanent(const std::optional<ThemeModel> &settingsTheme,
                                                    bool dark);

    // The theme in effect. Setting it restyles the application.
    Rx<ThemeModel> selectedTheme;

    // The settings theme, or the first built-in theme ("Default Theme") when there is none.
    void getThemeDefaultData(const std::optional<ThemeModel> &settingsTheme);
    void applyTheme(const ThemeModel &theme);

    void setDarkMode(bool dark);
    bool isDark() const { return m_dark; }

    // Colours of selectedTheme, read once per change.
    const ThemePalette &colors() const { return m_colors; }

    // Freshly built from the current theme.
    ThemeData lightThemeData() const { return buildThemeData(m_colors, false); }
    ThemeData darkThemeData() const { return buildThemeData(m_colors, true); }

    // Whether the desktop prefers dark, judged from the palette the platform gave the
    // application before any theme was applied.
    static bool systemPrefersDark();

Q_SIGNALS:
    // The theme or the mode changed and the application has been restyled.
    void themeChanged();

private:
    void rebuild();
    void applyToApplication();

    bool m_dark;
    ThemePalette m_colors;
};
