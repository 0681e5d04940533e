#pragma once

#include "app/core/rx.h"
#include "app/widgets/preview/preview_elements.h"
#include "app/widgets/preview/preview_view.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// What every template designer's preview does with the designer behind it, for any designer
// that keeps `hoveredWidgetId` (Rx<QString>) and `selectedWidget` (an Rx of its node type, whose
// `id` names the node), offers `getRefresh()` and is found by `Designer::find()`: the version-1
// designer and the design studio alike.
namespace preview {

// A click on a node: the node becomes the designer's selected node (its observers are told
// even when it was selected already) and the designer refreshes.
template<typename Designer, typename Node>
std::function<void()> selecting(const Node &node)
{
    return [node] {
        Designer *designer = Designer::find();
        if (!designer)
            return;
        designer->selectedWidget.update([&node](Node &selected) { selected = node; });
        designer->getRefresh();
    };
}

// A node's element marked for the pointer: lit under it and while selected, or clicks only.
template<typename Designer, typename Node>
pdf::ElementPtr lit(pdf::ElementPtr element, const Node &node)
{
    return std::make_shared<Selectable>(std::move(element), node.id, Selectable::Reaction::lights,
                                        selecting<Designer>(node));
}

template<typename Designer, typename Node>
pdf::ElementPtr clickOnly(pdf::ElementPtr element, const Node &node)
{
    return std::make_shared<Selectable>(std::move(element), node.id,
                                        Selectable::Reaction::clickOnly, selecting<Designer>(node));
}

// The designer behind a preview view: a node is lit while it is hovered or selected, and the
// pointer's hover goes to `hoveredWidgetId`. Follows the designer registered when it is made.
template<typename Designer>
class DesignerInteraction : public Interaction
{
public:
    explicit DesignerInteraction(QObject *parent = nullptr)
        : Interaction(parent)
        , m_designer(Designer::find())
    {
        if (!m_designer)
            return;
        rx::observe(this, {&m_designer->hoveredWidgetId, &m_designer->selectedWidget},
                    [this] { Q_EMIT litChanged(); });
    }

    bool isLit(const QString &id) const override
    {
        return m_designer && (id == m_designer->hoveredWidgetId.get() ||
                              id == m_designer->selectedWidget.get().id);
    }

    void hover(const QString &id) override
    {
        if (m_designer)
            m_designer->hoveredWidgetId.set(id);
    }

private:
    QPointer<Designer> m_designer;
};

} // namespace preview
