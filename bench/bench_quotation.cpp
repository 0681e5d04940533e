// A quotation of 500 lines under LGST: the save's body (every line worked out again under the
// price type, the tax summary per code and rate, the record written as JSON), and a keystroke in
// the entry line's price on the large layout to the window drawn again with the footer's total of
// the 500 lines worked out anew. One frame at 60 Hz is 16.7 ms.
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_large_screen_view.h"
#include "app/widgets/form_view.h"
#include "entry_screen_bench.h"
#include "pos_bench.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void fill(AddQuotationController &controller)
{
    controller.gstType = u"LGST"_s;
    controller.dateController.setValue(u"19-12-2026"_s);
    AccountModel customer;
    customer.id = u"c1"_s;
    customer.name = u"Rahul Nair"_s;
    controller.customer.setValue(customer);
    QList<DocumentLine> lines;
    for (int i = 0; i < 500; ++i) {
        const ProductModel p = entry_bench::product(i);
        DocumentLine line;
        line.product = p;
        line.variation = p.variationLines->first();
        line.taxScheme = p.taxScheme;
        line.productName = *p.name;
        line.quantity = EntryFigure::shown(QString::number(1 + i % 4));
        line.unitPrice = EntryFigure::shown(QString::number(50 + i % 40));
        line.lineDiscountAmount = EntryFigure::shown(i % 3 ? u"0"_s : u"2"_s);
        lines.append(line);
    }
    controller.itemLines.assign(lines);
}

void SaveBodyOf500(benchmark::State &state)
{
    AddQuotationController controller;
    fill(controller);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const AddQuotationController::Built built = controller.buildQuotation();
        const std::string body = quotationModelToJson(*built.record);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["body KiB"] = double(bytes) / 1024;
}

// The record alone, without writing it: what of the save is the lines worked out again.
void RecordOf500(benchmark::State &state)
{
    AddQuotationController controller;
    fill(controller);
    for (auto _ : state) {
        const AddQuotationController::Built built = controller.buildQuotation();
        benchmark::DoNotOptimize(built.record->finalTotal);
    }
}

void PriceKeystrokeIn500(benchmark::State &state)
{
    AddQuotationController controller;
    fill(controller);
    AddQuotationLargeScreenView view(controller);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    auto *edit = qobject_cast<QLineEdit *>(view.entryLine()->inputOf(&controller.unitPrice));
    if (!edit) {
        state.SkipWithError("no price field");
        return;
    }
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            entry_bench::press(edit, Qt::Key_5, u"5"_s);
        else
            entry_bench::press(edit, Qt::Key_Backspace, QString());
        typing = !typing;
        QCoreApplication::processEvents();
        view.repaint();
        benchmark::DoNotOptimize(controller.footerText());
    }
}

} // namespace

BENCHMARK(SaveBodyOf500)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordOf500)->Unit(benchmark::kMillisecond);
BENCHMARK(PriceKeystrokeIn500)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
