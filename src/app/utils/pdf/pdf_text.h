#pragma once

#include "pdf_layout.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace pdf {

namespace detail {
struct ShapedLine;
struct LaidOutParagraph;
} // namespace detail

// TrueType fonts handed over as bytes (template fonts, the shipped typeface). Each distinct
// font is registered with Qt once for the life of the program; safe from any thread.
class Fonts
{
public:
    // The family name to put in a TextStyle, or an empty text when the bytes are no font.
    static QString add(const QByteArray &trueType);
};

struct TextStyle
{
    QString family; // empty: the document's default font
    double size = 12;
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;
    QColor color = Qt::black;
    bool underline = false;

    QFont font() const;
};

enum class TextAlign { none, left, center, right, justify };

// A paragraph shaped by Qt's text engine (joining, conjuncts, bidirectional runs) and wrapped
// at word boundaries to the width it is given.
class Text : public Element
{
public:
    Text() = default;
    Text(QString text, TextStyle style)
        : text(std::move(text))
        , style(std::move(style))
    {}

    QString text;
    TextStyle style;
    TextAlign align = TextAlign::none;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool softWrap = true;
    // The most lines a wrapped paragraph keeps, 0 for all; what does not fit in them is left out.
    int maxLines = 0;

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    // A paragraph of one plain line set from the left is kept as it was shaped, from layout to
    // painting; any other as the glyph runs its lines break into. Either is shared with every
    // equal text in the same font (and room) while a ShapeCache lives.
    std::shared_ptr<const detail::ShapedLine> m_shaped;
    std::shared_ptr<const detail::LaidOutParagraph> m_paragraph;
};

std::shared_ptr<Text> text(QString content, TextStyle style = {},
                           TextAlign align = TextAlign::none);

namespace detail {

// One word (or a whole line the font's own map reads right) as drawn: what it says, in reading
// order, and how many text objects (one per run of a single font) its glyphs went out in.
struct DrawnWord
{
    QString text;
    int runs = 0;
    // False where the font's own map reads right, and for right-to-left words: readers put
    // glyphs of those scripts into reading order themselves, and would turn an actual text round.
    bool marked = true;
};
using DrawnPages = std::vector<std::vector<DrawnWord>>;

// Collects the words the Text elements draw on this thread while it lives, page by page, so the
// finished file can say what each run of glyphs reads as: a font's own character map cannot
// (conjuncts and vowel signs drawn before their consonant have no character of their own).
class TextRecorder
{
public:
    TextRecorder();
    ~TextRecorder();
    TextRecorder(const TextRecorder &) = delete;
    TextRecorder &operator=(const TextRecorder &) = delete;

    static TextRecorder *current();
    void startPage() { m_pages.emplace_back(); }
    void add(DrawnWord word);
    const DrawnPages &pages() const { return m_pages; }

private:
    DrawnPages m_pages;
    TextRecorder *m_outer = nullptr;
};

// Shares the shaped lines of equal texts in one font among the Text elements laid out on this
// thread while it lives: a report repeats the same amounts, dates and names on every page.
class ShapeCache
{
public:
    ShapeCache();
    ~ShapeCache();
    ShapeCache(const ShapeCache &) = delete;
    ShapeCache &operator=(const ShapeCache &) = delete;

    static ShapeCache *current();

    // What it holds, known to the Text elements only.
    struct Lines;
    Lines &lines() { return *m_lines; }

private:
    std::unique_ptr<Lines> m_lines;
    ShapeCache *m_outer = nullptr;
};

} // namespace detail

} // namespace pdf
