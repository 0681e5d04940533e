#include "app/widgets/custom_text.h"

#include "app/theme/theme_helper.h"

#include <QCache>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QFont::Weight toQtWeight(int weight)
{
    return QFont::Weight(qBound(100, weight, 900));
}

// The advances and the prepared glyphs of the lines drawn, shared by every text: a card list
// makes the same words ("Added by", a customer's name, "TIME") in each card, and a card is made
// anew each time it scrolls into view. Keyed by the font's key and the line; GUI thread only.
QString lineKey(const QString &fontKey, const QString &line)
{
    return fontKey + QChar(u'\x1f') + line;
}

qreal sharedAdvance(const QString &fontKey, const QFont &font, const QString &line)
{
    static QHash<QString, qreal> advances;
    const QString key = lineKey(fontKey, line);
    if (const auto known = advances.constFind(key); known != advances.constEnd())
        return *known;
    // Texts come and go with the records shown: the table starts again rather than grow.
    if (advances.size() > 4000)
        advances.clear();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(line);
    advances.insert(key, advance);
    return advance;
}

QStaticText sharedStaticText(const QString &fontKey, const QFont &font, const QString &line)
{
    static QCache<QString, QStaticText> prepared(2000);
    const QString key = lineKey(fontKey, line);
    if (const QStaticText *known = prepared.object(key))
        return *known;
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    prepared.insert(key, new QStaticText(text));
    return text;
}

// A text's font and what follows from it, shared by every text made with the same base font,
// size and weight (or the same whole font, down to which of its attributes it sets): a font made
// anew for each text had its engine looked up again to measure its line spacing, and its key
// written out: about half of making a text. The copies share one font, whose engine is then found
// once. GUI thread only.
struct FontMeasures
{
    QFont font;
    QString key;
    qreal lineSpacing = 0;
    qreal ellipsisWidth = 0;
};

struct KnownFont
{
    QFont base;
    int size = 0;
    int weight = 0;
    bool whole = false; // `base` is the font itself, not the one a size and weight are set on
    FontMeasures measures;
};

QList<KnownFont> &knownFonts()
{
    static QList<KnownFont> known = [] {
        // Fonts added or removed may measure another way: what was measured is forgotten.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { knownFonts().clear(); });
        return QList<KnownFont>();
    }();
    return known;
}

const FontMeasures &sharedMeasures(const QFont &base, int size, int weight, bool whole)
{
    QList<KnownFont> &known = knownFonts();
    for (const KnownFont &entry : std::as_const(known)) {
        if (entry.whole == whole && entry.size == size && entry.weight == weight &&
            entry.base == base && entry.base.resolveMask() == base.resolveMask())
            return entry.measures;
    }
    // A page has a few dozen; the list starts again rather than grow past that many.
    if (known.size() >= 64)
        known.clear();
    FontMeasures measures;
    measures.font = base;
    if (!whole) {
        measures.font.setFamily(u"Rubik"_s);
        measures.font.setPixelSize(size);
        measures.font.setWeight(QFont::Weight(weight));
    }
    measures.key = measures.font.key();
    const QFontMetricsF metrics(measures.font);
    measures.lineSpacing = metrics.lineSpacing();
    measures.ellipsisWidth = metrics.horizontalAdvance(QChar(0x2026));
    known.append({base, size, weight, whole, std::move(measures)});
    return known.constLast().measures;
}

} // namespace

CustomTextPainter::CustomTextPainter(const QString &text, const CustomTextStyle &style,
                                     const QFont &base)
    : m_text(text)
    , m_style(style)
{
    takeFont(base);
}

bool CustomTextPainter::setText(const QString &text)
{
    if (text == m_text)
        return false;
    m_text = text;
    forgetLines();
    m_naturalWidth = -1;
    return true;
}

void CustomTextPainter::setStyle(const CustomTextStyle &style, const QFont &base)
{
    m_style = style;
    takeFont(base);
}

void CustomTextPainter::setBaseFont(const QFont &base)
{
    takeFont(base);
}

void CustomTextPainter::takeFont(const QFont &base)
{
    const FontMeasures &measures =
        m_style.textStyle ? sharedMeasures(m_style.textStyle->font, 0, 0, true)
                          : sharedMeasures(base, m_style.size, toQtWeight(m_style.weight), false);
    m_font = measures.font;
    m_fontKey = measures.key;
    m_lineSpacing = m_style.textStyle || m_style.lineHeight <= 0
                        ? measures.lineSpacing
                        : m_style.lineHeight * m_font.pixelSize();
    m_ellipsisWidth = measures.ellipsisWidth;
    m_naturalWidth = -1;
    forgetLines();
}

qreal CustomTextPainter::naturalWidth() const
{
    if (m_naturalWidth < 0) {
        qreal widest = 0;
        for (const QString &paragraph : m_text.split(u'\n'))
            widest = qMax(widest, sharedAdvance(m_fontKey, m_font, paragraph));
        m_naturalWidth = widest;
        // A line or paragraph separator or a tab breaks or moves the text its own way: such a
        // text is laid out even where it fits.
        m_plain = !m_text.contains(QChar::LineSeparator) &&
                  !m_text.contains(QChar::ParagraphSeparator) && !m_text.contains(u'\t');
        m_fitted = QStringList{m_text.trimmed()};
    }
    return m_naturalWidth;
}

QColor CustomTextPainter::textColor() const
{
    if (m_style.textStyle)
        return m_style.textStyle->color.isValid() ? m_style.textStyle->color
                                                  : ThemeHelper::textColor();
    return m_style.color.isValid() ? m_style.color : ThemeHelper::textColor();
}

QColor CustomTextPainter::decorationColor() const
{
    if (m_style.textStyle)
        return textColor();
    return m_style.decorationColor.isValid() ? m_style.decorationColor : ThemeHelper::textColor();
}

QStringList CustomTextPainter::lines(int width) const
{
    if (width == m_linesWidth)
        return m_lines;
    const auto known = std::find_if(m_laidOut.cbegin(), m_laidOut.cend(),
                                    [width](const LaidOut &l) { return l.width == width; });
    if (known != m_laidOut.cend()) {
        m_lines = known->lines;
    } else {
        m_lines = computeLines(width);
        m_laidOut[m_nextLaidOut] = {width, m_lines};
        m_nextLaidOut = (m_nextLaidOut + 1) % int(m_laidOut.size());
    }
    m_linesWidth = width;
    m_static.clear();
    return m_lines;
}

void CustomTextPainter::forgetLines()
{
    m_linesWidth = -1;
    m_laidOut.fill({});
    m_nextLaidOut = 0;
}

QStringList CustomTextPainter::computeLines(int width) const
{
    const QFont &f = m_font;
    // Paragraphs narrower than the width are a line each, as laying them out would make them,
    // without shaping the text again: a layout pass asks every text its height at several
    // widths, and most texts fit at most of them. A pixel is kept in hand against rounding.
    const bool fits = naturalWidth() + 1 <= width && m_plain;
    if (fits && m_style.maxLines != 1 && !m_text.contains(u'\n'))
        return m_fitted;
    const QFontMetricsF metrics(f);
    if (m_style.maxLines == 1) {
        // One line is the first paragraph whole, as the last line allowed below takes it, without
        // laying the text out: most texts of a card are one line, and each is asked at several
        // widths while its card is laid out.
        const qsizetype end = m_text.indexOf(u'\n');
        QString first = end < 0 ? m_text : m_text.left(end);
        const qreal advance = end < 0 ? naturalWidth() : metrics.horizontalAdvance(first);
        if (m_style.overflow && advance > width)
            first = metrics.elidedText(first, Qt::ElideRight, width);
        else if (m_style.overflow && end >= 0)
            first = metrics.elidedText(first + u'…', Qt::ElideRight, width);
        return {first};
    }
    QStringList laid;
    const QStringList paragraphs = m_text.split(u'\n');
    if (fits) {
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            if (m_style.maxLines > 0 && laid.size() + 1 == m_style.maxLines) {
                QString rest = paragraphs.at(p);
                if (m_style.overflow && p + 1 < paragraphs.size())
                    rest = metrics.elidedText(rest + u'…', Qt::ElideRight, width);
                laid.append(rest);
                return laid;
            }
            laid.append(paragraphs.at(p).trimmed());
        }
        return laid;
    }
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QTextLayout layout(paragraphs.at(p), f);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            const bool last = m_style.maxLines > 0 && laid.size() + 1 == m_style.maxLines;
            if (last) {
                // The last line allowed takes the rest of its paragraph; it ends in an ellipsis
                // when that is too wide or when later paragraphs are left out.
                QString rest = paragraphs.at(p).mid(line.textStart());
                const bool more = p + 1 < paragraphs.size();
                if (m_style.overflow && metrics.horizontalAdvance(rest) > width)
                    rest = metrics.elidedText(rest, Qt::ElideRight, width);
                else if (m_style.overflow && more)
                    rest = metrics.elidedText(rest + u'…', Qt::ElideRight, width);
                laid.append(rest);
                layout.endLayout();
                return laid;
            }
            laid.append(paragraphs.at(p).mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return laid;
}

int CustomTextPainter::heightForWidth(int width) const
{
    const qsizetype count = m_style.maxLines == 1 ? 1 : qMax<qsizetype>(1, lines(width).size());
    return int(std::ceil(count * m_lineSpacing));
}

QSize CustomTextPainter::sizeHint() const
{
    const int w = int(std::ceil(naturalWidth())) + 1;
    return {w, heightForWidth(w)};
}

QSize CustomTextPainter::minimumSizeHint() const
{
    // Narrower than the text is fine: it wraps or is cut.
    return {int(std::ceil(m_ellipsisWidth)) + 1, int(std::ceil(m_lineSpacing))};
}

void CustomTextPainter::paint(QPainter &painter, const QRect &box) const
{
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    const qreal spacing = m_lineSpacing;
    const QStringList shown = lines(box.width());
    const qreal blockHeight = shown.size() * spacing;
    qreal y = box.y();
    if (m_style.align & Qt::AlignVCenter)
        y += (box.height() - blockHeight) / 2;
    else if (m_style.align & Qt::AlignBottom)
        y += box.height() - blockHeight;
    const Qt::Alignment horizontal = m_style.align & Qt::AlignHorizontal_Mask;
    const int flags = int(horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter;
    // Decoration lines are drawn by hand: the font would draw them in the text's colour, and
    // their colour is the mode's text colour whatever colour the text itself has.
    const int decoration = m_style.textStyle ? 0 : m_style.decoration;
    // Each line's glyphs are kept while the text, its style and the width stay: a list scrolled
    // repaints the same texts many times.
    if (m_static.size() != shown.size()) {
        m_static.clear();
        for (const QString &line : shown)
            m_static.append(sharedStaticText(m_fontKey, m_font, line));
    }
    const qreal lineHeight = metrics.height();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QStaticText &text = m_static.at(i);
        const qreal lineWidth = text.size().width();
        qreal x = box.x();
        if (flags & Qt::AlignRight)
            x += box.width() - lineWidth;
        else if (flags & Qt::AlignHCenter)
            x += (box.width() - lineWidth) / 2;
        const QRectF drawn(x, y + (spacing - lineHeight) / 2, lineWidth, lineHeight);
        painter.setPen(textColor());
        painter.drawStaticText(drawn.topLeft(), text);
        if (decoration != CustomTextStyle::none) {
            painter.setPen(QPen(decorationColor(), qMax(1.0, metrics.lineWidth())));
            const qreal base = drawn.top() + metrics.ascent();
            if (decoration & CustomTextStyle::underline)
                painter.drawLine(QLineF(drawn.left(), base + metrics.underlinePos(), drawn.right(),
                                        base + metrics.underlinePos()));
            if (decoration & CustomTextStyle::lineThrough)
                painter.drawLine(QLineF(drawn.left(), base - metrics.strikeOutPos(), drawn.right(),
                                        base - metrics.strikeOutPos()));
            if (decoration & CustomTextStyle::overline)
                painter.drawLine(QLineF(drawn.left(), drawn.top(), drawn.right(), drawn.top()));
        }
        y += spacing;
    }
}

CustomText::CustomText(const QString &text, QWidget *parent)
    : CustomText(text, Style{}, parent)
{}

CustomText::CustomText(const QString &text, const Style &style, QWidget *parent)
    : QWidget(parent)
    , m_painter(text, style, font())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(text);
    followLineLimit();
}

void CustomText::followLineLimit()
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(hasHeightForWidth());
    setSizePolicy(policy);
}

void CustomText::setText(const QString &text)
{
    if (!m_painter.setText(text))
        return;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void CustomText::setStyle(const Style &style)
{
    m_painter.setStyle(style, font());
    followLineLimit();
    updateGeometry();
    update();
}

QStringList CustomText::shownLines() const
{
    return m_painter.lines(width());
}

int CustomText::heightForWidth(int width) const
{
    return m_painter.heightForWidth(width);
}

QSize CustomText::sizeHint() const
{
    return m_painter.sizeHint();
}

QSize CustomText::minimumSizeHint() const
{
    return m_painter.minimumSizeHint();
}

void CustomText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_painter.paint(painter, rect());
}

void CustomText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_painter.setBaseFont(font());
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

CustomTextFont customTextFont(const QFont &base, int size, int weight)
{
    const FontMeasures &measures = sharedMeasures(base, size, toQtWeight(weight), false);
    return {measures.font, measures.key, measures.lineSpacing, measures.ellipsisWidth};
}

qreal customTextAdvance(const CustomTextFont &font, const QString &line)
{
    return sharedAdvance(font.key, font.font, line);
}

QStaticText customTextGlyphs(const CustomTextFont &font, const QString &line)
{
    return sharedStaticText(font.key, font.font, line);
}
