#include "app/widgets/view_pills.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int gap = 8;
constexpr qreal radius = 20;

} // namespace

ViewPills::ViewPills(QStringList captions, int selectedIndex, std::function<void(int)> onSelect,
                     std::optional<int> textSize, QWidget *parent)
    : QWidget(parent)
    , m_captions(std::move(captions))
    , m_selected(selectedIndex)
    , m_onSelect(std::move(onSelect))
    , m_textSize(textSize)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_captions.join(u" / "));
}

void ViewPills::setSelectedIndex(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    update();
}

QRect ViewPills::pillRect(int index) const
{
    const int count = int(m_captions.size());
    if (index < 0 || index >= count)
        return {};
    const QRect area = contentsRect();
    const int pill = (area.width() - gap * (count - 1)) / count;
    return {area.left() + index * (pill + gap), area.top(), pill, area.height()};
}

QFont ViewPills::captionFont(int index) const
{
    QFont font = appFont();
    if (m_textSize)
        font.setPixelSize(*m_textSize);
    font.setWeight(index == m_selected ? QFont::Medium : QFont::Normal);
    return font;
}

QSize ViewPills::sizeHint() const
{
    int widest = 0;
    for (int i = 0; i < m_captions.size(); ++i)
        widest = std::max(widest, QFontMetrics(captionFont(i)).horizontalAdvance(m_captions[i]));
    const int count = std::max(1, int(m_captions.size()));
    const QMargins m = contentsMargins();
    return {count * (widest + 24) + gap * (count - 1) + m.left() + m.right(),
            rowHeight + m.top() + m.bottom()};
}

QSize ViewPills::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), rowHeight + m.top() + m.bottom()};
}

void ViewPills::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const QColor page = ThemeHelper::colors().page(ThemeHelper::isDark()).bgColor;
    for (int i = 0; i < m_captions.size(); ++i) {
        const bool chosen = i == m_selected;
        const QRectF pill = QRectF(pillRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(roles.border, 1));
        p.setBrush(chosen ? roles.primary : page);
        p.drawRoundedRect(pill, radius, radius);
        p.setFont(captionFont(i));
        p.setPen(chosen ? QColor(Qt::white) : roles.text);
        p.drawText(pill, Qt::AlignCenter, m_captions.at(i));
    }
    if (hasFocus() && m_selected >= 0 && m_selected < m_captions.size()) {
        p.setPen(QPen(ThemeHelper::withOpacity(roles.primary, 0.6), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(pillRect(m_selected)).adjusted(2.5, 2.5, -2.5, -2.5), radius,
                          radius);
    }
}

void ViewPills::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < m_captions.size(); ++i) {
        if (pillRect(i).contains(event->position().toPoint())) {
            if (m_onSelect)
                m_onSelect(i);
            return;
        }
    }
}

// Left and Right report the neighbouring pill, so a view can be chosen without a mouse.
void ViewPills::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : (event->key() == Qt::Key_Left ? -1 : 0);
    if (step == 0 || m_captions.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int next = qBound(0, m_selected + step, int(m_captions.size()) - 1);
    if (m_onSelect)
        m_onSelect(next);
}
