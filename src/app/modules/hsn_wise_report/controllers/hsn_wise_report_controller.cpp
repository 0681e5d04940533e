#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"

#include "app/utils/background_process_handler.h"
#include "app/widgets/report_frame/customer_sales.h"
#include "app/widgets/report_frame/report_columns.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QList<HsnSummaryModel> lineRows(QList<SaleModel> sales)
{
    return hsn_summary::hsnWiseRows(sales);
}

} // namespace

const QStringList HsnWiseReportController::viewPermissions{u"View All Reports"_s,
                                                           u"View Tax Report"_s};

HsnWiseReportController::HsnWiseReportController(QObject *parent)
    : HsnWiseReportController(QDate::currentDate(), parent)
{}

HsnWiseReportController::HsnWiseReportController(QDate today, QObject *parent)
    : CustomerReportController(today, parent)
    , hsnRows([this](api::Query query) { return load(std::move(query)); }, api::FailureToast::on())
{
    followRows(hsnRows);
    // The count belongs to the rows on screen: it changes only with a load that applies.
    connect(&hsnRows, &RxBase::changed, this, [this] {
        if (!hsnRows.error())
            salesCount = m_lastCount;
    });
}

QCoro::Task<api::Result<QList<HsnSummaryModel>>> HsnWiseReportController::load(api::Query query)
{
    QPointer self(this);
    const quint64 ticket = ++m_asked;
    QCoro::Task<api::Result<QList<SaleModel>>> asking =
        report_frame::customerSales(query, u"Sales"_s);
    api::Result<QList<SaleModel>> reply = co_await std::move(asking);
    if (!reply)
        co_return reply.error();
    const qsizetype count = reply->size();
    // Fifty thousand sales of five lines take longer than a frame to turn into rows.
    QCoro::Task<QList<HsnSummaryModel>> making =
        BackgroundProcessHandler::run(&lineRows, std::move(*reply));
    QList<HsnSummaryModel> rows = co_await std::move(making);
    if (self && ticket == m_asked)
        m_lastCount = count;
    co_return rows;
}

QString HsnWiseReportController::countText() const
{
    return u"%1 / %2 Sales"_s.arg(hsnRows.size()).arg(salesCount());
}

namespace {

using H = HsnSummaryModel;

grid::GridValue hsnOf(const H &r)
{
    return grid::gridValue(r.hsn);
}

} // namespace

grid::RecordColumns<HsnSummaryModel> HsnWiseReportController::getTableHead()
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString three = u"#,###.###"_s;
    const QString two = u"#,###.##"_s;
    grid::RecordColumns<H> c;
    c.add(keyColumn(), &hsnOf);
    grid::GridColumn serial = grid::serialColumn(70);
    serial.widthInPixels = true;
    c.add(serial);
    c.add(textColumn(u"HSN"_s, u"hsn"_s, 20, true, FooterKind::label), &hsnOf);
    c.add(textColumn(u"Voucher No"_s, u"voucherNo"_s, 15, true, FooterKind::fixed),
          [](const H &r) { return grid::gridValue(r.voucherNo); });
    c.add(dateColumn(u"Date"_s, u"date"_s, 20), [](const H &r) { return grid::gridValue(r.date); });
    c.add(textColumn(u"Type"_s, u"type"_s, 20), [](const H &r) { return grid::gridValue(r.type); });
    c.add(textColumn(u"Party"_s, u"partyName"_s, 15),
          [](const H &r) { return grid::gridValue(r.partyName); });
    c.add(textColumn(u"State Of Supply"_s, u"stateOfSupply"_s, 15),
          [](const H &r) { return grid::gridValue(r.stateOfSupply); });
    c.add(textColumn(u"Party GSTIN"_s, u"partyGstin"_s, 15),
          [](const H &r) { return grid::gridValue(r.partyGstin); });
    c.add(figureColumn(u"Total Quantity"_s, u"qty"_s, 20, two),
          [](const H &r) { return grid::gridValue(r.totalQuantity); });
    c.add(figureColumn(u"Total Taxable Amount"_s, u"taxableAmount"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.totalTaxableAmount); });
    c.add(figureColumn(u"Tax Rate"_s, u"taxRate"_s, 20, two),
          [](const H &r) { return grid::gridValue(r.taxRate); });
    c.add(figureColumn(u"Total CGST"_s, u"cgst"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.totalCGST); });
    c.add(figureColumn(u"Total SGST"_s, u"sgst"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.totalSGST); });
    c.add(figureColumn(u"Total IGST"_s, u"igst"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.totalIGST); });
    c.add(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.totalTaxAmount); });
    c.add(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 20, three, true),
          [](const H &r) { return grid::gridValue(r.finalAmount); });
    c.add(textColumn(u"Payments"_s, u"payments"_s, 15),
          [](const H &r) { return grid::gridValue(r.payments); });
    return c;
}

grid::RecordColumns<HsnSummaryModel> HsnWiseReportController::getTableHeadMobile()
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString two = u"#,###.##"_s;
    grid::RecordColumns<H> c;
    c.add(keyColumn(), &hsnOf);
    grid::GridColumn serial = grid::serialColumn(20);
    c.add(serial);
    c.add(textColumn(u"HSN"_s, u"hsn"_s, 30, false, FooterKind::label), &hsnOf);
    c.add(textColumn(u"Type"_s, u"type"_s, 40), [](const H &r) { return grid::gridValue(r.type); });
    c.add(figureColumn(u"Total Quantity"_s, u"qty"_s, 30, two),
          [](const H &r) { return grid::gridValue(r.totalQuantity); });
    c.add(figureColumn(u"Total Taxable Amount"_s, u"taxableAmount"_s, 30, two),
          [](const H &r) { return grid::gridValue(r.totalTaxableAmount); });
    c.add(figureColumn(u"Tax Rate"_s, u"taxRate"_s, 30, two),
          [](const H &r) { return grid::gridValue(r.taxRate); });
    c.add(figureColumn(u"Total CGST"_s, u"cgst"_s, 30, two, true),
          [](const H &r) { return grid::gridValue(r.totalCGST); });
    c.add(figureColumn(u"Total SGST"_s, u"sgst"_s, 30, two, true),
          [](const H &r) { return grid::gridValue(r.totalSGST); });
    c.add(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 30, two, true),
          [](const H &r) { return grid::gridValue(r.totalTaxAmount); });
    c.add(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 30, two, true),
          [](const H &r) { return grid::gridValue(r.finalAmount); });
    return c;
}

report_frame::Look HsnWiseReportController::look()
{
    return {.title = u"HSN Wise Sales Report"_s,
            .smallTitle = u"Hsn Wise Report"_s,
            .exports = {.excelTitle = u"HSN Wise Sales Reports"_s,
                        .totalFields = {u"finalAmount"_s, u"totalTaxAmount"_s, u"igst"_s, u"sgst"_s,
                                        u"cgst"_s, u"taxableAmount"_s, u"qty"_s},
                        .pdfTitle = u"HSN Wise Sale"_s}};
}
