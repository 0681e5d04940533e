#include "app/modules/mpin/widgets/pin_field.h"

#include "app/modules/mpin/mpin_constants.h"
#include "app/theme/theme_helper.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int cell = 30;
constexpr int focusedCell = 32;
constexpr int gap = 15;

} // namespace

PinField::PinField(int length, QWidget *parent)
    : QWidget(parent)
    , m_length(length)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PinField::setFilled(int count)
{
    count = qBound(0, count, m_length);
    if (count == m_filled)
        return;
    m_filled = count;
    update();
}

QSize PinField::sizeHint() const
{
    return {m_length * cell + (m_length - 1) * gap + (focusedCell - cell), focusedCell + 2};
}

void PinField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    QFont font = this->font();
    for (int i = 0; i < m_length; ++i) {
        const bool isFocused = hasFocus() && i == m_filled;
        const bool isFilled = i < m_filled;
        const int side = isFocused ? focusedCell : cell;
        const int x = i * (cell + gap) + (focusedCell - side) / 2;
        const QRectF box(x, (height() - side) / 2.0, side, side);
        QColor background;
        if (isFocused)
            background = ThemeHelper::roles().success;
        else if (dark)
            background = ThemeHelper::getDarkThemeColor(3);
        else if (isFilled) {
            background = ThemeHelper::primaryColor();
            background.setAlphaF(0.5);
        } else
            background = ThemeHelper::roles().subtle;
        QPainterPath path;
        path.addRoundedRect(box, 5, 5);
        painter.fillPath(path, background);
        if (isFilled) {
            font.setPixelSize(20);
            painter.setFont(font);
            painter.setPen(ThemeHelper::roles().onPrimary);
            painter.drawText(box, Qt::AlignCenter, u"•"_s);
        } else if (isFocused) {
            painter.setPen(QPen(ThemeHelper::roles().onPrimary, 2));
            painter.drawLine(QPointF(box.center().x(), box.top() + 8),
                             QPointF(box.center().x(), box.bottom() - 8));
        }
    }
}

void PinField::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace) {
        Q_EMIT clearTyped();
        return;
    }
    if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9') {
        Q_EMIT digitTyped(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinField::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PinField::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
