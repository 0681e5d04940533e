#pragma once

#include "pdf_export_model.h"

#include "app/utils/pdf/pdf_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

namespace grid_export {

// The texts the letterhead report is made from, and nothing else: "data" (the settings record
// as JSON text), "logoPath", "locationName", "buildingNo", "address1", "address2", "landmark",
// "contactNo" and "gstin" (each "" when absent).
using LetterheadTexts = QMap<QString, QString>;

// What the worker obtains for itself before laying out.
struct LetterheadAssets
{
    QString family;      // the tables' typeface (Questrial); empty: the writer's default
    QByteArray logo;     // the logo file's bytes; empty: no logo
    QDateTime printedAt; // the time in the page footers; invalid: now
};

// An A4 report with 20-point margins in the record's orientation: on every page the letterhead
// (logo, location name, address, "Ph: +", "GST/UIN:" when there is a GSTIN, the title), the body
// (tables of `itemsPerPage` data rows, each with its own header row, then the totals table when
// `enableFooter`), and "Orvane", "Page No: N of M" and the print time at the foot. Throws
// ExportError for rows that cannot be cut into tables (no rows per table).
pdf::Document letterheadPdf(const PdfExportModel &model, const LetterheadTexts &texts,
                            const LetterheadAssets &assets);

// The report's bytes from the texts alone, as the worker makes them: reads the record, loads
// the Questrial typeface from the application's resources and the logo file, lays out and
// writes. Throws ExportError on any failure.
QByteArray generatePdf(const LetterheadTexts &texts);

} // namespace grid_export
