#include "letterhead_pdf.h"

#include "export_table.h"
#include "unbroken_value.h"

#include "app/core/app_assets.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFile>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace grid_export {

namespace {

const QColor letterheadHeaderFill(0xE8, 0xF5, 0xE9);
const QColor letterheadTotalsFill(0xFF, 0xF8, 0xE1);
constexpr double letterheadLine = 0.5;

std::vector<pdf::ColumnWidth> widthsOf(const PdfExportModel &model)
{
    std::vector<pdf::ColumnWidth> widths;
    widths.reserve(model.columnWidths.size());
    for (double width : model.columnWidths)
        widths.push_back(pdf::ColumnWidth::relative(width > 0 ? width : 1));
    return widths;
}

pdf::ElementPtr letterheadCell(const QString &content, const pdf::TextStyle &style)
{
    if (looksNumeric(content))
        return unbrokenValue(content, style);
    return pdf::text(content, style, pdf::TextAlign::left);
}

// getTable: the header row and one chunk of the data rows.
pdf::ElementPtr letterheadTable(const PdfExportModel &model, size_t from, size_t to,
                                const pdf::TextStyle &body)
{
    using namespace pdf;
    auto grid = std::make_shared<Table>();
    grid->columnWidths = widthsOf(model);
    grid->lines = BorderSide{letterheadLine, Qt::black};
    grid->headerRows = 1;
    TableRow header;
    header.decoration.fill = letterheadHeaderFill;
    TextStyle bold = body;
    bold.bold = true;
    for (const QString &title : model.headerList)
        header.cells.emplace_back(text(title, bold, TextAlign::center), QMarginsF(3, 3, 3, 3));
    grid->rows.push_back(std::move(header));
    for (size_t r = from; r < to; ++r) {
        TableRow row;
        const PdfExportModel::Row &data = model.rowData[r];
        // A row shorter than the header leaves its last cells empty: the custom columns.
        for (size_t c = 0; c < size_t(model.headerList.size()); ++c) {
            const QString content = c < data.size() ? data[c].value_or(QString()) : QString();
            row.cells.emplace_back(letterheadCell(content, body), QMarginsF(2, 2, 2, 2));
        }
        grid->rows.push_back(std::move(row));
    }
    return grid;
}

// getFooterTable: the totals under the last table, in the same columns.
pdf::ElementPtr footerTable(const PdfExportModel &model, const pdf::TextStyle &body)
{
    using namespace pdf;
    auto grid = std::make_shared<Table>();
    grid->columnWidths = widthsOf(model);
    grid->lines = BorderSide{letterheadLine, Qt::black};
    TableRow totals;
    totals.decoration.fill = letterheadTotalsFill;
    for (const QString &total : model.footerList.value_or(QStringList()))
        totals.cells.emplace_back(letterheadCell(total, body), QMarginsF(3, 3, 3, 3));
    grid->rows.push_back(std::move(totals));
    return grid;
}

pdf::ElementPtr letterhead(const std::optional<QString> &title, const LetterheadTexts &texts,
                           const LetterheadAssets &assets)
{
    using namespace pdf;
    const QString &family = assets.family;
    std::vector<ElementPtr> lines;
    if (!texts.value(u"logoPath"_s).isEmpty())
        lines.push_back(image(assets.logo, std::nullopt, 30));
    lines.push_back(
        text(texts.value(u"locationName"_s), TextStyle{family, 10, true}, TextAlign::center));
    const QStringList address{texts.value(u"buildingNo"_s), texts.value(u"address1"_s),
                              texts.value(u"address2"_s), texts.value(u"landmark"_s)};
    lines.push_back(text(address.join(u' '), TextStyle{family, 9}, TextAlign::center));
    lines.push_back(
        text(u"Ph: +"_s + texts.value(u"contactNo"_s), TextStyle{family, 9}, TextAlign::center));
    const QString gstin = texts.value(u"gstin"_s);
    if (!gstin.isEmpty())
        lines.push_back(text(u"GST/UIN:"_s + gstin, TextStyle{{}, 7}, TextAlign::center));
    lines.push_back(padded(text(title.value_or(QString()), TextStyle{}, TextAlign::center),
                           QMarginsF(0, 5, 0, 5)));
    return column(std::move(lines));
}

} // namespace

pdf::Document letterheadPdf(const PdfExportModel &model, const LetterheadTexts &texts,
                            const LetterheadAssets &assets)
{
    using namespace pdf;
    const size_t rows = model.rowData.size();
    if (rows > 0 && model.itemsPerPage <= 0)
        throw ExportError(u"No rows per table."_s);
    // A report that names no size (or none above 0) is set at 8 points.
    const double size = model.fontSize.value_or(8);
    const TextStyle body{assets.family, size > 0 ? size : 8};

    MultiPage flow;
    PageFormat a4 = PageFormat::a4();
    if (model.landscape())
        std::swap(a4.width, a4.height);
    flow.format = a4.withMargins(QMarginsF(20, 20, 20, 20));

    const size_t chunk = rows > 0 ? size_t(model.itemsPerPage) : 1;
    flow.body.push_back(letterheadTable(model, 0, std::min(chunk, rows), body));
    for (size_t from = chunk; from < rows; from += chunk)
        flow.body.push_back(letterheadTable(model, from, std::min(from + chunk, rows), body));
    if (model.enableFooter.value_or(false))
        flow.body.push_back(footerTable(model, body));

    flow.header = [title = model.title, texts, assets](int, int) {
        return letterhead(title, texts, assets);
    };
    const QString printed = formatting::date(
        assets.printedAt.isValid() ? assets.printedAt : QDateTime::currentDateTime(),
        u"d EEEE MMMM y - hh:mm a");
    const TextStyle small{assets.family, 8};
    flow.footer = [small, printed](int page, int count) -> ElementPtr {
        return padded(row({text(u"Orvane"_s, small),
                           text(u"Page No: %1 of %2"_s.arg(page + 1).arg(count), small),
                           text(printed, small)},
                          MainAxisAlignment::spaceBetween),
                      QMarginsF(0, 5, 0, 0));
    };

    Document document;
    document.title = model.title.value_or(QString());
    document.addMultiPage(std::move(flow));
    return document;
}

QByteArray generatePdf(const LetterheadTexts &texts)
{
    PdfExportModel model;
    try {
        model = PdfExportModel::fromJson(texts.value(u"data"_s));
    } catch (const std::exception &error) {
        throw ExportError(QString::fromStdString(error.what()));
    }
    LetterheadAssets assets;
    initAppAssets();
    QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
    if (!font.open(QIODevice::ReadOnly))
        throw ExportError(u"The report's typeface is missing."_s);
    assets.family = pdf::Fonts::add(font.readAll());
    if (assets.family.isEmpty())
        throw ExportError(u"The report's typeface could not be loaded."_s);
    if (const QString logoPath = texts.value(u"logoPath"_s); !logoPath.isEmpty()) {
        QFile logo(logoPath);
        if (!logo.open(QIODevice::ReadOnly))
            throw ExportError(
                u"Could not read the logo %1: %2"_s.arg(logoPath, logo.errorString()));
        assets.logo = logo.readAll();
    }
    QByteArray bytes = letterheadPdf(model, texts, assets).write();
    if (bytes.isEmpty())
        throw ExportError(u"Could not write the PDF report."_s);
    return bytes;
}

} // namespace grid_export
