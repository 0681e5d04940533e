#pragma once

#include "app/data/models/repair_check_list_model.h"
#include "app/widgets/screen_base.h"

#include <optional>

class CustomDialogue;
template<typename R>
class MasterGrid;

namespace repair_check_list {

// The check list dialog docked to the right edge: an edit of `data`, or a new check list.
CustomDialogue *openCheckListDialog(const std::optional<RepairCheckListModel> &data,
                                    QWidget *context);

} // namespace repair_check_list

// "/repair-check-list": the session's check lists in the master grid.
class RepairCheckListView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairCheckListView(QWidget *parent = nullptr);

    MasterGrid<RepairCheckListModel> *grid() const { return m_grid; }

private:
    MasterGrid<RepairCheckListModel> *m_grid = nullptr;
};
