// A sales return of 500 lines on the large layout: the entry row filled, added to the cart, and
// the window drawn again with the new row in view and the totals bar read anew, as Enter in the
// entry discount does. One frame at 60 Hz is 16.7 ms.
#include "app/modules/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/widgets/entry_table.h"
#include "entry_screen_bench.h"
#include "pos_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void AddLineTo500(benchmark::State &state)
{
    AddSalesReturnController controller;
    controller.onInit(std::nullopt);
    controller.gstType = u"LGST"_s;
    QList<ReturnLine> lines;
    for (int i = 0; i < 500; ++i) {
        const ProductModel p = entry_bench::product(i);
        controller.addProductHandler(p, p.variationLines->first());
        lines.append(controller.staticProductLine());
    }
    controller.itemLines.assign(lines);
    AddSaleReturnLargescreenViewView view(controller);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    const ProductModel next = entry_bench::product(501);
    for (auto _ : state) {
        controller.addProductHandler(next, next.variationLines->first());
        controller.subTotalAmountHandler(true);
        controller.confirmAddProductHandler();
        view.lines()->lineList()->scrollToEnd();
        QCoreApplication::processEvents();
        view.repaint();
        state.PauseTiming();
        // Back to 500 lines, so that every stroke adds the 501st.
        controller.removeProduct(controller.itemLines.size() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["built rows"] = double(view.lines()->lineList()->builtTiles().size());
}

} // namespace

BENCHMARK(AddLineTo500)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
