// A payment line split over a supplier's 2,000 open bills, in the dialog of a large window
// (1000 x 640, as a 1366 x 768 window presents it) and in the sheet of a small one (700 x 900):
// how many rows and widgets are made for the bills (only those in view should be), also after a
// jump to the last bill, and a keystroke in a bill's amount until "Remaining ... of ..." is read
// again and the window repainted (one frame at 60 Hz is 16.7 ms).
#include "app/modules/add_payment_voucher/shared/bill_wise_entry_view.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/tile_grid.h"
#include "entry_screen_bench.h"
#include "goal_report.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int billCount = 2'000;
constexpr double lineAmount = 250'000;

// Unpaid purchases a day apart, dues from 350 upwards, none paid on yet.
QList<PendingBill> bills()
{
    QList<PendingBill> out;
    out.reserve(billCount);
    for (int i = 0; i < billCount; ++i) {
        PendingBill b;
        b.id = u"6650c2%1"_s.arg(i, 18, 16, QChar(u'0'));
        b.number = u"PUR-%1"_s.arg(i + 1, 5, 10, QChar(u'0'));
        b.date = QDateTime(QDate(2025, 4, 1).addDays(i / 6), QTime(11, 0));
        b.due = 350 + (i % 90) * 17.5;
        out.append(b);
    }
    return out;
}

struct Split
{
    // The view owns the controller, as the dialog's does.
    BillWiseEntryController *controller;
    std::unique_ptr<BillWiseEntryViewBase> view;

    explicit Split(bool small)
    {
        VoucherLine line;
        AccountModel supplier;
        supplier.id = u"S1"_s;
        supplier.name = u"Nila Traders"_s;
        line.account = supplier;
        line.amount = EntryFigure(lineAmount);
        controller = new BillWiseEntryController(BillWiseKind{}, line, lineAmount,
                                                 QDateTime(QDate(2026, 3, 31), QTime(9, 0)), 2);
        if (small)
            view = std::make_unique<BillWiseEntryMobileView>(controller);
        else
            view = std::make_unique<BillWiseEntryView>(controller);
        view->resize(small ? QSize(700, 900) : QSize(1000, 640));
        view->show();
        QCoreApplication::processEvents();
        // As the fetch hands the server's bills over.
        controller->pendingBills.assign(bills());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int widgets() const { return int(view->findChildren<QWidget *>().size()); }
};

void count(benchmark::State &state, const Split &split, const TileGrid *grid, const char *what)
{
    state.counters[std::string("built ") + what] = double(grid->builtTiles().size());
    state.counters["widgets"] = double(split.widgets());
}

// The rows made when the bills arrive, and after a jump to the last one.
void RowsMade(benchmark::State &state, bool small)
{
    for (auto _ : state) {
        Split split(small);
        TileGrid *grid =
            small ? static_cast<BillWiseEntryMobileView *>(split.view.get())->bills()
                  : static_cast<BillWiseEntryView *>(split.view.get())->bills()->lineList();
        state.PauseTiming();
        count(state, split, grid, "rows");
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        split.view->repaint();
        state.counters["built at end"] = double(grid->builtTiles().size());
        state.counters["widgets at end"] = double(split.widgets());
        state.counters["bills"] = double(split.controller->pendingBills.size());
        state.ResumeTiming();
    }
}

QLineEdit *firstPaying(const Split &split, bool small)
{
    if (!small) {
        auto *view = static_cast<BillWiseEntryView *>(split.view.get());
        const int paying = int(BillWiseEntryView::Column::paying);
        view->bills()->focusCell(0, paying);
        QCoreApplication::processEvents();
        return qobject_cast<QLineEdit *>(view->bills()->cellInput(0, paying));
    }
    auto *view = static_cast<BillWiseEntryMobileView *>(split.view.get());
    QWidget *card = view->bills()->tileAt(0);
    return card ? card->findChild<QLineEdit *>() : nullptr;
}

void PayingKeystroke(benchmark::State &state, bool small)
{
    Split split(small);
    QLineEdit *cell = firstPaying(split, small);
    if (!cell) {
        state.SkipWithError("the first bill's amount field is not built");
        return;
    }
    cell->setFocus();
    cell->selectAll();
    entry_bench::press(cell, Qt::Key_4, u"4"_s);
    QCoreApplication::processEvents();
    const auto remaining = [&] {
        return small ? static_cast<BillWiseEntryMobileView *>(split.view.get())->figures().value(0)
                     : static_cast<BillWiseEntryView *>(split.view.get())->remaining()->text();
    };
    const QString before = remaining();
    bool type = true;
    QString after;
    for (auto _ : state) {
        // A digit, then its Backspace: every stroke changes what remains of the line.
        if (type)
            entry_bench::press(cell, Qt::Key_0, u"0"_s);
        else
            entry_bench::press(cell, Qt::Key_Backspace, {});
        type = !type;
        QCoreApplication::processEvents();
        split.view->repaint();
        if (!type)
            after = remaining();
    }
    if (after == before)
        state.SkipWithError("what remains did not follow the keystroke");
    state.counters["widgets"] = double(split.widgets());
}

} // namespace

BENCHMARK_CAPTURE(RowsMade, dialog, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RowsMade, sheet, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PayingKeystroke, dialog, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PayingKeystroke, sheet, true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    for (const std::string layout : {"dialog", "sheet"}) {
        // Only the rows in view: a screenful at most (the smallest row of 13 pixels in 900), the
        // same after the jump to the last bill.
        const double made = kept.counter("RowsMade/" + layout, "built rows");
        const double atEnd = kept.counter("RowsMade/" + layout, "built at end");
        goal_report::atMost(layout + ": rows made for 2,000 bills", made, "", 70);
        goal_report::atMost(layout + ": rows made after the jump to the last", atEnd, "", 70);
        goal_report::atMost(layout + ": keystroke in a bill's amount, repainted",
                            kept.time("PayingKeystroke/" + layout), "ms", 16);
    }
    benchmark::Shutdown();
    return 0;
}
