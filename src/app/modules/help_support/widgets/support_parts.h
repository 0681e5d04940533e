#pragma once

#include <QColor>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>

class CustomText;
class HelpSupportController;
class QTimer;
class ShakeWidget;

// The pieces the help and support pages share. Colours are asked at each paint, so a switch of
// theme or mode redraws the pages in the new one.
namespace support {

// A fixed tone in the light mode, the theme's dark colour `level` in the dark mode.
QColor tone(QRgb light, int darkLevel);
QColor accent();

// A box filled (and optionally outlined) in the colours given, with rounded corners; a
// pattern picture may be drawn over the fill, faint and stretched, and the fill may run from
// `fill` at the lower left to `to` at the upper right. Without a fill only the outline shows.
class Box : public QWidget
{
public:
    Box(std::function<QColor()> fill, qreal radius, QWidget *parent = nullptr);
    void setBorder(std::function<QColor()> border) { m_border = std::move(border); }
    void setPattern(const QString &asset, qreal opacity);
    void setGradientTo(std::function<QColor()> to) { m_to = std::move(to); }
    void setCorners(qreal radius) { m_radius = radius; }
    // Only the upper corners rounded (a header over the panel it opens).
    void setTopCornersOnly(bool only) { m_topOnly = only; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> m_fill;
    std::function<QColor()> m_border;
    std::function<QColor()> m_to;
    QString m_pattern;
    qreal m_patternOpacity = 0;
    qreal m_radius;
    bool m_topOnly = false;
};

// One of the outline icons under ":/assets/icons/" in the colour asked at each paint.
QWidget *icon(const QString &name, std::function<QColor()> colour, int size);
// A text in the area's look, named when a test reads it back.
CustomText *text(const QString &shown, int size, int weight, const QColor &colour = {},
                 const QString &name = {}, int maxLines = 1);

// The signed-in user's name for the greeting, and the two one-letter words the avatar is given.
QString userName();
QString initialsWords(const QString &name);

// "Hello  👋" over the user's name; the name is cut with an ellipsis where it does not fit.
QWidget *greeting(int avatarDiameter, int avatarFont);
// "Lorem Ipsum" and "is simply dummy" joined by a no-break space.
QString summaryHeading();
// The picture beside the four figure tiles "5", "7", "2" and "8".
QWidget *figureTiles();
// The ticket-type choice, "Support" (1) and "Service" (2), shaking as the controller says.
// `shareWidth`: the two boxes share the width (the small home page); else 180 each.
ShakeWidget *ticketTypeSelector(HelpSupportController *controller, bool shareWidth,
                                QTimer *frames = nullptr);
// "Contact Us" with the configured support telephone number and e-mail address; `outlined`
// on white (the small home page), else on the light violet.
QWidget *contactPanel(bool outlined);
// A search field that filters nothing: what is typed stays in it and goes with the page.
QWidget *searchField(const QString &hint, bool centred);
// Ten "General " chips in a row that scrolls sideways; the first outlined in the accent
// (`filledFirst` false) or filled with it.
QWidget *categoryChips(bool filledFirst);
// The violet banner behind "How Can You Help You", with the pattern picture.
Box *banner(qreal radius);

} // namespace support

namespace support {
// The 35 by 35 outlined back arrow of the pages that draw their own bar.
QWidget *backBox(std::function<void()> back);
} // namespace support

class QAbstractButton;
namespace support {
// A button filled in `fill` with its title in `ink`, corners of 6, both asked at each paint.
QAbstractButton *filledButton(const QString &title, std::function<QColor()> fill,
                              std::function<QColor()> ink);
} // namespace support
