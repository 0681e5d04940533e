#include "app/helpers/design_studio/utils/node_tree.h"

#include "app/data/json/codec.h"
#include "app/data/models/template_widget_model.h"
#include "app/data/models/template_widget_model_v2.h"
#include "app/utils/u_id.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

// What a version's nodes differ in: how their lists are held, the designer's rules of finding,
// removing and pasting, and the copy buffer's writer and reader.
template<typename Node>
struct NodeVersion;

template<>
struct NodeVersion<TemplateWidgetModel>
{
    using Node = TemplateWidgetModel;
    static QList<Node> *list(QList<Node> &held) { return &held; }
    static const QList<Node> *list(const QList<Node> &held) { return &held; }
    static constexpr bool emptyIdFindsNone = false;
    // An old template may repeat an id; a removal leaves none of them behind.
    static constexpr bool removesEvery = true;
    static const QStringList &listKinds()
    {
        static const QStringList kinds{u"row"_s, u"column"_s};
        return kinds;
    }
    static const QStringList &oneChildKinds()
    {
        static const QStringList kinds{u"container"_s, u"flexible"_s, u"rotation"_s};
        return kinds;
    }
    static std::string write(const Node &node) { return templateWidgetModelToJson(node); }
    static Node read(std::string_view text) { return templateWidgetModelFromJson(text); }
    // This version's writer puts every one of its keys in the copy; a version-2 node lacks its
    // own ones and would lose its keys here.
    static bool isOwn(const boost::json::object &object)
    {
        return object.contains("Size") && object.contains("title2") &&
               object.contains("boarderColor");
    }
};

template<>
struct NodeVersion<TemplateWidgetModelV2>
{
    using Node = TemplateWidgetModelV2;
    static QList<Node> *list(std::optional<QList<Node>> &held) { return held ? &*held : nullptr; }
    static const QList<Node> *list(const std::optional<QList<Node>> &held)
    {
        return held ? &*held : nullptr;
    }
    static constexpr bool emptyIdFindsNone = true;
    static constexpr bool removesEvery = false;
    static const QStringList &listKinds()
    {
        static const QStringList kinds{u"row"_s, u"column"_s, u"stack"_s};
        return kinds;
    }
    static const QStringList &oneChildKinds()
    {
        static const QStringList kinds{u"container"_s, u"flexible"_s, u"rotation"_s, u"opacity"_s,
                                       u"positioned"_s};
        return kinds;
    }
    static std::string write(const Node &node) { return templateWidgetModelV2ToJson(node); }
    static Node read(std::string_view text) { return templateWidgetModelV2FromJson(text); }
    // The version-1 designer copies into the same buffer; its nodes carry keys of their own.
    static bool isOwn(const boost::json::object &object)
    {
        return !object.contains("Size") && !object.contains("title2") &&
               !object.contains("boarderColor");
    }
};

// The children, footer cells and styles of `node`, null where it holds none.
template<typename Node>
std::array<QList<Node> *, 3> innerListsOf(Node &node)
{
    using V = NodeVersion<Node>;
    return {V::list(node.children), V::list(node.tableFooter), V::list(node.tableStyles)};
}

} // namespace

bool isReceiptType(const QString &templateType)
{
    return templateType == u"InvoicePos"_s || templateType == u"KotPos"_s;
}

template<typename Node>
QList<Node> *childrenOf(Node &node)
{
    return NodeVersion<Node>::list(node.children);
}

template<typename Node>
bool takesChildren(const Node &node)
{
    return NodeVersion<Node>::list(node.children) != nullptr;
}

template<typename Node>
Node *findNode(QList<Node> &nodes, const QString &id)
{
    if (NodeVersion<Node>::emptyIdFindsNone && id.isEmpty())
        return nullptr;
    for (Node &node : nodes) {
        if (node.id == id)
            return &node;
        for (QList<Node> *list : innerListsOf(node)) {
            if (list) {
                if (Node *found = findNode(*list, id))
                    return found;
            }
        }
    }
    return nullptr;
}

template<typename Node>
QList<Node> *childListOf(QList<Node> &root, const QString &parentId)
{
    if (parentId.isEmpty())
        return &root;
    Node *parent = findNode(root, parentId);
    return parent ? childrenOf(*parent) : nullptr;
}

template<typename Node>
bool removeById(QList<Node> &nodes, const QString &id)
{
    const auto bearsId = [&id](const Node &node) { return node.id == id; };
    if constexpr (NodeVersion<Node>::removesEvery) {
        bool removed = nodes.removeIf(bearsId) > 0;
        for (Node &node : nodes) {
            if (QList<Node> *children = childrenOf(node))
                removed = removeById(*children, id) || removed;
        }
        return removed;
    } else {
        const auto it = std::find_if(nodes.begin(), nodes.end(), bearsId);
        if (it != nodes.end()) {
            nodes.erase(it);
            return true;
        }
        for (Node &node : nodes) {
            QList<Node> *children = childrenOf(node);
            if (children && removeById(*children, id))
                return true;
        }
        return false;
    }
}

template<typename Node>
void moveNode(QList<Node> &nodes, qsizetype oldIndex, qsizetype newIndex)
{
    if (oldIndex < 0 || oldIndex >= nodes.size() || newIndex < 0 || newIndex > nodes.size())
        return;
    Node node = nodes.takeAt(oldIndex);
    nodes.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, std::move(node));
}

template<typename Node>
void assignNewId(Node &node)
{
    node.id = generateUId();
    for (QList<Node> *list : innerListsOf(node)) {
        if (list) {
            for (Node &inner : *list)
                assignNewId(inner);
        }
    }
}

template<typename Node>
bool pasteAllowed(const Node &node, bool canPaste)
{
    if (!canPaste || !node.type)
        return false;
    using V = NodeVersion<Node>;
    if (V::listKinds().contains(*node.type))
        return true;
    if (!V::oneChildKinds().contains(*node.type))
        return false;
    const QList<Node> *children = V::list(node.children);
    return !children || children->isEmpty();
}

template<typename Node>
QString copiedText(const Node &node)
{
    return QString::fromStdString(NodeVersion<Node>::write(node));
}

template<typename Node>
std::optional<Node> readCopiedNode(const QString &text)
{
    const std::string utf8 = text.toStdString();
    boost::json::value parsed;
    try {
        parsed = codec::parse(utf8);
    } catch (const codec::ReadError &) {
        return std::nullopt;
    }
    const boost::json::object *object = parsed.if_object();
    if (!object || !object->contains("id") || !NodeVersion<Node>::isOwn(*object))
        return std::nullopt;
    try {
        return NodeVersion<Node>::read(utf8);
    } catch (const codec::ReadError &) {
        return std::nullopt;
    }
}

// The argument is a type in template arguments, where parentheses cannot stand.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DESIGN_STUDIO_NODE_TREE(Node)                                                              \
    template QList<Node> *childrenOf(Node &);                                                      \
    template bool takesChildren(const Node &);                                                     \
    template Node *findNode(QList<Node> &, const QString &);                                       \
    template QList<Node> *childListOf(QList<Node> &, const QString &);                             \
    template bool removeById(QList<Node> &, const QString &);                                      \
    template void moveNode(QList<Node> &, qsizetype, qsizetype);                                   \
    template void assignNewId(Node &);                                                             \
    template bool pasteAllowed(const Node &, bool);                                                \
    template QString copiedText(const Node &);                                                     \
    template std::optional<Node> readCopiedNode(const QString &);
// NOLINTEND(bugprone-macro-parentheses)

DESIGN_STUDIO_NODE_TREE(TemplateWidgetModel)
DESIGN_STUDIO_NODE_TREE(TemplateWidgetModelV2)

#undef DESIGN_STUDIO_NODE_TREE

} // namespace design_studio
