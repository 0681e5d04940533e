#include "app/widgets/grid/export_helper.h"

#include "app/core/toast_center.h"
#include "app/theme/theme_helper.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/export/csv_export.h"
#include "app/utils/export/export_engine.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/simple_pdf.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/grid_report_rows.h"
#include "app/widgets/grid/pdf_export_controller.h"
#include "app/widgets/grid/pdf_export_view.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace grid {

namespace {

std::function<ExportContext()> &contextSource()
{
    static std::function<ExportContext()> source;
    return source;
}

struct FileJob
{
    QString folder;
    QString fileName;
    QByteArray bytes;
};

QString writeJob(FileJob job)
{
    return grid_export::writeExportFile(job.folder, job.fileName, job.bytes);
}

struct SheetJob
{
    QString folder;
    QString fileName;
    grid_export::StyledSheet sheet;
};

QString writeSheetJob(SheetJob job)
{
    return grid_export::writeExportFile(job.folder, job.fileName,
                                        grid_export::writeStyledXlsx(job.sheet));
}

QByteArray simplePdfBytes(grid_export::SimpleGridPdf report)
{
    QByteArray bytes = grid_export::simpleGridPdf(report).write();
    if (bytes.isEmpty())
        throw grid_export::ExportError(u"Could not write the PDF report."_s);
    return bytes;
}

// Arguments of an await are named locals, never temporaries: GCC 12 destroys a temporary of a
// co_await expression twice.

// The options panel as a modal side panel: the window's full height against its right edge, a
// third of its width (all of it on a small window); only its own buttons close it.
CustomDialogue *openOptionsPanel(PdfExportView *view)
{
    CustomDialogue::Frame frame;
    frame.placement = CustomDialogue::Placement::rightEdge;
    frame.radius = 5;
    frame.dismissible = false;
    frame.background = [] {
        return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
    };
    const bool small = isMobileScreen();
    frame.box = [small](QSize window) {
        return QSize(small ? window.width() : window.width() / 3, window.height());
    };
    CustomDialogue *surface = CustomDialogue::open(nullptr, view, std::move(frame));
    surface->setObjectName(u"pdfExportPanel"_s);
    return surface;
}

} // namespace

void setExportContextSource(std::function<ExportContext()> source)
{
    contextSource() = std::move(source);
}

ExportContext currentExportContext()
{
    return contextSource() ? contextSource()() : ExportContext();
}

QString ExportHelper::targetFolder() const
{
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString ExportHelper::business(const ExportContext &context) const
{
    return businessName.isEmpty() ? context.businessName : businessName;
}

bool ExportHelper::openFile(const QString &path) const
{
    const QUrl uri = QUrl::fromLocalFile(path);
    if (!QFileInfo::exists(path)) {
        snackbarV2(AlertType::error, uri.toString() + u" does not exist!"_s);
        return false;
    }
    if (open) {
        open(path);
        return true;
    }
    if (!QDesktopServices::openUrl(uri)) {
        snackbarV2(AlertType::error, u"Could not launch "_s + uri.toString());
        return false;
    }
    return true;
}

QCoro::Task<QString> ExportHelper::plutoToExcel(QString title, GridState grid,
                                                QStringList sumFields)
{
    return excelTask(*this, std::move(title), std::move(grid), std::move(sumFields));
}

QCoro::Task<QString> ExportHelper::excelTask(ExportHelper self, QString title, GridState grid,
                                             QStringList sumFields)
{
    const ExportContext context = currentExportContext();
    grid_export::ReportExport job;
    job.format = grid_export::ExportFormat::xlsx;
    job.folder = self.targetFolder();
    job.businessName = self.business(context);
    job.title = title;
    QString path;
    try {
        job.table = spreadsheetTable(grid, sumFields);
        path = co_await grid_export::exportReport(std::move(job));
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        co_return QString();
    }
    co_return self.openFile(path) ? path : QString();
}

QCoro::Task<QString> ExportHelper::plutoToPdf(QString title, GridState grid)
{
    return plutoToCustomPdf(std::move(title), std::move(grid));
}

QCoro::Task<QString> ExportHelper::plutoToCustomPdf(QString title, GridState grid)
{
    return customPdfTask(*this, std::move(title), std::move(grid));
}

QCoro::Task<QString> ExportHelper::customPdfTask(ExportHelper self, QString title, GridState grid)
{
    const ExportContext context = currentExportContext();
    auto answer = std::make_shared<std::optional<PdfExportModel>>();
    auto *controller = new PdfExportController(context.store);
    auto *view = new PdfExportView(controller, answer);
    controller->setDataOnInit(grid, title);
    CustomDialogue *surface = openOptionsPanel(view);
    if (self.onPanelShown)
        self.onPanelShown(view);
    co_await awaitDialog(QPointer<QDialog>(surface));
    std::optional<PdfExportModel> &chosen = *answer;
    if (!chosen)
        co_return QString();

    PdfExportModel model = std::move(*chosen);
    model.title = title;
    grid_export::LetterheadTexts texts = context.letterhead;
    texts.insert(u"data"_s, model.toJson());
    QString path;
    try {
        QByteArray bytes =
            co_await BackgroundProcessHandler::run(&grid_export::generatePdf, std::move(texts));
        FileJob job{self.targetFolder(),
                    grid_export::reportFileName(self.business(context), title, u"pdf"_s),
                    std::move(bytes)};
        path = co_await BackgroundProcessHandler::run(&writeJob, std::move(job));
    } catch (const std::exception &) {
        path.clear();
    }
    if (path.isEmpty()) {
        snackbarV2(AlertType::error, pdfExportFailedText.toString());
        co_return QString();
    }
    co_return self.openFile(path) ? path : QString();
}

QCoro::Task<QString> ExportHelper::exportStyledSheet(QString suffix, grid_export::StyledSheet sheet)
{
    return styledSheetTask(*this, std::move(suffix), std::move(sheet));
}

QCoro::Task<QString> ExportHelper::styledSheetTask(ExportHelper self, QString suffix,
                                                   grid_export::StyledSheet sheet)
{
    QString business = self.business(currentExportContext());
    if (business.isEmpty())
        business = u"Orvane"_s;
    QString path;
    try {
        SheetJob job{self.targetFolder(), grid_export::fileNameComponent(business + suffix),
                     std::move(sheet)};
        path = co_await BackgroundProcessHandler::run(&writeSheetJob, std::move(job));
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        co_return QString();
    }
    co_return self.openFile(path) ? path : QString();
}

QCoro::Task<QString> ExportHelper::exportCSV(QString title, GridState grid)
{
    return csvTask(*this, std::move(title), std::move(grid));
}

QCoro::Task<QString> ExportHelper::csvTask(ExportHelper self, QString title, GridState grid)
{
    QString path;
    try {
        FileJob job{self.targetFolder(), grid_export::fileNameComponent(title) + u".csv"_s,
                    grid_export::writeCsvUtf8(csvTable(grid))};
        path = co_await BackgroundProcessHandler::run(&writeJob, std::move(job));
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        co_return QString();
    }
    co_return self.openFile(path) ? path : QString();
}

QCoro::Task<QString> ExportHelper::exportSimplePdf(QString title, GridState grid)
{
    return simplePdfTask(*this, std::move(title), std::move(grid));
}

QCoro::Task<QString> ExportHelper::simplePdfTask(ExportHelper self, QString title, GridState grid)
{
    grid_export::SimpleGridPdf report;
    report.title = title;
    report.columns = getColumnTitles(grid);
    const QList<GridColumn> columns = visibleColumns(grid);
    for (const GridRow &row : exportRows(grid))
        report.rows.push_back(mapPlutoRowToList(columns, row));
    QString path;
    try {
        QByteArray bytes =
            co_await BackgroundProcessHandler::run(&simplePdfBytes, std::move(report));
        FileJob job{self.targetFolder(),
                    grid_export::fileNameComponent(
                        grid_export::simplePdfFileName(title, QDateTime::currentMSecsSinceEpoch())),
                    std::move(bytes)};
        path = co_await BackgroundProcessHandler::run(&writeJob, std::move(job));
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        co_return QString();
    }
    co_return self.openFile(path) ? path : QString();
}

} // namespace grid
