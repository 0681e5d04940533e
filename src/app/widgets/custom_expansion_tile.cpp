#include "app/widgets/custom_expansion_tile.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/section_toggle.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

CustomExpansionTile::CustomExpansionTile(const QString &title, QList<QWidget *> children,
                                         const QString &subTitle, bool isEnabled, QWidget *parent)
    : QWidget(parent)
    , m_enabled(isEnabled)
    , m_header(new QWidget(this))
    , m_body(new QWidget(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *heading = new QVBoxLayout(m_header);
    // Room on the right for the arrow.
    heading->setContentsMargins(16, 12, 40, 12);
    heading->setSpacing(0);
    heading->addWidget(new CustomText(title, CustomText::style(13, 400), m_header));
    if (!subTitle.isEmpty()) {
        m_note =
            new TintedNote(subTitle, ThemeHelper::roles().success, 400, {8, 8, 8, 8}, m_header);
        heading->addSpacing(6);
        heading->addWidget(m_note, 0, Qt::AlignLeft);
        heading->addSpacing(6);
    }
    m_header->setFocusPolicy(Qt::StrongFocus);
    m_header->installEventFilter(this);
    column->addWidget(m_header);
    auto *fields = new QVBoxLayout(m_body);
    fields->setContentsMargins(16, 0, 16, 16);
    for (QWidget *child : children)
        fields->addWidget(child);
    column->addWidget(m_body);
    m_body->hide();
    setSectionEnabled(isEnabled);
}

bool CustomExpansionTile::isExpanded() const
{
    return !m_body->isHidden();
}

void CustomExpansionTile::setExpanded(bool expanded)
{
    if (!m_enabled || expanded == isExpanded())
        return;
    m_body->setVisible(expanded);
    update();
    Q_EMIT expansionChanged(expanded);
}

void CustomExpansionTile::setSectionEnabled(bool enabled)
{
    if (!enabled)
        setExpanded(false);
    m_enabled = enabled;
    m_header->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QColor CustomExpansionTile::background() const
{
    if (isExpanded())
        return Qt::transparent;
    const bool dark = ThemeHelper::isDark();
    if (m_enabled)
        return dark ? ThemeHelper::getDarkThemeColor(4)
                    : QColor::fromRgba(ThemeTone::sectionClosedLight);
    return dark ? ThemeHelper::getDarkThemeColor(3)
                : QColor::fromRgba(ThemeTone::sectionBlockedLight);
}

QColor CustomExpansionTile::outline() const
{
    return QColor::fromRgba(isExpanded() && ThemeHelper::isDark() ? ThemeTone::hint
                                                                  : ThemeTone::hairlineLight);
}

bool CustomExpansionTile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && isSectionToggle(event)) {
        setExpanded(!isExpanded());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CustomExpansionTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, background());
    painter.setPen(QPen(outline(), 1));
    painter.drawPath(path);
    // The arrow: down while closed, up while open; faded while the section is blocked.
    const QRectF head = m_header->geometry();
    const QPointF c(head.right() - 22, head.center().y());
    const qreal s = isExpanded() ? -4 : 4;
    QPen arrow(ThemeHelper::withOpacity(ThemeHelper::textColor(), m_enabled ? 0.7 : 0.3), 1.6);
    arrow.setCapStyle(Qt::RoundCap);
    painter.setPen(arrow);
    painter.drawPolyline(QPolygonF{
        {c.x() - 5, c.y() - s / 2}, {c.x(), c.y() + s / 2 + 1}, {c.x() + 5, c.y() - s / 2}});
}
