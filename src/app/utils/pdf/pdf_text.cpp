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
    bool underline = false;
    bool operator==(const ShapeKey &other) const = default;
};

size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.family, key.size, key.letterSpacing, key.bold, key.italic,
                      key.softWrap, key.underline);
}

// A paragraph that is one line when nothing narrower than the line is imposed, and whose glyphs
// are its letters one for one in a script the font's own map reads back.
struct ShapedLine
{
    ShapeKey key;
    QList<QGlyphRun> runs; // the ones that have glyphs
    double naturalWidth = 0;
    double height = 0;
    bool usable = false;
};

// One piece a paragraph that took Qt's line breaking draws (a whole line, or a word), with what
// it reads as; only runs that have glyphs.
struct DrawnPiece
{
    QList<QGlyphRun> runs;
    DrawnWord word;
};

struct LaidOutParagraph
{
    QSizeF size;
    std::vector<DrawnPiece> pieces;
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
    // The glyph runs carry the flag, and the painter draws the line under them.
    f.setUnderline(underline);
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

// A paragraph that took Qt's line breaking: its shape, and how and in what room it was set.
struct ParagraphKey
{
    ShapeKey shape;
    TextAlign align = TextAlign::none;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double minWidth = 0;
    double maxWidth = 0;
    int maxLines = 0;
    bool operator==(const ParagraphKey &other) const = default;
};

size_t qHash(const ParagraphKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.shape, int(key.align), int(key.direction), key.minWidth,
                      key.maxWidth, key.maxLines);
}

struct ShapeCache::Lines
{
    QHash<ShapeKey, std::shared_ptr<const ShapedLine>> byText;
    QHash<ParagraphKey, std::shared_ptr<const LaidOutParagraph>> paragraphs;
    // One font per style (keyed with an empty text): a font made anew looks its face up again.
    QHash<ShapeKey, QFont> fonts;
};

} // namespace detail

namespace {

QFont fontOf(const TextStyle &style)
{
    detail::ShapeCache *cache = detail::ShapeCache::current();
    if (!cache)
        return style.font();
    const detail::ShapeKey key{{},         style.family, style.size, style.letterSpacing,
                               style.bold, style.italic, false,      style.underline};
    auto found = cache->lines().fonts.constFind(key);
    if (found == cache->lines().fonts.constEnd())
        found = cache->lines().fonts.insert(key, style.font());
    return *found;
}

std::shared_ptr<const detail::ShapedLine> shapedLine(const QString &text, const TextStyle &style,
                                                     bool softWrap)
{
    // Text that is bound to fail the test below is not shaped an extra time to learn it.
    if (text.isEmpty() || text.contains(u'\n') || !isOneGlyphPerLetterScript(text))
        return nullptr;
    detail::ShapeCache *cache = detail::ShapeCache::current();
    detail::ShapeKey key{text,       style.family, style.size, style.letterSpacing,
                         style.bold, style.italic, softWrap,   style.underline};
    if (cache) {
        if (auto found = cache->lines().byText.constFind(key);
            found != cache->lines().byText.constEnd())
            return (*found)->usable ? *found : nullptr;
    }
    auto shaped = std::make_shared<detail::ShapedLine>();
    shaped->key = key;
    // Laid out as layoutLines() lays out an unbounded paragraph, its glyphs kept for the runs.
    const std::unique_ptr<QTextLayout> layout =
        paragraphLayout(text, fontOf(style), Qt::LeftToRight, softWrap, TextAlign::left);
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
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : first.glyphRuns()) {
            glyphs += run.glyphIndexes().size();
            if (!run.glyphIndexes().isEmpty())
                shaped->runs.append(run);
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

// What a paragraph that took Qt's line breaking draws, worked out once when it is laid out. A
// line whose glyphs are its letters one for one is drawn as Qt shaped it. Any other line is
// drawn word by word (the glyphs and their places are the same, taken from the shaped line), so
// each word's text objects in the file are known and the finisher can mark what they read as;
// spaces have no ink and are not drawn, readers see the gap.
std::vector<detail::DrawnPiece> drawnPieces(const QTextLayout &layout)
{
    std::vector<detail::DrawnPiece> pieces;
    const auto add = [&pieces](const QList<QGlyphRun> &runs, QString word, bool marked) {
        detail::DrawnPiece piece;
        for (const QGlyphRun &run : runs)
            if (!run.glyphIndexes().isEmpty())
                piece.runs.append(run);
        if (piece.runs.isEmpty())
            return;
        piece.word = {std::move(word), int(piece.runs.size()), marked};
        pieces.push_back(std::move(piece));
    };
    const QString laidOut = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QStringView lineText = QStringView(laidOut).mid(line.textStart(), line.textLength());
        const QList<QGlyphRun> lineRuns = line.glyphRuns();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : lineRuns)
            glyphs += run.glyphIndexes().size();
        if (glyphs == lineText.size() && isOneGlyphPerLetterScript(lineText)) {
            add(lineRuns, QString(), false);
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
            const QString word = laidOut.mid(at, wordEnd - at);
            // A word of such a script whose glyphs are its letters one for one reads back from
            // the font's own map like such a line: it needs no mark, and a page with none is not
            // rewritten (a wrapped Latin cell of a long report would otherwise have every page
            // unpacked and packed again).
            qsizetype wordGlyphs = 0;
            for (const QGlyphRun &run : wordRuns)
                wordGlyphs += run.glyphIndexes().size();
            const bool plain = wordGlyphs == word.size() && isOneGlyphPerLetterScript(word);
            add(wordRuns, plain ? QString() : word, !plain && !hasRightToLeftLetter(word));
            at = wordEnd;
        }
    }
    return pieces;
}

struct BrokenLines
{
    double height = 0;
    double widest = 0;
};

// Qt's line breaking of the paragraph at the width (unbounded: one line per paragraph), into
// at most `maxLines` lines when that is above 0.
BrokenLines breakLines(QTextLayout &layout, double width, const QFont &font, int maxLines)
{
    BrokenLines out;
    layout.beginLayout();
    while (maxLines <= 0 || layout.lineCount() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::isfinite(width) ? width : 1e7);
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // An empty paragraph still takes one line, as a blank line in a document does.
    if (layout.lineCount() == 0)
        out.height = QFontMetricsF(font).height();
    return out;
}

} // namespace

QSizeF Text::performLayout(const Constraints &constraints)
{
    const bool fromTheLeft =
        direction == Qt::LeftToRight && (align == TextAlign::left || align == TextAlign::none);
    m_paragraph.reset();
    if (fromTheLeft) {
        // A line that fits breaks nowhere: its shaped glyphs are all the layout there is. A
        // line within a point of the edge takes the whole path below, which knows exactly
        // where Qt breaks.
        // Laid out again (measured unbounded first, then in its room): its own line is known.
        const bool same =
            m_shaped && m_shaped->key == detail::ShapeKey{text,       style.family,
                                                          style.size, style.letterSpacing,
                                                          style.bold, style.italic,
                                                          softWrap,   style.underline};
        if (std::shared_ptr<const detail::ShapedLine> shaped =
                same ? m_shaped : shapedLine(text, style, softWrap);
            shaped && (!softWrap || shaped->naturalWidth + fitMargin <= constraints.maxWidth)) {
            m_shaped = std::move(shaped);
            const double width = std::clamp(std::ceil(m_shaped->naturalWidth * 1000) / 1000,
                                            constraints.minWidth, constraints.maxWidth);
            return {width, m_shaped->height};
        }
    }
    m_shaped.reset();

    // Equal texts in the same font and room break and draw the same: a report repeats its
    // wrapped names on every page.
    detail::ShapeCache *cache = detail::ShapeCache::current();
    const detail::ParagraphKey key{{text, style.family, style.size, style.letterSpacing, style.bold,
                                    style.italic, softWrap, style.underline},
                                   align,
                                   direction,
                                   constraints.minWidth,
                                   constraints.maxWidth,
                                   softWrap ? maxLines : 0};
    if (cache) {
        if (auto found = cache->lines().paragraphs.constFind(key);
            found != cache->lines().paragraphs.constEnd()) {
            m_paragraph = *found;
            return m_paragraph->size;
        }
    }

    auto paragraph = std::make_shared<detail::LaidOutParagraph>();
    const QFont font = fontOf(style);
    const std::unique_ptr<QTextLayout> layout =
        paragraphLayout(text, font, direction, softWrap, align);
    const BrokenLines lines = breakLines(*layout, constraints.maxWidth, font, key.maxLines);
    // The paragraph is as wide as its widest line; alignment then acts within that width (or
    // within a wider one the parent insists on), so lines are broken again at the final width.
    const double width = std::clamp(std::ceil(lines.widest * 1000) / 1000, constraints.minWidth,
                                    constraints.maxWidth);
    double height = lines.height;
    // Left-to-right text set from the left breaks and sits the same at any width that holds
    // its widest line: laying it out again would only shape it again (a report's cells are
    // nearly all such text).
    if (!fromTheLeft && (!std::isfinite(constraints.maxWidth) || width != constraints.maxWidth))
        height = breakLines(*layout, width, font, key.maxLines).height;
    paragraph->size = {width, height};
    if (!text.isEmpty())
        paragraph->pieces = drawnPieces(*layout);
    if (cache)
        cache->lines().paragraphs.insert(key, paragraph);
    m_paragraph = std::move(paragraph);
    return m_paragraph->size;
}

namespace {

// Qt draws a run's underline from the point it is given, as long as its glyphs reach: a run
// whose first glyph is set in from that point (a centred or right-aligned line in a wider box)
// would be underlined beside its words. Given from its first glyph, the line lies under them.
void paintRun(QPainter &painter, QPointF topLeft, const QGlyphRun &run)
{
    if (!(run.underline() || run.overline() || run.strikeOut()) || run.positions().isEmpty()) {
        painter.drawGlyphRun(topLeft, run);
        return;
    }
    QList<QPointF> positions = run.positions();
    const double first = positions.front().x();
    if (first == 0) {
        painter.drawGlyphRun(topLeft, run);
        return;
    }
    for (QPointF &p : positions)
        p.rx() -= first;
    QGlyphRun moved = run;
    moved.setPositions(positions);
    painter.drawGlyphRun(topLeft + QPointF(first, 0), moved);
}

} // namespace

void Text::paint(QPainter &painter, QPointF topLeft) const
{
    if (m_shaped) {
        painter.save();
        painter.setPen(style.color);
        for (const QGlyphRun &run : m_shaped->runs)
            paintRun(painter, topLeft, run);
        if (detail::TextRecorder *recorder = detail::TextRecorder::current();
            recorder && !m_shaped->runs.isEmpty())
            recorder->add({QString(), int(m_shaped->runs.size()), false});
        painter.restore();
        return;
    }
    if (!m_paragraph || m_paragraph->pieces.empty())
        return;
    painter.save();
    painter.setPen(style.color);
    detail::TextRecorder *recorder = detail::TextRecorder::current();
    for (const detail::DrawnPiece &piece : m_paragraph->pieces) {
        for (const QGlyphRun &run : piece.runs)
            paintRun(painter, topLeft, run);
        if (recorder)
            recorder->add(piece.word);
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
