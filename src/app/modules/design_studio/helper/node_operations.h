#pragma once

#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/utils/node_kinds.h"

#include <QList>
#include <QString>

#include <optional>

// What the design studio does to a template's node tree, apart from any screen: the kinds it
// knows, the nodes it makes, and copying, pasting, removing and moving them. Nodes are found by
// their ids: the tree is the template's, and every caller holds at most an id of a node in it.
namespace design_studio {

// "InvoicePos" and "KotPos" print on a receipt printer; every other type is a page.
bool isReceiptType(const QString &templateType);

// A new node of palette index `index` with a fresh id and its kind's defaults: for a page
// template of `templateType` ("Voucher" tables hold the voucher's columns) and for a receipt.
// An index without a kind gives a node of only an id. `isHsnSummary` is set when the node is a
// tax table, which the template then prints the HSN summary for.
TemplateWidgetModelV2 newPageNode(qint64 index, const QString &templateType,
                                  bool *isHsnSummary = nullptr);
TemplateWidgetModelV2 newReceiptNode(qint64 index, bool *isHsnSummary = nullptr);

// Gives the node and every node under it, footer cells and styles included, a fresh id: a
// pasted subtree shares no id with its original, so selecting or removing one never reaches
// the other.
void assignNewId(TemplateWidgetModelV2 &node);

// The node of `id` anywhere under `nodes` (children, footer cells and styles); null when none.
TemplateWidgetModelV2 *findNode(QList<TemplateWidgetModelV2> &nodes, const QString &id);
// The list whose nodes are the children of `parentId`: the root list for the empty id; null
// when there is no such node or it holds no list.
QList<TemplateWidgetModelV2> *childListOf(QList<TemplateWidgetModelV2> &root,
                                          const QString &parentId);
// Takes the node of `id` with its subtree out of whichever children list holds it.
bool removeById(QList<TemplateWidgetModelV2> &nodes, const QString &id);

// Moves the node at `oldIndex` into the gap `newIndex` counted before the move (0 before the
// first, n after the last of n); an index outside the list moves nothing.
void moveNode(QList<TemplateWidgetModelV2> &nodes, qsizetype oldIndex, qsizetype newIndex);

// Whether a copied node may be pasted into `node`: a row, column or stack always, a kind of one
// child only while it has none.
bool pasteAllowed(const TemplateWidgetModelV2 &node, bool canPaste);

// The copy buffer's text of a node, and the node read back from it. A text that is not one
// version-2 node (a version-1 designer's node, anything malformed) gives none.
QString copiedText(const TemplateWidgetModelV2 &node);
std::optional<TemplateWidgetModelV2> nodeFromCopiedText(const QString &text);

} // namespace design_studio
