#include "app/widgets/buttons/link_text.h"

#include "app/widgets/app_assets.h"
#include "app/widgets/svg_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

using namespace Qt::StringLiterals;

namespace {

constexpr int iconGap = 4;

QString iconAsset(const QString &icon)
{
    return icon.startsWith(u":/"_s) ? icon : u":/assets/icons/"_s + icon + u".svg"_s;
}

} // namespace

LinkText::LinkText(const QString &text, std::function<void()> onTap, QWidget *parent)
    : LinkText(text, std::move(onTap), Look{}, parent)
{}

LinkText::LinkText(const QString &text, std::function<void()> onTap, Look look, QWidget *parent)
    : QAbstractButton(parent)
    , m_look(std::move(look))
{
    initAppAssets();
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

QFont LinkText::textFont() const
{
    QFont f = font();
    f.setPixelSize(m_look.size);
    f.setWeight(QFont::Weight(m_look.weight));
    return f;
}

QColor LinkText::textColor() const
{
    return ThemeHelper::roles().*m_look.colour;
}

QSize LinkText::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    int width = metrics.horizontalAdvance(text()) + 2;
    if (!m_look.icon.isEmpty())
        width += iconGap + m_look.size;
    return {width, metrics.height() + 4};
}

QSize LinkText::minimumSizeHint() const
{
    return {QFontMetrics(textFont()).averageCharWidth() * 3, sizeHint().height()};
}

void LinkText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = textColor();
    painter.setFont(textFont());
    painter.setPen(colour);
    const QFontMetrics metrics(textFont());
    const int iconRoom = m_look.icon.isEmpty() ? 0 : iconGap + m_look.size;
    // Elided against the room there is, measured as drawn: an exact fit must not lose letters
    // to rounding.
    const QString shown =
        metrics.elidedText(text(), Qt::ElideRight, std::max(0, width() - iconRoom));
    const int textWidth = std::min(metrics.horizontalAdvance(shown) + 1, width() - iconRoom);
    const int contentWidth = textWidth + iconRoom;
    int left = 0;
    if (m_look.align & Qt::AlignRight)
        left = width() - contentWidth;
    else if (m_look.align & Qt::AlignHCenter)
        left = (width() - contentWidth) / 2;
    const QRect textBox(left, 0, textWidth, height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (iconRoom > 0) {
        const QRectF box(textBox.right() + iconGap, (height() - m_look.size) / 2.0, m_look.size,
                         m_look.size);
        painter.drawImage(box, SvgPicture::renderAsset(iconAsset(m_look.icon), box.size(),
                                                       devicePixelRatioF(), colour));
    }
    if (hasFocus()) {
        QPen focus(colour);
        focus.setStyle(Qt::DotLine);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
