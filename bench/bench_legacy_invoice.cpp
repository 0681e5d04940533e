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
 {"id":"t","type":"table","children":%1,
  "tableStyles":[{"id":"s1","type":"headerStyle","title":"Header Style","Size":8,"fullWidth":true},
                 {"id":"s2","type":"itemStyle","title":"Item Style","Size":8},
                 {"id":"s3","type":"footerStyle","title":"Footer Style","Size":8}],
  "tableFooter":%2},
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
    s.templateModel.widgetLines =
        templateWidgetModelsFromJson(pdf_design_bench::withInvoiceTable(nodes));
    s.document = pdf_design_bench::invoiceSale(u"INV-20"_s, 20, 8);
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
