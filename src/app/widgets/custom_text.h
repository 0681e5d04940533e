#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

// The look of a CustomText: Rubik at a size in logical pixels and a weight, in the mode's text
// colour unless given one, wrapped to at most `maxLines` lines (0: any number) and, when
// `overflow` is set, cut with an ellipsis where it does not fit.
struct CustomTextStyle
{
    enum Decoration { none = 0, underline = 1, lineThrough = 2, overline = 4 };
    // A whole text style: font and colour, taken as they are.
    struct TextStyle
    {
        QFont font;
        QColor color;
    };
    int size = 13;
    int weight = 400; // CSS-style 100..900
    QColor color;     // invalid: 0xFF071524 in light mode, white in dark mode
    Qt::Alignment align = Qt::AlignLeft;
    int maxLines = 0;
    bool overflow = true;
    int decoration = none; // Decoration flags
    // Invalid: the mode's text colour, even when `color` is given.
    QColor decorationColor;
    qreal lineHeight = 0; // a multiple of the font size; 0 keeps the font's own spacing
    // When set, size, weight, colour, decoration and line height above are ignored; the
    // alignment, line limit and overflow still apply.
    std::optional<TextStyle> textStyle;
};

// A text measured, laid out and painted as the text element does it, without a widget of its
// own: the element draws through it, and so does a widget that paints its short texts itself
// (see painted_text.h), so that such a text is the element's pixel for pixel. Its font is the
// style's over the `base` font, the font of the widget it is painted on. GUI thread only.
class CustomTextPainter
{
public:
    CustomTextPainter(const QString &text, const CustomTextStyle &style, const QFont &base);

    const QString &text() const { return m_text; }
    // False when the text is the same.
    bool setText(const QString &text);
    const CustomTextStyle &style() const { return m_style; }
    void setStyle(const CustomTextStyle &style, const QFont &base);
    // The widget's font changed.
    void setBaseFont(const QFont &base);

    const QFont &font() const { return m_font; }
    QColor textColor() const;
    QColor decorationColor() const;
    // The lines as drawn at `width`, the last one elided when the text is cut.
    QStringList lines(int width) const;

    QSize sizeHint() const;
    QSize minimumSizeHint() const;
    // A one-line text is as tall at every width.
    bool hasHeightForWidth() const { return m_style.maxLines != 1; }
    int heightForWidth(int width) const;

    // The lines laid out at the box's width, painted in the box as the style aligns them.
    void paint(QPainter &painter, const QRect &box) const;

private:
    qreal naturalWidth() const;
    QStringList computeLines(int width) const;
    // The font and the measures that follow from it, taken again when the style or the
    // widget's font changes: a layout pass asks for them many times per text.
    void takeFont(const QFont &base);
    void forgetLines();

    QString m_text;
    CustomTextStyle m_style;
    QFont m_font;
    QString m_fontKey; // the shared measures' key
    qreal m_lineSpacing = 0;
    qreal m_ellipsisWidth = 0;
    // The widest paragraph's advance, measured on first use (negative: not yet).
    mutable qreal m_naturalWidth = -1;
    // Measured with it: whether the text breaks only at its newlines, and its one line where
    // it fits (a text of one paragraph).
    mutable bool m_plain = false;
    mutable QStringList m_fitted;
    // The lines last laid out and the width they were laid out at: a layout pass asks the
    // height for the same width several times, and a card list makes these texts by the dozen.
    mutable QStringList m_lines;
    mutable int m_linesWidth = -1;
    // The lines at the few widths asked before: nested layouts ask a text at each width they
    // try, one after the other, and come back to each; a wrapped text is laid out once a width.
    struct LaidOut
    {
        int width = -1;
        QStringList lines;
    };
    mutable std::array<LaidOut, 4> m_laidOut;
    mutable int m_nextLaidOut = 0;
    // The lines' glyphs as last painted, for m_lines.
    mutable QList<QStaticText> m_static;
};

// The shared text element: a CustomTextPainter's text as a widget of its own.
class CustomText : public QWidget
{
    Q_OBJECT
public:
    using Decoration = CustomTextStyle::Decoration;
    using enum CustomTextStyle::Decoration;
    using TextStyle = CustomTextStyle::TextStyle;
    using Style = CustomTextStyle;
    static Style style(int size, int weight, Qt::Alignment align = Qt::AlignLeft, int maxLines = 0)
    {
        Style s;
        s.size = size;
        s.weight = weight;
        s.align = align;
        s.maxLines = maxLines;
        return s;
    }

    explicit CustomText(const QString &text, QWidget *parent = nullptr);
    CustomText(const QString &text, const Style &style, QWidget *parent = nullptr);

    QString text() const { return m_painter.text(); }
    void setText(const QString &text);
    const Style &style() const { return m_painter.style(); }
    void setStyle(const Style &style);
    // The lines as drawn at the present width, the last one elided when the text is cut.
    QStringList shownLines() const;
    QColor textColor() const { return m_painter.textColor(); }
    QColor decorationColor() const { return m_painter.decorationColor(); }
    QFont textFont() const { return m_painter.font(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A one-line text is as tall at every width: saying so spares its layouts the
    // height-for-width pass.
    bool hasHeightForWidth() const override { return m_painter.hasHeightForWidth(); }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The size policy's height-for-width as the line limit says.
    void followLineLimit();

    CustomTextPainter m_painter;
};

// The font a CustomText of `size` and `weight` (CSS-style) draws in over the widget font
// `base`, its key and measures, shared with every CustomText of that style: for a text that a
// widget measures and paints itself, which then finds them as cheaply as the text element does.
struct CustomTextFont
{
    QFont font;
    QString key;
    qreal lineSpacing = 0;
    qreal ellipsisWidth = 0;
};
CustomTextFont customTextFont(const QFont &base, int size, int weight);
// A line's advance, and its glyphs prepared to draw, in that font; shared with every CustomText.
qreal customTextAdvance(const CustomTextFont &font, const QString &line);
QStaticText customTextGlyphs(const CustomTextFont &font, const QString &line);

// The title of an app bar: 15 px, weight 500, cut with an ellipsis.
CustomText *getAppBarTitle(const QString &text, QWidget *parent = nullptr);
