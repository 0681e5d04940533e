#include "app/theme/theme_config_controller.h"

#include "app/core/container.h"
#include "app/theme/built_in_themes.h"

#include <QApplication>

ThemeConfigController::ThemeConfigController(const std::optional<ThemeModel> &settingsTheme,
                                             std::optional<bool> dark, QObject *parent)
    : QObject(parent)
    , m_dark(dark.value_or(systemPrefersDark()))
{
    initLookAssets();
    selectedTheme.set(settingsTheme.value_or(themeList().at(0)));
    m_colors = ThemePalette::fromTheme(selectedTheme());
    connect(&selectedTheme, &RxBase::changed, this, &ThemeConfigController::rebuild);
    applyToApplication();
}

ThemeConfigController *
ThemeConfigController::registerPermanent(const std::optional<ThemeModel> &settingsTheme, bool dark)
{
    auto *controller = Container::find<ThemeConfigController>();
    if (!controller)
        return Container::put(new ThemeConfigController(settingsTheme, dark),
                              {.tag = {}, .permanent = true});
    controller->getThemeDefaultData(settingsTheme);
    controller->setDarkMode(dark);
    return controller;
}

void ThemeConfigController::getThemeDefaultData(const std::optional<ThemeModel> &settingsTheme)
{
    applyTheme(settingsTheme.value_or(themeList().at(0)));
}

void ThemeConfigController::applyTheme(const ThemeModel &theme)
{
    // Rx announces only a real change, so re-applying the same theme restyles nothing.
    selectedTheme.set(theme);
}

void ThemeConfigController::setDarkMode(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    applyToApplication();
    Q_EMIT themeChanged();
}

bool ThemeConfigController::systemPrefersDark()
{
    // Taken once, before the first theme replaces the application palette.
    static const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark;
}

void ThemeConfigController::rebuild()
{
    m_colors = ThemePalette::fromTheme(selectedTheme());
    applyToApplication();
    Q_EMIT themeChanged();
}

void ThemeConfigController::applyToApplication()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    const ThemeData data = buildThemeData(m_colors, m_dark);
    QApplication::setFont(appFont());
    QApplication::setPalette(data.palette);
    // Given a sheet, Qt styles every widget again, an unchanged sheet too: a controller made
    // afresh over the theme and mode in force changes nothing.
    if (data.styleSheet != app->styleSheet())
        app->setStyleSheet(data.styleSheet);
}
