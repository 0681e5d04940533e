#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QStaticText>
#include <QWidget>

#include <array>
#include <optional>

// The shared text element: Rubik at a size in logical pixels and a weight, in the mode's text
// colour unless given one, wrapped to at most `maxLines` lines (0: any number) and, when
// `overflow` is set, cut with an ellipsis where it does not fit.
class CustomText : public QWidget
{
    Q_OBJECT
public:
    enum Decoration { none = 0, underline = 1, lineThrough = 2, overline = 4 };
    // A whole text style: font and colour, taken as they are.
    struct TextStyle
    {
        QFont font;
        QColor color;
    };
    struct Style
    {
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

    QString text() const { return m_text; }
    void setText(const QString &text);
    const Style &style() const { return m_style; }
    void setStyle(const Style &style);
    // The lines as drawn at the present width, the last one elided when the text is cut.
    QStringList shownLines() const;
    QColor textColor() const;
    QColor decorationColor() const;
    QFont textFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A one-line text is as tall at every width: saying so spares its layouts the
    // height-for-width pass.
    bool hasHeightForWidth() const override { return m_style.maxLines != 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QStringList layoutLines(int width) const;
    QStringList computeLines(int width) const;
    qreal lineSpacing() const { return m_lineSpacing; }
    qreal naturalWidth() const;
    // The font and the measures that follow from it, taken again when the style or the
    // widget's font changes: a layout pass asks for them many times per text.
    void takeFont();
    // The size policy's height-for-width as the line limit says.
    void followLineLimit();

    QString m_text;
    Style m_style;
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
    void forgetLines();
    // The lines' glyphs as last painted, for m_lines.
    mutable QList<QStaticText> m_static;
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
