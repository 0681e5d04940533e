// A purchase of 500 lines on the large layout: a keystroke in the quantity of the last line in
// view, from the key to the line worked out again, the window drawn again and the totals bar
// read anew. One frame at 60 Hz is 16.7 ms.
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase/widgets/bottom_total_area.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/totals_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

ProductModel product(int n)
{
    ProductModel p;
    p.id = u"P%1"_s.arg(n);
    p.name = u"Product %1"_s.arg(n);
    p.sku = u"SKU-%1"_s.arg(n);
    p.isStockManaged = true;
    TaxSchemeModel scheme;
    scheme.value = n % 2 ? 5 : 18;
    p.taxScheme = scheme;
    ProductVariationModel line;
    line.id = u"V%1"_s.arg(n);
    line.purchasePriceExc = 40 + n % 30;
    line.mrpInc = 100;
    line.salePriceInc = 90;
    p.variationLines = QList{line};
    return p;
}

void press(QWidget *to, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &up);
}

void KeystrokeIn500(benchmark::State &state)
{
    AddPurchaseController controller;
    controller.onInit(std::nullopt);
    controller.gstType = u"LGST"_s;
    QList<PurchaseLine> lines;
    for (int i = 0; i < 500; ++i) {
        controller.selectProductHandler(product(i));
        PurchaseLine line = controller.staticProductLine();
        line.quantity = u"1"_s;
        line.variations = line.product->variationLines.value_or(QList<ProductVariationModel>{});
        lines.append(line);
    }
    controller.resetStaticProductLine();
    controller.itemLines.assign(lines);
    AddPurchaseLargescreenView view(controller);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    view.lines()->lineList()->scrollToEnd();
    QCoreApplication::processEvents();
    const int qty = view.column(AddPurchaseLargescreenView::Column::qty);
    auto *edit = qobject_cast<QLineEdit *>(view.lines()->cellInput(499, qty));
    if (!edit) {
        state.SkipWithError("the last line is not in view");
        return;
    }
    edit->setFocus();
    edit->end(false);
    bool typing = true;
    for (auto _ : state) {
        // A digit typed, then taken back: each stroke changes the line.
        if (typing)
            press(edit, Qt::Key_5, u"5"_s);
        else
            press(edit, Qt::Key_Backspace, QString());
        typing = !typing;
        QCoreApplication::processEvents();
        view.repaint();
        benchmark::DoNotOptimize(view.totals()->bar()->totalText());
    }
    state.counters["built rows"] = double(view.lines()->lineList()->builtTiles().size());
    state.counters["quantity"] = controller.itemLines.at(499).quantity.toDouble();
}

} // namespace

BENCHMARK(KeystrokeIn500)->Unit(benchmark::kMillisecond);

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
