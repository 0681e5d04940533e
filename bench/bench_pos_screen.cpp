// The large POS screens of the three layouts with 50,000 products in their grid and 200 lines in
// their cart, as the cashier sees them before the next key: a scanned product is added and the
// screen painted again; another category's 50,000 products replace the grid's and it is painted;
// the grid is scrolled by a screenful and painted. The scanned line is taken out again (outside
// the timing) so that every iteration meets the same bill.

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_view.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/widgets/tile_grid.h"
#include "pos_bench.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// With a barcode, as the grid shows it.
ProductModel product(int n)
{
    ProductModel p = pos_bench::product(n);
    p.sku = QStringLiteral("89%1").arg(n, 8, 10, QLatin1Char('0'));
    return p;
}

QList<ProductModel> products(int from)
{
    QList<ProductModel> list;
    list.reserve(50000);
    for (int n = from; n < from + 50000; ++n)
        list.append(product(n));
    return list;
}

// The screen of a layout (1, 2 or 3), shown at 1366 by 768 with its grid and its bill filled.
struct Counter
{
    PosV2Controller controller;
    std::unique_ptr<PosLargeScreenFrame> screen;

    explicit Counter(int layout)
    {
        controller.productList.assign(products(0));
        for (int n = 0; n < 200; ++n) {
            const ProductModel p = product(n);
            controller.addProductHandler(p, p.variationLines->first());
        }
        if (layout == 2)
            screen = std::make_unique<PosLayout2LargeScreenView>(controller, 4);
        else if (layout == 3)
            screen = std::make_unique<PosLayout3LargeScreenView>(controller, 4);
        else
            screen = std::make_unique<PosV2MediumScreenView>(controller, 4);
        screen->resize(1366, 768);
        screen->show();
        QCoreApplication::processEvents();
        screen->cartList()->scrollToEnd();
        QCoreApplication::processEvents();
    }
    TileGrid *grid() const
    {
        return screen->findChild<TileGrid *>(QStringLiteral("posProductGrid"));
    }
};

void ScannedIntoScreen(benchmark::State &state)
{
    Counter counter(int(state.range(0)));
    PosV2Controller &controller = counter.controller;
    const ProductModel scanned = product(60000);
    for (auto _ : state) {
        controller.selectProductHandler(scanned);
        // The cart's tiles are built on the next turn of the event loop, then the frame.
        QCoreApplication::processEvents();
        counter.screen->repaint();
        state.PauseTiming();
        controller.removeProduct(controller.cartLines.size() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (controller.cartLines.size() != 200 || counter.grid()->builtTiles().size() > 40)
        state.SkipWithError("the bill or the grid is not what the screen started with");
}

// The products of another category arrive: the grid shows them from the top.
void CategoryChange(benchmark::State &state)
{
    Counter counter(int(state.range(0)));
    const QList<ProductModel> other = products(100000);
    const QList<ProductModel> first = products(0);
    bool toOther = true;
    for (auto _ : state) {
        counter.controller.productList.assign(toOther ? other : first);
        toOther = !toOther;
        QCoreApplication::processEvents();
        counter.screen->repaint();
    }
    if (counter.grid()->count() != 50000 || counter.grid()->builtTiles().size() > 40)
        state.SkipWithError("the grid does not hold one category's products");
}

// A screenful further down the grid, and back up at the end.
void GridScroll(benchmark::State &state)
{
    Counter counter(int(state.range(0)));
    QScrollBar *bar = counter.grid()->verticalScrollBar();
    const int page = counter.grid()->viewport()->height();
    for (auto _ : state) {
        bar->setValue(bar->value() + page >= bar->maximum() ? 0 : bar->value() + page);
        counter.screen->repaint();
    }
    if (counter.grid()->builtTiles().size() > 40)
        state.SkipWithError("the grid built more than the rows in view");
}

} // namespace

BENCHMARK(ScannedIntoScreen)->ArgName("layout")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(CategoryChange)->ArgName("layout")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(GridScroll)->ArgName("layout")->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
