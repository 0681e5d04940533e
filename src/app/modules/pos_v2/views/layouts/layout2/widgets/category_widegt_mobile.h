#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class PosV2Controller;
class QGridLayout;
class TapArea;

// The collapsible category strip of layout 2's product panel: "Categories" over the first five
// categories, five to a row, and, while expanded, the others below them. A tap on a category
// chooses it (its products are loaded) and collapses the strip; a tap on the header beside the
// cells expands or collapses it, and the arrow at the top right says which.
class CategoryWidegtMobile : public QFrame
{
    Q_OBJECT
public:
    explicit CategoryWidegtMobile(PosV2Controller &controller, QWidget *parent = nullptr);

    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool expanded);
    TapArea *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    // The cells in the header's grid and in the body's, in order.
    QList<TapArea *> headerCells() const { return m_headerCells; }
    QList<TapArea *> bodyCells() const { return m_bodyCells; }
    // Whether the arrow points up (expanded) or down.
    bool arrowPointsUp() const;

    static constexpr int columns = 5;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fill();

    QPointer<PosV2Controller> m_controller;
    bool m_isExpanded = false;
    TapArea *m_header;
    QWidget *m_body;
    QWidget *m_arrow;
    QGridLayout *m_headerGrid;
    QGridLayout *m_bodyGrid;
    QList<TapArea *> m_headerCells;
    QList<TapArea *> m_bodyCells;
};
