#include "app/widgets/buttons/icon_button_v2.h"

#include "app/core/toast_center.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/color_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/svg_picture.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QColor focusFill()
{
    return ThemeHelper::withOpacity(ThemeHelper::roles().success, 0.6);
}

} // namespace

IconButtonV2::IconButtonV2(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
    , m_longPress([this] {
        // A long press while busy would start a second run of what is already running.
        if (!m_options.isLoading && m_options.onTap2)
            m_options.onTap2();
    })
{
    setText(m_options.title);
    connect(this, &QAbstractButton::clicked, this, &IconButtonV2::onClicked);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // As large as its content: the centring stretches of the content row would otherwise make
    // the button take all the room of a toolbar. A caller that wants it stretched says so.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_fill.setDuration(200);
    connect(&m_fill, &QVariantAnimation::valueChanged, this, [this] { update(); });
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    rebuildContent();
    m_fill.setStartValue(restingFill());
    m_fill.setEndValue(restingFill());
}

void IconButtonV2::rebuildContent()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_title = nullptr;
    m_icon = nullptr;
    m_spinner = nullptr;
    row->setContentsMargins(m_options.horizontalPadding, m_options.verticalPadding,
                            m_options.horizontalPadding, m_options.verticalPadding);
    row->addStretch();
    if (m_options.isLoading) {
        m_spinner = new CircularProgress(m_options.iconsize, 3, this);
        m_spinner->setTint([colour = m_options.iconColor] {
            return colour.isValid() ? colour : ThemeHelper::textColor();
        });
        row->addWidget(m_spinner);
        row->addStretch();
        return;
    }
    const bool hasIcon = !m_options.icon.isEmpty();
    const bool hasTitle = !m_options.title.isNull();
    const auto addPictures = [&] {
        if (hasIcon) {
            m_icon =
                new SvgPicture(m_options.icon, QSize(m_options.iconsize, m_options.iconsize), this);
            const QColor colour = m_options.iconColor;
            m_icon->setTint(
                [colour] { return colour.isValid() ? colour : ThemeHelper::textColor(); });
            row->addWidget(m_icon);
        }
        if (!m_options.imageIcon.isEmpty())
            row->addWidget(new SvgPicture(m_options.imageIcon, QSize(16, 16), this));
    };
    const auto addGaps = [&] {
        if (m_options.gap)
            row->addSpacing(*m_options.gap);
        if (hasIcon && hasTitle)
            row->addSpacing(3);
    };
    const auto addTitle = [&] {
        if (!hasTitle)
            return;
        CustomText::Style style = CustomText::style(m_options.size, m_options.titleWeight);
        style.maxLines = 1;
        style.lineHeight = 1.0;
        m_title = new CustomText(m_options.title, style, this);
        m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(m_title, 0, Qt::AlignVCenter);
    };
    if (m_options.iconAtEnd) {
        addTitle();
        addGaps();
        addPictures();
    } else {
        addPictures();
        addGaps();
        addTitle();
    }
    row->addStretch();
    updateColours();
}

void IconButtonV2::setLoading(bool loading)
{
    if (loading == m_options.isLoading)
        return;
    m_options.isLoading = loading;
    rebuildContent();
}

void IconButtonV2::setTitle(const QString &title)
{
    m_options.title = title;
    setText(title);
    rebuildContent();
}

void IconButtonV2::setColors(const QColor &fill, const QColor &title)
{
    m_options.bgColor = fill;
    m_options.titleColor = title;
    rebuildContent();
    update();
}

QColor IconButtonV2::restingFill() const
{
    return m_options.bgColor.isValid() ? m_options.bgColor : ThemeHelper::roles().raised;
}

QColor IconButtonV2::currentFill() const
{
    const QColor c = m_fill.currentValue().value<QColor>();
    return c.isValid() ? c : restingFill();
}

QColor IconButtonV2::titleColorNow() const
{
    if (m_focused)
        return ThemeHelper::isDark() ? QColor(Qt::white) : QColor::fromRgba(ThemeTone::focusText);
    return m_options.titleColor.isValid() ? m_options.titleColor : ThemeHelper::textColor();
}

QColor IconButtonV2::borderNow() const
{
    if (!m_options.showBorder)
        return Qt::transparent;
    return m_options.borderColor.isValid() ? m_options.borderColor
                                           : getBorderColor(getThemeStatus(), true);
}

void IconButtonV2::updateColours()
{
    if (m_title) {
        CustomText::Style style = m_title->style();
        style.color = titleColorNow();
        m_title->setStyle(style);
    }
    const QColor from = currentFill();
    const QColor to = m_focused ? focusFill() : restingFill();
    m_fill.stop();
    m_fill.setStartValue(from);
    m_fill.setEndValue(to);
    if (isVisible() && from != to)
        m_fill.start();
    else
        m_fill.setCurrentTime(m_fill.duration());
    update();
}

void IconButtonV2::onClicked()
{
    if (m_options.isLoading) {
        snackbarV2(AlertType::warning, u"Please wait while we process your request"_s);
        return;
    }
    const QPointer<IconButtonV2> self(this);
    Q_EMIT tapped();
    if (self && m_options.onTap)
        m_options.onTap();
}

void IconButtonV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, m_options.radius, m_options.radius);
    QColor fill = currentFill();
    if (!isEnabled())
        fill = ThemeHelper::withOpacity(fill, 0.6);
    painter.fillPath(path, fill);
    if (underMouse() && isEnabled() && !m_focused)
        painter.fillPath(path, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
    // The border keeps its width when hidden, so the content does not move.
    painter.setPen(QPen(borderNow(), 1));
    painter.drawPath(path);
}

void IconButtonV2::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_options.isLoading || !m_options.onTap2) {
        QAbstractButton::contextMenuEvent(event);
        return;
    }
    event->accept();
    m_options.onTap2();
}

void IconButtonV2::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_options.onTap2)
        m_longPress.start();
    QAbstractButton::mousePressEvent(event);
}

void IconButtonV2::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_longPress.finish()) {
        // A long press ran its own action; it is not also a tap.
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void IconButtonV2::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButtonV2::focusInEvent(QFocusEvent *event)
{
    m_focused = true;
    updateColours();
    QAbstractButton::focusInEvent(event);
}

void IconButtonV2::focusOutEvent(QFocusEvent *event)
{
    m_focused = false;
    updateColours();
    QAbstractButton::focusOutEvent(event);
}

void IconButtonV2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}
