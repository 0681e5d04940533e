#pragma once

#include "app/data/models/theme_model.h"
#include "app/theme/theme_palette.h"

#include <QColor>
#include <QList>
#include <QMargins>

#include <array>

class QWidget;
class ThemeConfigController;

// The named colours of the theme and mode in effect. Screens take every colour they draw from
// here (or style through the application style sheet), never from a literal, so a theme or mode
// change reaches them all.
struct ThemeRoles
{
    QColor primary;
    QColor primaryTint10; // the primary colour at 10, 20 and 40 % opacity
    QColor primaryTint20;
    QColor primaryTint40;
    QColor onPrimary;    // text and icons on primary, danger, success or warning fills
    QColor danger;       // errors, refusals, blocked, delete
    QColor success;      // active, allowed, done
    QColor warning;      // required marks, pending, attention
    QColor dangerStrong; // filled chips that carry text on them
    QColor successStrong;
    QColor settled;  // a document's amount once it is paid in full
    QColor muted;    // secondary text: hints, captions, labels under titles
    QColor veil;     // over the window behind a drawer, dialog or sheet
    QColor busyVeil; // the page colour washed over content while it loads
    QColor text;     // body text and icons
    QColor surface;  // cards and panels
    QColor raised;   // inputs, keys and buttons on a card
    QColor canvas;   // the content area behind cards
    QColor subtle;   // neutral fills: empty cells, avatar circles, off tracks
    QColor control;  // unticked controls and grab handles
    QColor hairline; // faint separators drawn over a surface
    QColor accent;   // the second colour of illustrations
    QColor dialog;   // the panel of a centred dialog
    QColor track;    // the track of a switch that is off
    QColor brand;    // the product's own colour, whatever the theme (onboarding headers)
    QColor border;
};

// The labels on a document's card (its GST type, "ORDER", "REPAIR", "PROJECT", "RETURN", the
// customer treatment, the location): each kind reads by its fill and text colour, alike on every
// card list.
enum class DocumentBadge { gstType, order, repair, project, returned, treatment, location };
struct BadgeLook
{
    QColor fill;
    QColor text;
};

// The restaurant's order and kitchen-ticket cards: the band at the top of an open order or
// ticket, the "You" chip of the signed-in user, an item's name, and the ticket's two buttons.
enum class KitchenLook { header, you, item, cancelButton, readyButton };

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
    // The named colours of the theme and mode in effect, or of the theme in the given mode.
    static ThemeRoles roles();
    static ThemeRoles roles(bool dark);
    // How a document card's label of `kind` is drawn in the mode in effect.
    static BadgeLook badge(DocumentBadge kind);
    // How a part of an order or ticket card of `kind` is drawn in the mode in effect.
    static BadgeLook kitchen(KitchenLook kind);
    // `colour` with its opacity multiplied by `opacity`.
    static QColor withOpacity(QColor colour, qreal opacity);
    // The registered controller, or nullptr.
    static ThemeConfigController *controller();
};

// True in light mode.
bool getThemeStatus();
