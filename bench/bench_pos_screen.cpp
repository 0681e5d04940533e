// The large POS screen with 50,000 products in its grid and 200 lines in its cart: a scanned
// product is added and the screen is painted again, as the cashier sees it before the next key.
// The line is taken out again (outside the timing) so that every iteration meets the same bill.

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/widgets/tile_grid.h"
#include "pos_bench.h"

#include <benchmark/benchmark.h>

namespace {

// With a barcode, as the grid shows it.
ProductModel product(int n)
{
    ProductModel p = pos_bench::product(n);
    p.sku = QStringLiteral("89%1").arg(n, 8, 10, QLatin1Char('0'));
    return p;
}

void ScannedIntoScreen(benchmark::State &state)
{
    PosV2Controller controller;
    QList<ProductModel> products;
    products.reserve(50000);
    for (int n = 0; n < 50000; ++n)
        products.append(product(n));
    controller.productList.assign(products);
    for (int n = 0; n < 200; ++n) {
        const ProductModel p = product(n);
        controller.addProductHandler(p, p.variationLines->first());
    }
    PosV2MediumScreenView screen(controller, 4);
    screen.resize(1366, 768);
    screen.show();
    QCoreApplication::processEvents();
    screen.cartList()->scrollToEnd();
    QCoreApplication::processEvents();
    const ProductModel scanned = product(60000);
    for (auto _ : state) {
        controller.selectProductHandler(scanned);
        // The cart's tiles are built on the next turn of the event loop, then the frame.
        QCoreApplication::processEvents();
        screen.repaint();
        state.PauseTiming();
        controller.removeProduct(controller.cartLines.size() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (controller.cartLines.size() != 200 || screen.productGrid()->builtTiles().size() > 40)
        state.SkipWithError("the bill or the grid is not what the screen started with");
}

} // namespace

BENCHMARK(ScannedIntoScreen)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
