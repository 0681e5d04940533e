// The classic POS with 200 lines on its screen: a keystroke in a line's quantity written into
// the line, Enter recomputing its tax and total, and the window drawn again with the totals bar
// read anew. One frame at 60 Hz is 16.7 ms.
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/views/pos_large_screen_view.h"
#include "app/widgets/entry_table.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

ProductModel product(int n)
{
    ProductModel p;
    p.id = u"P%1"_s.arg(n);
    p.name = u"Product %1"_s.arg(n);
    TaxSchemeModel scheme;
    scheme.value = n % 2 ? 5 : 18;
    p.taxScheme = scheme;
    ProductVariationModel batch;
    batch.id = u"B%1"_s.arg(n);
    batch.salePriceInc = 50 + n % 40;
    batch.mrpInc = 100;
    p.variationLines = QList{batch};
    return p;
}

void QuantityKeystrokeOf200(benchmark::State &state)
{
    PosController controller;
    controller.gstType = u"LGST"_s;
    QList<PosLine> lines;
    for (int i = 0; i < 200; ++i) {
        const ProductModel p = product(i);
        controller.addProductHandler(p, p.variationLines->first());
        lines.append(controller.entryLine());
    }
    controller.saleLines.assign(lines);
    PosLargeScreenView view(controller);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    EntryTableBase *table = view.lines();
    const int quantity = view.column(PosLargeScreenView::Column::qty);
    table->lineList()->scrollToEnd();
    QCoreApplication::processEvents();
    const qsizetype line = 199;
    int typed = 1;
    for (auto _ : state) {
        // What the cell writes as the digit is typed, then Enter's recompute of the line.
        controller.setLineText(line, &PosLine::quantity, QString::number(1 + typed++ % 9));
        controller.subTotalAmountHandler(false, line);
        QCoreApplication::processEvents();
        view.repaint();
    }
    auto *cell = qobject_cast<QLineEdit *>(table->cellInput(line, quantity));
    state.counters["built rows"] = double(table->lineList()->builtTiles().size());
    state.counters["cell shown"] = cell ? 1 : 0;
}

} // namespace

BENCHMARK(QuantityKeystrokeOf200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
