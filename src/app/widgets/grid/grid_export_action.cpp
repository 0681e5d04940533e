#include "app/widgets/grid/grid_export_action.h"

#include "app/widgets/grid/export_helper.h"

using namespace Qt::StringLiterals;

namespace grid {

QCoro::Task<QString> exportGrid(GridState state, grid_export::ExportFormat format,
                                GridExportOptions options)
{
    ExportHelper helper;
    helper.folder = options.folder;
    helper.businessName = options.businessName;
    helper.open = options.open;
    helper.onPanelShown = options.onPanelShown;
    switch (format) {
    case grid_export::ExportFormat::xlsx:
        co_return co_await helper.plutoToExcel(options.title, std::move(state),
                                               options.totalFields);
    case grid_export::ExportFormat::pdf:
        co_return co_await helper.plutoToCustomPdf(options.title, std::move(state));
    case grid_export::ExportFormat::csv:
        co_return co_await helper.exportCSV(options.title, std::move(state));
    }
    co_return QString();
}

} // namespace grid
