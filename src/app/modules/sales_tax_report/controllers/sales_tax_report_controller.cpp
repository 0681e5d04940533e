#include "app/modules/sales_tax_report/controllers/sales_tax_report_controller.h"

#include "app/widgets/report_frame/customer_sales.h"
#include "app/widgets/report_frame/report_columns.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using S = SaleModel;

QList<SaleModel> taxed(QList<SaleModel> sales)
{
    sales.removeIf([](const SaleModel &sale) { return !(sale.taxValue > 0); });
    return sales;
}

QCoro::Task<api::Result<QList<SaleModel>>> load(api::Query query)
{
    return report_frame::customerSalesAs(std::move(query), u"Sales"_s, &taxed);
}

template<typename W>
grid::RecordColumns<S> columns(W width)
{
    using namespace report_frame;
    using grid::FooterKind;
    const QString three = u"#,###.###"_s;
    grid::RecordColumns<S> c;
    c.add(keyColumn(), [](const S &s) { return grid::gridValue(s.id.value_or(u"sale"_s)); });
    c.add(width(textColumn(u"HSN"_s, u"hsn"_s, 20, true, FooterKind::label), 120), [](const S &s) {
        return s.itemLines && !s.itemLines->isEmpty()
                   ? grid::gridValue(SalesTaxReportController::hsnText(s))
                   : grid::GridValue();
    });
    c.add(width(textColumn(u"Voucher No"_s, u"voucherNo"_s, 15, true), 120),
          [](const S &s) { return grid::gridValue(s.invoiceNo); });
    c.add(width(dateColumn(u"Date"_s, u"date"_s, 20), 120),
          [](const S &s) { return grid::gridValue(s.saleDate); });
    c.add(width(textColumn(u"Type"_s, u"type"_s, 20), 120),
          [](const S &) { return grid::gridValue(u"Goods"_s); });
    c.add(width(textColumn(u"Party"_s, u"partyName"_s, 15), 140), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->name.value_or(QString()) : QString());
    });
    c.add(width(textColumn(u"State Of Supply"_s, u"stateOfSupply"_s, 15), 150),
          [](const S &s) { return grid::gridValue(SalesTaxReportController::stateOfSupply(s)); });
    c.add(width(textColumn(u"Party TIN"_s, u"partyGstin"_s, 15), 130), [](const S &s) {
        return grid::gridValue(s.customer ? s.customer->gstin.value_or(QString()) : QString());
    });
    c.add(width(figureColumn(u"Taxable Amount"_s, u"taxableAmount"_s, 20, three, true), 140),
          [](const S &s) { return grid::gridValue(s.taxableValue); });
    c.add(width(figureColumn(u"Discount"_s, u"discount"_s, 20, u"#,###.##"_s), 120),
          [](const S &s) { return grid::gridValue(s.discount); });
    c.add(width(figureColumn(u"Tax Amount"_s, u"totalTaxAmount"_s, 20, three, true), 130),
          [](const S &s) { return grid::gridValue(s.taxValue); });
    c.add(width(figureColumn(u"Final Amount"_s, u"finalAmount"_s, 20, three, true), 140),
          [](const S &s) { return grid::gridValue(s.finalTotal); });
    c.add(width(textColumn(u"Payments"_s, u"payments"_s, 15), 120), [](const S &s) {
        return s.paymentLines && !s.paymentLines->isEmpty()
                   ? grid::gridValue(SalesTaxReportController::paymentsText(s))
                   : grid::GridValue();
    });
    return c;
}

} // namespace

const QStringList SalesTaxReportController::viewPermissions{u"View All Reports"_s,
                                                            u"View Tax Report"_s};

SalesTaxReportController::SalesTaxReportController(QObject *parent)
    : SalesTaxReportController(QDate::currentDate(), parent)
{}

SalesTaxReportController::SalesTaxReportController(QDate today, QObject *parent)
    : CustomerReportController(today, parent)
    , allSales(&load, api::FailureToast::on())
{
    setResetRule({.emptiesPeriod = true, .reloads = true});
    followRows(allSales);
}

QString SalesTaxReportController::hsnText(const SaleModel &sale)
{
    QStringList codes;
    for (const sale_model::ItemLine &line : sale.itemLines.value_or(QList<sale_model::ItemLine>()))
        codes.append(line.product && line.product->taxId ? *line.product->taxId : u"Missing"_s);
    return codes.join(u", "_s);
}

QString SalesTaxReportController::stateOfSupply(const SaleModel &sale)
{
    const std::optional<account_model::Address> address =
        sale.customer ? sale.customer->address : std::nullopt;
    QString text = (address && address->state ? *address->state : u"N/A"_s) + u" "_s;
    if (address && address->stateCode)
        text += u"("_s + *address->stateCode + u")"_s;
    return text;
}

QString SalesTaxReportController::paymentsText(const SaleModel &sale)
{
    QStringList names;
    for (const TransactionModel &payment : sale.paymentLines.value_or(QList<TransactionModel>()))
        names.append(payment.name.value_or(QString()));
    return names.join(u", "_s);
}

grid::RecordColumns<SaleModel> SalesTaxReportController::getTableHead()
{
    return columns([](grid::GridColumn column, double) { return column; });
}

grid::RecordColumns<SaleModel> SalesTaxReportController::getTableHeadMobile()
{
    return columns([](grid::GridColumn column, double pixels) {
        column.width = column.minWidth = pixels;
        column.widthInPixels = true;
        return column;
    });
}

report_frame::Look SalesTaxReportController::look()
{
    return {.title = u"Sales Ledger Report"_s,
            .smallTitle = u"Sale Ledger Report"_s,
            .exports = {.excelTitle = u"Sales Tax Reports"_s,
                        .totalFields = {u"finalAmount"_s, u"totalTaxAmount"_s, u"taxableAmount"_s},
                        .pdfTitle = u"Sales Tax Reports"_s,
                        .landscapePdf = true}};
}
