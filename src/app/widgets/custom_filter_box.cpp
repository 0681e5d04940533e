#include "app/widgets/custom_filter_box.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/section_toggle.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CustomFilterBox::CustomFilterBox(QList<QWidget *> children, bool initiallyExpanded, bool isAttached,
                                 QWidget *parent)
    : QWidget(parent)
    , m_attached(isAttached)
    , m_header(new QWidget(this))
    , m_body(new QWidget(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(5);
    auto *icon = new SvgPicture(u":/assets/icons/filter.svg"_s, QSize(20, 20), m_header);
    icon->setTint([] { return ThemeHelper::textColor(); });
    row->addWidget(icon);
    row->addWidget(new CustomText(u"Filter"_s, m_header), 1);
    m_header->setCursor(Qt::PointingHandCursor);
    m_header->setFocusPolicy(Qt::StrongFocus);
    m_header->installEventFilter(this);
    column->addWidget(m_header);
    // One field under the other, as the rows of a filter read top to bottom.
    auto *fields = new QVBoxLayout(m_body);
    fields->setContentsMargins(8, 8, 8, 8);
    fields->setSpacing(0);
    for (QWidget *child : children)
        fields->addWidget(child);
    column->addWidget(m_body);
    m_body->setVisible(initiallyExpanded);
}

bool CustomFilterBox::isExpanded() const
{
    return !m_body->isHidden();
}

void CustomFilterBox::setExpanded(bool expanded)
{
    m_body->setVisible(expanded);
}

bool CustomFilterBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && isSectionToggle(event)) {
        setExpanded(!isExpanded());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPainterPath CustomFilterBox::shape() const
{
    const QRectF r = rect();
    const qreal radius = 5;
    QPainterPath path;
    if (m_attached) {
        // Rounded at the top only: the table below continues the box.
        path.moveTo(r.left(), r.bottom() + 1);
        path.lineTo(r.left(), r.top() + radius);
        path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
        path.lineTo(r.right() + 1 - radius, r.top());
        path.arcTo(QRectF(r.right() + 1 - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
        path.lineTo(r.right() + 1, r.bottom() + 1);
        path.closeSubpath();
    } else {
        path.addRoundedRect(r, radius, radius);
    }
    return path;
}

void CustomFilterBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fields (and whatever they draw) stay inside the rounded shape.
    setMask(QRegion(shape().toFillPolygon().toPolygon()));
}

void CustomFilterBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(), ThemeHelper::roles().surface);
    if (m_attached) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(ThemeHelper::roles().hairline);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}
