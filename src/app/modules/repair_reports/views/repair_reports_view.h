#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomDialogue;
class ListScreenBinding;
class RepairReportsController;

// "/repair-reports": the job sheets of the server's page in the report's 23 columns under the
// pager, "Filter" with the business's own fields below the standard ones, and the PDF and
// Excel exports of what the grid shows. A job number opens its sheet, an invoice number its
// sale.
class RepairReportsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairReportsView(QWidget *parent = nullptr);

    RecordGrid<JobSheetModel> *table() const { return m_table; }
    ListScreenBinding *binding() const { return m_binding; }
    CustomDialogue *openFilterMenuHandler();

private:
    QPointer<RepairReportsController> m_controller;
    RecordGrid<JobSheetModel> *m_table;
    ListScreenBinding *m_binding = nullptr;
};
