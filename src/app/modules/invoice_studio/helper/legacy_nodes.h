#pragma once

#include "app/data/models/template_widget_model.h"
#include "app/helpers/design_studio/utils/design_studio_widgets.h"

#include <QList>
#include <QString>

#include <optional>

// What the invoice studio does to a version-1 template's node tree, apart from any screen: the
// nodes its palettes make, and finding, copying, pasting, removing and moving them. Nodes are
// found by their ids: the tree is the studio's copy of the template, and every caller holds at
// most an id of a node in it.
namespace invoice_studio {

using Node = TemplateWidgetModel;

// "InvoicePos" and "KotPos" print on a receipt printer; every other type is a page.
bool isReceiptType(const QString &templateType);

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

// Gives the node and every node under it a fresh id, the footer cells and styles of a table
// too: a pasted subtree shares no id with its original, so selecting, editing or removing one
// never reaches the other.
void assignNewId(Node &node);

// The node of `id` anywhere under `nodes` (children, footer cells and styles); null when none.
Node *findNode(QList<Node> &nodes, const QString &id);
// The children of `parentId`: the root list for the empty id; null when there is no such node.
QList<Node> *childListOf(QList<Node> &root, const QString &parentId);
// Takes every node of `id`, with its subtree, out of whichever children list holds it.
bool removeById(QList<Node> &nodes, const QString &id);
// Moves the node at `oldIndex` into the gap `newIndex` counted before the move (0 before the
// first, n after the last of n); an index outside the list moves nothing.
void moveNode(QList<Node> &nodes, qsizetype oldIndex, qsizetype newIndex);

// Whether a copied node may be pasted into `node`: a row or column always, a container,
// flexible or rotation only while it has no child.
bool pasteAllowed(const Node &node, bool isCopied);

// The copy buffer's text of a node, and the node read back from it. The buffer is shared with
// the version-2 studio; a version-2 node (or anything that is not one version-1 node) gives
// none, since this reader would drop the keys it does not know.
QString copiedText(const Node &node);
std::optional<Node> nodeFromCopiedText(const QString &text);

} // namespace invoice_studio
