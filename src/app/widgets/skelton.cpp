#include "app/widgets/skelton.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <cmath>

namespace {

constexpr qreal sweepMs = 1500;
constexpr int shimmerFrameMs = 40;
constexpr QRgb baseColor = 0xFF111111;
constexpr QRgb highlightColor = 0xFF9E9E9E; // the toolkit's grey
constexpr qreal boxOpacity = 0.15;

// The one clock and timer of every visible box.
class ShimmerTicker : public QObject
{
public:
    static ShimmerTicker &instance()
    {
        static ShimmerTicker ticker;
        return ticker;
    }

    void add(Skelton *box)
    {
        m_boxes.insert(box);
        if (!m_timer.isActive())
            m_timer.start();
    }
    void remove(Skelton *box)
    {
        m_boxes.remove(box);
        if (m_boxes.isEmpty())
            m_timer.stop();
    }
    bool isRunning() const { return m_timer.isActive(); }
    qreal phase() const { return std::fmod(qreal(m_clock.elapsed()), sweepMs) / sweepMs; }

private:
    ShimmerTicker()
    {
        m_clock.start();
        m_timer.setInterval(shimmerFrameMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            for (Skelton *box : std::as_const(m_boxes))
                box->update();
        });
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    QSet<Skelton *> m_boxes;
};

QColor shimmerShade(QRgb rgb)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(boxOpacity);
    return c;
}

} // namespace

Skelton::Skelton(std::optional<qreal> height, std::optional<qreal> width,
                 std::optional<qreal> radius, QWidget *parent)
    : QWidget(parent)
    , m_height(height)
    , m_width(width)
    , m_radius(radius.value_or(10))
{
    setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    if (width)
        setFixedWidth(int(std::lround(*width)));
    if (height)
        setFixedHeight(int(std::lround(*height)));
}

Skelton::~Skelton()
{
    ShimmerTicker::instance().remove(this);
}

qreal Skelton::shimmerPhase()
{
    return ShimmerTicker::instance().phase();
}

bool Skelton::isShimmerRunning()
{
    return ShimmerTicker::instance().isRunning();
}

QSize Skelton::sizeHint() const
{
    return {m_width ? int(std::lround(*m_width)) : 100,
            m_height ? int(std::lround(*m_height)) : 20};
}

void Skelton::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ShimmerTicker::instance().add(this);
}

void Skelton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    ShimmerTicker::instance().remove(this);
}

void Skelton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // A highlight band a third of the box wide travels from beyond the left edge to beyond
    // the right one.
    const qreal band = qMax<qreal>(box.width() / 3, 40);
    const qreal centre = -band + shimmerPhase() * (box.width() + 2 * band);
    QLinearGradient gradient(centre - band, 0, centre + band, 0);
    gradient.setColorAt(0, shimmerShade(baseColor));
    gradient.setColorAt(0.5, shimmerShade(highlightColor));
    gradient.setColorAt(1, shimmerShade(baseColor));
    gradient.setSpread(QGradient::PadSpread);
    QPainterPath path;
    const qreal r = qMin(m_radius, qMin(box.width(), box.height()) / 2);
    path.addRoundedRect(box, r, r);
    painter.fillPath(path, gradient);
}
