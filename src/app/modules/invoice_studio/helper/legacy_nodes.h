#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/helpers/design_studio/utils/node_tree.h"

#include <QList>
#include <QString>

#include <optional>

// What the invoice studio does to a version-1 template's node tree, apart from any screen: the
// nodes its palettes make, and finding, copying, pasting, removing and moving them. Nodes are
// found by their ids: the tree is the studio's copy of the template, and every caller holds at
// most an id of a node in it.
namespace invoice_studio {

using Node = TemplateWidgetModel;

// A new node of palette index `index` with a fresh id (and fresh ids for the columns, footer
// cells and styles made with it): for a page template and for a receipt. An index without a
// kind gives a node of only an id. `isHsnSummary` is set when the node is a tax table, which the
// template then prints the HSN summary for.
Node newPageNode(qint64 index, bool *isHsnSummary = nullptr);
Node newReceiptNode(qint64 index, bool *isHsnSummary = nullptr);

// The palettes: page templates (17 tiles), receipts (11) and a receipt row's children (1).
const QList<WidgetLibararyContainer> &nodeLibrary();
const QList<WidgetLibararyContainer> &posNodeLibrary();
const QList<WidgetLibararyContainer> &posColumnLibrary();

// Finding, copying, pasting, removing and moving nodes by their ids: the designers' shared node
// tree (node_tree.h), which for this designer's nodes finds a node of the empty id as any other
// and removes every node of an id.
using design_studio::assignNewId;
using design_studio::childListOf;
using design_studio::copiedText;
using design_studio::findNode;
using design_studio::isReceiptType;
using design_studio::moveNode;
using design_studio::pasteAllowed;
using design_studio::removeById;

// The copy buffer's version-1 node. The buffer is shared with the version-2 studio; a version-2
// node (or anything that is not one version-1 node) gives none, since this reader would drop the
// keys it does not know.
inline std::optional<Node> nodeFromCopiedText(const QString &text)
{
    return design_studio::readCopiedNode<Node>(text);
}

} // namespace invoice_studio
