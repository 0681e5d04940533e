#include "app/helpers/app_bar_buttons.h"

#include "app/data/theme/theme_helper.h"
#include "app/helpers/layout_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace {

QColor surfaceColour()
{
    return ThemeHelper::roles().raised;
}

// A light wash of the primary colour over the surface while the pointer is on the button.
QColor hovered(const QColor &surface, bool hover)
{
    if (!hover)
        return surface;
    QColor wash = ThemeHelper::primaryColor();
    const qreal a = 0.07;
    return QColor::fromRgbF(surface.redF() * (1 - a) + wash.redF() * a,
                            surface.greenF() * (1 - a) + wash.greenF() * a,
                            surface.blueF() * (1 - a) + wash.blueF() * a);
}

QFont labelFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    return font;
}

void installCommon(QAbstractButton *button, std::function<void()> onTap)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    if (onTap)
        QObject::connect(button, &QAbstractButton::clicked, button, [onTap] { onTap(); });
    layout_support::followTheme(button, [button] { button->update(); });
}

} // namespace

AppBarButton::AppBarButton(const QString &label, const QString &icon, std::function<void()> onTap,
                           std::function<void()> onLongPress, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_onLongPress(std::move(onLongPress))
{
    setText(label);
    setAccessibleName(label);
    installCommon(this, {});
    // A long press that ran its own action must not also count as a tap.
    connect(this, &QAbstractButton::clicked, this, [this, onTap = std::move(onTap)] {
        if (!m_longPressed && onTap)
            onTap();
    });
    setFixedHeight(33);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize AppBarButton::sizeHint() const
{
    const int label = QFontMetrics(labelFont(this)).horizontalAdvance(text());
    return {5 + 23 + 8 + label + 12, 33};
}

void AppBarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ThemeHelper::borderColor(), 1));
    p.setBrush(hovered(surfaceColour(), underMouse() || isDown()));
    p.drawRoundedRect(box, 10, 10);
    const QRectF disc(5, (height() - 23) / 2.0, 23, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::primaryColor());
    p.drawEllipse(disc);
    const QPixmap glyph = layout_support::icon(m_icon, ThemeHelper::roles().onPrimary, 14, this);
    p.drawPixmap(QPointF(disc.center().x() - 7, disc.center().y() - 7), glyph);
    p.setFont(labelFont(this));
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(disc.right() + 8, 0, width() - disc.right() - 8, height()),
               Qt::AlignVCenter | Qt::AlignLeft, text());
}

void AppBarButton::mousePressEvent(QMouseEvent *event)
{
    m_longPressed = false;
    if (m_onLongPress && event->button() == Qt::LeftButton)
        m_timer = startTimer(QApplication::styleHints()->mousePressAndHoldInterval());
    QAbstractButton::mousePressEvent(event);
}

void AppBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void AppBarButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer)
        return QAbstractButton::timerEvent(event);
    killTimer(m_timer);
    m_timer = 0;
    m_longPressed = true;
    if (m_onLongPress)
        m_onLongPress();
}

void AppBarButton::enterEvent(QEnterEvent *event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void AppBarButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

AppBarButtonMobile::AppBarButtonMobile(const QString &icon, std::function<void()> onTap,
                                       QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setAccessibleName(icon);
    installCommon(this, std::move(onTap));
    setFixedSize(32, 32);
}

void AppBarButtonMobile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor fill = ThemeHelper::primaryColor();
    if (isDown())
        fill = fill.darker(115);
    p.setBrush(fill);
    p.drawEllipse(QRectF(rect()));
    p.drawPixmap(QPointF(8, 8),
                 layout_support::icon(m_icon, ThemeHelper::roles().onPrimary, 16, this));
}
