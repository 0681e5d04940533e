#pragma once

#include <QColor>
#include <QString>

class CustomText;
class PaintedText;
class PaintedTexts;
class QWidget;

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

// The texts a widget paints itself, in their order, as its accessible name: a text element is
// named by its text for a screen reader, a painted text is not. For a widget whose painted texts
// are read together (a row, a panel of figures); again after they change.
void nameForReaders(QWidget *host, const PaintedTexts *texts);
