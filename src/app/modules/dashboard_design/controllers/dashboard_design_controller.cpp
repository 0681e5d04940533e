#include "app/modules/dashboard_design/controllers/dashboard_design_controller.h"

#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

const QString parentContainer = u"parentContainer"_s;
const QString childContainer = u"childContainer"_s;
const QString childWidget = u"childWidget"_s;

} // namespace

DashboardDesignController::DashboardDesignController(QObject *parent)
    : QObject(parent)
{
    for (int id = 1; id <= 8; ++id)
        layoutPalette.append({QString::number(id), parentContainer, 1, {}});
    for (int id = 1; id <= 2; ++id)
        blockPalette.append({QString::number(id), childWidget, 1, {}});
}

QList<int> DashboardDesignController::layoutShares(const QString &layoutId)
{
    bool ok = false;
    const int id = layoutId.toInt(&ok);
    if (!ok)
        return {};
    if (id >= 1 && id <= 6)
        return QList<int>(id, 1);
    if (id == 7)
        return {1, 2};
    if (id == 8)
        return {2, 1};
    return {};
}

QList<DashboardWidgetModel> DashboardDesignController::containersOf(const QString &layoutId)
{
    QList<DashboardWidgetModel> made;
    for (int share : layoutShares(layoutId))
        made.append({QString(), childContainer, share, {}});
    return made;
}

namespace {

// The node at `path` in a design, changeable or not.
template<typename Model>
auto *walk(Model &model, const DashboardDesignController::Path &path)
{
    using Node = std::conditional_t<std::is_const_v<Model>, const DashboardWidgetModel,
                                    DashboardWidgetModel>;
    if (path.isEmpty() || path.first() < 0 || path.first() >= model.items.size())
        return static_cast<Node *>(nullptr);
    Node *node = &model.items[path.first()];
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path.at(i) < 0 || path.at(i) >= node->children.size())
            return static_cast<Node *>(nullptr);
        node = &node->children[path.at(i)];
    }
    return node;
}

} // namespace

DashboardWidgetModel *DashboardDesignController::nodeIn(DashboardDesignModel &model,
                                                        const Path &path)
{
    return walk(model, path);
}

const DashboardWidgetModel *DashboardDesignController::nodeAt(const Path &path) const
{
    return walk(design.get(), path);
}

void DashboardDesignController::addLayoutHandler(const QString &layoutId, bool asRow,
                                                 const Path &container)
{
    if (layoutShares(layoutId).isEmpty())
        return;
    if (asRow) {
        design.update([&](DashboardDesignModel &d) {
            d.items.append({layoutId, parentContainer, 1, containersOf(layoutId)});
        });
        return;
    }
    DashboardDesignModel changed = design.get();
    DashboardWidgetModel *node = nodeIn(changed, container);
    if (!node)
        return;
    node->children = containersOf(layoutId);
    design = std::move(changed);
}

void DashboardDesignController::addWidgetHandler(const QString &layoutId, const Path &container)
{
    DashboardDesignModel changed = design.get();
    DashboardWidgetModel *node = nodeIn(changed, container);
    if (!node)
        return;
    node->children = {{layoutId, childWidget, 1, {}}};
    design = std::move(changed);
}
