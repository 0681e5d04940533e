#pragma once

#include "app/widgets/custom_text.h"

#include <QLayoutItem>
#include <QList>
#include <QObject>

class QPainter;

// A text that the widget holding the layout paints itself, in the place its layout gives it: it
// stands in the layout as a CustomText of that style would (the same sizes, the same place,
// aligned the same way), and is drawn by the same painter, so it is that text pixel for pixel.
// One widget fewer for each such text: each is polished against the application's style sheet,
// reading the style sheet of every ancestor. For short fixed texts (captions, titles, labels);
// a text a screen reads back or a reader names keeps its widget.
class PaintedText : public QLayoutItem
{
public:
    PaintedText(QWidget *host, const QString &text, const CustomTextStyle &style,
                Qt::Alignment alignment = {});

    QString text() const { return m_painter.text(); }
    // The host lays out and repaints the text's place.
    void setText(const QString &text);
    // The host's font changed: the text's font is made over it.
    void takeHostFont();
    // Painted in its place, cut at its edges as a widget's painting is; for the host's
    // paintEvent, after what the host paints under it.
    void paint(QPainter &painter) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect &rect) override;
    QRect geometry() const override { return m_geometry; }
    bool hasHeightForWidth() const override { return m_painter.hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_painter.heightForWidth(width); }

private:
    void relayout();

    QWidget *m_host;
    CustomTextPainter m_painter;
    QRect m_geometry;
};

// The painted texts of one widget: made for the widget's layouts, followed when the widget's
// font changes, and painted together by the widget's paintEvent.
class PaintedTexts : public QObject
{
    Q_OBJECT
public:
    explicit PaintedTexts(QWidget *host);

    // A new text for one of the host's layouts, which owns it.
    PaintedText *add(const QString &text, const CustomTextStyle &style,
                     Qt::Alignment alignment = {});
    // Forgets a text its layout is about to delete.
    void forget(const PaintedText *text);
    void paint(QPainter &painter, const QRect &exposed) const;
    const QList<PaintedText *> &texts() const { return m_texts; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_host;
    QList<PaintedText *> m_texts;
};
