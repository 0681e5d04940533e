#pragma once

#include "app/data/models/stage_item_model.h"

#include <QStringList>

namespace crm_board_test {

// A column's leads as the user reads them, top to bottom, by id.
inline QStringList idsOf(const StageModel &stage)
{
    QStringList ids;
    for (const StageItemModel &lead : stage.stageItemLines)
        ids.append(lead.id.value_or(QString()));
    return ids;
}

} // namespace crm_board_test
