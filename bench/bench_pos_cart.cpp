// A scanned product added to a POS cart of 200 lines, with the totals the screen shows after it
// (subtotal, tax, quantity, grand total and balance), then taken out again so that every
// iteration meets the same cart.

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "pos_bench.h"

#include <benchmark/benchmark.h>

namespace {

using pos_bench::product;

void ScannedIntoCart(benchmark::State &state)
{
    PosV2Controller controller;
    controller.decimalPoints = 2;
    for (int n = 0; n < 200; ++n) {
        const ProductModel p = product(n);
        controller.addProductHandler(p, p.variationLines->first());
    }
    const ProductModel scanned = product(1000);
    double total = 0;
    for (auto _ : state) {
        controller.selectProductHandler(scanned);
        total = controller.subTotal() + controller.totalTax() + controller.qtyTotal() +
                controller.grandTotal() + controller.balanceAmount();
        benchmark::DoNotOptimize(total);
        state.PauseTiming();
        controller.removeProduct(controller.cartLines.size() - 1);
        state.ResumeTiming();
    }
    if (controller.cartLines.size() != 200)
        state.SkipWithError("the cart did not come back to 200 lines");
}

} // namespace

BENCHMARK(ScannedIntoCart)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
