#pragma once

#include "app/data/models/theme_model.h"
#include "app/data/theme/theme_palette.h"

#include <QColor>
#include <QList>
#include <QMargins>

class QWidget;
class ThemeConfigController;

// A border as the look draws it: solid, of one colour and width, on the given sides.
struct ThemeBorder
{
    QColor color;
    qreal width = 1;
    Qt::Edges sides = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;

    friend bool operator==(const ThemeBorder &, const ThemeBorder &) = default;
};

// The colours and measures screens draw with, taken from the theme in effect: the colours come
// ready made from the registered ThemeConfigController (read once per theme change), so a
// getter is a lookup, cheap enough for every paint. Without a registered controller the
// "Default Theme" in light mode stands in.
//
// A getter never changes or saves anything: a colour whose text cannot be read is fully
// transparent, and that is all.
class ThemeHelper
{
public:
    // Dark colour 1, 2, 3 or 4 of the theme (colour 1 for any other n), whatever the mode:
    // the dark-mode counterpart of a white surface (2 panels and cards, 3 inputs and inner
    // panels, 4 tinted rows and hover, 1 the page level).
    static QColor getDarkThemeColor(int n);
    // The mode's primary colour at 20 % opacity, for table header rows.
    static QColor getTableHeaderColor();
    // One-pixel border on all sides in the mode's border colour.
    static ThemeBorder getCommenBorder();
    // The same border on the bottom side only: the lower edge of app bars.
    static ThemeBorder getAppBarShape();
    // 10 on every side on a small window (below 768), else 15; V2: 10, else 12.
    static QMargins getAppPadding(const QWidget *context);
    static QMargins getAppPaddingV2(const QWidget *context);

    // The navigation-bar palette of the mode in effect.
    static QColor getNavBarBgColor();
    static QColor getSelectedIconColor();
    static QColor getUnSelectedIconColor();
    static QColor getSelectedIconBgColor();
    static QColor getUnSelectedIconBgColor();
    static QColor getSelectedTitleColor();
    static QColor getUnSelectedTitleColor();
    static QColor getSelectedTitleBgColor();
    // Whatever the mode.
    static QColor getNavBarLightBgColor();
    static QColor getNavBarDarkBgColor();

    // Start and end of the dashboard headline card's gradient in the mode in effect.
    static QList<QColor> getDashBoardGradientColors();

    // True when the theme has no id or no built-in theme carries it.
    static bool isObjectNullOrEmpty(const ThemeModel &theme);

    // Not named by the screens' shared vocabulary, but what every drawing needs.
    static bool isDark();
    static QColor primaryColor();
    static QColor borderColor();
    // 0xFF071524 in light mode, white in dark mode.
    static QColor textColor();
    // The colours of the theme in effect (both modes).
    static const ThemePalette &colors();
    // The registered controller, or nullptr.
    static ThemeConfigController *controller();
};

// True in light mode.
bool getThemeStatus();
