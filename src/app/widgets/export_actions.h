#pragma once

#include "app/utils/export/export_engine.h"
#include "app/utils/start_task.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

// "PDF" and "Excel" in a page's title bar, folded under "more" on a small window ("Export to
// PDF", "Export to Excel"), for a page that writes its exports itself: each starts the page's
// `exportTo(format)` while the page stands (the day book's cards, the payables' two grids).
namespace export_actions {

template<typename S>
QCoro::Task<> exportFrom(QPointer<S> page, grid_export::ExportFormat format)
{
    if (page)
        co_await page->exportTo(format);
}

template<typename S>
void add(S *page)
{
    const auto exporting = [page](grid_export::ExportFormat format) {
        return [guarded = QPointer<S>(page), format] { startTask(exportFrom(guarded, format)); };
    };
    page->addAction(
        QStringLiteral("PDF"), QStringLiteral("pdf"), exporting(grid_export::ExportFormat::pdf),
        {.fold = QStringLiteral("more"), .sheetTitle = QStringLiteral("Export to PDF")});
    page->addAction(
        QStringLiteral("Excel"), QStringLiteral("excel"),
        exporting(grid_export::ExportFormat::xlsx),
        {.fold = QStringLiteral("more"), .sheetTitle = QStringLiteral("Export to Excel")});
}

} // namespace export_actions
