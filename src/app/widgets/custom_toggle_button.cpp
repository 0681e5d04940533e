#include "app/widgets/custom_toggle_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    update();
}

QRectF ToggleSwitchFace::track() const
{
    const QSizeF shape = m_look == Look::cupertino ? cupertinoShape : materialShape;
    const QSizeF fitted = shape.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QColor ToggleSwitchFace::trackColour() const
{
    if (m_look == Look::cupertino)
        return m_value ? ThemeHelper::primaryColor() : QColor::fromRgba(ThemeTone::radioOff);
    if (m_value)
        return QColor::fromRgba(ThemeTone::success);
    return QColor::fromRgba(ThemeHelper::isDark() ? ThemeTone::switchOffDark
                                                  : ThemeTone::switchOffLight);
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
    const qreal inset = bar.height() * 0.1;
    const qreal knob = bar.height() - 2 * inset;
    const qreal x = m_value ? bar.right() - inset - knob : bar.left() + inset;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, bar.top() + inset, knob, knob));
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
