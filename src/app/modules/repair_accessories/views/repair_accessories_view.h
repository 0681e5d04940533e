#pragma once

#include "app/data/models/repair_accessories_model.h"
#include "app/widgets/screen_base.h"

#include <optional>

class CustomDialogue;
template<typename R>
class MasterGrid;

namespace repair_accessories {

// The accessory dialog docked to the right edge: an edit of `data`, or a new accessory.
CustomDialogue *showAddRepairAccessoriesDialog(const std::optional<RepairAccessoriesModel> &data,
                                               QWidget *context);

} // namespace repair_accessories

// "/repair-accessories": the accessories in the master grid.
class RepairAccessoriesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairAccessoriesView(QWidget *parent = nullptr);

    MasterGrid<RepairAccessoriesModel> *grid() const { return m_grid; }

private:
    MasterGrid<RepairAccessoriesModel> *m_grid = nullptr;
};
