#pragma once

#include "app/data/models/dsep_report_data_model.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

class CustomDialogue;

// "/dsep-report": the summary grid over the payment accounts grid, both read-only, with the
// period panel and each grid's PDF and spreadsheet; a small window folds the four exports into
// one sheet.
class DsepReportView : public ScreenBase
{
    Q_OBJECT
public:
    explicit DsepReportView(QWidget *parent = nullptr);

    RecordGrid<dsep_report_data_model::PrimaryTable> *primaryTable() const { return m_primary; }
    RecordGrid<dsep_report_data_model::PaymentAccount> *paymentAccountsTable() const
    {
        return m_accounts;
    }
    // Where the exports go and what opens them (tests point them elsewhere).
    grid::GridExportOptions exportOptions;

    CustomDialogue *openFilterMenuHandler();
    // 0 the summary, 1 the payment accounts; the written file's path.
    QCoro::Task<QString> exportTo(int which, grid_export::ExportFormat format);

private:
    void showReport();

    RecordGrid<dsep_report_data_model::PrimaryTable> *m_primary;
    RecordGrid<dsep_report_data_model::PaymentAccount> *m_accounts;
};
