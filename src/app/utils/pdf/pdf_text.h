#pragma once

#include "pdf_layout.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QTextLayout>

namespace pdf {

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

    void paint(QPainter &painter, QPointF topLeft) const override;

protected:
    QSizeF performLayout(const Constraints &constraints) override;

private:
    double layoutLines(double width);
    std::unique_ptr<QTextLayout> m_layout;
    double m_lineHeightSum = 0;
};

std::shared_ptr<Text> text(QString content, TextStyle style = {},
                           TextAlign align = TextAlign::none);

} // namespace pdf
