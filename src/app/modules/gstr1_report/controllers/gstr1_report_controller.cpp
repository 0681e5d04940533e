#include "app/modules/gstr1_report/controllers/gstr1_report_controller.h"

#include "app/widgets/report_frame/customer_sales.h"
#include "app/widgets/report_frame/report_columns.h"

using namespace Qt::StringLiterals;
using sale_model::TaxData;
using sale_model::TaxLine;

namespace {

const QString figures = u"#,###.###"_s;

QCoro::Task<api::Result<QList<SaleModel>>> loadSales(api::Query query)
{
    SalesReportOptions options;
    options.query = {
        {u"customerTaxTreatment"_s, report_frame::queryValue(query, u"customerTaxTreatment"_s)}};
    return report_frame::customerSales(query, u"Sales"_s, std::move(options));
}

} // namespace

const QStringList Gstr1ReportController::viewPermissions{u"View All Reports"_s,
                                                         u"View Tax Report"_s};

Gstr1ReportController::Gstr1ReportController(QObject *parent)
    : Gstr1ReportController(QDate::currentDate(), parent)
{}

Gstr1ReportController::Gstr1ReportController(QDate today, QObject *parent)
    : CustomerReportController(today, parent)
    , taxType(u"Type"_s, rule::hint(u"Tax Type"_s),
              rule::choices({{QString(), u"All"_s}, {u"B2B"_s, u"B2B"_s}, {u"B2C"_s, u"B2C"_s}}))
    , sales(&loadSales, api::FailureToast::on())
{
    setFilterFields({taxType});
    followRows(sales);
}

api::Query Gstr1ReportController::ownQuery() const
{
    return {{u"customerTaxTreatment"_s, taxType()}};
}

double Gstr1ReportController::taxLineAmount(const SaleModel &sale, const QString &title)
{
    // A sale of several rates keeps a line of each tax per rate: every line of the title counts,
    // or the CGST, SGST and IGST of such a sale would not add up to its tax.
    double amount = 0;
    if (!sale.taxData)
        return amount;
    for (const TaxLine &line : sale.taxData->taxLines) {
        if (line.title == title)
            amount += line.amount.value_or(0);
    }
    return amount;
}

QString Gstr1ReportController::stateOfSupply(const SaleModel &sale)
{
    const std::optional<TaxData> &tax = sale.taxData;
    return (tax ? tax->placeOfSupply.value_or(QString()) : QString()) + u" ("_s +
           (tax ? tax->stateCode.value_or(QString()) : QString()) + u")"_s;
}

grid::RecordColumns<SaleModel> Gstr1ReportController::getTableHead()
{
    using namespace report_frame;
    using S = SaleModel;
    using grid::FooterKind;
    const auto tax = [](const S &s) -> const TaxData * {
        return s.taxData ? &*s.taxData : nullptr;
    };
    grid::RecordColumns<S> c;
    c.add(keyColumn(), [](const S &s) { return grid::gridValue(s.id.value_or(u"sale"_s)); });
    grid::GridColumn serial = grid::serialColumn(6);
    serial.title = u"S.No"_s;
    c.add(serial);
    c.add(textColumn(u"Party Name"_s, u"partyName"_s, 20, true, FooterKind::label), [](const S &s) {
        return s.customer ? grid::gridValue(s.customer->name) : grid::GridValue();
    });
    c.add(textColumn(u"Party GSTIN"_s, u"partyGstin"_s, 20, true), [](const S &s) {
        return grid::gridValue(s.customer && s.customer->gstin ? *s.customer->gstin : u"N/A"_s);
    });
    c.add(textColumn(u"Invoice No"_s, u"invoiceNo"_s, 20, true),
          [](const S &s) { return grid::gridValue(s.invoiceNo.value_or(u"N/A"_s)); });
    c.add(dateColumn(u"Date"_s, u"date"_s, 15),
          [](const S &s) { return grid::gridValue(s.saleDate); });
    c.add(textColumn(u"State Of Supply"_s, u"stateOfSupply"_s, 15),
          [](const S &s) { return grid::gridValue(stateOfSupply(s)); });
    c.add(textColumn(u"Tax Treatment"_s, u"taxTreatment"_s, 15), [tax](const S &s) {
        const TaxData *t = tax(s);
        return grid::gridValue(t ? t->taxTreatment.value_or(QString()) : QString());
    });
    c.add(textColumn(u"Customer Tax Treatment"_s, u"customerTaxTreatment"_s, 15),
          [tax](const S &s) {
              const TaxData *t = tax(s);
              return grid::gridValue(t ? t->customerTreatment.value_or(QString()) : QString());
          });
    c.add(figureColumn(u"Taxable Amount"_s, u"taxableAmount"_s, 20, figures, true),
          [tax](const S &s) {
              const TaxData *t = tax(s);
              return grid::gridValue(t ? t->totalTaxableAmount.value_or(0) : 0.0);
          });
    c.add(figureColumn(u"CGST"_s, u"cgst"_s, 20, figures, true),
          [](const S &s) { return grid::gridValue(taxLineAmount(s, u"CGST"_s)); });
    c.add(figureColumn(u"SGST"_s, u"sgst"_s, 20, figures, true),
          [](const S &s) { return grid::gridValue(taxLineAmount(s, u"SGST"_s)); });
    c.add(figureColumn(u"IGST"_s, u"igst"_s, 20, figures, true),
          [](const S &s) { return grid::gridValue(taxLineAmount(s, u"IGST"_s)); });
    c.add(figureColumn(u"Total Tax Amount"_s, u"totalTaxAmount"_s, 20, figures, true),
          [tax](const S &s) {
              const TaxData *t = tax(s);
              return grid::gridValue(t ? t->totalTaxAmount.value_or(0) : 0.0);
          });
    c.add(figureColumn(u"Invoice Amount"_s, u"invoiceAmount"_s, 20, figures, true),
          [](const S &s) { return grid::gridValue(s.finalTotal); });
    return c;
}

report_frame::Look Gstr1ReportController::look()
{
    return {.title = u"GSTR 1 Report"_s,
            .exports = {.excelTitle = u"GSTR 1 Report"_s,
                        .totalFields = {u"taxableAmount"_s, u"cgst"_s, u"sgst"_s, u"igst"_s,
                                        u"totalTaxAmount"_s, u"invoiceAmount"_s},
                        .pdfTitle = u"GSTR 1 Report"_s}};
}
