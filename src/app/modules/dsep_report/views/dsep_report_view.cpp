#include "app/modules/dsep_report/views/dsep_report_view.h"

#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// Each grid stands as tall as its rows: fifty pixels a row over a hundred of title and margin.
void fitRows(DataGrid *grid, qsizetype rows)
{
    grid->setFixedHeight(int(50 * rows + 100));
}

} // namespace

DsepReportView::DsepReportView(QWidget *parent)
    : ScreenBase(u"DSEP Report"_s, parent)
    , m_primary(new RecordGrid<dsep_report_data_model::PrimaryTable>(
          DsepReportController::primaryColumns()))
    , m_accounts(new RecordGrid<dsep_report_data_model::PaymentAccount>(
          DsepReportController::paymentAccountsColumns()))
{
    auto *c = controller<DsepReportController>();
    exportOptions.title = DsepReportController::exportTitle();
    m_primary->setObjectName(u"PrimaryTable"_s);
    m_accounts->setObjectName(u"PaymentAccountsTable"_s);
    for (DataGrid *grid :
         {static_cast<DataGrid *>(m_primary), static_cast<DataGrid *>(m_accounts)}) {
        grid->setStyleOptions({.borderRadius = 10});
        // Every row on one page: the report is a handful of lines.
        grid->setPageSize(0);
    }

    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getReports(); }, {.ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    const auto exporting = [this](int which, grid_export::ExportFormat format) {
        return [this, which, format] {
            startTask([](QPointer<DsepReportView> view, int which,
                         grid_export::ExportFormat format) -> QCoro::Task<> {
                if (view)
                    co_await view->exportTo(which, format);
            }(QPointer(this), which, format));
        };
    };
    using grid_export::ExportFormat;
    addAction(u"Summary"_s, u"pdf"_s, exporting(0, ExportFormat::pdf),
              {.fold = u"more"_s, .sheetTitle = u"Export Summary"_s});
    addAction(u"Summary"_s, u"excel"_s, exporting(0, ExportFormat::xlsx),
              {.fold = u"more"_s, .sheetTitle = u"Export Summary"_s});
    addAction(u"P. Accounts"_s, u"pdf"_s, exporting(1, ExportFormat::pdf),
              {.fold = u"more"_s, .sheetTitle = u"Export Payment Accounts"_s});
    addAction(u"P. Accounts"_s, u"excel"_s, exporting(1, ExportFormat::xlsx),
              {.fold = u"more"_s, .sheetTitle = u"Export Payment Accounts"_s});

    auto *content = ui::widget(
        ui::column({ui::bordered(m_primary), ui::gap(20),
                    ui::titled(u"Payment Accounts"_s, m_accounts), ui::gap(50), ui::stretch()},
                   0),
        ui::pagePadding(this));
    setBody(ui::scrolling(content));
    bindBusy(c->reportData.isLoading);
    connect(&c->reportData, &RxBase::changed, this, [this] { showReport(); });
    c->loadOnce();
    showReport();
}

void DsepReportView::showReport()
{
    auto *c = controller<DsepReportController>();
    const DsepReportDataModel &report = c->reportData();
    m_primary->setRecords(report.primaryTable);
    m_accounts->setRecords(report.paymentAccounts);
    fitRows(m_primary, report.primaryTable.size());
    fitRows(m_accounts, report.paymentAccounts.size());
}

CustomDialogue *DsepReportView::openFilterMenuHandler()
{
    auto *c = controller<DsepReportController>();
    bindPeriod(c->period);
    return openFilterPanel(
        c->filterForm(), [c] { c->getReports(); }, [c] { c->resetFilters(); }, this);
}

QCoro::Task<QString> DsepReportView::exportTo(int which, grid_export::ExportFormat format)
{
    DataGrid *grid =
        which == 0 ? static_cast<DataGrid *>(m_primary) : static_cast<DataGrid *>(m_accounts);
    // The report has no total line: nothing is summed here.
    grid::GridExportOptions options = exportOptions;
    options.totalFields.clear();
    co_return co_await grid::exportGrid(grid->state(), format, options);
}
