#include "pdf_text.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Qt's private default resolution: the one a font without a paint device is measured at.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace pdf {

namespace detail {

// A paragraph that is one line when nothing narrower than the line is imposed, and whose glyphs
// are its letters one for one in a script the font's own map reads back.
struct ShapedLine
{
    QList<QGlyphRun> runs;
    int drawnRuns = 0;
    double naturalWidth = 0;
    double height = 0;
    bool usable = false;
};

} // namespace detail

QString Fonts::add(const QByteArray &trueType)
{
    static QMutex mutex;
    static QHash<QByteArray, QString> families;
    const QByteArray key = QCryptographicHash::hash(trueType, QCryptographicHash::Sha1);
    QMutexLocker lock(&mutex);
    if (auto found = families.constFind(key); found != families.constEnd())
        return *found;
    const int id = QFontDatabase::addApplicationFontFromData(trueType);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    QString family = names.value(0);
    families.insert(key, family);
    return family;
}

QFont TextStyle::font() const
{
    QFont f;
    if (!family.isEmpty())
        f.setFamilies({family});
    // Text is measured without a paint device (a device font loses its letter spacing in Qt
    // 6.4), so the size is set such that one pixel of the measure is one point on the page.
    f.setPointSizeF((size > 0 ? size : 12) * 72.0 / qt_defaultDpiY());
    f.setBold(bold);
    f.setItalic(italic);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // Outlines as designed: hinting would snap advances to whole points on a 72-dpi layout.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

namespace {

// The paragraph in Qt's text engine, ready for its lines.
std::unique_ptr<QTextLayout> paragraphLayout(const QString &text, const QFont &font,
                                             Qt::LayoutDirection direction, bool softWrap,
                                             TextAlign align)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(direction);
    option.setWrapMode(softWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // QTextLayout takes visual alignments: the start of a right-to-left paragraph is its right.
    Qt::Alignment alignment = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    switch (align) {
    case TextAlign::none: break;
    case TextAlign::left: alignment = Qt::AlignLeft; break;
    case TextAlign::center: alignment = Qt::AlignHCenter; break;
    case TextAlign::right: alignment = Qt::AlignRight; break;
    case TextAlign::justify: alignment = Qt::AlignJustify; break;
    }
    option.setAlignment(alignment);
    layout->setTextOption(option);
    // Line breaks written into the text are honoured as such.
    layout->setText(QString(text).replace(u'\n', QChar::LineSeparator));
    return layout;
}

// Room a line must leave in its width to be taken as fitting without Qt's line breaking. With
// design metrics Qt breaks only where the advances pass the width (measured in 64ths of a
// point), not where a last glyph's ink overhangs it; the point is a margin against rounding
// and any font whose overhang might count after all. A report's cells have several to spare.
constexpr double fitMargin = 1.0;

// The text as one plain line, shaped once; null when it is not one (see its definition).
std::shared_ptr<const detail::ShapedLine> shapedLine(const QString &text, const TextStyle &style,
                                                     bool softWrap);

} // namespace

double Text::layoutLines(double width)
{
    m_layout = paragraphLayout(text, style.font(), direction, softWrap, align);
    double y = 0;
    double widest = 0;
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        // Unbounded: one line per paragraph, as wide as it needs.
        line.setLineWidth(std::isfinite(width) ? width : 1e7);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    m_layout->endLayout();
    if (m_layout->lineCount() == 0) {
        // An empty paragraph still takes one line, as a blank line in a document does.
        QFontMetricsF metrics(style.font());
        y = metrics.height();
    }
    m_lineHeightSum = y;
    return widest;
}

QSizeF Text::performLayout(const Constraints &constraints)
{
    const bool fromTheLeft =
        direction == Qt::LeftToRight && (align == TextAlign::left || align == TextAlign::none);
    if (fromTheLeft) {
        // A line that fits breaks nowhere: its shaped glyphs are all the layout there is. A
        // line within a point of the edge takes the whole path below, which knows exactly
        // where Qt breaks.
        if (std::shared_ptr<const detail::ShapedLine> shaped = shapedLine(text, style, softWrap);
            shaped && (!softWrap || shaped->naturalWidth + fitMargin <= constraints.maxWidth)) {
            m_layout.reset();
            m_shaped = std::move(shaped);
            m_lineHeightSum = m_shaped->height;
            const double width = std::clamp(std::ceil(m_shaped->naturalWidth * 1000) / 1000,
                                            constraints.minWidth, constraints.maxWidth);
            return {width, m_lineHeightSum};
        }
    }
    m_shaped.reset();
    const double widest = layoutLines(constraints.maxWidth);
    // The paragraph is as wide as its widest line; alignment then acts within that width (or
    // within a wider one the parent insists on), so lines are broken again at the final width.
    const double width =
        std::clamp(std::ceil(widest * 1000) / 1000, constraints.minWidth, constraints.maxWidth);
    // Left-to-right text set from the left breaks and sits the same at any width that holds
    // its widest line: laying it out again would only shape it again (a report's cells are
    // nearly all such text).
    if (fromTheLeft)
        return {width, m_lineHeightSum};
    if (!std::isfinite(constraints.maxWidth) || width != constraints.maxWidth)
        layoutLines(width);
    return {width, m_lineHeightSum};
}

namespace {

bool hasRightToLeftLetter(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// Scripts whose letters a font draws one glyph each, in the order written, so that the font's
// own map reads them back (unless a ligature joins two, which the glyph count shows).
bool isOneGlyphPerLetterScript(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Common || script == QChar::Script_Latin ||
               script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
    });
}

} // namespace

namespace detail {

// Everything of a text and its style that its shape depends on (not its colour).
struct ShapeKey
{
    QString text;
    QString family;
    double size = 0;
    double letterSpacing = 0;
    bool bold = false;
    bool italic = false;
    bool softWrap = true;
    bool operator==(const ShapeKey &other) const = default;
};

size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.family, key.size, key.letterSpacing, key.bold, key.italic,
                      key.softWrap);
}

struct ShapeCache::Lines
{
    QHash<ShapeKey, std::shared_ptr<const ShapedLine>> byText;
};

} // namespace detail

namespace {

std::shared_ptr<const detail::ShapedLine> shapedLine(const QString &text, const TextStyle &style,
                                                     bool softWrap)
{
    // Text that is bound to fail the test below is not shaped an extra time to learn it.
    if (text.isEmpty() || text.contains(u'\n') || !isOneGlyphPerLetterScript(text))
        return nullptr;
    detail::ShapeCache *cache = detail::ShapeCache::current();
    detail::ShapeKey key{text,       style.family, style.size, style.letterSpacing,
                         style.bold, style.italic, softWrap};
    if (cache) {
        if (auto found = cache->lines().byText.constFind(key);
            found != cache->lines().byText.constEnd())
            return (*found)->usable ? *found : nullptr;
    }
    auto shaped = std::make_shared<detail::ShapedLine>();
    // Laid out as layoutLines() lays out an unbounded paragraph, its glyphs kept for the runs.
    const std::unique_ptr<QTextLayout> layout =
        paragraphLayout(text, style.font(), Qt::LeftToRight, softWrap, TextAlign::left);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout->createLine().isValid();
    layout->endLayout();
    if (oneLine) {
        const QTextLine first = layout->lineAt(0);
        shaped->runs = first.glyphRuns();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : std::as_const(shaped->runs)) {
            glyphs += run.glyphIndexes().size();
            if (!run.glyphIndexes().isEmpty())
                ++shaped->drawnRuns;
        }
        shaped->usable =
            first.textStart() == 0 && first.textLength() == text.size() && glyphs == text.size();
        shaped->naturalWidth = first.naturalTextWidth();
        shaped->height = first.height();
    }
    if (!shaped->usable)
        shaped->runs.clear();
    if (cache)
        cache->lines().byText.insert(key, shaped);
    return shaped->usable ? shaped : nullptr;
}

} // namespace

// A line whose glyphs are its letters one for one is drawn as Qt shaped it. Any other line is
// drawn word by word (the glyphs and their places are the same, taken from the shaped line), so
// each word's text objects in the file are known and the finisher can mark what they read as;
// spaces have no ink and are not drawn, readers see the gap.
void Text::paint(QPainter &painter, QPointF topLeft) const
{
    if (m_shaped) {
        painter.save();
        painter.setPen(style.color);
        for (const QGlyphRun &run : m_shaped->runs)
            if (!run.glyphIndexes().isEmpty())
                painter.drawGlyphRun(topLeft, run);
        if (detail::TextRecorder *recorder = detail::TextRecorder::current();
            recorder && m_shaped->drawnRuns > 0)
            recorder->add({QString(), m_shaped->drawnRuns, false});
        painter.restore();
        return;
    }
    if (!m_layout || text.isEmpty())
        return;
    painter.save();
    painter.setPen(style.color);
    const QPointF origin = topLeft + m_layout->position();
    const QString laidOut = m_layout->text();
    detail::TextRecorder *recorder = detail::TextRecorder::current();
    const auto drawRuns = [&](const QList<QGlyphRun> &runs) {
        int drawn = 0;
        for (const QGlyphRun &run : runs) {
            if (run.glyphIndexes().isEmpty())
                continue;
            painter.drawGlyphRun(origin, run);
            ++drawn;
        }
        return drawn;
    };
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const QStringView lineText = QStringView(laidOut).mid(line.textStart(), line.textLength());
        const QList<QGlyphRun> lineRuns = line.glyphRuns();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : lineRuns)
            glyphs += run.glyphIndexes().size();
        if (glyphs == lineText.size() && isOneGlyphPerLetterScript(lineText)) {
            const int runs = drawRuns(lineRuns);
            if (recorder && runs > 0)
                recorder->add({QString(), runs, false});
            continue;
        }
        const int end = line.textStart() + line.textLength();
        for (int at = line.textStart(); at < end;) {
            while (at < end && laidOut[at].isSpace())
                ++at;
            int wordEnd = at;
            while (wordEnd < end && !laidOut[wordEnd].isSpace())
                ++wordEnd;
            if (wordEnd == at)
                break;
            const QList<QGlyphRun> wordRuns = line.glyphRuns(at, wordEnd - at);
            const int runs = drawRuns(wordRuns);
            if (recorder && runs > 0) {
                const QString word = laidOut.mid(at, wordEnd - at);
                // A word of such a script whose glyphs are its letters one for one reads back
                // from the font's own map like such a line: it needs no mark, and a page with
                // none is not rewritten (a wrapped Latin cell of a long report would otherwise
                // have every page unpacked and packed again).
                qsizetype wordGlyphs = 0;
                for (const QGlyphRun &run : wordRuns)
                    wordGlyphs += run.glyphIndexes().size();
                const bool plain = wordGlyphs == word.size() && isOneGlyphPerLetterScript(word);
                recorder->add(
                    {plain ? QString() : word, runs, !plain && !hasRightToLeftLetter(word)});
            }
            at = wordEnd;
        }
    }
    painter.restore();
}

namespace detail {

namespace {
thread_local TextRecorder *currentRecorder = nullptr;
} // namespace

TextRecorder::TextRecorder()
    : m_outer(currentRecorder)
{
    currentRecorder = this;
}

TextRecorder::~TextRecorder()
{
    currentRecorder = m_outer;
}

TextRecorder *TextRecorder::current()
{
    return currentRecorder;
}

namespace {
thread_local ShapeCache *currentShapeCache = nullptr;
} // namespace

ShapeCache::ShapeCache()
    : m_lines(std::make_unique<Lines>())
    , m_outer(currentShapeCache)
{
    currentShapeCache = this;
}

ShapeCache::~ShapeCache()
{
    currentShapeCache = m_outer;
}

ShapeCache *ShapeCache::current()
{
    return currentShapeCache;
}

void TextRecorder::add(DrawnWord word)
{
    if (m_pages.empty())
        startPage();
    m_pages.back().push_back(std::move(word));
}

} // namespace detail

std::shared_ptr<Text> text(QString content, TextStyle style, TextAlign align)
{
    auto t = std::make_shared<Text>(std::move(content), std::move(style));
    t->align = align;
    return t;
}

} // namespace pdf
