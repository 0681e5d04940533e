#pragma once

#include "app/utils/export/letterhead_pdf.h"
#include "app/utils/export/styled_sheet.h"
#include "app/widgets/grid/data_grid.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

class PdfExportView;
#include "platform/secure_store.h"

namespace grid {

// What the exports take from the signed-in session: the business's name for the file names,
// the letterhead texts (without "data") and the store of the saved layouts.
struct ExportContext
{
    QString businessName;
    grid_export::LetterheadTexts letterhead;
    QPointer<SecureStore> store;
};

// The session hands its context over once at start-up; the widgets cannot read the session.
void setExportContextSource(std::function<ExportContext()> source);
ExportContext currentExportContext();

// The exports of a list or report screen's grid. Each operation writes its file into the
// folder (the temporary folder unless set), opens it with the system's default application and
// shows every failure as an error toast; it gives the written file's path, empty on failure.
// Screens start them without waiting.
class ExportHelper
{
public:
    // Empty: the temporary folder.
    QString folder;
    // Empty: the session's business ("Orvane" when it has no name).
    QString businessName;
    // What is done with the written file; empty: the default application opens it.
    std::function<void(const QString &path)> open;
    // Called with the options panel once it is shown (tests drive it).
    std::function<void(PdfExportView *)> onPanelShown;

    // "<business>-Reports-<title>.xlsx": headers in row 1, the rows from row 2, the totals line
    // of the sum fields at row n + 7.
    QCoro::Task<QString> plutoToExcel(QString title, GridState grid, QStringList sumFields);
    // Asks the options panel, then writes "<business>-Reports-<title>.pdf" with the letterhead.
    QCoro::Task<QString> plutoToPdf(QString title, GridState grid);
    QCoro::Task<QString> plutoToCustomPdf(QString title, GridState grid);
    // "<title>.csv" of the visible columns and the rows left by the filters.
    QCoro::Task<QString> exportCSV(QString title, GridState grid);
    // "<title>-<ms>.pdf", one table on A4 landscape.
    QCoro::Task<QString> exportSimplePdf(QString title, GridState grid);
    // "<business><suffix>" ("-Trial Balance.xlsx"), an accounts statement's own workbook,
    // written off the UI thread over an earlier one of that name.
    QCoro::Task<QString> exportStyledSheet(QString suffix, grid_export::StyledSheet sheet);

private:
    // The operations run on a copy of the helper, so a screen may let its helper go at once.
    static QCoro::Task<QString> excelTask(ExportHelper self, QString title, GridState grid,
                                          QStringList sumFields);
    static QCoro::Task<QString> customPdfTask(ExportHelper self, QString title, GridState grid);
    static QCoro::Task<QString> csvTask(ExportHelper self, QString title, GridState grid);
    static QCoro::Task<QString> simplePdfTask(ExportHelper self, QString title, GridState grid);
    static QCoro::Task<QString> styledSheetTask(ExportHelper self, QString suffix,
                                                grid_export::StyledSheet sheet);

    QString targetFolder() const;
    QString business(const ExportContext &context) const;
    // Checks the file is there and hands it to the opener; false after an error toast.
    bool openFile(const QString &path) const;
};

} // namespace grid
