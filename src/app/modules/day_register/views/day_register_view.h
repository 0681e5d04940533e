#pragma once

#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;
class DayRegisterController;

// "/day-register": every register of the business in a grid, with the date filter panel, the
// exports and an edit button per row that opens the register in the form.
class DayRegisterView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DayRegisterView(QWidget *parent = nullptr);

    RecordGrid<DayRegisterModel> *table() const { return m_table; }
    CustomDialogue *openFilterMenuHandler();
    // Writes what the grid shows under the title "Day Registers"; the written file's path.
    QCoro::Task<QString> exportTo(grid_export::ExportFormat format);
    QCoro::Task<> exportToPdf() { co_await exportTo(grid_export::ExportFormat::pdf); }
    QCoro::Task<> exportToCsv() { co_await exportTo(grid_export::ExportFormat::xlsx); }

    // Where the exports go and what opens them (the system's viewer unless set).
    grid::GridExportOptions exportOptions;

private:
    DayRegisterController *m_controller;
    RecordGrid<DayRegisterModel> *m_table;
};
