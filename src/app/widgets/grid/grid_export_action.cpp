#include "app/widgets/grid/grid_export_action.h"

#include "app/core/toast_center.h"
#include "app/utils/export/export_table.h"
#include "app/widgets/grid/grid_export_view.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace grid {

QCoro::Task<QString> exportGrid(GridState state, grid_export::ExportFormat format,
                                GridExportOptions options)
{
    grid_export::ReportExport job;
    const bool pdf = format == grid_export::ExportFormat::pdf;
    job.table = exportTable(state, pdf ? QStringList() : options.totalFields);
    job.format = format;
    job.folder = options.folder.isEmpty() ? QDir::tempPath() : options.folder;
    job.businessName = options.businessName;
    job.title = options.title;
    job.pdf.title = options.title;
    QString path;
    QString failure;
    try {
        path = co_await grid_export::exportReport(std::move(job));
    } catch (const std::exception &error) {
        failure = pdf ? pdfExportFailedText.toString() : QString::fromStdString(error.what());
    }
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, failure.isEmpty() ? pdfExportFailedText.toString() : failure);
        co_return QString();
    }
    if (options.open)
        options.open(path);
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        snackbarV2(AlertType::error, u"Could not launch "_s + path);
    co_return path;
}

} // namespace grid
