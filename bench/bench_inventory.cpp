// The inventory list's "All" over 50,000 products: the rows made from the records (on a worker,
// off the UI thread), the UI thread's share of showing them, a scrolled frame of the grid, and
// the four sums under its columns.
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int productCount = 50'000;

ProductModel makeProduct(int i)
{
    ProductModel p;
    p.id = u"6650a6%1"_s.arg(i, 18, 16, QChar(u'0'));
    p.sku = u"B%1"_s.arg(100000 + i);
    p.name = u"Product %1 of the shelf"_s.arg(i);
    p.isStockManaged = i % 7 != 0;
    p.isEnabled = true;
    p.inStock = double((i * 37) % 400) / 2.0;
    p.openingStock = 10;
    CategoryModel category;
    category.id = u"c%1"_s.arg(i % 60);
    category.name = u"Category %1"_s.arg(i % 60);
    p.category = category;
    BrandModel brand;
    brand.id = u"b%1"_s.arg(i % 4);
    brand.name = u"Brand %1"_s.arg(i % 4);
    p.brand = brand;
    QList<ProductVariationModel> lines;
    for (int k = 0; k < 1 + i % 3; ++k) {
        ProductVariationModel line;
        line.id = u"l%1-%2"_s.arg(i).arg(k);
        line.purchasePriceExc = 100 + k;
        line.purchasePriceTax = 18;
        line.mrpInc = 150 + k;
        line.salePriceInc = 140 + k;
        lines.append(line);
    }
    p.variationLines = lines;
    return p;
}

const QList<ProductModel> &products()
{
    static const QList<ProductModel> list = list_bench::made(productCount, &makeProduct);
    return list;
}

const RecordColumns<ProductModel> &columns()
{
    static const RecordColumns<ProductModel> c = InventryController::productColumns(true, true);
    return c;
}

const QList<GridRow> &rows()
{
    static const QList<GridRow> made = columns().rows(products());
    return made;
}

// What the worker does for "All": every row made from its record.
void AllRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(products()));
}

struct Screen : list_bench::ServerPageScreen<ProductModel>
{
    Screen()
        : ServerPageScreen(columns(), rows(), products())
    {}
};

// A sorted or filtered "All" arriving is the same work: the grid takes the page.
void AllShownOnTheUiThread(benchmark::State &state)
{
    Screen screen;
    for (auto _ : state) {
        screen.show();
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// The grid painted once per frame while it scrolls down a screenful at a time.
void ScrolledFrame(benchmark::State &state)
{
    Screen screen;
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

// The sums under Stock, Cost, MRP and Sale Price over every row, as the footer works them out
// once per page.
void FooterSums(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        for (const QString &field :
             {u"inStock"_s, u"unitPurchaseCost"_s, u"unitMrp"_s, u"unitSalePrice"_s})
            total += fieldSum(rows(), field);
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(AllRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(AllShownOnTheUiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FooterSums)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { rows(); });
}
