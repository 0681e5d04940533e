#include "app/widgets/buttons/rounded_icon_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/kept_shape.h"
#include "app/widgets/svg_picture.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int roundInkMs = 200;

} // namespace

RoundedIconButton *RoundedIconButton::lineAction(const QString &icon, const QColor &fill,
                                                 const QString &name, std::function<void()> onTap)
{
    Options o;
    o.icon = icon;
    o.bgColor = fill;
    o.iconColor = ThemeHelper::roles().onPrimary;
    o.onTap = std::move(onTap);
    o.padding = 6;
    auto *button = new RoundedIconButton(std::move(o));
    button->setAccessibleName(name);
    return button;
}

RoundedIconButton::RoundedIconButton(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
    , m_longPress([this] {
        if (m_options.onLongPress)
            m_options.onLongPress();
    })
{
    initAppAssets();
    initLookAssets();
    if (!m_options.focusColor.isValid())
        m_options.focusColor = m_options.bgColor;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_options.isStatic) {
        // The face of something else: presses fall through to it and it takes no focus.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_options.onTap)
            m_options.onTap();
    });
    m_ripple.setStartValue(0.0);
    m_ripple.setEndValue(1.0);
    m_ripple.setDuration(roundInkMs);
    connect(&m_ripple, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QSize RoundedIconButton::sizeHint() const
{
    const int side = m_options.iconSize + 2 * m_options.padding + 2 * m_options.margin;
    return {side, side};
}

QRectF RoundedIconButton::circle() const
{
    const qreal m = m_options.margin;
    const QRectF box = QRectF(rect()).adjusted(m, m, -m, -m);
    const qreal side = std::min(box.width(), box.height());
    QRectF round(0, 0, side, side);
    round.moveCenter(box.center());
    return round;
}

bool RoundedIconButton::hitButton(const QPoint &pos) const
{
    const QRectF round = circle();
    const QPointF d = QPointF(pos) - round.center();
    return std::hypot(d.x(), d.y()) <= round.width() / 2;
}

QColor RoundedIconButton::rippleColor() const
{
    if (!isRippling() && !isDown())
        return {};
    return ThemeHelper::withOpacity(m_options.splashColor, 0.3);
}

void RoundedIconButton::startRipple(QPointF from)
{
    m_rippleCentre = from;
    m_ripple.stop();
    m_ripple.start();
}

void RoundedIconButton::setIconAsset(const QString &icon)
{
    if (icon == m_options.icon)
        return;
    m_options.icon = icon;
    m_iconCache = QImage();
    update();
}

QImage RoundedIconButton::iconImage(qreal dpr)
{
    // From the one cache of renderings: a list of cards makes the same few buttons again and
    // again, and parsing the picture for each would cost more than the rest of the card.
    const QSize wanted = QSize(m_options.iconSize, m_options.iconSize) * dpr;
    if (m_iconCache.size() != wanted)
        m_iconCache =
            SvgPicture::renderAsset(m_options.icon, QSizeF(m_options.iconSize, m_options.iconSize),
                                    dpr, m_options.iconColor);
    return m_iconCache;
}

void RoundedIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF round = circle();
    QPainterPath path;
    path.addEllipse(round);
    const QColor ink = m_options.isStatic ? QColor() : rippleColor();
    if (m_options.isStatic || (!m_focused && !ink.isValid())) {
        // At rest the face is the same picture for every button of its size and colours.
        const QColor border = !m_options.isStatic && m_options.showBorder
                                  ? getBorderColor(getThemeStatus(), true)
                                  : QColor();
        const QString key = u"roundFace|"_s + kept_shape::colourKey(m_options.bgColor) + u'|' +
                            kept_shape::colourKey(border) + u'|' + QString::number(round.x()) +
                            u',' + QString::number(round.y()) + u',' +
                            QString::number(round.width());
        kept_shape::paint(painter, QPoint(0, 0), size(), key, [&](QPainter &face) {
            face.setRenderHint(QPainter::Antialiasing);
            face.fillPath(path, m_options.bgColor);
            if (border.isValid()) {
                face.setPen(QPen(border, 1));
                face.drawEllipse(round.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        });
    } else {
        painter.fillPath(path, m_options.bgColor);
        if (m_focused)
            painter.fillPath(path, m_options.focusColor);
        // A focus tint of the face's own colour shows nothing: a ring then says where the
        // keyboard is, in the primary colour, or in its ink on a primary face.
        if (m_focused && m_options.focusColor.rgba() == m_options.bgColor.rgba()) {
            const ThemeRoles roles = ThemeHelper::roles();
            const QColor ring =
                m_options.bgColor.rgb() == roles.primary.rgb() ? roles.onPrimary : roles.primary;
            painter.save();
            painter.setPen(QPen(ring, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(round.adjusted(1.5, 1.5, -1.5, -1.5));
            painter.restore();
        }
        if (ink.isValid()) {
            // Spreads from the press until it covers the circle, and holds while pressed.
            const qreal progress = isDown() ? 1.0 : m_ripple.currentValue().toDouble();
            const qreal reach = round.width() * (0.3 + 0.7 * progress);
            painter.save();
            painter.setClipPath(path);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(m_rippleCentre, reach, reach);
            painter.restore();
        }
        if (m_options.showBorder) {
            painter.setPen(QPen(getBorderColor(getThemeStatus(), true), 1));
            painter.drawEllipse(round.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    const QImage icon = iconImage(devicePixelRatioF());
    if (!icon.isNull()) {
        QRectF target(0, 0, m_options.iconSize, m_options.iconSize);
        target.moveCenter(round.center());
        painter.drawImage(target, icon);
    }
}

void RoundedIconButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) {
        startRipple(event->position());
        if (m_options.onLongPress)
            m_longPress.start();
    }
    QAbstractButton::mousePressEvent(event);
}

void RoundedIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_longPress.finish()) {
        // The long press ran its own action; it is not also a tap.
        setDown(false);
        event->accept();
        update();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void RoundedIconButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        startRipple(circle().center());
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void RoundedIconButton::focusInEvent(QFocusEvent *event)
{
    m_focused = true;
    update();
    QAbstractButton::focusInEvent(event);
}

void RoundedIconButton::focusOutEvent(QFocusEvent *event)
{
    m_focused = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

namespace {

RoundedIconButton::Options mobileOptions(RoundedIconButtonMobile::Options options)
{
    RoundedIconButton::Options o;
    o.icon = std::move(options.icon);
    o.iconColor = options.iconColor;
    o.bgColor = options.bgColor;
    o.splashColor = options.iconColor;
    o.focusColor = options.bgColor;
    o.onTap = std::move(options.onTap);
    o.iconSize = options.iconSize;
    o.padding = options.padding;
    return o;
}

} // namespace

RoundedIconButtonMobile::RoundedIconButtonMobile(Options options, QWidget *parent)
    : RoundedIconButton(mobileOptions(options), parent)
{
    setToolTip(options.tooltip);
}
