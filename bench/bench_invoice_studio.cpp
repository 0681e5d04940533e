// The older designer's "Preview" of a 3-page, 25-line version-1 invoice, measured on the UI
// thread (the PDF is drawn on a worker and is not counted): the preview's sheets built from the
// template and put in the pane, and the outline of a 300-node template drawn again, as after
// every add, move, paste or selection (30 rows of 9 texts, every row's children open, the pane at
// the width of a large window's left third).
#include "app/core/container.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/views/design_canvas.h"
#include "app/widgets/preview/preview_view.h"
#include "goal_report.h"
#include "pdf_design_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

TemplateModel invoice()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    t.margin = 20;
    t.itemLinePerPage = 10;
    t.isHsnSummary = true;
    t.widgetLines = templateWidgetModelsFromJson(
        pdf_design_bench::withInvoiceTable(pdf_design_bench::legacyInvoiceNodes));
    return t;
}

TemplateModel outlineOf300()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    for (int r = 0; r < 30; ++r) {
        TemplateWidgetModel row;
        row.id = u"r%1"_s.arg(r);
        row.type = u"row"_s;
        for (int c = 0; c < 9; ++c) {
            TemplateWidgetModel text;
            text.id = u"t%1-%2"_s.arg(r).arg(c);
            text.type = u"text"_s;
            text.title = u"Cell %1"_s.arg(c);
            row.children.append(text);
        }
        t.widgetLines.append(row);
    }
    return t;
}

void PreviewSheets(benchmark::State &state)
{
    const TemplateModel t = invoice();
    const TemplateHelper::PrintDocument sale = pdf_design_bench::invoiceSale(u"INV-25"_s, 25, 8);
    preview::Pane pane;
    pane.resize(546, 700);
    pane.show();
    qsizetype pages = 0;
    for (auto _ : state) {
        TemplateHelper::PreviewDocument preview = TemplateHelper::getPreviewTemplate(t, sale);
        pages = qsizetype(preview.pages.size());
        pane.setPages(std::move(preview.pages), nullptr);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["pages"] = double(pages);
}

void OutlineRebuilt(benchmark::State &state)
{
    auto *designer = new LegacyDesignController(
        route_args::InvoiceStudio{.isEdit = true, .templateModel = outlineOf300()});
    Container::put<InvoiceController>(designer);
    designer->templateModel.set(outlineOf300());
    invoice_studio::DesignCanvas canvas(designer);
    canvas.resize(410, 700);
    canvas.show();
    for (const TemplateWidgetModel &row : designer->templateModel.get().widgetLines)
        canvas.setExpanded(row.id, true);
    int shown = 0;
    for (auto _ : state) {
        canvas.rebuild();
        // What the next turn of the event loop does before the frame: the layouts settle and
        // the replaced items go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown = int(canvas.findChildren<invoice_studio::NodeCard *>().size());
    }
    state.counters["nodes"] = shown;
    Container::reset();
}

} // namespace

BENCHMARK(PreviewSheets)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(OutlineRebuilt)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goal_report::heading();
    goal_report::atMost("the preview's sheets of a 3-page invoice",
                        reporter.time("PreviewSheets/min_time:2.000"), "ms", 16);
    goal_report::atMost("a 300-node outline drawn again",
                        reporter.time("OutlineRebuilt/min_time:2.000"), "ms", 16);
    benchmark::Shutdown();
    return 0;
}
