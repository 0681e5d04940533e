#pragma once

#include "pdf_text.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

// A PDF writer for documents whose layout is known in advance (the accounts statements): text,
// lines and filled boxes written straight into uncompressed content streams, each face embedded
// once as a subset of its own TrueType outlines. Lines are set exactly as the layout layer's
// Text element sets them (the advances, kerning and ligatures come from Qt's own shaping, one
// pair or one word at a time, and are kept for the life of the program), so a document drawn
// here shows what the layout layer would have drawn, without an element per cell, a paint
// engine that compresses every page, or a pass over the finished file.
namespace pdf::direct {

// One line of text as set in a face at a size: its glyphs, and where each starts from the
// line's start, in points.
struct SetLine
{
    std::vector<quint32> glyphs;
    std::vector<double> x;
    // The line's width as Qt reports it (trailing spaces left out, a last glyph's ink that
    // overhangs its advance taken in): what fitting and a text's own width go by.
    double natural = 0;
    // Where its last glyph's advance ends: what Qt aligns a line by.
    double advance = 0;
    // The last glyph's own advance: the glyphs' run ends at its start plus this.
    double lastAdvance = 0;
    // What each glyph reads as (a ligature reads as its letters).
    std::vector<QString> reads;
};

class Face
{
public:
    // The face the layout layer draws a style in; null when Qt gives no outlines for it.
    static std::shared_ptr<Face> forStyle(const TextStyle &style);
    ~Face();

    // Sets the text as one line, as Qt sets a paragraph that never wraps. False when it cannot
    // be drawn in this face alone as such a line: a letter the face lacks (Qt would draw it
    // from another font), a script that needs more than pairs of glyphs, a line break.
    bool set(QStringView text, double size, SetLine &line) const;
    // The height of a line and the baseline's distance from its top, as Qt lays a line out.
    double lineHeight(double size) const;
    double ascent(double size) const;
    // Where Qt draws the line under an underlined text (below the baseline) and how thick.
    struct Decoration
    {
        double offset = 0;
        double thickness = 0;
    };
    Decoration underline(double size) const;

    struct Private;
    explicit Face(std::unique_ptr<Private> d);
    Private &d() const { return *m_d; }

private:
    std::unique_ptr<Private> m_d;
};

// Builds one file, page by page. Each face used is embedded at the end with the glyphs the
// pages drew.
class Writer
{
public:
    explicit Writer(const QString &title);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Coordinates are points from the page's top left, as the layout layer gives them.
    // Nothing is drawn outside `clip` (the page's content area, as the layout layer clips it)
    // when it is given.
    void beginPage(QSizeF size, const QRectF &clip = {});
    // `baseline`: where the line starts, on its baseline.
    void text(const Face &face, double size, QPointF baseline, const SetLine &line,
              QColor color = Qt::black);
    // A stroked line with square caps, as the layout layer draws table lines.
    void line(QPointF from, QPointF to, double width, QColor color = Qt::black,
              bool squareCaps = true);
    void fill(const QRectF &rect, QColor color);

    // The whole file; the writer is spent after it.
    QByteArray finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace pdf::direct
