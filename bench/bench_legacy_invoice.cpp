// Version-1 invoice: a 20-line sale through a template with an item table, a payment QR code and
// an HSN summary long enough for a page of its own, rendered node by node and written to PDF
// bytes on a worker thread from a snapshot (two item pages and one summary page on A4), as
// printing an invoice does.
#include "app/helpers/template_helper/legacy_documents.h"
#include "pdf_design_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *nodes = R"json([
 {"id":"h","type":"row","xAlignment":"SpaceBetween","children":[
  {"id":"c","type":"column","xAlignment":"Start","children":[
   {"id":"b","type":"text","title":"","value":"$businessName","Size":14,"fullWidth":true},
   {"id":"n","type":"text","title":" - tax invoice","value":"$invoiceNumber","Size":10},
   {"id":"d","type":"text","title":"","value":"$invoiceDate","Size":9}]},
  {"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
 {"id":"l","type":"horizontalLine","width":3,"height":1,"color":"0xFF607D8B"},
 {"id":"t","type":"table","children":[
   {"id":"c0","type":"tbHead","title":"No","value":"$sNo","width":0.6},
   {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","width":3},
   {"id":"c2","type":"tbHead","title":"Qty","value":"$quantity","width":1},
   {"id":"c3","type":"tbHead","title":"Rate","value":"$unitPrice","width":1.3},
   {"id":"c4","type":"tbHead","title":"SGST","value":"$sGst","width":1.4},
   {"id":"c5","type":"tbHead","title":"CGST","value":"$cGst","width":1.4},
   {"id":"c6","type":"tbHead","title":"Amount","value":"$totalAmount","width":1.6}],
  "tableStyles":[{"id":"s1","type":"headerStyle","title":"Header Style","Size":8,"fullWidth":true},
                 {"id":"s2","type":"itemStyle","title":"Item Style","Size":8},
                 {"id":"s3","type":"footerStyle","title":"Footer Style","Size":8}],
  "tableFooter":[{"id":"f0","type":"text","title":""},{"id":"f1","type":"text","title":"Total"},
                 {"id":"f2","type":"text","title":"$quantity"},{"id":"f3","type":"text","title":""},
                 {"id":"f4","type":"text","title":""},{"id":"f5","type":"text","title":""},
                 {"id":"f6","type":"text","title":"$totalAmount"}]},
 {"id":"x","type":"flexible","isTaxPage":true,"children":[
  {"id":"xt","type":"taxTable","tableStyles":[
   {"id":"xh","type":"headerStyle","title":"Header Style","Size":7},
   {"id":"xi","type":"itemStyle","title":"Item Style","Size":7}]}]}
])json";

template_v1::InvoiceSnapshot snapshot()
{
    template_v1::InvoiceSnapshot s;
    s.templateModel.type = u"Invoice"_s;
    s.templateModel.pageFormat = u"A4"_s;
    s.templateModel.margin = 20;
    s.templateModel.itemLinePerPage = 10;
    s.templateModel.isHsnSummary = true;
    s.templateModel.widgetLines = templateWidgetModelsFromJson(nodes);
    s.document.invoiceNo = u"INV-20"_s;
    s.document.gstType = u"LGST"_s;
    QList<sale_model::ItemLine> lines;
    sale_model::TaxData tax;
    tax.taxTreatment = u"LGST"_s;
    for (int i = 0; i < 20; ++i) {
        sale_model::ItemLine line;
        line.quantity = 1 + i % 3;
        line.unitPrice = line.unitPriceBeforeDiscount = line.unitPriceExcTax = 100 + 10 * i;
        line.itemTax = line.unitPrice * 0.18;
        line.unitPriceIncTax = line.unitPrice + line.itemTax;
        lines.append(line);
        if (i < 8)
            tax.taxIdSummary.append({QString::number(8517 + i), 18.0, 1000.0, 180.0});
    }
    s.document.itemLines = lines;
    s.document.taxData = tax;
    s.assets.values.upiId = u"shop@upi"_s;
    return s;
}

void LegacyInvoiceToPdfOnWorker(benchmark::State &state)
{
    const template_v1::InvoiceSnapshot s = snapshot();
    pdf_design_bench::timeWrites(state, [&s] { return template_v1::writeDesign(s); });
}

} // namespace

BENCHMARK(LegacyInvoiceToPdfOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char **argv)
{
    return pdf_design_bench::runChecked(argc, argv, 3,
                                        [] { return template_v1::buildDesign(snapshot()); });
}
