// The design studio's "Properties" pane for an item table of 20 columns, with every section open
// (the longest panel there is) and as it first shows (closed sections are made when opened):
// built, laid out and painted in a scrolling pane of the 1366-wide window's width, with what the
// first frame brought into view made on the next turn; a scroll of one screen down that panel
// (the cards it brings into view made and painted); and a keystroke in one of its number fields
// ("Border Width"), written to the template and repainted. The same for the older designer's
// (version-1) table of 20 columns with every section open, built and painted, and a keystroke
// in its first column's "Width".
#include "app/core/container.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/page_edit_view.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text_field.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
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

// The pane as the studio has it: a scroll area whose body holds the panel.
struct Pane
{
    std::unique_ptr<QScrollArea> area;
    QVBoxLayout *body;
};

Pane shownPane()
{
    Pane pane{std::make_unique<QScrollArea>(), nullptr};
    pane.area->setWidgetResizable(true);
    auto *body = new QWidget;
    pane.body = new QVBoxLayout(body);
    pane.area->setWidget(body);
    pane.area->resize(440, 768);
    pane.area->show();
    QCoreApplication::processEvents();
    return pane;
}

// The first frame painted, then what it brought into view made and painted.
void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// The panel in its pane, every section open (or none), laid out.
QWidget *openPanel(StudioController *studio, Pane &pane, bool open = true)
{
    QWidget *panel = design_studio::getEditWidgetFromJson(*studio->nodeById(u"t1"_s), studio, {});
    for (auto *tile : panel->findChildren<CustomExpansionTile *>())
        tile->setExpanded(open);
    pane.body->addWidget(panel);
    pane.body->activate();
    return panel;
}

void TablePanelBuilt(benchmark::State &state)
{
    const bool open = state.range(0) != 0;
    StudioController *studio = studioWithTable();
    Pane pane = shownPane();
    qsizetype widgets = 0;
    for (auto _ : state) {
        QWidget *panel = openPanel(studio, pane, open);
        settle();
        widgets = panel->findChildren<QWidget *>().size();
        state.PauseTiming();
        delete panel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
    pane.area.reset();
    Container::reset();
}

// One screen further down the open panel: what comes into view is made and painted.
void TablePanelScrolled(benchmark::State &state)
{
    StudioController *studio = studioWithTable();
    Pane pane = shownPane();
    QScrollBar *bar = pane.area->verticalScrollBar();
    QWidget *panel = nullptr;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run scrolls onto cards not made yet: a fresh panel once the last screen is met.
        if (!panel || bar->value() >= bar->maximum()) {
            delete panel;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            panel = openPanel(studio, pane);
            settle();
            bar->setValue(0);
            settle();
        }
        state.ResumeTiming();
        bar->setValue(bar->value() + pane.area->viewport()->height());
        settle();
        ++step;
    }
    state.counters["steps"] = double(step);
    delete panel;
    pane.area.reset();
    Container::reset();
}

void BorderWidthKeystroke(benchmark::State &state)
{
    StudioController *studio = studioWithTable();
    Pane pane = shownPane();
    openPanel(studio, pane);
    settle();
    // The table's own "Border Width", the first one, at the top of its "Table Style" section.
    CustomTextField *field = pane.area->findChildren<CustomTextField *>(u"Border Width"_s).first();
    pane.area->ensureWidgetVisible(field);
    settle();
    QLineEdit *edit = field->input()->lineEdit();
    state.counters["shown"] = edit->isVisible() ? 1 : 0;
    bool flip = false;
    for (auto _ : state) {
        const QString text = (flip = !flip) ? u"2.5"_s : u"2"_s;
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
        edit->repaint();
    }
    pane.area.reset();
    Container::reset();
}

// The older designer holding a version-1 page table of 20 columns, each with its footer cell.
LegacyDesignController *legacyWithTable()
{
    TemplateModel t;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    TemplateWidgetModel table = invoice_studio::newPageNode(7);
    table.id = u"t1"_s;
    while (table.children.size() < 20) {
        TemplateWidgetModel column = invoice_studio::newPageNode(8);
        column.title = u"Column %1"_s.arg(table.children.size() + 1);
        table.children.append(column);
        TemplateWidgetModel cell = invoice_studio::newPageNode(0);
        cell.title = u"Total"_s;
        table.tableFooter.append(cell);
    }
    t.widgetLines = {table};
    auto *designer =
        new LegacyDesignController(route_args::InvoiceStudio{.isEdit = true, .templateModel = t});
    Container::put<InvoiceController>(designer);
    designer->templateModel.set(t);
    designer->selectNode(u"t1"_s);
    return designer;
}

QWidget *openLegacyPanel(LegacyDesignController *designer, Pane &pane)
{
    QWidget *panel =
        invoice_studio::getEditWidgetFromJson(*designer->nodeById(u"t1"_s), designer, {});
    for (auto *tile : panel->findChildren<CustomExpansionTile *>())
        tile->setExpanded(true);
    pane.body->addWidget(panel);
    pane.body->activate();
    return panel;
}

void LegacyTablePanelBuilt(benchmark::State &state)
{
    LegacyDesignController *designer = legacyWithTable();
    Pane pane = shownPane();
    qsizetype widgets = 0;
    for (auto _ : state) {
        QWidget *panel = openLegacyPanel(designer, pane);
        // Until the cards the first frame brought into view are made and painted.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        widgets = panel->findChildren<QWidget *>().size();
        state.PauseTiming();
        delete panel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(widgets);
    pane.area.reset();
    Container::reset();
}

void LegacyColumnWidthKeystroke(benchmark::State &state)
{
    LegacyDesignController *designer = legacyWithTable();
    Pane pane = shownPane();
    openLegacyPanel(designer, pane);
    settle();
    CustomTextField *field = pane.area->findChildren<CustomTextField *>(u"Width"_s).first();
    pane.area->ensureWidgetVisible(field);
    settle();
    QLineEdit *edit = field->input()->lineEdit();
    state.counters["shown"] = edit->isVisible() ? 1 : 0;
    bool flip = false;
    for (auto _ : state) {
        const QString text = (flip = !flip) ? u"2.5"_s : u"2"_s;
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
        edit->repaint();
    }
    pane.area.reset();
    Container::reset();
}

} // namespace

// 1: every section open; 0: as the panel first shows, its sections closed.
BENCHMARK(TablePanelBuilt)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TablePanelScrolled)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BorderWidthKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(LegacyTablePanelBuilt)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LegacyColumnWidthKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1);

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
