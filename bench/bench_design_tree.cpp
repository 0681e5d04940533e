// The design studio's node tree of a 300-node template rebuilt, as after every move, add, paste
// or selection: 30 rows of 9 texts, every row's children shown, the pane laid out at the width
// of a large window's left third.
#include "app/core/container.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/views/widget_tree.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

TemplateModel treeOf300()
{
    TemplateModel t;
    t.version = 2;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    for (int r = 0; r < 30; ++r) {
        TemplateWidgetModelV2 row;
        row.id = u"r%1"_s.arg(r);
        row.type = u"row"_s;
        row.children = QList<TemplateWidgetModelV2>();
        for (int c = 0; c < 9; ++c) {
            TemplateWidgetModelV2 text;
            text.id = u"t%1-%2"_s.arg(r).arg(c);
            text.type = u"text"_s;
            text.title = u"Cell %1"_s.arg(c);
            row.children->append(text);
        }
        t.widgetLinesV2.append(row);
    }
    return t;
}

void TreeRebuilt(benchmark::State &state)
{
    auto *studio = new StudioController(
        route_args::DesignStudio{.isEdit = true, .templateModel = treeOf300()});
    Container::put<DesignStudioController>(studio);
    studio->templateModel.set(treeOf300());
    WidgetTree tree(studio);
    tree.resize(410, 700);
    tree.show();
    for (const TemplateWidgetModelV2 &row : studio->templateModel.get().widgetLinesV2)
        tree.setExpanded(row.id, true);
    int shown = 0;
    for (auto _ : state) {
        tree.rebuild();
        // What the next turn of the event loop does before the frame: the layouts settle and
        // the replaced items go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown = int(tree.findChildren<NodeHeader *>().size());
    }
    state.counters["nodes"] = shown;
    Container::reset();
}

} // namespace

BENCHMARK(TreeRebuilt)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
