// The label grid's PDF: 1,000 labels (twenty products, fifty copies each) of the fixed layout
// with a Code 128 barcode, the cost code and both price lines, on sixteen A4 pages of 65, built
// as the grid's print and preview build it (on a worker, from the lines and options).
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "pdf_design_bench.h"

#include <QtConcurrent>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QList<BarcodeItemModel> labels(int products, int copies)
{
    QList<BarcodeItemModel> items;
    for (int i = 0; i < products; ++i) {
        BarcodeItemModel b;
        b.itemName = u"Silk Kurta %1"_s.arg(i + 1);
        b.sku = u"LBL-%1"_s.arg(1000 + i);
        b.mrpPrice = 1499 + i;
        b.salePrice = 1299.5 + i;
        b.labelCount = copies;
        b.variation1Key = u"Size"_s;
        b.variation1Value = u"M"_s;
        items.append(b);
    }
    return items;
}

void labelGrid1000(benchmark::State &state)
{
    const QList<BarcodeItemModel> items = labels(20, 50);
    const print_labels_v2::GridBusiness business{u"Orvane Mart"_s, u"KANPURCITY"_s, u"INR"_s,
                                                 false};
    // The grid's own worker: the print and the preview wait for it as this does.
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto design = QtConcurrent::run([&] {
                                return print_labels_v2::gridPdf(items, {}, business);
                            }).result();
        if (!design.ok()) {
            state.SkipWithError(qPrintable(design.error));
            return;
        }
        bytes = design.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(labelGrid1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    // 1,000 labels at 65 a page.
    return pdf_design_bench::runChecked(argc, argv, 16, [] {
        return print_labels_v2::gridPdf(labels(20, 50), {},
                                        {u"Orvane Mart"_s, u"KANPURCITY"_s, u"INR"_s, false});
    });
}
