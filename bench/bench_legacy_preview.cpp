// The legacy designer's preview of a version-1 invoice: a 25-line sale through a template with
// an item table showing tax, a payment QR code, a last-page tax table and a container, built as
// three preview pages and laid out at the width of a large window, as the designer does on the
// UI thread after every edit; and the first page painted, as its view does.
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "pdf_design_bench.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *nodes = R"json([
 {"id":"h","type":"row","xAlignment":"SpaceBetween","children":[
  {"id":"c","type":"column","xAlignment":"Start","children":[
   {"id":"b","type":"text","title":"","value":"$businessName","Size":14,"fullWidth":true},
   {"id":"n","type":"text","title":"","value":"$invoiceNumber","Size":10},
   {"id":"d","type":"text","title":"","value":"$invoiceDate","Size":9}]},
  {"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
 {"id":"l","type":"horizontalLine","width":3,"height":1,"color":"0x00607D8B"},
 {"id":"t","type":"table","fullWidth":true,"fullHeight":true,"bottomBorder":true,
  "boarderWidth":0.5,"children":%1,
  "tableStyles":[{"id":"s1","type":"headerStyle","Size":8,"fullWidth":true,
                  "fillColor":"0x00E3F2FD","color":"0x000D47A1"},
                 {"id":"s2","type":"itemStyle","Size":8,"yAlignment":"Even Row",
                  "xAlignment":"0x00F5F5F5"},
                 {"id":"s3","type":"footerStyle","Size":8,"color":"0x00212121"}],
  "tableFooter":%2},
 {"id":"x","type":"flexible","children":[{"id":"xt","type":"taxTable"}]},
 {"id":"f","type":"container","fullWidth":true,"leftBorder":false,"rightBorder":false,
  "bottomBorder":false,"children":[
   {"id":"ft","type":"text","title":"Thank you","xAlignment":"Center"}]}
])json";

class Designer : public InvoiceController
{
public:
    void getRefresh() override {}
};

TemplateModel invoiceTemplate()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    t.margin = 20;
    t.widgetLines = templateWidgetModelsFromJson(pdf_design_bench::withInvoiceTable(nodes));
    return t;
}

const SaleModel &invoice()
{
    static const SaleModel sale = [] {
        SaleModel s = pdf_design_bench::invoiceSale(u"INV-25"_s, 25, 4);
        s.isPaid = false;
        s.dueAmount = 1200;
        return s;
    }();
    return sale;
}

TemplateHelper::PreviewPages laidOut(const TemplateModel &t)
{
    TemplateHelper::PreviewPages pages = TemplateHelper::getPreviewInvoiceDesign(t, invoice());
    for (const pdf::ElementPtr &page : pages)
        page->layout(pdf::Constraints{0, 1000, 0, pdf::infinity});
    return pages;
}

void LegacyPreviewBuiltAndLaidOut(benchmark::State &state)
{
    const TemplateModel t = invoiceTemplate();
    std::size_t pages = 0;
    for (auto _ : state) {
        pages = laidOut(t).size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
}

void LegacyPreviewPagePainted(benchmark::State &state)
{
    const TemplateHelper::PreviewPages pages = laidOut(invoiceTemplate());
    QImage image(1000, int(pages.front()->size().height()), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pages.front()->paint(painter, {0, 0});
    }
}

} // namespace

BENCHMARK(LegacyPreviewBuiltAndLaidOut)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LegacyPreviewPagePainted)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Container::put<InvoiceController>(new Designer);
    // The figure means nothing unless the preview is the three pages it stands for.
    if (const std::size_t made =
            TemplateHelper::getPreviewInvoiceDesign(invoiceTemplate(), invoice()).size();
        made != 3) {
        fprintf(stderr, "expected 3 preview pages, got %zu\n", made);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
