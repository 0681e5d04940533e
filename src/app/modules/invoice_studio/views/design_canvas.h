#pragma once

#include "app/data/models/template_widget_model.h"

#include <QColor>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class LegacyDesignController;

namespace invoice_studio {

// The label and colour a node type is drawn with on the canvas; none for a type it does not
// draw (such a node takes no room, and stays in the template as it is).
struct CanvasKind
{
    QString label;
    QRgb colour = 0;
    enum Shape { card, list, single, expand } shape = card;
};
std::optional<CanvasKind> canvasKindOf(const std::optional<QString> &type);

// One list of sibling nodes (the root's or a row's or column's children). Its items are dragged
// by their handles and let go into a gap of this same list only, so a node keeps its parent.
class CanvasList : public QWidget
{
    Q_OBJECT
public:
    CanvasList(QString parentId, QWidget *parent = nullptr);

    const QString &parentId() const { return m_parentId; }
    // The gap a release at `y` (in this widget) falls into: 0 before the first item.
    qsizetype gapAt(int y) const;
    void addItem(QWidget *item);
    // Where a dragged item would go: a line over that gap, none for -1.
    void showGap(qsizetype gap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_parentId;
    QVBoxLayout *m_items = nullptr;
    qsizetype m_gap = -1;
};

// A node's card: a stripe and the label in the type's colour, and the drag handle. Its fill is
// the selection's colour while its node is selected (never for the tax tables and summary).
class NodeCard : public QWidget
{
    Q_OBJECT
public:
    NodeCard(LegacyDesignController *designer, const TemplateWidgetModel &node,
             QString listParentId, qsizetype listIndex, QWidget *parent = nullptr);

    const QString &nodeId() const { return m_id; }
    const QString &listParentId() const { return m_listParentId; }
    qsizetype listIndex() const { return m_listIndex; }
    QString label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    QColor cardColour() const;
    QRect handleRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The list this card moves in: the nearest enclosing list of its list's parent.
    CanvasList *ownList() const;

    QPointer<LegacyDesignController> m_designer;
    QString m_id;
    QString m_label;
    QColor m_colour;
    bool m_selected = false;
    bool m_neverLit = false;
    QString m_listParentId;
    qsizetype m_listIndex = 0;
    QPoint m_pressAt;
    bool m_pressOnHandle = false;
    bool m_dragging = false;
};

// Opens the node's menu ("Copy", and "Paste" where it may go) when `event` is a mouse press of
// the secondary button alone; true when it opened.
bool onPointerDown(LegacyDesignController *designer, QMouseEvent *event, const QString &nodeId,
                   QWidget *context);

// The studio's left pane: "Widgets tree", the template's nodes as drawn by the canvas, the
// root's "ADD NEW", and "Save" and "Preview". Drawn again whenever the template or the
// selection changes, keeping the sections the user opened.
class DesignCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit DesignCanvas(LegacyDesignController *designer, QWidget *parent = nullptr);

    CanvasList *rootList() const { return m_root; }
    NodeCard *cardOf(const QString &id) const;
    void setExpanded(const QString &id, bool expanded);
    bool isExpanded(const QString &id) const { return m_expanded.contains(id); }
    void rebuild();

    // The palette dialog that adds a node to `parentId`'s children (the root for the empty id),
    // and the question before a node goes.
    static void showAddDialog(LegacyDesignController *designer, const QString &parentId,
                              QWidget *context);
    static void askRemove(LegacyDesignController *designer, const QString &id, QWidget *context);

Q_SIGNALS:
    // "Save": the screen opens the template's settings.
    void saveRequested();

private:
    QWidget *itemFor(const TemplateWidgetModel &node, const QString &listParentId, qsizetype index);
    QWidget *buttonsFor(const TemplateWidgetModel &node, bool withAdd);
    QWidget *expandPanel(const TemplateWidgetModel &node);

    QPointer<LegacyDesignController> m_designer;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_host;
    CanvasList *m_root = nullptr;
    QSet<QString> m_expanded;
    QTimer m_rebuild;
};

} // namespace invoice_studio
