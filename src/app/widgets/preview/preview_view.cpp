#include "app/widgets/preview/preview_view.h"

#include "app/theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr qint64 fadeMilliseconds = 200;

} // namespace

PageView::PageView(pdf::ElementPtr page, Interaction *interaction, QWidget *parent)
    : QWidget(parent)
    , m_page(std::move(page))
    , m_interaction(interaction)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_clock.start();
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &PageView::step);
    if (m_interaction)
        connect(m_interaction, &Interaction::litChanged, this, &PageView::onLitChanged);
}

void PageView::layoutAt(int width) const
{
    if (width == m_laidOutWidth || !m_page)
        return;
    m_page->layout(pdf::Constraints{0, double(std::max(width, 0)), 0, pdf::infinity});
    m_height = m_page->size().height();
    m_laidOutWidth = width;
}

int PageView::heightForWidth(int width) const
{
    layoutAt(width);
    return int(std::ceil(m_height));
}

QSize PageView::sizeHint() const
{
    const int width = std::max(this->width(), 400);
    return {width, heightForWidth(width)};
}

double PageView::tintLevel(const QString &id) const
{
    const auto fade = m_fades.constFind(id);
    if (fade == m_fades.constEnd())
        return m_interaction && m_interaction->isLit(id) ? 1 : 0;
    const double t =
        std::clamp(double(m_clock.elapsed() - fade->start) / fadeMilliseconds, 0.0, 1.0);
    return fade->from + (fade->to - fade->from) * t;
}

void PageView::onLitChanged()
{
    // Each node fades from where its tint stands towards what it is now.
    QSet<QString> ids;
    for (const Region &region : m_regions)
        if (region.node->lights())
            ids.insert(region.node->id);
    for (const QString &id : std::as_const(ids)) {
        const double target = m_interaction && m_interaction->isLit(id) ? 1 : 0;
        const double now = tintLevel(id);
        const auto fade = m_fades.constFind(id);
        if (fade != m_fades.constEnd() && fade->to == target)
            continue;
        if (fade == m_fades.constEnd() && now == target)
            continue;
        m_fades.insert(id, {now, target, m_clock.elapsed()});
    }
    if (!m_fades.isEmpty() && !m_frames.isActive())
        m_frames.start();
    update();
}

void PageView::step()
{
    const qint64 now = m_clock.elapsed();
    m_fades.removeIf([now](const QHash<QString, Fade>::iterator &fade) {
        return now - fade->start >= fadeMilliseconds;
    });
    if (m_fades.isEmpty())
        m_frames.stop();
    update();
}

void PageView::paintPage(QPainter &painter)
{
    layoutAt(width());
    const QColor lit = ThemeHelper::roles().primaryTint10;
    PaintContext context([this, lit](const QString &id) {
        QColor tint = lit;
        tint.setAlphaF(float(lit.alphaF() * tintLevel(id)));
        return tint;
    });
    if (m_page)
        m_page->paint(painter, {0, 0});
    m_regions = context.takeRegions();
    m_regionsStale = false;
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter);
}

const std::vector<Region> &PageView::regions()
{
    if (m_regionsStale || m_laidOutWidth != width()) {
        // Recorded, not drawn: only where the nodes go is wanted.
        QPicture picture;
        QPainter painter(&picture);
        paintPage(painter);
    }
    return m_regions;
}

const Selectable *PageView::nodeAt(QPointF point, bool litOnly)
{
    const std::vector<Region> &all = regions();
    for (auto region = all.rbegin(); region != all.rend(); ++region) {
        if (litOnly && !region->node->lights())
            continue;
        if (region->shape.containsPoint(point, Qt::OddEvenFill))
            return region->node;
    }
    return nullptr;
}

void PageView::follow(const Selectable *node)
{
    if (node == m_hovered)
        return;
    m_hovered = node;
    if (m_interaction)
        m_interaction->hover(node ? node->id : QString());
}

void PageView::mouseMoveEvent(QMouseEvent *event)
{
    follow(nodeAt(event->position(), true));
    QWidget::mouseMoveEvent(event);
}

void PageView::leaveEvent(QEvent *event)
{
    follow(nullptr);
    QWidget::leaveEvent(event);
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? nodeAt(event->position(), false) : nullptr;
    QWidget::mousePressEvent(event);
}

void PageView::mouseReleaseEvent(QMouseEvent *event)
{
    const Selectable *pressed = std::exchange(m_pressed, nullptr);
    if (event->button() == Qt::LeftButton && pressed &&
        pressed == nodeAt(event->position(), false) && pressed->select)
        pressed->select();
    QWidget::mouseReleaseEvent(event);
}

Pane::Pane(QWidget *parent)
    : QScrollArea(parent)
    , m_body(new QWidget)
{
    setWidget(m_body);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

void Pane::setPages(std::vector<pdf::ElementPtr> pages, Interaction *interaction)
{
    qDeleteAll(m_views);
    m_views.clear();
    for (pdf::ElementPtr &page : pages) {
        auto *view = new PageView(std::move(page), interaction, m_body);
        view->show();
        m_views.append(view);
    }
    relayout();
}

bool Pane::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        relayout();
    return QScrollArea::viewportEvent(event);
}

void Pane::relayout()
{
    // Laid out by hand: the pages' heights follow the width, which a scroll area's own sizing
    // does not ask for.
    const int width = viewport()->width();
    int y = 0;
    for (PageView *view : std::as_const(m_views)) {
        const int height = view->heightForWidth(width);
        view->setGeometry(0, y, width, height);
        y += height;
    }
    m_body->resize(width, y);
}

} // namespace preview
