#pragma once

// What the brands' and the variation masters' tests share: a start-up step's status as the
// checklist holds it, and a grid column's texts as the user reads them.

#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/grid/data_grid.h"

#include <QString>
#include <QStringList>

namespace masters_test {

inline QString stepStatus(const QString &name)
{
    auto *session = Container::find<UserstateController>();
    if (!session)
        return {};
    for (const ItemLine &line : session->startupModel().itemLines) {
        if (line.name == name)
            return line.status;
    }
    return {};
}

inline QStringList gridColumn(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

} // namespace masters_test
