// The design studio's "Properties" pane for an item table of 20 columns, with every section open
// (the longest panel there is) and as it first shows (closed sections are made when opened):
// built and laid out in a pane of the 1366-wide window's width; and a
// keystroke in one of its number fields ("Border Width"), written to the template and repainted.
#include "app/core/container.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Node = TemplateWidgetModelV2;

StudioController *studioWithTable()
{
    TemplateModel t;
    t.version = 2;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    Node table = design_studio::newPageNode(7, u"Invoice"_s);
    table.id = u"t1"_s;
    while (table.children->size() < 20) {
        Node column = design_studio::newPageNode(8, u"Invoice"_s);
        column.title = u"Column %1"_s.arg(table.children->size() + 1);
        table.children->append(column);
        Node cell;
        cell.id = column.id + u"-f"_s;
        cell.type = u"text"_s;
        cell.title = u"Total"_s;
        table.tableFooter->append(cell);
    }
    t.widgetLinesV2 = {table};
    auto *studio =
        new StudioController(route_args::DesignStudio{.isEdit = true, .templateModel = t});
    Container::put<DesignStudioController>(studio);
    studio->templateModel.set(t);
    studio->selectNode(u"t1"_s);
    return studio;
}

// The panel in its pane (a window shown once), every section open, laid out.
QWidget *openPanel(StudioController *studio, QWidget *pane, bool open = true)
{
    QWidget *panel = design_studio::getEditWidgetFromJson(*studio->nodeById(u"t1"_s), studio, {});
    for (auto *tile : panel->findChildren<CustomExpansionTile *>())
        tile->setExpanded(open);
    pane->layout()->addWidget(panel);
    pane->layout()->activate();
    return panel;
}

QWidget *shownPane()
{
    auto *pane = new QWidget;
    new QVBoxLayout(pane);
    pane->resize(440, 768);
    pane->show();
    QCoreApplication::processEvents();
    return pane;
}

void TablePanelBuilt(benchmark::State &state)
{
    const bool open = state.range(0) != 0;
    StudioController *studio = studioWithTable();
    std::unique_ptr<QWidget> pane(shownPane());
    qsizetype widgets = 0;
    for (auto _ : state) {
        QWidget *panel = openPanel(studio, pane.get(), open);
        QCoreApplication::processEvents();
        widgets = panel->findChildren<QWidget *>().size();
        state.PauseTiming();
        delete panel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
    Container::reset();
}

void BorderWidthKeystroke(benchmark::State &state)
{
    StudioController *studio = studioWithTable();
    std::unique_ptr<QWidget> pane(shownPane());
    openPanel(studio, pane.get());
    QCoreApplication::processEvents();
    QLineEdit *edit =
        pane->findChildren<CustomTextField *>(u"Border Width"_s).first()->input()->lineEdit();
    // Fields made when their section opened show on the next turn of the event loop.
    QCoreApplication::processEvents();
    state.counters["shown"] = edit->isVisible() ? 1 : 0;
    bool flip = false;
    for (auto _ : state) {
        const QString text = (flip = !flip) ? u"2.5"_s : u"2"_s;
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
        edit->repaint();
    }
    pane.reset();
    Container::reset();
}

} // namespace

// 1: every section open; 0: as the panel first shows, its sections closed.
BENCHMARK(TablePanelBuilt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BorderWidthKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1);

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
