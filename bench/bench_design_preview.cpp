// The designers' previews of an invoice: a 25-line sale through a template with an item table,
// a tax table, a payment QR code and page-bound nodes, built as three preview pages and laid out
// at the width of a large window, as the design studio (version 2) and the legacy designer
// (version 1) do on the UI thread after every edit; and the first page painted, as its view does.
#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "pdf_design_bench.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

constexpr const char *nodes = R"([
 {"id":"h","type":"row","xAlignment":"SpaceBetween","children":[
  {"id":"c","type":"column","children":[
   {"id":"n","type":"text","title":"Tax Invoice","value":"$invoiceNumber","fontSize":14,"isBold":true},
   {"id":"d","type":"text","title":"Date","value":"$invoiceDate","fontSize":9}]},
  {"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
 {"id":"l","type":"horizontalLine","width":2,"height":1,"color":"0xFF607D8B"},
 {"id":"t","type":"table","boarderWidth":0.5,"borderColor":"0xFF000000","showTax":true,
  "bottomBorder":true,"children":%1,"tableFooter":%2,
  "tableStyles":[{"id":"s1","type":"headerStyle","title":"Header Style","fontSize":8,
                  "tableHeaderIsBold":true,"tableHeaderBgColor":"0xFFE3F2FD"},
                 {"id":"s2","type":"itemStyle","title":"Item Style","fontSize":8,
                  "tableItemColorMode":"Even Row","tableItemBgColor":"0xFFF5F5F5"},
                 {"id":"s3","type":"footerStyle","title":"Footer Style","fontSize":8}]},
 {"id":"x","type":"flexible","fixed":false,"children":[
  {"id":"xt","type":"taxTable","tableStyles":[
   {"id":"xh","type":"headerStyle","title":"Header Style","fontSize":7},
   {"id":"xi","type":"itemStyle","title":"Item Style","fontSize":7}]}]},
 {"id":"f","type":"container","fullWidth":true,"topBorder":true,"children":[
  {"id":"ft","type":"text","title":"Thank you","textAlign":"Center"}]}
])";

class Studio : public DesignStudioController
{
public:
    void getRefresh() override {}
    void addWidget(qint64 id) override { selectedWidgetIndex.set(id); }
    TemplateWidgetModelV2 getWidgetPos() override { return {}; }
    TemplateWidgetModelV2 getWidget() override { return {}; }
};

class Designer : public InvoiceController
{
public:
    void getRefresh() override {}
};

TemplateModel invoiceTemplate()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.version = 2;
    t.pageFormat = u"A4"_s;
    t.margin = 20;
    t.widgetLinesV2 = templateWidgetModelsV2FromJson(pdf_design_bench::withInvoiceTable(nodes));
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

TemplateModel legacyInvoiceTemplate()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    t.margin = 20;
    t.widgetLines = templateWidgetModelsFromJson(
        pdf_design_bench::withInvoiceTable(pdf_design_bench::legacyInvoiceNodes));
    return t;
}

// The templates are read once: the designers hold them read.
PreviewPages build(bool legacy)
{
    static const TemplateModel v1 = legacyInvoiceTemplate();
    static const TemplateModel v2 = invoiceTemplate();
    return legacy ? TemplateHelper::getPreviewInvoiceDesign(v1, invoice())
                  : getScreenInvoiceDesign(v2, invoice());
}

PreviewPages laidOut(bool legacy)
{
    PreviewPages pages = build(legacy);
    for (const pdf::ElementPtr &page : pages)
        page->layout(pdf::Constraints{0, 1000, 0, pdf::infinity});
    return pages;
}

void builtAndLaidOut(benchmark::State &state, bool legacy)
{
    std::size_t pages = 0;
    for (auto _ : state) {
        pages = laidOut(legacy).size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
}

void pagePainted(benchmark::State &state, bool legacy)
{
    const PreviewPages pages = laidOut(legacy);
    QImage image(1000, int(pages.front()->size().height()), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pages.front()->paint(painter, {0, 0});
    }
}

void PreviewBuiltAndLaidOut(benchmark::State &state)
{
    builtAndLaidOut(state, false);
}

void PreviewPagePainted(benchmark::State &state)
{
    pagePainted(state, false);
}

void LegacyPreviewBuiltAndLaidOut(benchmark::State &state)
{
    builtAndLaidOut(state, true);
}

void LegacyPreviewPagePainted(benchmark::State &state)
{
    pagePainted(state, true);
}

} // namespace

BENCHMARK(PreviewBuiltAndLaidOut)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PreviewPagePainted)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LegacyPreviewBuiltAndLaidOut)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LegacyPreviewPagePainted)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Container::put<DesignStudioController>(new Studio);
    Container::put<InvoiceController>(new Designer);
    // The figures mean nothing unless the previews are the three pages they stand for.
    for (const bool legacy : {false, true})
        if (const std::size_t made = build(legacy).size(); made != 3) {
            fprintf(stderr, "expected 3 preview pages, got %zu\n", made);
            return 1;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
