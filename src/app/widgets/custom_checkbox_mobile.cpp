#include "app/widgets/custom_checkbox_mobile.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int boxHeight = 50;
constexpr int sidePadding = 10;
constexpr int captionGap = 28;
constexpr qreal patch = 36; // the rounded patch the check box sits on
constexpr qreal check = 20;

} // namespace

CustomCheckboxMobile::CustomCheckboxMobile(const QString &title, bool value,
                                           std::function<void(bool)> onChanged, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
{
    setObjectName(u"customCheckboxMobile"_s);
    setFixedHeight(boxHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CustomCheckboxMobile::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

QFont CustomCheckboxMobile::captionFont() const
{
    QFont font = appFont();
    font.setPixelSize(16);
    return font;
}

QSize CustomCheckboxMobile::sizeHint() const
{
    const int text = QFontMetrics(captionFont()).horizontalAdvance(m_title);
    return {2 * sidePadding + text + captionGap + int(patch), boxHeight};
}

QRectF CustomCheckboxMobile::checkRect() const
{
    const int text = QFontMetrics(captionFont()).horizontalAdvance(m_title);
    const qreal content = text + captionGap + patch;
    const qreal left = (width() - content) / 2 + text + captionGap;
    return {left + (patch - check) / 2, (height() - check) / 2, check, check};
}

void CustomCheckboxMobile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    p.setPen(QPen(dark ? QColor(Qt::gray) : QColor::fromRgba(ThemeTone::hairlineLight), 1));
    p.setBrush(dark ? QColor::fromRgba(ThemeTone::darkDialog) : QColor(Qt::white));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QRectF box = checkRect();
    const int text = QFontMetrics(captionFont()).horizontalAdvance(m_title);
    p.setFont(captionFont());
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(box.left() - (patch - check) / 2 - captionGap - text, 0, text, height()),
               Qt::AlignVCenter | Qt::AlignLeft, m_title);

    const QRectF under = box.adjusted(-(patch - check) / 2, -(patch - check) / 2,
                                      (patch - check) / 2, (patch - check) / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(dark ? ThemeTone::checkPatchDark : ThemeTone::sheetLight));
    p.drawRoundedRect(under, 10, 10);
    const QColor green = QColor::fromRgba(ThemeTone::success);
    p.setPen(QPen(green, 3));
    p.setBrush(m_value ? green : QColor(Qt::transparent));
    p.drawEllipse(box.adjusted(1.5, 1.5, -1.5, -1.5));
    if (m_value) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = box.center();
        p.drawPolyline(QList<QPointF>{c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)});
    }
    if (hasFocus()) {
        p.setPen(QPen(green, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(under, 10, 10);
    }
}

void CustomCheckboxMobile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_onChanged &&
        rect().contains(event->position().toPoint()))
        m_onChanged(!m_value);
}

void CustomCheckboxMobile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && m_onChanged) {
        m_onChanged(!m_value);
        return;
    }
    QWidget::keyPressEvent(event);
}
