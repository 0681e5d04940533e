#include "app/widgets/removable_chips.h"

#include "app/theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int crossSize = 16;
constexpr int padding = 10;

} // namespace

RemovableChips::RemovableChips(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void RemovableChips::setTexts(QStringList texts)
{
    m_texts = std::move(texts);
    updateGeometry();
    update();
}

QRect RemovableChips::crossRect(int index) const
{
    const QList<QRect> rects = place(width()).first;
    if (index < 0 || index >= int(rects.size()))
        return {};
    const QRect &chip = rects[index];
    return QRect(chip.right() - padding - crossSize + 1, chip.center().y() - crossSize / 2,
                 crossSize, crossSize);
}

int RemovableChips::heightForWidth(int width) const
{
    return place(width).second;
}

QSize RemovableChips::sizeHint() const
{
    return {300, heightForWidth(300)};
}

std::pair<QList<QRect>, int> RemovableChips::place(int width) const
{
    QList<QRect> rects;
    int x = 0;
    int y = 0;
    const int widest = std::max(width, 2 * padding + crossSize + 20);
    for (const QString &text : m_texts) {
        // The text, a gap, the cross, each with the padding around them (and a pixel or two of
        // slack, so a text that fits is never cut by rounding).
        const int w =
            std::min(widest, fontMetrics().horizontalAdvance(text) + 3 * padding + crossSize + 4);
        if (x > 0 && x + w > width) {
            x = 0;
            y += chipHeight + spacing;
        }
        rects.append(QRect(x, y, w, chipHeight));
        x += w + spacing;
    }
    return {rects, rects.isEmpty() ? 0 : y + chipHeight};
}

void RemovableChips::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> rects = place(width()).first;
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const QRect &chip = rects[i];
        painter.setPen(Qt::NoPen);
        painter.setBrush(roles.primaryTint10);
        painter.drawRoundedRect(QRectF(chip), chipHeight / 2.0, chipHeight / 2.0);
        painter.setPen(roles.text);
        const QRect textRect = chip.adjusted(padding, 0, -(2 * padding + crossSize), 0);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(m_texts[i], Qt::ElideRight, textRect.width()));
        // The cross: a filled red disc with a white x.
        const QRectF cross = crossRect(int(i));
        painter.setPen(Qt::NoPen);
        painter.setBrush(roles.danger);
        painter.drawEllipse(cross);
        QPen pen(roles.onPrimary, 1.6);
        painter.setPen(pen);
        const QRectF x = cross.adjusted(4.5, 4.5, -4.5, -4.5);
        painter.drawLine(x.topLeft(), x.bottomRight());
        painter.drawLine(x.topRight(), x.bottomLeft());
    }
}

void RemovableChips::mouseReleaseEvent(QMouseEvent *event)
{
    for (int i = 0; i < int(m_texts.size()); ++i) {
        if (crossRect(i).adjusted(-4, -4, 4, 4).contains(event->position().toPoint())) {
            Q_EMIT removeRequested(i);
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}
