#pragma once

#include "app/data/models/table_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class QStackedWidget;
class SegmentedControlWithActions;

// "/table-management": the tabs "Tables" and "Groups", each a grid of the whole list paged here
// with one page size for both; an edit button per row (the table form, or the group dialog)
// and the actions that add a group or a table.
class TableManagementView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TableManagementView(QWidget *parent = nullptr);

    RecordGrid<TableModel> *tablesGrid() const { return m_tables; }
    RecordGrid<TableGroupModel> *groupsGrid() const { return m_groups; }
    SegmentedControlWithActions *tabStrip() const { return m_tabs; }
    DataGrid *shownGrid() const;
    // The group dialog on the controller's group; a press beside it does not close it.
    CustomDialogue *openGroupDialog();

private:
    void showTab(int tab);

    SegmentedControlWithActions *m_tabs;
    QStackedWidget *m_stack;
    RecordGrid<TableModel> *m_tables;
    RecordGrid<TableGroupModel> *m_groups;
};
