#include "app/widgets/custom_toggle_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// Proportions of the two switches as the platforms draw them (width by height).
constexpr QSizeF cupertinoShape(51, 31);
constexpr QSizeF materialShape(52, 32);

} // namespace

ToggleSwitchFace::ToggleSwitchFace(Look look, QSize box, QWidget *parent)
    : QWidget(parent)
    , m_look(look)
    , m_box(box)
{
    setObjectName(u"switch"_s);
    setFixedSize(box);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitchFace::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    if (m_look == Look::status)
        setAccessibleName(value ? u"ON"_s : u"OFF"_s);
    if (m_slide)
        m_slide->stop();
    const qreal to = value ? 1 : 0;
    // A switch that is not on screen yet shows its value at once; one in view slides to it.
    if (m_look != Look::status || !isVisible()) {
        m_knobAt = to;
        update();
        return;
    }
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(200);
    m_slide->setStartValue(m_knobAt);
    m_slide->setEndValue(to);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &at) {
        m_knobAt = at.toReal();
        update();
    });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

QRectF ToggleSwitchFace::track() const
{
    if (m_look == Look::status)
        return QRectF(QPointF(0, 0), QSizeF(size()));
    const QSizeF shape = m_look == Look::cupertino ? cupertinoShape : materialShape;
    const QSizeF fitted = shape.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QColor ToggleSwitchFace::trackColour() const
{
    if (m_look == Look::status)
        return QColor::fromRgba(m_value ? ThemeTone::success : ThemeTone::danger);
    if (m_look == Look::cupertino)
        return m_value ? ThemeHelper::primaryColor() : QColor::fromRgba(ThemeTone::radioOff);
    if (m_value)
        return QColor::fromRgba(ThemeTone::success);
    return QColor::fromRgba(ThemeHelper::isDark() ? ThemeTone::switchOffDark
                                                  : ThemeTone::switchOffLight);
}

QRectF ToggleSwitchFace::knob() const
{
    QRectF bar = track();
    if (m_look == Look::material)
        bar = bar.adjusted(0, bar.height() * 0.1, 0, -bar.height() * 0.1);
    // The status switch's knob keeps 2 points from the ends and 4 from the edges.
    const QMarginsF inset = m_look == Look::status
                                ? QMarginsF(2, 4, 2, 4)
                                : QMarginsF(bar.height() * 0.1, bar.height() * 0.1,
                                            bar.height() * 0.1, bar.height() * 0.1);
    const QRectF inside = bar.marginsRemoved(inset);
    const qreal size = inside.height();
    return {inside.left() + (inside.width() - size) * m_knobAt, inside.top(), size, size};
}

void ToggleSwitchFace::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF bar = track();
    if (m_look == Look::material)
        bar = bar.adjusted(0, bar.height() * 0.1, 0, -bar.height() * 0.1);
    const qreal r = bar.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(trackColour());
    p.drawRoundedRect(bar, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(knob());
    if (hasFocus()) {
        p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.6), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(bar.adjusted(-1, -1, 1, 1), r + 1, r + 1);
    }
}

void ToggleSwitchFace::flip()
{
    if (m_onChanged)
        m_onChanged(!m_value);
}

void ToggleSwitchFace::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        flip();
}

void ToggleSwitchFace::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        flip();
        return;
    }
    QWidget::keyPressEvent(event);
}

CustomToggleButton::CustomToggleButton(const QString &title, bool value,
                                       std::function<void(bool)> onChanged, qreal gap,
                                       QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"customToggleButton"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    CustomText::Style style = CustomText::style(13, 400);
    style.color = QColor::fromRgba(ThemeTone::radioOff);
    m_caption = new CustomText(title, style, this);
    row->addWidget(m_caption, 0, Qt::AlignVCenter);
    row->addSpacing(qRound(gap));
    const QSize box = ResponsiveWidget::isSmallScreen(parent) ? QSize(50, 20) : QSize(60, 30);
    m_switch = new ToggleSwitchFace(ToggleSwitchFace::Look::cupertino, box, this);
    m_switch->setValue(value);
    m_switch->setOnChanged(std::move(onChanged));
    row->addWidget(m_switch);
}

CustomToggleButtonV2::CustomToggleButtonV2(bool value, std::function<void(bool)> onChanged,
                                           Options options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"customToggleButtonV2"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (options.title) {
        m_caption = new CustomText(*options.title, CustomText::style(13, 400), this);
        row->addWidget(m_caption, 0, Qt::AlignVCenter);
    }
    const qreal gap = options.gap.value_or(options.title ? 5 : 0);
    if (gap > 0)
        row->addSpacing(qRound(gap));
    m_switch = new ToggleSwitchFace(ToggleSwitchFace::Look::material,
                                    QSize(qRound(options.width), qRound(options.height)), this);
    m_switch->setValue(value);
    m_switch->setOnChanged(std::move(onChanged));
    row->addWidget(m_switch);
}

CustomSwitch::CustomSwitch(bool value, std::function<void(bool)> onChanged, QWidget *parent)
    : ToggleSwitchFace(Look::status, QSize(40, 20), parent)
{
    setObjectName(u"customSwitch"_s);
    setValue(value);
    setAccessibleName(value ? u"ON"_s : u"OFF"_s);
    setOnChanged(std::move(onChanged));
}
