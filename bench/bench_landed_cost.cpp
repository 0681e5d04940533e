// The landed cost voucher's "Get Items" over 50 purchases of 100 lines each (5,000 item lines)
// and "Calculate Landed Cost" over those lines by quantity and by amount, as the buttons run
// them on the UI thread: the lines made, spread and shown in the charge cells' texts.
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "pos_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int purchaseCount = 50;
constexpr int linesPerPurchase = 100;

PurchaseModel purchase(int n)
{
    PurchaseModel p;
    p.id = u"P%1"_s.arg(n);
    p.voucherNo = u"PUR-%1"_s.arg(n, 4, 10, QChar(u'0'));
    p.finalTotal = 10'000;
    QList<purchase_model::ItemLine> lines;
    for (int i = 0; i < linesPerPurchase; ++i) {
        purchase_model::ItemLine line;
        ProductModel product;
        product.id = u"P%1-%2"_s.arg(n).arg(i);
        product.name = u"Item %1"_s.arg(i);
        product.sku = u"SKU%1"_s.arg(i);
        line.product = product;
        ProductVariationModel v;
        v.id = product.id.value() + u"-V"_s;
        line.variations = QList<ProductVariationModel>{v};
        line.qty = 1 + i % 9;
        line.unitPriceExcTax = 10 + i % 50;
        lines.append(std::move(line));
    }
    p.itemLines = std::move(lines);
    return p;
}

void fill(AddLandedCostVoucherController &c)
{
    for (int n = 0; n < purchaseCount; ++n) {
        c.selectedPurchase.setValue(purchase(n));
        c.addPurchaseLineHandler();
    }
    TransactionModel expense;
    expense.amount = 12'345.67;
    AccountModel cr;
    cr.id = u"CR"_s;
    expense.from = cr;
    expense.to = cr;
    c.expenseLines.append(expense);
}

void GetItemsOf5000(benchmark::State &state)
{
    AddLandedCostVoucherController c;
    fill(c);
    for (auto _ : state) {
        c.generateItemsListHandler();
        benchmark::DoNotOptimize(c.itemLines.size());
    }
    state.counters["lines"] = double(c.itemLines.size());
}

// Arg 0: by quantity, 1: by amount.
void CalculateOf5000(benchmark::State &state)
{
    AddLandedCostVoucherController c;
    fill(c);
    c.generateItemsListHandler();
    c.amountDistributionMethod.setValue(state.range(0) == 0 ? u"Quantity"_s : u"Amount"_s);
    for (auto _ : state) {
        if (!c.calculateLandedCostHandler()) {
            state.SkipWithError("nothing was spread");
            return;
        }
        benchmark::DoNotOptimize(c.itemLines.at(0).charge);
    }
    state.counters["lines"] = double(c.itemLines.size());
}

} // namespace

BENCHMARK(GetItemsOf5000)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateOf5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return pos_bench::runWithWidgets(argc, argv);
}
