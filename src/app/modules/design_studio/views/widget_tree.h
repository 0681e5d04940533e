#pragma once

#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/designer_panes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QMimeData;
class QVBoxLayout;
class StudioController;

namespace design_studio {

// One list of sibling nodes in the tree (the root's or a node's children). Its items are
// dragged by their handles and dropped into a gap of this same list only, so a node keeps its
// parent and its depth.
class NodeListView : public SiblingList
{
    Q_OBJECT
public:
    NodeListView(StudioController *studio, QString parentId, QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool accepts(const QMimeData *mime) const;

    QPointer<StudioController> m_studio;
};

// The header of a tree item: the kind's mark, its label and the drag handle. Lit in the kind's
// colour while its node is selected.
class NodeHeader : public NodeHeaderBase
{
    Q_OBJECT
public:
    NodeHeader(StudioController *studio, const TemplateWidgetModelV2 &node, QString listParentId,
               qsizetype listIndex, QWidget *parent = nullptr);

    QColor kindColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void openMenu(QPoint globalPos);

    QPointer<StudioController> m_studio;
};

// The studio's left pane (the designers' tree pane): "Widgets tree", the template's nodes as a
// tree, the root's "ADD NEW", and "Save" and "Preview".
class WidgetTree : public NodeTreePane
{
    Q_OBJECT
public:
    explicit WidgetTree(StudioController *studio, QWidget *parent = nullptr);

    NodeListView *rootList() const { return m_root; }
    // The header of the node of `id`, or null while it is not shown.
    NodeHeader *headerOf(const QString &id) const;

    // The dialogs the tree opens: a node added to `parentId`'s children (the root for the empty
    // id), and the question before a node goes.
    static void showAddWidgetDialog(StudioController *studio, const QString &parentId,
                                    QWidget *context);
    static void showRowAddDialog(StudioController *studio, const QString &rowId, QWidget *context);
    static void askRemove(StudioController *studio, const QString &id, QWidget *context);

protected:
    void fill(QVBoxLayout *host) override;

private:
    QWidget *itemFor(const TemplateWidgetModelV2 &node, const QString &listParentId,
                     qsizetype index);
    QWidget *buttonsFor(const TemplateWidgetModelV2 &node, bool withAdd);

    QPointer<StudioController> m_studio;
    NodeListView *m_root = nullptr;
};

} // namespace design_studio
