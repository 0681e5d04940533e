#include "app/widgets/custom_toggle_buttons.h"

#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int padding = 4;
constexpr int gap = 5;
constexpr qreal radius = 20;

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

CustomToggleButtons::CustomToggleButtons(QStringList options, QString value,
                                         std::function<void(const QString &)> onChanged,
                                         std::optional<int> width, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_value(std::move(value))
    , m_onChanged(std::move(onChanged))
    , m_width(width)
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(u"customToggleButtons"_s);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (const QString &option : std::as_const(m_options))
        m_shown.append(option == m_value ? 1.0 : 0.0);
    m_animation->setDuration(animationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &step) {
        const qreal t = step.toReal();
        for (qsizetype i = 0; i < m_shown.size(); ++i) {
            const qreal target = m_options.at(i) == m_value ? 1.0 : 0.0;
            m_shown[i] = m_from.value(i) + (target - m_from.value(i)) * t;
        }
        update();
    });
}

void CustomToggleButtons::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_from = m_shown;
    m_animation->stop();
    m_animation->start();
}

int CustomToggleButtons::pillWidth() const
{
    if (m_width)
        return *m_width;
    const double window = windowWidthOf(this);
    return std::isnan(window) ? 300 : int(window * 0.3);
}

QSize CustomToggleButtons::sizeHint() const
{
    return {pillWidth(), pillHeight};
}

QSize CustomToggleButtons::minimumSizeHint() const
{
    return sizeHint();
}

QRect CustomToggleButtons::cellRect(int index) const
{
    const int count = int(m_options.size());
    if (index < 0 || index >= count)
        return {};
    const int cell = (width() - 2 * padding - gap * count) / count;
    return {padding + index * (cell + gap), padding, cell, height() - 2 * padding};
}

void CustomToggleButtons::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    const QColor pill =
        dark ? ThemeHelper::getDarkThemeColor(3) : ThemeHelper::colors().page(false).bgColor;
    const QColor primary = ThemeHelper::primaryColor();
    const QColor idleText = dark ? QColor(255, 255, 255, 204) : QColor::fromRgba(ThemeTone::ink);
    p.setPen(Qt::NoPen);
    p.setBrush(pill);
    p.drawRoundedRect(QRectF(rect()), radius, radius);
    QFont font = appFont();
    font.setPixelSize(13);
    p.setFont(font);
    for (int i = 0; i < m_options.size(); ++i) {
        const qreal t = m_shown.value(i);
        const QRectF cell = QRectF(cellRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(mix(pill, ThemeHelper::withOpacity(primary, 0.3), t), 1));
        p.setBrush(mix(pill, Qt::white, t));
        p.drawRoundedRect(cell, radius, radius);
        p.setPen(mix(idleText, primary, t));
        p.drawText(cell, Qt::AlignCenter, m_options.at(i));
    }
    if (hasFocus()) {
        p.setPen(QPen(ThemeHelper::withOpacity(primary, 0.6), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

void CustomToggleButtons::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < m_options.size(); ++i) {
        if (cellRect(i).contains(event->position().toPoint())) {
            if (m_onChanged)
                m_onChanged(m_options.at(i));
            return;
        }
    }
}

// Left and Right report the neighbouring option, so the choice can be made without a mouse.
void CustomToggleButtons::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : (event->key() == Qt::Key_Left ? -1 : 0);
    if (step == 0 || m_options.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int current = selectedIndex();
    const int next = current < 0 ? (step > 0 ? 0 : int(m_options.size()) - 1)
                                 : qBound(0, current + step, int(m_options.size()) - 1);
    if (m_onChanged)
        m_onChanged(m_options.at(next));
}
