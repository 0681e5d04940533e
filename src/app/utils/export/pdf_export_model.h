#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The settings of one letterhead PDF report: what the options panel chose, completed with the
// report's title. It crosses to the worker that lays the report out as JSON text, so the worker
// shares nothing with the screen.
struct PdfExportModel
{
    enum class Orientation { natural, portrait, landscape };
    using Row = std::vector<std::optional<QString>>;

    std::optional<QString> title;
    QStringList headerList;
    std::vector<Row> rowData;
    std::vector<double> columnWidths;
    std::optional<Orientation> pageOrientation;
    std::optional<bool> enableFooter;
    std::optional<QStringList> footerList;
    std::optional<double> fontSize;
    qint64 itemsPerPage = 0;

    // The JSON text of the nine keys, in the order above; "pageOrientation" by its name
    // ("portrait", "landscape", "natural").
    QString toJson() const;
    // Every key may be missing or null: lists then read empty (a null row as an empty row),
    // "itemsPerPage" 0 and an orientation none; an unknown orientation name reads portrait.
    // Throws std::invalid_argument on text that is no JSON object or a key of the wrong type.
    static PdfExportModel fromJson(const QString &json);

    bool landscape() const { return pageOrientation == Orientation::landscape; }
    bool operator==(const PdfExportModel &) const = default;
};

QString pdfExportModelToJson(const PdfExportModel &model);
