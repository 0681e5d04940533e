#include "app/widgets/segmented_control_with_actions.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/responsive_widget.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

SegmentedControlWithActions::SegmentedControlWithActions(QVariantList segments, int selectedIndex,
                                                         std::function<void(int)> onSelect,
                                                         Options options, QWidget *parent)
    : QWidget(parent)
    , m_segments(std::move(segments))
    , m_selected(selectedIndex)
    , m_onSelect(std::move(onSelect))
    , m_options(std::move(options))
{
    setObjectName(u"segmentedControl"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegmentedControlWithActions::setSelectedIndex(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    updateGeometry();
    update();
}

QString SegmentedControlWithActions::label(int index) const
{
    if (m_options.labelBuilder)
        return m_options.labelBuilder(index);
    return m_segments.value(index).toString();
}

SegmentedControlWithActions::Metrics SegmentedControlWithActions::metrics() const
{
    if (ResponsiveWidget::isSmallScreen(this))
        return {5, QMargins(8, 8, 8, 8), QSize(10, 3)};
    return {8, QMargins(7, 5, 7, 5), QSize(20, 4)};
}

QFont SegmentedControlWithActions::segmentFont(bool selected) const
{
    QFont font = appFont();
    font.setPixelSize(12);
    font.setWeight(selected ? QFont::Medium : QFont::Normal);
    return font;
}

QList<QRect> SegmentedControlWithActions::layoutSegments() const
{
    const Metrics m = metrics();
    QList<QRect> rects;
    int x = m.row.left();
    const int textHeight = QFontMetrics(segmentFont(true)).height();
    const int h = textHeight + 2 * m.pad.height();
    for (int i = 0; i < m_segments.size(); ++i) {
        const int w = QFontMetrics(segmentFont(i == m_selected)).horizontalAdvance(label(i)) +
                      2 * m.pad.width();
        rects.append(QRect(x, m.outer + m.row.top(), w, h));
        x += w;
    }
    return rects;
}

QRect SegmentedControlWithActions::segmentRect(int index) const
{
    return layoutSegments().value(index);
}

QSize SegmentedControlWithActions::sizeHint() const
{
    const Metrics m = metrics();
    const QList<QRect> rects = layoutSegments();
    const int inner = rects.isEmpty() ? 0 : rects.last().right() + 1 - m.row.left();
    const int h = QFontMetrics(segmentFont(true)).height() + 2 * m.pad.height();
    return {m.row.left() + inner + m.row.right(), 2 * m.outer + m.row.top() + h + m.row.bottom()};
}

QColor SegmentedControlWithActions::rowColour() const
{
    if (m_options.bgColor)
        return *m_options.bgColor;
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3)
                                 : QColor::fromRgba(ThemeTone::sheetLight);
}

QColor SegmentedControlWithActions::selectedColour() const
{
    const QColor standard =
        ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    if (ResponsiveWidget::isSmallScreen(this))
        return standard;
    return m_options.selectedColor.value_or(standard);
}

void SegmentedControlWithActions::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Metrics m = metrics();
    const QRectF row = QRectF(rect()).adjusted(0, m.outer, 0, -m.outer);
    p.setPen(Qt::NoPen);
    p.setBrush(rowColour());
    p.drawRoundedRect(row, 20, 20);
    const QList<QRect> rects = layoutSegments();
    for (int i = 0; i < rects.size(); ++i) {
        const bool selected = i == m_selected;
        if (selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(selectedColour());
            const qreal r = qMin<qreal>(30, rects[i].height() / 2.0);
            p.drawRoundedRect(QRectF(rects[i]), r, r);
        }
        p.setFont(segmentFont(selected));
        p.setPen(selected ? ThemeHelper::primaryColor() : ThemeHelper::textColor());
        p.drawText(rects[i], Qt::AlignCenter, label(i));
    }
}

void SegmentedControlWithActions::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QList<QRect> rects = layoutSegments();
    for (int i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(event->position().toPoint())) {
            if (m_onSelect)
                m_onSelect(i);
            return;
        }
    }
}
