// The mobile cart of 500 lines on a 700 x 900 window: a screenful scrolled and painted, and a +
// on a card in view with the frame that shows its new quantity and totals. Cards are built as
// they come into view, so neither grows with the cart.

#include "app/core/container.h"
#include "app/modules/cart/controllers/cart_controller.h"
#include "app/modules/cart/views/cart_view.h"
#include "app/widgets/tile_grid.h"
#include "pos_bench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

constexpr int lines = 500;

struct CartScreen
{
    CartController *cart = nullptr;
    CartView *view = nullptr;

    CartScreen()
    {
        cart = new CartController;
        Container::put(cart);
        for (int n = 0; n < lines; ++n) {
            const ProductModel p = pos_bench::product(n);
            cart->addProductHandler(p, p.variationLines->first());
        }
        view = new CartView;
        view->resize(700, 900);
        view->show();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    ~CartScreen()
    {
        delete view;
        Container::remove<CartController>({}, true);
    }
    void frame() { view->repaint(); }
};

void ScrollAScreenful(benchmark::State &state)
{
    CartScreen screen;
    QScrollBar *bar = screen.view->lines()->verticalScrollBar();
    const int step = screen.view->lines()->viewport()->height();
    for (auto _ : state) {
        const int next = bar->value() + step;
        bar->setValue(next > bar->maximum() ? 0 : next);
        QApplication::processEvents();
        screen.frame();
    }
    state.counters["built"] = double(screen.view->lines()->builtTiles().size());
}

void PlusOnACard(benchmark::State &state)
{
    CartScreen screen;
    screen.view->lines()->verticalScrollBar()->setValue(
        screen.view->lines()->verticalScrollBar()->maximum() / 2);
    QApplication::processEvents();
    QApplication::processEvents();
    QList<QWidget *> built = screen.view->lines()->builtTiles();
    auto *card =
        built.isEmpty() ? nullptr : qobject_cast<CartLineCard *>(built.at(built.size() / 2));
    if (!card) {
        state.SkipWithError("no card in view");
        return;
    }
    for (auto _ : state) {
        card->plusButton()->click();
        QApplication::processEvents();
        screen.frame();
    }
    state.counters["built"] = double(screen.view->lines()->builtTiles().size());
}

} // namespace

BENCHMARK(ScrollAScreenful)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlusOnACard)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
