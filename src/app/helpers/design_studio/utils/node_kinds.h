#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The node kinds of a version-2 template as the design studio's tree shows them: each kind's
// label, its own colour (the same in every theme: it names the kind, like a legend) and
// whether it holds children.
namespace design_studio {

enum class NodeShape { leaf, singleChild, list };

struct NodeKind
{
    QString label;
    QRgb colour = 0;
    NodeShape shape = NodeShape::leaf;
};

// The kind of a node's type; none for a type the studio does not know (kept, never shown).
std::optional<NodeKind> nodeKindOf(const std::optional<QString> &type);

} // namespace design_studio
