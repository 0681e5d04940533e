#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"

#include "app/widgets/report_frame/customer_sales.h"
#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;

namespace {

using H = HsnSummaryModel;

QList<HsnSummaryModel> summaryOf(QList<SaleModel> sales)
{
    return hsn_summary::taxSummaryRows(sales);
}

QList<HsnSummaryModel> noLines(QList<SaleModel>)
{
    return {};
}

grid::GridValue text(const std::optional<QString> &value)
{
    return value ? grid::gridValue(*value) : grid::GridValue();
}

} // namespace

const QStringList GstSummaryReportController::viewPermissions{u"View All Reports"_s,
                                                              u"View Tax Report"_s};

GstSummaryReportController::GstSummaryReportController(QString title, bool summarised, QDate today,
                                                       QObject *parent)
    : CustomerReportController(today, parent)
    // The sales service has told a failure already.
    , summaryLines([this](api::Query query) { return load(std::move(query)); },
                   api::FailureToast::on())
    , m_title(std::move(title))
    , m_summarised(summarised)
{
    followRows(summaryLines);
}

QCoro::Task<api::Result<QList<HsnSummaryModel>>> GstSummaryReportController::load(api::Query query)
{
    // Lines not worked out (the GSTR-2's): the sales are still asked for, a failure told.
    return report_frame::customerSalesAs(std::move(query), u"All"_s,
                                         m_summarised ? &summaryOf : &noLines);
}

QString GstSummaryReportController::notice() const
{
    return u"The "_s + QString(m_title).remove(u" Report"_s) + u" summary is not available yet"_s;
}

grid::RecordColumns<HsnSummaryModel> GstSummaryReportController::getTableHead()
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString two = u"#,###.##"_s;
    const QString three = u"#,###.###"_s;
    grid::RecordColumns<H> c;
    c.add(textColumn(u"HSN"_s, u"hsn"_s, 20, true, FooterKind::label),
          [](const H &h) { return text(h.hsn); });
    c.add(textColumn(u"Voucher No"_s, u"voucherNo"_s, 15, true),
          [](const H &h) { return text(h.voucherNo); });
    c.add(dateColumn(u"Date"_s, u"date"_s, 20),
          [](const H &h) { return h.date ? grid::gridValue(*h.date) : grid::GridValue(); });
    c.add(textColumn(u"Type"_s, u"type"_s, 20), [](const H &h) { return text(h.type); });
    c.add(textColumn(u"Party"_s, u"partyName"_s, 15), [](const H &h) { return text(h.partyName); });
    c.add(textColumn(u"State Of Supply"_s, u"stateOfSupply"_s, 15),
          [](const H &h) { return text(h.stateOfSupply); });
    c.add(textColumn(u"Party GSTIN"_s, u"partyGstin"_s, 15),
          [](const H &h) { return text(h.partyGstin); });
    c.add(figureColumn(u"Total Quantity"_s, u"qty"_s, 20, two),
          [](const H &h) { return grid::gridValue(h.totalQuantity); });
    c.add(figureColumn(u"Total Taxable Amount"_s, u"taxableAmount"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.totalTaxableAmount); });
    c.add(figureColumn(u"Tax Rate"_s, u"taxRate"_s, 20, two),
          [](const H &h) { return grid::gridValue(h.taxRate); });
    c.add(figureColumn(u"Total CGST"_s, u"cgst"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.totalCGST); });
    c.add(figureColumn(u"Total SGST"_s, u"sgst"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.totalSGST); });
    c.add(figureColumn(u"Total IGST"_s, u"igst"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.totalIGST); });
    c.add(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.totalTaxAmount); });
    c.add(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 20, three, true),
          [](const H &h) { return grid::gridValue(h.finalAmount); });
    c.add(textColumn(u"Payments"_s, u"payments"_s, 15),
          [](const H &h) { return text(h.payments); });
    return c;
}

grid::RecordColumns<HsnSummaryModel> GstSummaryReportController::getTableHeadMobile()
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString two = u"#,###.##"_s;
    grid::RecordColumns<H> c;
    grid::GridColumn serial = grid::serialColumn(20);
    serial.minWidth = 20;
    serial.frozen = true;
    c.add(serial);
    c.add(textColumn(u"HSN"_s, u"hsn"_s, 30, false, FooterKind::label),
          [](const H &h) { return text(h.hsn); });
    c.add(textColumn(u"Type"_s, u"type"_s, 40), [](const H &h) { return text(h.type); });
    c.add(figureColumn(u"Total Quantity"_s, u"qty"_s, 30, two),
          [](const H &h) { return grid::gridValue(h.totalQuantity); });
    c.add(figureColumn(u"Total Taxable Amount"_s, u"taxableAmount"_s, 30, two),
          [](const H &h) { return grid::gridValue(h.totalTaxableAmount); });
    c.add(figureColumn(u"Tax Rate"_s, u"taxRate"_s, 30, two),
          [](const H &h) { return grid::gridValue(h.taxRate); });
    c.add(figureColumn(u"Total CGST"_s, u"cgst"_s, 30, two, true),
          [](const H &h) { return grid::gridValue(h.totalCGST); });
    c.add(figureColumn(u"Total SGST"_s, u"sgst"_s, 30, two, true),
          [](const H &h) { return grid::gridValue(h.totalSGST); });
    c.add(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 30, two, true),
          [](const H &h) { return grid::gridValue(h.totalTaxAmount); });
    c.add(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 30, two, true),
          [](const H &h) { return grid::gridValue(h.finalAmount); });
    return c;
}

report_frame::Look GstSummaryReportController::look() const
{
    return {.title = m_title,
            .exports = {.excelTitle = m_title,
                        .totalFields = {u"finalAmount"_s, u"totalTaxAmount"_s, u"igst"_s, u"sgst"_s,
                                        u"cgst"_s, u"taxableAmount"_s, u"qty"_s},
                        .pdfTitle = m_title}};
}

Gstr3bReportController::Gstr3bReportController(QObject *parent)
    : Gstr3bReportController(QDate::currentDate(), parent)
{}

Gstr3bReportController::Gstr3bReportController(QDate today, QObject *parent)
    : GstSummaryReportController(u"GSTR 3B Report"_s, true, today, parent)
{}

Gstr2ReportController::Gstr2ReportController(QObject *parent)
    : Gstr2ReportController(QDate::currentDate(), parent)
{}

Gstr2ReportController::Gstr2ReportController(QDate today, QObject *parent)
    : GstSummaryReportController(u"GSTR 2 Report"_s, false, today, parent)
{}
