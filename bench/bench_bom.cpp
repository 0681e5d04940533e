// The bills of materials: a server page of 1,000 bills (five raw materials and a by-product
// each) read into records as the worker reads it, and an entry of 500 raw materials as the user
// types: one keystroke in the entry row's quantity, and one more line confirmed with the list's
// total worked out again, first in the controller alone and then on the entry's large layout in
// a 1366 x 768 window, timed until the window's next frame is painted. One frame at 60 Hz is
// 16.7 ms.
#include "app/core/container.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/entry_table.h"
#include "entry_screen_bench.h"
#include "goal_report.h"
#include "list_bench.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int billCount = 1'000;
constexpr int entryLines = 500;

ProductModel product(int i)
{
    ProductModel p;
    p.id = u"6650a1%1"_s.arg(i, 18, 16, QChar(u'0'));
    p.name = u"Raw material %1"_s.arg(i);
    p.sku = u"RM%1"_s.arg(i);
    UnitModel unit;
    unit.id = u"U1"_s;
    unit.name = u"Numbers"_s;
    p.unit = unit;
    p.isStockManaged = true;
    p.isEnabled = true;
    return p;
}

BillOfMaterialModel bill(int i)
{
    BillOfMaterialModel b;
    b.id = u"6650a2%1"_s.arg(i, 18, 16, QChar(u'0'));
    b.name = u"Bill %1"_s.arg(i);
    b.uId = u"BOM-%1"_s.arg(i, 4, 10, QChar(u'0'));
    b.outProduct = product(10'000 + i);
    b.outQty = 1 + i % 20;
    b.outUnit = b.outProduct->unit;
    b.narration = u"Batch of the week"_s;
    b.totalCost = 1'000.5 + i;
    b.expensesPerUnit = 12.5;
    for (int l = 0; l < 5; ++l)
        b.rawMaterials.append({.item = product(l), .quantity = 0.5 + l, .rate = 100.0 + l});
    b.byproducts.append({.item = product(99), .quantity = 0.25});
    return b;
}

const std::string &pageJson()
{
    static const std::string text =
        list_bench::jsonArray(list_bench::made(billCount, &bill), [](const BillOfMaterialModel &b) {
            return codec::encode(codec::write(b));
        });
    return text;
}

void PageOf1000Decoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(billOfMaterialModelFromJson(pageJson()));
    state.counters["bytes"] = double(pageJson().size());
}

void fill(AddBomController &c)
{
    for (int i = 0; i < entryLines; ++i) {
        c.selectProductHandler(AddBomController::Kind::rawMaterials, product(i));
        c.confirmAddProductHandler(AddBomController::Kind::rawMaterials);
    }
}

// A keystroke in the entry row's quantity beside 500 lines.
void KeystrokeBeside500(benchmark::State &state)
{
    AddBomController c;
    fill(c);
    c.selectProductHandler(AddBomController::Kind::rawMaterials, product(entryLines));
    int key = 0;
    for (auto _ : state) {
        c.setEntryQuantity(AddBomController::Kind::rawMaterials, QString::number(++key % 90));
        benchmark::DoNotOptimize(c.rawMaterialStaticProduct().typedQuantity);
    }
}

// Line 501 confirmed and the list's total written again; the line taken out after each, so the
// list stays at 500.
void LineAddedAndTotalled(benchmark::State &state)
{
    AddBomController c;
    fill(c);
    for (auto _ : state) {
        c.selectProductHandler(AddBomController::Kind::rawMaterials, product(entryLines));
        c.confirmAddProductHandler(AddBomController::Kind::rawMaterials);
        benchmark::DoNotOptimize(c.totalText(AddBomController::Kind::rawMaterials));
        state.PauseTiming();
        c.removeProductHandler(AddBomController::Kind::rawMaterials, entryLines);
        state.ResumeTiming();
    }
}

// The entry's large layout beside 500 raw-material lines, the entry row holding a product.
struct EntryScreen
{
    AddBomController controller;
    AddBomLargeScreenView view{&controller};
    EntryTableBase *table = nullptr;

    EntryScreen()
    {
        fill(controller);
        view.resize(1366, 768);
        view.show();
        QCoreApplication::processEvents();
        table = view.table(AddBomController::Kind::rawMaterials);
        controller.selectProductHandler(AddBomController::Kind::rawMaterials, product(entryLines));
        QCoreApplication::processEvents();
    }
};

// A key typed into the entry row's quantity on the screen, to the painted frame (a digit, then
// its Backspace, so every stroke is a change).
void ScreenKeystrokeBeside500(benchmark::State &state)
{
    EntryScreen screen;
    screen.table->focusCell(EntryTableBase::footLine, AddBomLargeScreenView::quantity);
    QCoreApplication::processEvents();
    auto *quantity = qobject_cast<QLineEdit *>(
        screen.table->cellInput(EntryTableBase::footLine, AddBomLargeScreenView::quantity));
    if (!quantity) {
        state.SkipWithError("the entry row's quantity is not built");
        return;
    }
    quantity->setFocus();
    bool type = true;
    for (auto _ : state) {
        if (type)
            entry_bench::press(quantity, Qt::Key_5, u"5"_s);
        else
            entry_bench::press(quantity, Qt::Key_Backspace, {});
        type = !type;
        QCoreApplication::processEvents();
        screen.view.repaint();
    }
    state.counters["lines"] = double(screen.controller.rawMaterials.size());
    state.counters["built rows"] = double(screen.table->lineList()->builtTiles().size());
}

// Line 501 confirmed on the screen, to the painted frame with the table's total written again;
// the line taken out after each, so the list stays at 500.
void ScreenLineAddedAndTotalled(benchmark::State &state)
{
    EntryScreen screen;
    for (auto _ : state) {
        screen.controller.selectProductHandler(AddBomController::Kind::rawMaterials,
                                               product(entryLines));
        screen.controller.confirmAddProductHandler(AddBomController::Kind::rawMaterials);
        QCoreApplication::processEvents();
        screen.view.repaint();
        state.PauseTiming();
        screen.controller.removeProductHandler(AddBomController::Kind::rawMaterials, entryLines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(screen.controller.rawMaterials.size());
    state.counters["built rows"] = double(screen.table->lineList()->builtTiles().size());
}

} // namespace

BENCHMARK(PageOf1000Decoded)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeBeside500)->Unit(benchmark::kMicrosecond);
BENCHMARK(LineAddedAndTotalled)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenKeystrokeBeside500)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenLineAddedAndTotalled)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application's own look: its style sheet, palette and font decide what a frame costs.
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    pageJson();
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("a page of 1,000 bills decoded (on a worker)",
                        kept.time("PageOf1000Decoded"), "ms", 16);
    goal_report::atMost("a key in the entry row beside 500 lines, painted",
                        kept.time("ScreenKeystrokeBeside500"), "ms", 16);
    goal_report::atMost("line 501 added and totalled, painted",
                        kept.time("ScreenLineAddedAndTotalled"), "ms", 16);
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
