#pragma once

#include "app/data/models/template_widget_model_v2.h"
#include "app/helpers/design_studio/utils/node_kinds.h"
#include "app/helpers/design_studio/utils/node_tree.h"

#include <QList>
#include <QString>

#include <optional>

// What the design studio does to a template's node tree, apart from any screen: the kinds it
// knows and the nodes it makes. Finding, copying, pasting, removing and moving them by their ids
// is the designers' shared node tree (node_tree.h).
namespace design_studio {

// A new node of palette index `index` with a fresh id and its kind's defaults: for a page
// template of `templateType` ("Voucher" tables hold the voucher's columns) and for a receipt.
// An index without a kind gives a node of only an id. `isHsnSummary` is set when the node is a
// tax table, which the template then prints the HSN summary for.
TemplateWidgetModelV2 newPageNode(qint64 index, const QString &templateType,
                                  bool *isHsnSummary = nullptr);
TemplateWidgetModelV2 newReceiptNode(qint64 index, bool *isHsnSummary = nullptr);

// The copy buffer's version-2 node; a version-1 designer's node, or anything malformed, gives
// none.
inline std::optional<TemplateWidgetModelV2> nodeFromCopiedText(const QString &text)
{
    return readCopiedNode<TemplateWidgetModelV2>(text);
}

} // namespace design_studio
