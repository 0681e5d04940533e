#include "app/modules/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"

#include "app/widgets/report_frame/customer_sales.h"
#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;

namespace {

using H = HsnSummaryModel;

QList<HsnSummaryModel> summaries(QList<SaleModel> sales)
{
    return hsn_summary::hsnSummaryRows(sales);
}

QCoro::Task<api::Result<QList<HsnSummaryModel>>> load(api::Query query)
{
    return report_frame::customerSalesAs(std::move(query), u"Sales"_s, &summaries);
}

grid::GridValue hsnOf(const H &r)
{
    return grid::gridValue(r.hsn);
}

// The eleven columns of both widths; `width(large, small)` picks each one's width.
template<typename W>
grid::RecordColumns<H> columns(W width, const QString &figures)
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString two = u"#,###.##"_s;
    grid::RecordColumns<H> c;
    c.add(keyColumn(), &hsnOf);
    c.add(width(grid::serialColumn(15), 100));
    c.add(width(textColumn(u"HSN"_s, u"hsn"_s, 20, true, FooterKind::label), 130), &hsnOf);
    c.add(width(textColumn(u"Type"_s, u"type"_s, 20), 130),
          [](const H &r) { return grid::gridValue(r.type); });
    c.add(width(figureColumn(u"Total Quantity"_s, u"qty"_s, 20, two), 100),
          [](const H &r) { return grid::gridValue(r.totalQuantity); });
    c.add(
        width(figureColumn(u"Total Taxable Amount"_s, u"taxableAmount"_s, 30, figures, true), 150),
        [](const H &r) { return grid::gridValue(r.totalTaxableAmount); });
    c.add(width(figureColumn(u"Tax Rate"_s, u"taxRate"_s, 20, two), 130),
          [](const H &r) { return grid::gridValue(r.taxRate); });
    c.add(width(figureColumn(u"Total CGST"_s, u"cgst"_s, 20, figures, true), 130),
          [](const H &r) { return grid::gridValue(r.totalCGST); });
    c.add(width(figureColumn(u"Total SGST"_s, u"sgst"_s, 20, figures, true), 130),
          [](const H &r) { return grid::gridValue(r.totalSGST); });
    c.add(width(figureColumn(u"Total IGST"_s, u"igst"_s, 20, figures, true), 130),
          [](const H &r) { return grid::gridValue(r.totalIGST); });
    c.add(width(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 20, figures, true), 160),
          [](const H &r) { return grid::gridValue(r.totalTaxAmount); });
    c.add(width(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 20, figures, true), 150),
          [](const H &r) { return grid::gridValue(r.finalAmount); });
    return c;
}

} // namespace

const QStringList HsnWiseSummarySalesReportController::viewPermissions{u"View All Reports"_s,
                                                                       u"View Tax Report"_s};

HsnWiseSummarySalesReportController::HsnWiseSummarySalesReportController(QObject *parent)
    : HsnWiseSummarySalesReportController(QDate::currentDate(), parent)
{}

HsnWiseSummarySalesReportController::HsnWiseSummarySalesReportController(QDate today,
                                                                         QObject *parent)
    : CustomerReportController(today, parent)
    , hsnSummaries(&load, api::FailureToast::on())
{
    setResetRule({.emptiesPeriod = true, .reloads = true});
    followRows(hsnSummaries);
}

grid::RecordColumns<HsnSummaryModel> HsnWiseSummarySalesReportController::getTableHead()
{
    return columns([](grid::GridColumn column, double) { return column; }, u"#,###.###"_s);
}

grid::RecordColumns<HsnSummaryModel> HsnWiseSummarySalesReportController::getTableHeadMobile()
{
    // A small window scrolls sideways through columns of readable widths.
    return columns(
        [](grid::GridColumn column, double pixels) {
            column.width = column.minWidth = pixels;
            column.widthInPixels = true;
            return column;
        },
        u"#,###.###"_s);
}

report_frame::Look HsnWiseSummarySalesReportController::look()
{
    return {.title = u"HSN Wise Sales Summary Report"_s,
            .smallTitle = u"Hsn Wise Sales Summary Report"_s,
            .exports = {.excelTitle = u"HSN Summary Sales Reports"_s,
                        .totalFields = {u"finalAmount"_s, u"totalTaxAmount"_s, u"igst"_s, u"sgst"_s,
                                        u"cgst"_s, u"taxableAmount"_s, u"qty"_s},
                        .pdfTitle = u"HSN Wise Report"_s,
                        .smallCsvTitle = u"Hsn Wise Report"_s}};
}
