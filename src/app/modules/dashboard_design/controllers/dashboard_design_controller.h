#pragma once

#include "app/core/rx.h"
#include "app/helpers/dashboard_design_model.h"

#include <QList>
#include <QObject>
#include <QString>

// "/dashboard-design": a dashboard composed of rows, each split into containers by one of eight
// layouts; an empty container takes one of two blocks or is split again. The design lives
// here only: it starts empty with every opening of the route and is neither stored nor sent.
//
// A container is named by its path: the row's index, then the index of each container on the
// way down (a node's place among its parent's children).
class DashboardDesignController : public QObject
{
    Q_OBJECT
public:
    using Path = QList<int>;

    explicit DashboardDesignController(QObject *parent = nullptr);

    // 0 "Widgets", 1 "Layout": the library's tab, kept for its next opening.
    Rx<int> libraryTab{0};
    // The eight row layouts and the two blocks, in the order the dialogs show them.
    QList<DashboardWidgetModel> layoutPalette;
    QList<DashboardWidgetModel> blockPalette;
    Rx<DashboardDesignModel> design;

    // The shares of the containers a layout makes, left to right; none for an unknown layout.
    static QList<int> layoutShares(const QString &layoutId);

    // A new row of the layout at the end (asRow), or the container at `container` split by it.
    void addLayoutHandler(const QString &layoutId, bool asRow, const Path &container = {});
    // The container at `container` holding the block, whatever it held before.
    void addWidgetHandler(const QString &layoutId, const Path &container);
    // The node at `path`; null when there is none.
    const DashboardWidgetModel *nodeAt(const Path &path) const;

private:
    static QList<DashboardWidgetModel> containersOf(const QString &layoutId);
    static DashboardWidgetModel *nodeIn(DashboardDesignModel &model, const Path &path);
};
