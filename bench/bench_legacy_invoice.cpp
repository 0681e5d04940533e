// Version-1 invoice: a 20-line sale through a template with an item table, a payment QR code and
// an HSN summary long enough for a page of its own, rendered node by node and written to PDF
// bytes on a worker thread from a snapshot (two item pages and one summary page on A4), as
// printing an invoice does.
#include "app/helpers/template_helper/legacy_documents.h"
#include "pdf_design_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

template_v1::InvoiceSnapshot snapshot()
{
    template_v1::InvoiceSnapshot s;
    s.templateModel.type = u"Invoice"_s;
    s.templateModel.pageFormat = u"A4"_s;
    s.templateModel.margin = 20;
    s.templateModel.itemLinePerPage = 10;
    s.templateModel.isHsnSummary = true;
    s.templateModel.widgetLines = templateWidgetModelsFromJson(
        pdf_design_bench::withInvoiceTable(pdf_design_bench::legacyInvoiceNodes));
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
