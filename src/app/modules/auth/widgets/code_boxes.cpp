#include "app/modules/auth/widgets/code_boxes.h"

#include "app/modules/auth/widgets/auth_look.h"
#include "app/theme/theme_helper.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int boxGap = 10;

} // namespace

CodeBoxes::CodeBoxes(int length, QWidget *parent)
    : QWidget(parent)
    , m_length(length)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CodeBoxes::setText(const QString &text)
{
    const QString shown = text.left(m_length);
    if (shown == m_text)
        return;
    m_text = shown;
    update();
}

void CodeBoxes::setBoxWidth(int width)
{
    m_box = qMax(24, width);
    updateGeometry();
    update();
}

QSize CodeBoxes::sizeHint() const
{
    return {m_length * m_box + (m_length - 1) * boxGap, m_box + 4};
}

void CodeBoxes::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPixelSize(qMax(14, m_box / 2 - 2));
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QColor primary = ThemeHelper::primaryColor();
    for (int i = 0; i < m_length; ++i) {
        const QRectF box(i * (m_box + boxGap) + 1, 2, m_box - 2, m_box - 2);
        const bool filled = i < m_text.size();
        const bool current = hasFocus() && i == m_text.size();
        QColor fill = filled ? primary : AuthLook::inputFill();
        if (filled)
            fill.setAlphaF(0.12);
        QPainterPath path;
        path.addRoundedRect(box, 8, 8);
        painter.fillPath(path, fill);
        painter.setPen(
            QPen(current || filled ? primary : ThemeHelper::borderColor(), current ? 2 : 1));
        painter.drawPath(path);
        if (filled) {
            painter.setPen(ThemeHelper::textColor());
            painter.drawText(box, Qt::AlignCenter, m_text.at(i));
        }
    }
}

void CodeBoxes::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace) {
        if (!m_text.isEmpty()) {
            m_text.chop(1);
            update();
            Q_EMIT textEdited(m_text);
        }
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9') {
        if (m_text.size() >= m_length)
            return;
        m_text += typed;
        update();
        Q_EMIT textEdited(m_text);
        if (m_text.size() == m_length) {
            clearFocus();
            Q_EMIT completed(m_text);
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

// The press is taken here: passed on, it reaches the page, whose "tap beside the boxes" takes
// the focus straight back, and a user who clicked a box could not type the code.
void CodeBoxes::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void CodeBoxes::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CodeBoxes::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}
