#include "app/widgets/settings_button.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "app/widgets/window_width_watch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileMargin = 8;
constexpr int iconGap = 10;
constexpr qreal tileRadius = 10;

bool onSmallWindow(const QWidget *tile)
{
    return screenSizeClassForWidth(windowWidthOf(tile)) == ScreenSizeClass::small;
}

// A hundredth of a third of the window's width: the unit the small forms are sized in.
qreal screenUnit(const QWidget *tile)
{
    const double width = windowWidthOf(tile);
    return std::isnan(width) ? 1.0 : width / 300.0;
}

QFont titleFont(const QWidget *tile, int size, QFont::Weight weight)
{
    QFont font = tile->font();
    font.setPixelSize(qMax(1, size));
    font.setWeight(weight);
    return font;
}

void setUpTile(QAbstractButton *tile, const QString &title, const std::function<void()> &onTap)
{
    tile->setText(title);
    tile->setAccessibleName(title);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(tile, &QAbstractButton::clicked, tile, [onTap] {
        if (onTap)
            onTap();
    });
    WindowWidthWatch::follow(tile, [tile] {
        tile->updateGeometry();
        tile->update();
    });
}

// The icon over the one-line title, centred in `box`; the title is cut with an ellipsis.
void paintIconAndTitle(QPainter &p, const QAbstractButton *tile, const QRect &box,
                       const QString &icon, int iconSide, const QFont &font, const QColor &colour)
{
    const QFontMetrics metrics(font);
    const int contentHeight = iconSide + iconGap + metrics.height();
    const int top = box.top() + (box.height() - contentHeight) / 2;
    const QImage picture = SvgPicture::renderAsset(icon, QSizeF(iconSide, iconSide),
                                                   tile->devicePixelRatioF(), colour);
    p.drawImage(QRect(box.left() + (box.width() - iconSide) / 2, top, iconSide, iconSide), picture);
    p.setFont(font);
    p.setPen(colour);
    const QRect line(box.left(), top + iconSide + iconGap, box.width(), metrics.height());
    p.drawText(line, Qt::AlignCenter,
               metrics.elidedText(tile->text(), Qt::ElideRight, line.width()));
}

void paintFocus(QPainter &p, const QAbstractButton *tile, const QRectF &shape)
{
    if (!tile->hasFocus() || tile->focusPolicy() == Qt::NoFocus)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ThemeHelper::primaryColor(), 2));
    p.drawRoundedRect(shape.adjusted(1, 1, -1, -1), tileRadius, tileRadius);
}

} // namespace

SettingsButton::SettingsButton(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
{
    setUpTile(this, m_options.title, m_options.onTap);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int SettingsButton::iconSize() const
{
    return qRound(screenUnit(this) * (onSmallWindow(this) ? 20 : 13));
}

QSize SettingsButton::sizeHint() const
{
    const double window = windowWidthOf(this);
    const int width =
        std::isnan(window) ? 200 : qRound(window * (onSmallWindow(this) ? 0.45 : 0.35));
    const QFontMetrics metrics(titleFont(this, 14, QFont::Medium));
    return {width, 2 * tileMargin + iconSize() + iconGap + metrics.height()};
}

void SettingsButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect());
    QLinearGradient gradient(shape.topLeft(), shape.bottomRight());
    gradient.setColorAt(0, m_options.startColor);
    gradient.setColorAt(1, m_options.endColor);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(shape, tileRadius, tileRadius);
    paintIconAndTitle(p, this, rect().adjusted(tileMargin, tileMargin, -tileMargin, -tileMargin),
                      m_options.icon, iconSize(), titleFont(this, 14, QFont::Medium),
                      ThemeHelper::roles().onPrimary);
    paintFocus(p, this, shape);
}

SettingsButtonV2::SettingsButtonV2(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
{
    setUpTile(this, m_options.title, m_options.onTap);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// On a small window the icon and title are sized in screen units, but never beyond the large
// tile's 40 and 15: the units were made for phones, and on a small desktop window they would
// outgrow the tile they stand in.
int SettingsButtonV2::iconSize() const
{
    return onSmallWindow(this) ? qMin(40, qRound(screenUnit(this) * 20)) : 40;
}

int SettingsButtonV2::titleSize() const
{
    return onSmallWindow(this) ? qMin(15, qRound(screenUnit(this) * 12)) : 15;
}

QSize SettingsButtonV2::sizeHint() const
{
    return onSmallWindow(this) ? QSize(200, 120) : QSize(245, 140);
}

void SettingsButtonV2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(faintBorder(), 1));
    p.setBrush(isDown() ? roles.primaryTint10 : roles.raised);
    p.drawRoundedRect(shape, tileRadius, tileRadius);
    paintIconAndTitle(p, this, rect().adjusted(tileMargin, tileMargin, -tileMargin, -tileMargin),
                      m_options.icon, iconSize(), titleFont(this, titleSize(), QFont::Normal),
                      m_options.color);
    paintFocus(p, this, shape);
}
