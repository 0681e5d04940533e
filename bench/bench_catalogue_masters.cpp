// The brands and the variation masters pages over 5,000 records each, as the user keeps them:
// the list handed to the page's grid (rows made and page 1 shown), a frame painted while it
// scrolls a screenful at a time; each with the grid's pages of 25 rows and with every row on one
// page (the argument: rows a page, 0 for all).
//
// The records go to the page's grid as its list hands a reply over, not through the
// controller's list: with no server here, the list's own first load fails a moment after the
// page is shown, and a failed list shows its error over anything put in it, so every list
// handed over after that was never shown (and the scrolled frames timed whichever came first).
#include "app/core/container.h"
#include "app/modules/brands/controllers/brands_controller.h"
#include "app/modules/brands/views/brands_view.h"
#include "app/modules/variations/controllers/variations_controller.h"
#include "app/modules/variations/views/variations_view.h"
#include "app/session/session_state.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "platform/memory_secure_store.h"

#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 5'000;

const QList<BrandModel> &brandList()
{
    static const QList<BrandModel> list = [] {
        QList<BrandModel> out;
        out.reserve(recordCount);
        for (int i = 0; i < recordCount; ++i) {
            BrandModel b;
            b.id = u"6650ad%1"_s.arg(i, 18, 16, QChar(u'0'));
            b.name = u"Brand %1 Foods"_s.arg(i, 4, 10, QChar(u'0'));
            out.append(b);
        }
        return out;
    }();
    return list;
}

const QList<VariationModel> &variationList()
{
    static const QList<VariationModel> list = [] {
        QList<VariationModel> out;
        out.reserve(recordCount);
        for (int i = 0; i < recordCount; ++i) {
            VariationModel v;
            v.id = u"6650ad%1"_s.arg(i + recordCount, 18, 16, QChar(u'0'));
            v.name = u"Size %1"_s.arg(i);
            v.itemLines = {u"S"_s, u" M"_s, u" L"_s, u" XL"_s};
            v.isFixed = i % 2 == 0;
            out.append(v);
        }
        return out;
    }();
    return list;
}

// A page in a window of the large layout, its controller holding the records.
template<typename Controller, typename View>
struct Page
{
    Controller *controller = Container::put(new Controller);
    QWidget window;
    View *view;

    explicit Page(int pageSize)
    {
        window.resize(1366, 768);
        view = new View(&window);
        view->grid()->setPageSize(pageSize);
        view->setGeometry(0, 0, 1366, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    ~Page() { Container::reset(); }
};

using BrandsPage = Page<BrandsController, BrandsView>;
using VariationsPage = Page<VariationsController, VariationsView>;

// From the list handed over to its page shown: 5,000 records have their rows made on a worker,
// so this is wall time until the page is on screen. Each list differs from the one before by
// its last record, so that each is news to the grid.
template<typename P, typename Records>
void listShown(benchmark::State &state, const Records &all)
{
    P page(int(state.range(0)));
    bool whole = false;
    for (auto _ : state) {
        whole = !whole;
        Records reply = all;
        if (!whole)
            reply.removeLast();
        if (!list_bench::untilShown(page.view->grid(),
                                    [&] { page.view->grid()->setRecords(std::move(reply)); })) {
            bench_guard::requireRows(state, 0, "the list was never shown");
            return;
        }
        benchmark::DoNotOptimize(page.view->grid()->recordAt(0));
    }
    bench_guard::requireRows(state, page.view->grid()->model()->rowCount());
}

void BrandsListShown(benchmark::State &state)
{
    listShown<BrandsPage>(state, brandList());
}

void VariationsListShown(benchmark::State &state)
{
    listShown<VariationsPage>(state, variationList());
}

void fillBrands(BrandsPage &page)
{
    page.view->grid()->setRecords(brandList());
}

void fillVariations(VariationsPage &page)
{
    page.view->grid()->setRecords(variationList());
}

// One frame of the page while it scrolls down a screenful at a time.
template<typename P, typename Fill>
void scrolledFrames(benchmark::State &state, Fill fill)
{
    P page(int(state.range(0)));
    if (!list_bench::untilShown(page.view->grid(), [&] { fill(page); }) ||
        !bench_guard::requireRows(state, page.view->grid()->model()->rowCount()))
        return;
    // The rows the grid holds at once, for the figure's sake: the whole list, not a page of it.
    state.counters["rows"] = double(page.view->grid()->model()->rowCount());
    QScrollBar *down = page.view->grid()->view()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        down->setValue((step * 600) % (down->maximum() + 1));
        benchmark::DoNotOptimize(page.window.grab());
    }
}

void BrandsScrolledFrame(benchmark::State &state)
{
    scrolledFrames<BrandsPage>(state, &fillBrands);
}

void VariationsScrolledFrame(benchmark::State &state)
{
    scrolledFrames<VariationsPage>(state, &fillVariations);
}

} // namespace

BENCHMARK(BrandsListShown)->Arg(25)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BrandsScrolledFrame)->Arg(25)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(VariationsListShown)->Arg(25)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VariationsScrolledFrame)->Arg(25)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    Container::put(new ThemeConfigController(themeList().at(1), false),
                   {.tag = {}, .permanent = true});
    brandList();
    variationList();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Container::reset();
    return 0;
}
