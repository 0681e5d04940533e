#include "app/widgets/buttons/main_tab_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QColor blendTabColour(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QPainterPath tabOutline(const QRectF &r, const std::array<qreal, 4> &radii)
{
    const auto [tl, tr, br, bl] = radii;
    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

QFont tabTitleFont(const QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(size);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

MainTabButton::MainTabButton(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
{
    setText(m_options.title);
    setAccessibleName(m_options.title);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(m_options.height);
    if (m_options.width)
        setFixedWidth(*m_options.width);
    m_progress.setDuration(500);
    m_progress.setEasingCurve(QEasingCurve::Linear);
    m_progress.setStartValue(m_options.isSelected ? 1.0 : 0.0);
    m_progress.setEndValue(m_options.isSelected ? 1.0 : 0.0);
    m_progress.setCurrentTime(m_progress.duration());
    connect(&m_progress, &QVariantAnimation::valueChanged, this, [this] { update(); });
    updateShadow();
}

void MainTabButton::setSelected(bool selected)
{
    if (selected == m_options.isSelected)
        return;
    m_options.isSelected = selected;
    const qreal from = m_progress.currentValue().toReal();
    m_progress.stop();
    m_progress.setStartValue(from);
    m_progress.setEndValue(selected ? 1.0 : 0.0);
    if (isVisible())
        m_progress.start();
    else
        m_progress.setCurrentTime(m_progress.duration());
    updateShadow();
    update();
}

std::array<qreal, 4> MainTabButton::cornerRadii() const
{
    if (m_options.isSelected)
        return {5, 5, 5, 5};
    if (m_options.isFirst)
        return {5, 0, 0, 5};
    if (m_options.isLast)
        return {0, 5, 5, 0};
    return {0, 0, 0, 0};
}

bool MainTabButton::hasShadow() const
{
    return graphicsEffect() != nullptr;
}

void MainTabButton::updateShadow()
{
    if (!m_options.isSelected) {
        setGraphicsEffect(nullptr);
        return;
    }
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(2);
    shadow->setOffset(0, 0);
    shadow->setColor(ThemeHelper::withOpacity(QColor::fromRgba(ThemeTone::hint), 0.5));
    setGraphicsEffect(shadow);
}

QColor MainTabButton::currentFill() const
{
    return blendTabColour(ThemeHelper::roles().raised, ThemeHelper::primaryColor(),
                          m_progress.currentValue().toReal());
}

QColor MainTabButton::titleColor() const
{
    return m_options.isSelected ? ThemeHelper::roles().onPrimary : ThemeHelper::textColor();
}

QSize MainTabButton::sizeHint() const
{
    // Rounded up: the title is drawn with fractional advances, and a hint a fraction short
    // would cut it.
    const int title = int(
        std::ceil(QFontMetricsF(tabTitleFont(this, m_options.fontSize)).horizontalAdvance(text())));
    return {m_options.width.value_or(title + 20), m_options.height};
}

QSize MainTabButton::minimumSizeHint() const
{
    return {m_options.width.value_or(20), m_options.height};
}

void MainTabButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline =
        tabOutline(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadii());
    p.fillPath(outline, currentFill());
    if ((underMouse() || hasFocus()) && !m_options.isSelected)
        p.fillPath(outline, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
    p.setPen(QPen(ThemeHelper::borderColor(), 1));
    p.drawPath(outline);
    p.setFont(tabTitleFont(this, m_options.fontSize));
    p.setPen(titleColor());
    p.drawText(QRectF(rect()).adjusted(10, 5, -10, -5), Qt::AlignCenter, shownTitle());
}

QString MainTabButton::shownTitle() const
{
    return QFontMetricsF(tabTitleFont(this, m_options.fontSize))
        .elidedText(text(), Qt::ElideRight, width() - 20);
}
