#pragma once

#include "app/utils/pdf/pdf_document.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace grid_export {

// The one-table report of a grid: the title in bold over every page, the table with its header
// row (7-point bold on teal B2DFDB) repeated on every page and every second data row on light
// grey, "# N/M" and the print time at the foot. The page format is A4 turned to landscape.
struct SimpleGridPdf
{
    QString title;
    QStringList columns;
    // One text per column; an absent entry prints as "null".
    std::vector<std::vector<std::optional<QString>>> rows;
    QDateTime printedAt; // invalid: now
};

pdf::Document simpleGridPdf(const SimpleGridPdf &report);

// "<title>-<milliseconds since 1970 UTC>.pdf".
QString simplePdfFileName(const QString &title, qint64 msecsSinceEpoch);

} // namespace grid_export
