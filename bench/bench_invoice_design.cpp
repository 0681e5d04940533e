// Version-2 invoice: a 25-line sale through a template with an item table, a tax table, the GST
// breakup, a payment QR code and a picture, rendered node by node and written to PDF bytes on a
// worker thread from a snapshot (three A4 pages), as printing an invoice does.
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "pdf_design_bench.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

constexpr const char *nodes = R"([
 {"id":"h","type":"row","xAlignment":"SpaceBetween","children":[
  {"id":"p","type":"image","valueType":"External Url","value":"shop/logo.png","width":56,"height":56},
  {"id":"c","type":"column","children":[
   {"id":"n","type":"text","title":"Tax Invoice","value":"$invoiceNumber","fontSize":14,"isBold":true},
   {"id":"d","type":"text","title":"Date","value":"$invoiceDate","fontSize":9}]},
  {"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
 {"id":"l","type":"horizontalLine","width":2,"height":1,"color":"0xFF607D8B"},
 {"id":"t","type":"table","boarderWidth":0.5,"borderColor":"0xFF000000","showTax":true,
  "children":%1,
  "tableStyles":[{"id":"s1","type":"headerStyle","title":"Header Style","fontSize":8,
                  "tableHeaderIsBold":true,"tableHeaderBgColor":"0xFFE3F2FD"},
                 {"id":"s2","type":"itemStyle","title":"Item Style","fontSize":8,
                  "tableItemColorMode":"Even Row","tableItemBgColor":"0xFFF5F5F5"},
                 {"id":"s3","type":"footerStyle","title":"Footer Style","fontSize":8}],
  "tableFooter":%2},
 {"id":"r","type":"row","yAlignment":"Start","children":[
  {"id":"x","type":"flexible","flex":3,"isLastPage":true,"children":[
   {"id":"xt","type":"taxTable","tableStyles":[
    {"id":"xh","type":"headerStyle","title":"Header Style","fontSize":7},
    {"id":"xi","type":"itemStyle","title":"Item Style","fontSize":7}]}]},
  {"id":"g","type":"flexible","flex":2,"isLastPage":true,"children":[
   {"id":"gb","type":"gstPercentageBreakup","tableStyles":[
    {"id":"gt","type":"titleStyle","title":"Title Style","fontSize":8},
    {"id":"gv","type":"valueStyle","title":"Value Style","fontSize":8,"xAlignment":"SpaceBetween"}]}]}]}
])";

invoice_v2::InvoiceSnapshot snapshot()
{
    invoice_v2::InvoiceSnapshot s;
    s.templateModel.type = u"Invoice"_s;
    s.templateModel.version = 2;
    s.templateModel.pageFormat = u"A4"_s;
    s.templateModel.margin = 20;
    s.templateModel.widgetLinesV2 =
        templateWidgetModelsV2FromJson(pdf_design_bench::withInvoiceTable(nodes));
    s.sale = pdf_design_bench::invoiceSale(u"INV-25"_s, 25, 4);
    s.sale.roundOffAmount = 0.4;
    s.assets.values.upiId = u"shop@upi"_s;
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(16, 16, 64, 64, QColor(20, 90, 160));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    s.cachedImages = {ExternalImage{u"shop/logo.png"_s, u"Shop"_s, u"/cache/shop.png"_s}};
    s.assets.files.insert(u"/cache/shop.png"_s, png.data());
    return s;
}

void InvoiceToPdfOnWorker(benchmark::State &state)
{
    const invoice_v2::InvoiceSnapshot s = snapshot();
    pdf_design_bench::timeWrites(state, [&s] { return invoice_v2::writeInvoiceDesign(s); });
}

} // namespace

BENCHMARK(InvoiceToPdfOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char **argv)
{
    return pdf_design_bench::runChecked(argc, argv, 3,
                                        [] { return invoice_v2::buildInvoiceDesign(snapshot()); });
}
