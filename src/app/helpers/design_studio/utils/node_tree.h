#pragma once

#include <QList>
#include <QString>

#include <optional>

struct TemplateWidgetModel;
struct TemplateWidgetModelV2;

// What both designers do to a template's node tree, whichever version its nodes are: finding a
// node by its id, the list of a node's children, removing, moving and pasting nodes, and the
// copy buffer's text. A version-1 node (`TemplateWidgetModel`) always holds its children,
// footer cells and styles; a version-2 node (`TemplateWidgetModelV2`) holds each list only when
// it is set, and a node without a children list takes no children. Where the two designers
// differ the version decides:
// - the version-1 designer finds a node of the empty id as any other and removes every node
//   bearing an id; the version-2 studio finds none for the empty id and removes the first;
// - a paste goes into a row or column (a version-2 stack too) always, into a kind of one child
//   (container, flexible, rotation; version 2 also opacity and positioned) while it has none;
// - the copy buffer is shared, and each reads back only its own version's nodes.
// Defined for the two node types only.
namespace design_studio {

// "InvoicePos" and "KotPos" print on a receipt printer; every other type is a page.
bool isReceiptType(const QString &templateType);

// The children of `node`; null when it holds no list (never for a version-1 node).
template<typename Node>
QList<Node> *childrenOf(Node &node);
// Whether `node` holds a children list, so that a node may be added or pasted into it.
template<typename Node>
bool takesChildren(const Node &node);

// The node of `id` anywhere under `nodes` (children, footer cells and styles); null when none.
template<typename Node>
Node *findNode(QList<Node> &nodes, const QString &id);
// The list whose nodes are the children of `parentId`: the root list for the empty id; null
// when there is no such node or it holds no list.
template<typename Node>
QList<Node> *childListOf(QList<Node> &root, const QString &parentId);
// Takes the node of `id` (for version 1, every node of it) with its subtree out of whichever
// children list holds it, at any depth; false when none did.
template<typename Node>
bool removeById(QList<Node> &nodes, const QString &id);
// Moves the node at `oldIndex` into the gap `newIndex` counted before the move (0 before the
// first, n after the last of n); an index outside the list moves nothing.
template<typename Node>
void moveNode(QList<Node> &nodes, qsizetype oldIndex, qsizetype newIndex);

// Gives the node and every node under it, footer cells and styles included, a fresh id: a
// pasted subtree shares no id with its original, so selecting, editing or removing one never
// reaches the other.
template<typename Node>
void assignNewId(Node &node);

// Whether a copied node may be pasted into `node`, while `canPaste` (something is copied).
template<typename Node>
bool pasteAllowed(const Node &node, bool canPaste);

// The copy buffer's text of a node, and the node of this version read back from it: a text
// that is not one node of this version (the other designer's, anything malformed) gives none,
// since this version's reader would drop the keys it does not know.
template<typename Node>
QString copiedText(const Node &node);
template<typename Node>
std::optional<Node> readCopiedNode(const QString &text);

} // namespace design_studio
