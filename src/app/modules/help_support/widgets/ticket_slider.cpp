#include "app/modules/help_support/widgets/ticket_slider.h"

#include "app/modules/help_support/widgets/ticket_card.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/page_dots.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The way from `from` to `to` round a loop of `count`, the short way: -count/2 .. count/2.
qreal loopDistance(qreal from, qreal to, int count)
{
    qreal d = std::fmod(to - from, qreal(count));
    if (d > count / 2.0)
        d -= count;
    if (d < -count / 2.0)
        d += count;
    return d;
}

} // namespace

TicketSlider::TicketSlider(QTimer *advance, QWidget *parent)
    : QWidget(parent)
    , m_box(new QWidget)
    , m_timer(advance ? advance : new QTimer(this))
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(u"ticketSlider"_s);
    m_box->setObjectName(u"ticketCarousel"_s);
    m_box->setFixedHeight(boxHeight);
    m_box->installEventFilter(this);
    for (int i = 0; i < cards; ++i) {
        auto *card = new TicketCard(m_box);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_cards.append(card);
    }
    m_dots = new PageDots(
        cards, 0,
        {.height = 8, .width = 8, .currentWidth = 8, .gap = 6, .colour = [](bool current) {
             // The dark dot would vanish on the dark page: white there.
             if (current && ThemeHelper::isDark())
                 return QColor::fromRgba(SupportTone::white);
             return QColor::fromRgba(current ? SupportTone::dotCurrent : SupportTone::dotOther);
         }});
    connect(m_dots, &PageDots::tapped, this, [this](int index) {
        animateTo(index);
        // A choice of the user's own: the next ticket comes a whole period after it.
        m_timer->start();
    });
    ui::setLayout(this, ui::column({m_box, m_dots}, 10));

    // The platform's fast-out, slow-in curve.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0), QPointF(0.2, 1), QPointF(1, 1));
    m_slide->setEasingCurve(curve);
    m_slide->setDuration(slideMs);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        place();
    });
    connect(m_slide, &QVariantAnimation::finished, this, [this] {
        m_position = m_currentIndex;
        place();
    });

    m_timer->setInterval(advanceMs);
    connect(m_timer, &QTimer::timeout, this, [this] { animateTo(m_currentIndex + 1); });
    m_timer->start();
}

void TicketSlider::setCurrent(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    m_dots->setCurrent(index);
    Q_EMIT currentIndexChanged(index);
}

void TicketSlider::animateTo(int index)
{
    const int wrapped = ((index % cards) + cards) % cards;
    const qreal from = m_position;
    // After the last ticket the first comes in from the right, as if the row went on.
    qreal to = from + loopDistance(from, wrapped, cards);
    if (index > m_currentIndex && to < from)
        to += cards;
    setCurrent(wrapped);
    m_slide->stop();
    if (!isVisible() || std::abs(to - from) < 1e-9) {
        m_position = wrapped;
        place();
        return;
    }
    m_slide->setStartValue(from);
    m_slide->setEndValue(to);
    m_slide->start();
}

bool TicketSlider::isSliding() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

QRect TicketSlider::cardGeometry(int index) const
{
    return m_cards.value(index) ? m_cards[index]->geometry() : QRect();
}

void TicketSlider::place()
{
    const int w = m_box->width();
    const int h = m_box->height();
    const qreal page = w * viewportShare;
    const qreal centre = (w - page) / 2.0;
    for (int i = 0; i < cards; ++i) {
        const qreal d = loopDistance(m_position, i, cards);
        // The middle ticket at full size; the further from the middle, the smaller, to 0.7.
        const qreal scale = 1.0 - enlargeFactor * std::min<qreal>(1.0, std::abs(d));
        const qreal cw = page * scale;
        const qreal ch = h * scale;
        const qreal x = centre + d * page + (page - cw) / 2.0;
        m_cards[i]->setGeometry(QRectF(x + 5, (h - ch) / 2.0, cw - 10, ch).toRect());
    }
}

bool TicketSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show: place(); break;
    case QEvent::MouseButtonPress:
        // Held still while the finger is on it.
        m_pressedAt = static_cast<QMouseEvent *>(event)->position();
        m_timer->stop();
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_pressedAt)
            break;
        const qreal dx = static_cast<QMouseEvent *>(event)->position().x() - m_pressedAt->x();
        m_pressedAt.reset();
        const qreal enough = std::min<qreal>(40, m_box->width() / 4.0);
        if (dx <= -enough)
            animateTo(m_currentIndex + 1);
        else if (dx >= enough)
            animateTo(m_currentIndex - 1);
        m_timer->start();
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
