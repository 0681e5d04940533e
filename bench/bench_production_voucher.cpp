// The production voucher entry over a bill of 500 raw materials (and two by-products): Generate
// as the button runs it (the lines scaled, their inputs' texts, the costs and the output's rate),
// and a keystroke in one consumed line's Used with every cost worked out again.
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int rawLines = 500;

ProductModel product(int i)
{
    ProductModel p;
    p.id = u"6650a1%1"_s.arg(i, 18, 16, QChar(u'0'));
    p.name = u"Raw material %1"_s.arg(i);
    p.sku = u"RM%1"_s.arg(i);
    p.isStockManaged = true;
    p.isEnabled = true;
    p.isVariable = false;
    p.isPriceFixed = false;
    ProductVariationModel line;
    line.id = p.id;
    line.salePriceInc = 120.5;
    line.purchasePriceExc = 100.25;
    p.variationLines = QList<ProductVariationModel>{line};
    return p;
}

BillOfMaterialModel bill()
{
    BillOfMaterialModel b;
    b.id = u"B1"_s;
    b.name = u"Large bill"_s;
    b.outProduct = product(10'000);
    b.outQty = 4;
    b.expensesPerUnit = 12.5;
    for (int l = 0; l < rawLines; ++l)
        b.rawMaterials.append({.item = product(l), .quantity = 0.5 + l % 7, .rate = 100.0});
    b.byproducts.append({.item = product(20'000), .quantity = 0.25});
    b.byproducts.append({.item = product(20'001), .quantity = 0.5});
    return b;
}

void ready(AddProductionVoucherController &c)
{
    LocationModel here;
    here.id = u"L1"_s;
    here.name = u"Main"_s;
    c.setSourceLocation(here);
    c.setTargetLocation(here);
    c.setBom(bill());
    c.quantityController.setValue(u"10"_s);
}

// Generate over the 500 raw materials, the costs and the output's rate with it.
void GenerateOf500(benchmark::State &state)
{
    AddProductionVoucherController c;
    ready(c);
    for (auto _ : state) {
        if (!c.generateButtonHandler())
            state.SkipWithError("Generate refused");
        benchmark::DoNotOptimize(c.costPerUnitText());
    }
}

// One keystroke in a consumed line's Used beside 499 others: the line, its batches' check, the
// costs and the output's rate, and the two cost texts the screen shows.
void UsedKeystrokeBeside500(benchmark::State &state)
{
    AddProductionVoucherController c;
    ready(c);
    if (!c.generateButtonHandler())
        state.SkipWithError("Generate refused");
    int key = 0;
    for (auto _ : state) {
        c.handleConsumedProductQtyChange(250, QString::number(1 + ++key % 9), u"0"_s);
        benchmark::DoNotOptimize(c.totalCostText());
        benchmark::DoNotOptimize(c.costPerUnitText());
    }
}

} // namespace

BENCHMARK(GenerateOf500)->Unit(benchmark::kMillisecond);
BENCHMARK(UsedKeystrokeBeside500)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] {});
}
