// The product page's batch grid over a product of 5,000 batches: the columns with their totals
// over every batch, the rows made (on a worker in the page), a filter keystroke and a scrolled
// frame on the UI thread.
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/widgets/grid/record_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int batchCount = 5'000;
using Line = ProductVariationModel;

const QList<Line> &batches()
{
    static const QList<Line> list = [] {
        QList<Line> out;
        out.reserve(batchCount);
        VariationModel size;
        size.name = u"Size"_s;
        for (int i = 0; i < batchCount; ++i) {
            Line l;
            l.id = u"6650b4%1"_s.arg(i, 18, 16, QChar(u'0'));
            l.subSku = u"SKU-%1"_s.arg(i, 5, 10, QChar(u'0'));
            l.batchId = u"B-%1"_s.arg(i);
            l.location = i % 2 ? u"L1"_s : u"L2"_s;
            l.inStock = i % 37;
            l.purchasePriceExc = 100 + i % 50;
            l.purchasePriceTax = 18;
            l.mrpInc = 200 + i % 90;
            l.salePriceInc = 180 + i % 70;
            l.landedCost = 120;
            l.expiresOn =
                DateTimeValue::local(QDateTime(QDate(2027, 1, 1).addDays(i % 365), QTime(0, 0)));
            product_variation_model::Variation v;
            v.id = size;
            v.value = QString::number(i % 12);
            l.variation1 = v;
            out.append(l);
        }
        return out;
    }();
    return list;
}

RecordColumns<Line> columns()
{
    return ProductDetailController::batchColumns(batches(), true, false, true, true);
}

// What the page does on the UI thread after a load: the columns and their footer totals.
void ColumnsWithTotals(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns());
}

// What the worker does with them: a row per batch.
void RowsMade(benchmark::State &state)
{
    const RecordColumns<Line> c = columns();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.rows(batches()));
}

struct Screen
{
    QWidget window;
    RecordGrid<Line> *grid;

    Screen()
        : grid(new RecordGrid<Line>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 576);
        window.resize(1366, 768);
        grid->setPageSize(0);
        grid->setRecords(batches());
        window.show();
        // The rows come from a worker.
        QElapsedTimer waited;
        waited.start();
        while (grid->model()->rowCount() != batchCount && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// One keystroke in the "SKU" filter once its delay has passed, with the stock sum after it.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"SKU-012"_s;
    int length = 4;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        screen.grid->setFilterRows({{u"sku"_s, u"Contains"_s, typed.left(length)}});
        kept = screen.grid->state().totalRows();
        benchmark::DoNotOptimize(screen.grid->footerText(4));
    }
    state.counters["kept"] = double(kept);
}

void ScrolledFrame(benchmark::State &state)
{
    Screen screen;
    QScrollBar *down = screen.grid->view()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        down->setValue((step * 700) % (down->maximum() + 1));
        benchmark::DoNotOptimize(screen.window.grab());
    }
}

} // namespace

BENCHMARK(ColumnsWithTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    batches();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
