#pragma once

#include <QColor>
#include <QString>

class CustomText;
class PaintedText;
class PaintedTexts;

// The texts of the dashboard area's pages (figures, captions, card lines): one line unless told,
// cut with an ellipsis, named when a test or a screen reads it back.
CustomText *shownText(const QString &text, int size = 13, int weight = 400,
                      const QColor &color = {}, const QString &name = {},
                      Qt::Alignment align = Qt::AlignLeft, int maxLines = 1);

// The same text painted by the widget of `texts` in its layout, for a short fixed text nothing
// reads back (a caption, a card's title).
PaintedText *paintedText(PaintedTexts *texts, const QString &text, int size = 13, int weight = 400,
                         const QColor &color = {}, Qt::Alignment align = Qt::AlignLeft,
                         int maxLines = 1);
