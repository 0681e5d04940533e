#pragma once

#include "app/data/models/table_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class QStackedWidget;
class SegmentedControlWithActions;
class TableManagementController;

// "/table-management": the tabs "Tables" and "Groups", each a grid paged on the client with one
// page size for both; an edit button per row (the table form, or the group dialog) and the
// actions that add a group or a table.
class TableManagementView : public ScreenBase
{
    Q_OBJECT
public:
    explicit TableManagementView(QWidget *parent = nullptr);

    RecordGrid<TableModel> *tablesGrid() const { return m_tables; }
    RecordGrid<TableGroupModel> *groupsGrid() const { return m_groups; }
    SegmentedControlWithActions *tabStrip() const { return m_tabs; }
    DataGrid *shownGrid() const;

    // The group dialog on the controller's group: a dialog on a large window, a sheet on a
    // small one; neither closes on a tap beside it.
    CustomDialogue *openGroupDialog();

private:
    void showTab(int tab);

    TableManagementController *m_controller;
    SegmentedControlWithActions *m_tabs;
    QStackedWidget *m_stack;
    RecordGrid<TableModel> *m_tables;
    RecordGrid<TableGroupModel> *m_groups;
    // The page size chosen last on either grid, as the pager offers it ("25" … "All").
    QString m_pageChoice = QStringLiteral("25");
};
