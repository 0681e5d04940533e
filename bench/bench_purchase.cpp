// A purchase of 500 lines on the large layout: a keystroke in the quantity of the last line in
// view, from the key to the line worked out again, the window drawn again and the totals bar
// read anew. The same for a purchase return of 500 lines, whose line is worked out on Enter:
// the keystroke, and the Enter that works it out. And the return's save body of 500 lines, from
// the lines' texts to the bytes sent. The same keystroke in a 500-line expense purchase, and the
// keystroke and its Enter in a 500-line expense purchase return. One frame at 60 Hz is 16.7 ms.
#include "app/data/models/purchase_model.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"
#include "app/modules/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/add_expense_purchase_return/views/add_expense_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/totals_bar.h"
#include "entry_screen_bench.h"
#include "pos_bench.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A digit typed into the quantity of the last of 500 lines, then taken back: each stroke changes
// the line, and the window is drawn again and its total read.
template<typename View>
void typeInLastLine(benchmark::State &state, View &view, int qty,
                    const std::function<QString()> &total)
{
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    view.lines()->lineList()->scrollToEnd();
    QCoreApplication::processEvents();
    auto *edit = qobject_cast<QLineEdit *>(view.lines()->cellInput(499, qty));
    if (!edit) {
        state.SkipWithError("the last line is not in view");
        return;
    }
    edit->setFocus();
    edit->end(false);
    bool typing = true;
    for (auto _ : state) {
        if (typing)
            entry_bench::press(edit, Qt::Key_5, u"5"_s);
        else
            entry_bench::press(edit, Qt::Key_Backspace, QString());
        typing = !typing;
        QCoreApplication::processEvents();
        view.repaint();
        benchmark::DoNotOptimize(total());
    }
    state.counters["built rows"] = double(view.lines()->lineList()->builtTiles().size());
}

// 500 lines of the entry row's figures, each of a product's own batches.
template<typename Controller>
void fillLines(Controller &controller, const QString &quantity)
{
    QList<PurchaseLine> lines;
    for (int i = 0; i < 500; ++i) {
        controller.selectProductHandler(entry_bench::product(i));
        PurchaseLine line = controller.staticProductLine();
        if (!quantity.isEmpty())
            line.quantity = line.quantity.typed(quantity);
        line.variations = line.product->variationLines.value_or(QList<ProductVariationModel>{});
        lines.append(line);
    }
    controller.resetStaticProductLine();
    controller.itemLines.assign(lines);
}

// A new entry taxed within the state ("LGST"), filled with 500 lines.
template<typename Controller>
void openWithLines(Controller &controller, const QString &quantity)
{
    controller.onInit(std::nullopt);
    controller.gstType = u"LGST"_s;
    fillLines(controller, quantity);
}

void KeystrokeIn500(benchmark::State &state)
{
    AddPurchaseController controller;
    openWithLines(controller, u"1"_s);
    AddPurchaseLargescreenView view(controller);
    typeInLastLine(state, view, view.column(AddPurchaseLargescreenView::Column::qty),
                   [&view] { return view.totals()->totalText(); });
    state.counters["quantity"] = controller.itemLines.at(499).quantity.value;
}

// A return of 500 plain lines, as a purchase of them opens it.
void fillReturn(AddPurchaseReturnController &controller)
{
    controller.onInit(std::nullopt);
    controller.gstType = u"LGST"_s;
    AccountModel supplier;
    supplier.id = u"S1"_s;
    supplier.name = u"Suresh Traders"_s;
    controller.supplier.setValue(supplier);
    QList<PurchaseLine> lines;
    for (int i = 0; i < 500; ++i) {
        controller.selectProductHandler(entry_bench::product(i));
        PurchaseLine line = controller.staticProductLine();
        line.variations = line.product->variationLines.value_or(QList<ProductVariationModel>{});
        lines.append(line);
    }
    controller.resetStaticProductLine();
    controller.itemLines.assign(lines);
}

// A return's line is worked out on Enter or as its cell is left, not as it is typed: with
// range(0) 1, each stroke is that Enter in the quantity of the last of 500 lines; with 2, a digit
// typed (then taken back) and the cell left by Tab, the line and the bill worked out on leaving;
// else a digit typed, then taken back.
template<typename View>
void typeOrEnterInLastLine(benchmark::State &state, View &view,
                           const std::function<QString()> &total)
{
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    view.lines()->lineList()->scrollToEnd();
    QCoreApplication::processEvents();
    const int qty = view.column(PurchaseLinesScreen::Column::qty);
    auto *edit = qobject_cast<QLineEdit *>(view.lines()->cellInput(499, qty));
    if (!edit) {
        state.SkipWithError("the last line is not in view");
        return;
    }
    const bool enter = state.range(0) == 1;
    const bool leave = state.range(0) == 2;
    bool typing = true;
    for (auto _ : state) {
        state.PauseTiming();
        edit->setFocus();
        edit->end(false);
        state.ResumeTiming();
        if (enter) {
            // The line worked out, the focus on to the next cell.
            entry_bench::press(edit, Qt::Key_Return, u"\r"_s);
        } else if (typing) {
            entry_bench::press(edit, Qt::Key_5, u"5"_s);
        } else {
            entry_bench::press(edit, Qt::Key_Backspace, QString());
        }
        if (leave)
            entry_bench::press(edit, Qt::Key_Tab, u"\t"_s);
        typing = !typing;
        QCoreApplication::processEvents();
        view.repaint();
        benchmark::DoNotOptimize(total());
    }
    state.counters["built rows"] = double(view.lines()->lineList()->builtTiles().size());
}

void ReturnKeystrokeIn500(benchmark::State &state)
{
    AddPurchaseReturnController controller;
    fillReturn(controller);
    AddPurchaseReturnLargescreenView view(controller);
    typeOrEnterInLastLine(state, view, [&view] { return view.totals()->totalText(); });
}

void ReturnBodyOf500(benchmark::State &state)
{
    AddPurchaseReturnController controller;
    fillReturn(controller);
    for (auto _ : state) {
        const AddPurchaseReturnController::Built built = controller.buildReturn();
        if (!built.record) {
            state.SkipWithError(built.refusal.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(purchaseModelToJson(*built.record));
    }
}

void ExpenseKeystrokeIn500(benchmark::State &state)
{
    AddExpensePurchaseController controller;
    openWithLines(controller, QString());
    AddExpensePurchaseLargescreenView view(controller);
    typeInLastLine(state, view, int(AddExpensePurchaseLargescreenView::Column::qty),
                   [&view] { return view.totals()->totalText(); });
}

// The expense return's 500 lines, each of a product's one batch, as an expense purchase of
// them opens it.
void ExpenseReturnKeystrokeIn500(benchmark::State &state)
{
    AddExpensePurchaseReturnController controller;
    openWithLines(controller, QString());
    AddExpensePurchaseReturnLargescreenView view(controller);
    typeOrEnterInLastLine(state, view, [&view] { return view.totals()->totalText(); });
}

} // namespace

BENCHMARK(KeystrokeIn500)->Unit(benchmark::kMillisecond);
BENCHMARK(ReturnKeystrokeIn500)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ReturnBodyOf500)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpenseKeystrokeIn500)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpenseReturnKeystrokeIn500)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
