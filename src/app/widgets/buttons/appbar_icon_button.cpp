#include "app/widgets/buttons/appbar_icon_button.h"

#include "app/data/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The red circle of the count.
class Badge : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::roles().danger);
        painter.drawEllipse(rect());
    }
};

} // namespace

AppbarIconButton::AppbarIconButton(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_badge(new Badge(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(m_options.width, m_options.height);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!m_options.svgIcon.isEmpty()) {
        column->addWidget(new SvgPicture(m_options.svgIcon, QSize(23, 23), this), 0,
                          Qt::AlignCenter);
    } else if (!m_options.icon.isEmpty()) {
        auto *icon = new SvgPicture(m_options.icon, QSize(23, 23), this);
        icon->setTint([] { return ThemeHelper::textColor(); });
        column->addWidget(icon, 0, Qt::AlignCenter);
    }
    m_badge->setFixedSize(16, 16);
    auto *inBadge = new QVBoxLayout(m_badge);
    inBadge->setContentsMargins(0, 0, 0, 0);
    CustomText::Style style = CustomText::style(10, 400, Qt::AlignCenter, 1);
    style.color = Qt::white;
    m_count = new CustomText({}, style, m_badge);
    inBadge->addWidget(m_count);
    setBadgeCount(m_options.badgeCount);
}

void AppbarIconButton::setBadgeCount(std::optional<int> count)
{
    m_options.badgeCount = count;
    const bool shown = count && *count >= 1;
    m_badge->setVisible(shown);
    if (shown)
        m_count->setText(QString::number(*count));
    placeBadge();
}

QWidget *AppbarIconButton::badge() const
{
    return m_badge->isHidden() ? nullptr : m_badge;
}

void AppbarIconButton::placeBadge()
{
    m_badge->move(width() - m_badge->width(), height() - m_badge->height());
    m_badge->raise();
}

void AppbarIconButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBadge();
}

void AppbarIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_options.radius,
                        m_options.radius);
    painter.fillPath(path, ThemeHelper::roles().raised);
    if (hasFocus())
        painter.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2));
    painter.setPen(QPen(
        m_options.borderColor.isValid() ? m_options.borderColor : ThemeHelper::borderColor(), 1));
    painter.drawPath(path);
}

void AppbarIconButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AppbarIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_options.onTap)
        m_options.onTap();
}

void AppbarIconButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        if (m_options.onTap)
            m_options.onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}
