#include "app/modules/orders/widgets/tab_bar_button.h"

#include "app/theme/theme_helper.h"

#include <QPainter>

TabBarButton::TabBarButton(const QString &title, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    QFont look = font();
    look.setPixelSize(15);
    look.setWeight(QFont::Medium);
    setFont(look);
}

void TabBarButton::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

QSize TabBarButton::sizeHint() const
{
    return {120, 54};
}

void TabBarButton::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter painter(this);
    if (m_selected) {
        painter.fillRect(rect(), roles.primaryTint10);
        painter.fillRect(QRect(0, height() - 3, width(), 3), roles.primary);
    }
    if (hasFocus())
        painter.fillRect(QRect(0, height() - 3, width(), 3), roles.primaryTint40);
    painter.setPen(m_selected ? roles.primary : roles.text);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
