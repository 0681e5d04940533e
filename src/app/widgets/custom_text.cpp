#include "app/widgets/custom_text.h"

#include "app/data/theme/theme_helper.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

QFont::Weight toQtWeight(int weight)
{
    return QFont::Weight(qBound(100, weight, 900));
}

} // namespace

CustomText::CustomText(const QString &text, QWidget *parent)
    : CustomText(text, Style{}, parent)
{}

CustomText::CustomText(const QString &text, const Style &style, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_style(style)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void CustomText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QFont CustomText::textFont() const
{
    QFont f = font();
    f.setPixelSize(m_style.size);
    f.setWeight(toQtWeight(m_style.weight));
    return f;
}

QColor CustomText::textColor() const
{
    return m_style.color.isValid() ? m_style.color : ThemeHelper::textColor();
}

QStringList CustomText::layoutLines(int width) const
{
    const QFont f = textFont();
    const QFontMetricsF metrics(f);
    QStringList lines;
    const QStringList paragraphs = m_text.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs.at(p), f);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            const bool last = m_style.maxLines > 0 && lines.size() + 1 == m_style.maxLines;
            if (last) {
                // The last line allowed takes the rest of its paragraph; it ends in an ellipsis
                // when that is too wide or when later paragraphs are left out.
                QString rest = paragraphs.at(p).mid(line.textStart());
                const bool more = p + 1 < paragraphs.size();
                if (m_style.overflow && metrics.horizontalAdvance(rest) > width)
                    rest = metrics.elidedText(rest, Qt::ElideRight, width);
                else if (m_style.overflow && more)
                    rest = metrics.elidedText(rest + u'…', Qt::ElideRight, width);
                lines.append(rest);
                layout.endLayout();
                return lines;
            }
            lines.append(paragraphs.at(p).mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

QStringList CustomText::shownLines() const
{
    return layoutLines(width());
}

int CustomText::heightForWidth(int width) const
{
    const QFontMetricsF metrics(textFont());
    const qsizetype count = qMax<qsizetype>(1, layoutLines(width).size());
    return int(std::ceil(count * metrics.lineSpacing()));
}

QSize CustomText::sizeHint() const
{
    const QFontMetricsF metrics(textFont());
    qreal widest = 0;
    for (const QString &paragraph : m_text.split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(paragraph));
    const int w = int(std::ceil(widest)) + 1;
    return {w, heightForWidth(w)};
}

QSize CustomText::minimumSizeHint() const
{
    const QFontMetricsF metrics(textFont());
    // Narrower than the text is fine: it wraps or is cut.
    return {int(std::ceil(metrics.horizontalAdvance(QChar(0x2026)))) + 1,
            int(std::ceil(metrics.lineSpacing()))};
}

void CustomText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(textFont());
    painter.setPen(textColor());
    const QFontMetricsF metrics(textFont());
    const QStringList lines = layoutLines(width());
    const qreal blockHeight = lines.size() * metrics.lineSpacing();
    qreal y = 0;
    if (m_style.align & Qt::AlignVCenter)
        y = (height() - blockHeight) / 2;
    else if (m_style.align & Qt::AlignBottom)
        y = height() - blockHeight;
    const Qt::Alignment horizontal = m_style.align & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        const QRectF rect(0, y, width(), metrics.lineSpacing());
        painter.drawText(rect, int(horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter,
                         line);
        y += metrics.lineSpacing();
    }
}

void CustomText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

CustomText *getAppBarTitle(const QString &text, QWidget *parent)
{
    CustomText::Style style;
    style.size = 15;
    style.weight = 500;
    style.maxLines = 1;
    return new CustomText(text, style, parent);
}
