#include "app/widgets/scroll_jump_button.h"

#include "app/theme/theme_helper.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

ScrollJumpButton::ScrollJumpButton(QScrollArea *area, Rx<bool> &atEnd, QWidget *parent)
    : QAbstractButton(parent)
    , m_area(area)
    , m_atEndGuard(&atEnd)
    , m_atEnd(&atEnd)
    , m_animation(new QPropertyAnimation(area->verticalScrollBar(), "value", this))
{
    setObjectName(QStringLiteral("scrollJump"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(diameter, diameter);
    m_animation->setDuration(500);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    QScrollBar *bar = area->verticalScrollBar();
    // A page too short to scroll keeps the arrow it had.
    const auto follow = [this, bar] {
        if (m_atEndGuard && bar->maximum() > 0)
            *m_atEnd = bar->value() == bar->maximum();
        update();
    };
    connect(bar, &QScrollBar::valueChanged, this, follow);
    connect(bar, &QScrollBar::rangeChanged, this, follow);
    connect(&atEnd, &RxBase::changed, this, [this] { update(); });
    connect(this, &QAbstractButton::clicked, this, &ScrollJumpButton::jump);
    if (parent)
        parent->installEventFilter(this);
    place();
    raise();
}

void ScrollJumpButton::jump()
{
    QScrollBar *bar = m_area->verticalScrollBar();
    m_animation->stop();
    m_animation->setStartValue(bar->value());
    m_animation->setEndValue(bar->value() >= bar->maximum() ? 0 : bar->maximum());
    m_animation->start();
}

bool ScrollJumpButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        place();
        raise();
    }
    return QAbstractButton::eventFilter(watched, event);
}

void ScrollJumpButton::place()
{
    if (QWidget *p = parentWidget())
        move(p->width() - diameter - 24, p->height() - diameter - 16);
}

void ScrollJumpButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles &roles = ThemeHelper::roles();
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? roles.primary.darker(115) : roles.primary);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
    QPen pen(roles.onPrimary, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QPointF c = QRectF(rect()).center();
    // Up: the tip above the centre; down: below it.
    const qreal towards = pointsUp() ? -1 : 1;
    const QPointF tip(c.x(), c.y() + 9 * towards);
    p.drawLine(QPointF(c.x(), c.y() - 9 * towards), tip);
    p.drawLine(QPointF(c.x() - 7, tip.y() - 7 * towards), tip);
    p.drawLine(QPointF(c.x() + 7, tip.y() - 7 * towards), tip);
}
