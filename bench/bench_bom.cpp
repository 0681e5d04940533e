// The bills of materials: a server page of 1,000 bills (five raw materials and a by-product
// each) read into records as the worker reads it, and an entry of 500 raw materials as the user
// types: one keystroke in the entry row's quantity, and one more line confirmed with the list's
// total worked out again.
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "list_bench.h"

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

} // namespace

BENCHMARK(PageOf1000Decoded)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeBeside500)->Unit(benchmark::kMicrosecond);
BENCHMARK(LineAddedAndTotalled)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { pageJson(); });
}
