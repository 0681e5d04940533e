#include "app/widgets/custom_side_navigation_bar.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int marginX = 7;
constexpr int marginY = 2;
// Inner spacing of an icon-only entry, and of a row.
constexpr int padX = 7;
constexpr int padY = 5;
constexpr int titleGap = 8;

} // namespace

CustomSideMenuItem::CustomSideMenuItem(QString title, QString icon, std::function<void()> onTap,
                                       bool isSelected, bool isExpanded, QWidget *parent)
    : QAbstractButton(parent)
    , m_title(std::move(title))
    , m_icon(std::move(icon))
    , m_selected(isSelected)
    , m_expanded(isExpanded)
{
    setObjectName(u"customSideMenuItem"_s);
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_title);
    setAccessibleName(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [tap = std::move(onTap)] { tap(); });
}

bool CustomSideMenuItem::showsTitle() const
{
    return m_expanded && !ResponsiveWidget::isMediumScreen(this);
}

QFont CustomSideMenuItem::titleFont() const
{
    QFont f = font();
    f.setPixelSize(16);
    f.setWeight(m_selected ? QFont::Medium : QFont::Normal);
    return f;
}

QColor CustomSideMenuItem::backgroundColor() const
{
    return m_selected ? ThemeHelper::getSelectedTitleBgColor() : QColor(Qt::transparent);
}

QSize CustomSideMenuItem::sizeHint() const
{
    const int height = circleSize + 2 * padY + 2 * marginY;
    if (!showsTitle())
        return {circleSize + 2 * padX + 2 * marginX, height};
    const int title = QFontMetrics(titleFont()).horizontalAdvance(m_title);
    return {2 * marginX + padX + circleSize + titleGap + title + padX, height};
}

QSize CustomSideMenuItem::minimumSizeHint() const
{
    return {circleSize + 2 * padX + 2 * marginX, sizeHint().height()};
}

QRect CustomSideMenuItem::circleRect() const
{
    const QRect inner = rect().adjusted(marginX, marginY, -marginX, -marginY);
    const int top = inner.top() + (inner.height() - circleSize) / 2;
    if (!showsTitle())
        return {inner.left() + (inner.width() - circleSize) / 2, top, circleSize, circleSize};
    return {inner.left() + padX, top, circleSize, circleSize};
}

QRect CustomSideMenuItem::titleRect() const
{
    const QRect inner = rect().adjusted(marginX, marginY, -marginX, -marginY);
    const int left = circleRect().right() + 1 + titleGap;
    return {left, inner.top(), qMax(0, inner.right() - padX - left + 1), inner.height()};
}

QString CustomSideMenuItem::shownTitle() const
{
    if (!showsTitle())
        return {};
    return QFontMetrics(titleFont()).elidedText(m_title, Qt::ElideRight, titleRect().width());
}

void CustomSideMenuItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect().adjusted(marginX, marginY, -marginX, -marginY)), 10,
                              10);
    p.fillPath(background, backgroundColor());

    const QRect circle = circleRect();
    p.setPen(Qt::NoPen);
    p.setBrush(m_selected ? ThemeHelper::getSelectedIconBgColor()
                          : ThemeHelper::getUnSelectedIconBgColor());
    p.drawEllipse(circle);
    const QColor iconColour =
        m_selected ? ThemeHelper::getSelectedIconColor() : ThemeHelper::getUnSelectedIconColor();
    const QRect iconBox(circle.center().x() - iconSize / 2 + 1,
                        circle.center().y() - iconSize / 2 + 1, iconSize, iconSize);
    p.drawImage(iconBox.topLeft(), SvgPicture::renderAsset(m_icon, QSizeF(iconSize, iconSize),
                                                           devicePixelRatioF(), iconColour));

    if (!showsTitle())
        return;
    p.setFont(titleFont());
    p.setPen(m_selected ? ThemeHelper::getSelectedTitleColor()
                        : ThemeHelper::getUnSelectedTitleColor());
    p.drawText(titleRect(), Qt::AlignVCenter | Qt::AlignLeft, shownTitle());
}

CustomSideNavigationBar::CustomSideNavigationBar(const QList<CustomSideMenuItem *> &items,
                                                 bool isExpanded, QWidget *parent)
    : QFrame(parent)
    , m_items(items)
    , m_expanded(isExpanded)
    , m_widthAnimation(new QVariantAnimation(this))
{
    setObjectName(u"customSideNavigationBar"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 1, 7);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setFixedWidth(5);
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *entries = new QVBoxLayout(list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(0);
    for (CustomSideMenuItem *item : m_items)
        entries->addWidget(item);
    entries->addStretch();
    scroll->setWidget(list);
    column->addWidget(scroll);

    m_widthAnimation->setDuration(widthAnimationMs);
    connect(m_widthAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setFixedWidth(value.toInt()); });
    setFixedWidth(targetWidth());
}

int CustomSideNavigationBar::targetWidth() const
{
    return m_expanded && !ResponsiveWidget::isMediumScreen(this) ? expandedWidth : collapsedWidth;
}

void CustomSideNavigationBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    m_widthAnimation->stop();
    setFixedWidth(targetWidth());
}

bool CustomSideNavigationBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        followWindow();
    return QFrame::eventFilter(watched, event);
}

// The entries decide on their own whether their titles show; the bar moves to its new width.
void CustomSideNavigationBar::followWindow()
{
    const int target = targetWidth();
    for (CustomSideMenuItem *item : std::as_const(m_items))
        item->updateGeometry();
    if (target == width() && m_widthAnimation->state() != QAbstractAnimation::Running)
        return;
    if (m_widthAnimation->state() == QAbstractAnimation::Running &&
        m_widthAnimation->endValue().toInt() == target)
        return;
    m_widthAnimation->stop();
    m_widthAnimation->setStartValue(width());
    m_widthAnimation->setEndValue(target);
    m_widthAnimation->start();
}

void CustomSideNavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::isDark() ? ThemeHelper::getNavBarDarkBgColor()
                                             : ThemeHelper::getNavBarLightBgColor());
    p.fillRect(QRect(width() - 1, 0, 1, height()), ThemeHelper::borderColor());
}
