#include "app/widgets/painted_text.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {

// The size policy of a text element: what it may shrink to and grow to, as Qt's own widget
// item reads them from that policy (preferred both ways) and the alignment.
constexpr QSizePolicy textPolicy() noexcept
{
    return QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The layout under `layout` that holds `item`, or null.
QLayout *holding(QLayout *layout, const QLayoutItem *item)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *at = layout->itemAt(i);
        if (at == item)
            return layout;
        if (QLayout *inner = holding(at->layout(), item))
            return inner;
    }
    return nullptr;
}

} // namespace

PaintedText::PaintedText(QWidget *host, const QString &text, const CustomTextStyle &style,
                         Qt::Alignment alignment)
    : QLayoutItem(alignment)
    , m_host(host)
    , m_painter(text, style, host->font())
{}

void PaintedText::setText(const QString &text)
{
    if (!m_painter.setText(text))
        return;
    relayout();
    m_host->update(m_geometry);
}

void PaintedText::takeHostFont()
{
    m_painter.setBaseFont(m_host->font());
    relayout();
}

void PaintedText::relayout()
{
    // The layout holding the text measures it again, and so does each layout above it.
    if (QLayout *layout = holding(m_host->layout(), this))
        layout->invalidate();
}

QSize PaintedText::sizeHint() const
{
    return m_painter.sizeHint().expandedTo(m_painter.minimumSizeHint());
}

QSize PaintedText::minimumSize() const
{
    // The policy shrinks both ways: the smallest is the text's own smallest.
    return m_painter.minimumSizeHint();
}

QSize PaintedText::maximumSize() const
{
    // A policy that grows both ways has no bound but the widget's; an aligned side is the
    // layout's to bound.
    const Qt::Alignment align = alignment();
    if ((align & Qt::AlignHorizontal_Mask) && (align & Qt::AlignVertical_Mask))
        return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
    return {align & Qt::AlignHorizontal_Mask ? QLAYOUTSIZE_MAX : QWIDGETSIZE_MAX,
            align & Qt::AlignVertical_Mask ? QLAYOUTSIZE_MAX : QWIDGETSIZE_MAX};
}

Qt::Orientations PaintedText::expandingDirections() const
{
    Qt::Orientations directions = textPolicy().expandingDirections();
    if (alignment() & Qt::AlignHorizontal_Mask)
        directions &= ~Qt::Horizontal;
    if (alignment() & Qt::AlignVertical_Mask)
        directions &= ~Qt::Vertical;
    return directions;
}

// The place as a widget item gives its widget one: the cell bounded by the largest size and,
// on an aligned side, by the text's own size, put where the alignment says.
void PaintedText::setGeometry(const QRect &rect)
{
    const Qt::Alignment align = alignment();
    QSize size = rect.size().boundedTo(maximumSize());
    if (align & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) {
        const QSize preferred = sizeHint();
        if (align & Qt::AlignHorizontal_Mask)
            size.setWidth(qMin(size.width(), preferred.width()));
        if (align & Qt::AlignVertical_Mask) {
            size.setHeight(qMin(size.height(), hasHeightForWidth() ? heightForWidth(size.width())
                                                                   : preferred.height()));
        }
    }
    int x = rect.x();
    int y = rect.y();
    const Qt::Alignment horizontal = QStyle::visualAlignment(m_host->layoutDirection(), align);
    if (horizontal & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (!(horizontal & Qt::AlignLeft))
        x += (rect.width() - size.width()) / 2;
    if (align & Qt::AlignBottom)
        y += rect.height() - size.height();
    else if (!(align & Qt::AlignTop))
        y += (rect.height() - size.height()) / 2;
    if (x < 0) {
        size.rwidth() += x;
        x = 0;
    }
    if (y < 0) {
        size.rheight() += y;
        y = 0;
    }
    const QRect placed(x, y, qMax(0, size.width()), qMax(0, size.height()));
    if (placed != m_geometry) {
        // The old place and the new are painted again, as a widget moved is.
        m_host->update(m_geometry);
        m_host->update(placed);
        m_geometry = placed;
    }
}

void PaintedText::paint(QPainter &painter) const
{
    if (m_geometry.isEmpty())
        return;
    painter.save();
    // As a fresh painter on a widget of the text's own: only the text's antialiasing, and the
    // text cut at the edges of its place.
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(m_geometry, Qt::IntersectClip);
    m_painter.paint(painter, m_geometry);
    painter.restore();
}

PaintedTexts::PaintedTexts(QWidget *host)
    : QObject(host)
    , m_host(host)
{
    host->installEventFilter(this);
}

PaintedText *PaintedTexts::add(const QString &text, const CustomTextStyle &style,
                               Qt::Alignment alignment)
{
    auto *painted = new PaintedText(m_host, text, style, alignment);
    m_texts.append(painted);
    return painted;
}

void PaintedTexts::forget(const PaintedText *text)
{
    m_texts.removeOne(text);
}

void PaintedTexts::paint(QPainter &painter, const QRect &exposed) const
{
    for (const PaintedText *text : m_texts) {
        if (text->geometry().intersects(exposed))
            text->paint(painter);
    }
}

bool PaintedTexts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::FontChange) {
        for (PaintedText *text : std::as_const(m_texts))
            text->takeHostFont();
    }
    return QObject::eventFilter(watched, event);
}
