#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/designer_panes.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class LegacyDesignController;

namespace invoice_studio {

// The label and colour a node type is drawn with on the canvas; none for a type it does not
// draw (such a node takes no room, and stays in the template as it is).
struct CanvasKind
{
    QString label;
    QColor colour;
    enum Shape { card, list, single, expand } shape = card;
};
std::optional<CanvasKind> canvasKindOf(const std::optional<QString> &type);

// One list of sibling nodes (the root's or a row's or column's children). Its items are dragged
// by their handles and let go into a gap of this same list only, so a node keeps its parent.
class CanvasList : public design_studio::SiblingList
{
    Q_OBJECT
public:
    CanvasList(QString parentId, QWidget *parent = nullptr);

    // Where a dragged item would go: a line over that gap, none for -1.
    void showGap(qsizetype gap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype m_gap = -1;
};

// A node's card: a stripe and the label in the type's colour, and the drag handle. Its fill is
// the selection's colour while its node is selected (never for the tax tables and summary).
class NodeCard : public design_studio::NodeHeaderBase
{
    Q_OBJECT
public:
    NodeCard(LegacyDesignController *designer, const TemplateWidgetModel &node,
             QString listParentId, qsizetype listIndex, QWidget *parent = nullptr);

    QColor cardColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The list this card moves in: the nearest enclosing list of its list's parent.
    CanvasList *ownList() const;

    QPointer<LegacyDesignController> m_designer;
    bool m_neverLit = false;
    bool m_dragging = false;
};

// Opens the node's menu ("Copy", and "Paste" where it may go) when `event` is a mouse press of
// the secondary button alone; true when it opened.
bool onPointerDown(LegacyDesignController *designer, QMouseEvent *event, const QString &nodeId,
                   QWidget *context);

// The studio's left pane (the designers' tree pane): "Widgets tree", the template's nodes as
// drawn by the canvas, the root's "ADD NEW", and "Save" and "Preview".
class DesignCanvas : public design_studio::NodeTreePane
{
    Q_OBJECT
public:
    explicit DesignCanvas(LegacyDesignController *designer, QWidget *parent = nullptr);

    CanvasList *rootList() const { return m_root; }
    NodeCard *cardOf(const QString &id) const;

    // The palette dialog that adds a node to `parentId`'s children (the root for the empty id),
    // and the question before a node goes.
    static void showAddDialog(LegacyDesignController *designer, const QString &parentId,
                              QWidget *context);
    static void askRemove(LegacyDesignController *designer, const QString &id, QWidget *context);

protected:
    void fill(QVBoxLayout *host) override;

private:
    QWidget *itemFor(const TemplateWidgetModel &node, const QString &listParentId, qsizetype index);
    QWidget *buttonsFor(const TemplateWidgetModel &node, bool withAdd);
    QWidget *expandPanel(const TemplateWidgetModel &node);

    QPointer<LegacyDesignController> m_designer;
    CanvasList *m_root = nullptr;
};

} // namespace invoice_studio
