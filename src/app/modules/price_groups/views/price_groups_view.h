#pragma once

#include "app/data/models/price_group_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <optional>

class CustomDialogue;

// "/price-groups": the business's price groups in a grid with "Refresh" and "New Price Group";
// a row edits or deletes its group.
class PriceGroupsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PriceGroupsView(QWidget *parent = nullptr);

    RecordGrid<PriceGroupModel> *grid() const { return m_grid; }

private:
    RecordGrid<PriceGroupModel> *m_grid;
};

// The add dialog, or the edit dialog of a copy of `group`.
CustomDialogue *showAddPriceGroupDialog(const std::optional<PriceGroupModel> &group,
                                        QWidget *context = nullptr);
