// A payment voucher of 200 lines on its large layout: a keystroke in a line's amount, from the
// key to the repainted window with "Total: " read again (one frame at 60 Hz is 16.7 ms); and
// the same voucher through the business's payment-voucher template to PDF bytes, as "Print
// Voucher?" renders it, with the share of that time spent on the window's thread (the pages
// are laid out and written on a worker).
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "entry_screen_bench.h"
#include "goal_report.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

constexpr int lineCount = 200;

AccountModel account(const QString &id, const QString &name)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    return a;
}

// A saved payment from the cash account to 200 parties, amounts with up to four decimals.
VoucherModel payment()
{
    VoucherModel v;
    v.id = u"6650c1000000000000000900"_s;
    v.voucherNo = u"PV-A-0042"_s;
    v.type = u"payment"_s;
    v.description = u"Month-end settlements"_s;
    v.date = DateTimeValue::local(QDateTime(QDate(2026, 3, 31), QTime(18, 30)));
    const AccountModel cash = account(u"C1"_s, u"Cash"_s);
    QList<TransactionModel> lines;
    double total = 0;
    for (int i = 0; i < lineCount; ++i) {
        TransactionModel t;
        t.name = cash.name;
        t.from = cash;
        t.to = account(u"S%1"_s.arg(i), u"Supplier %1 Traders"_s.arg(i + 1));
        t.amount = 100 + i * 12.5 + (i % 7) * 0.0125;
        t.narration = u"Bill %1 settled"_s.arg(5000 + i);
        total += *t.amount;
        lines.append(t);
    }
    v.transactionLines = lines;
    v.finalTotal = total;
    return v;
}

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void AmountKeystrokeOf200(benchmark::State &state)
{
    AddPaymentVoucherController controller;
    controller.start(true, payment(), {});
    VoucherEntryLargeView view(controller);
    view.resize(1366, 768);
    view.show();
    QCoreApplication::processEvents();
    EntryTableBase *table = view.lines();
    const int amount = view.columnOf(VoucherEntryLargeView::Column::amount);
    const qsizetype line = lineCount - 1;
    table->focusCell(line, amount);
    QCoreApplication::processEvents();
    auto *cell = qobject_cast<QLineEdit *>(table->cellInput(line, amount));
    if (!cell) {
        state.SkipWithError("the last line's amount cell is not built");
        return;
    }
    cell->setFocus();
    // The digit goes in front: after the last decimal the filter would refuse it.
    cell->home(false);
    const QString before = view.totals()->valueText(0);
    bool type = true;
    QString typed;
    for (auto _ : state) {
        // A digit, then its Backspace: every stroke changes the amount and so the total.
        if (type)
            entry_bench::press(cell, Qt::Key_7, u"7"_s);
        else
            entry_bench::press(cell, Qt::Key_Backspace, {});
        type = !type;
        QCoreApplication::processEvents();
        view.repaint();
        if (!type)
            typed = view.totals()->valueText(0);
    }
    if (typed == before)
        state.SkipWithError("the total did not follow the keystroke");
    state.counters["built rows"] = double(table->lineList()->builtTiles().size());
}

// The demo's payment-voucher template (A5, the business's heading, the voucher number and a
// table of the lines with their total). The fixture keeps its nodes as the text the server
// stores; the server answers them as a list.
TemplateModel voucherTemplate()
{
    QFile file(QStringLiteral(ORVANE_SOURCE_DIR) + u"/tools/demo-server/fixtures/templates.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (QJsonValue t : QJsonDocument::fromJson(file.readAll()).array()) {
        QJsonObject design = t.toObject();
        if (design[u"type"_s] != u"Voucher"_s)
            continue;
        if (design[u"widgetLinesV2"_s].isString())
            design[u"widgetLinesV2"_s] =
                QJsonDocument::fromJson(design[u"widgetLinesV2"_s].toString().toUtf8()).array();
        const QByteArray one = QJsonDocument(QJsonArray{design}).toJson(QJsonDocument::Compact);
        return templateModelsFromJson(one.toStdString()).value(0);
    }
    return {};
}

// From the call to the bytes in hand, the window's thread waiting in its event loop meanwhile.
void TemplateRender(benchmark::State &state)
{
    const TemplateModel design = voucherTemplate();
    if (!design.type) {
        state.SkipWithError("no payment-voucher template in the demo's fixtures");
        return;
    }
    const VoucherModel voucher = payment();
    double uiMs = 0;
    double wallMs = 0;
    QByteArray bytes;
    for (auto _ : state) {
        const double ui = threadMs();
        const auto start = std::chrono::steady_clock::now();
        const TemplateHelper::InvoiceDesign made =
            QCoro::waitFor(TemplateHelper::getTemplate(design, voucher));
        wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        uiMs += threadMs() - ui;
        if (!made.ok()) {
            state.SkipWithError(qPrintable(u"the voucher was not rendered: "_s + made.error));
            return;
        }
        bytes = made.bytes;
    }
    const double n = double(state.iterations());
    state.counters["ui ms"] = uiMs / n;
    state.counters["ui share"] = wallMs > 0 ? uiMs / wallMs : 0;
    state.counters["pages"] = double(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    state.counters["KB"] = double(bytes.size()) / 1024;
}

} // namespace

BENCHMARK(AmountKeystrokeOf200)->Unit(benchmark::kMillisecond);
BENCHMARK(TemplateRender)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping kept;
    benchmark::RunSpecifiedBenchmarks(&kept);
    goal_report::heading();
    goal_report::atMost("keystroke in an amount of 200 lines, repainted",
                        kept.time("AmountKeystrokeOf200"), "ms", 16);
    // Off the UI thread: the window's thread gives the render less than a frame.
    goal_report::atMost("template render, the window's thread's CPU",
                        kept.counter("TemplateRender/real_time", "ui ms"), "ms", 16);
    std::printf("%-52s %10.2f ms of which on the window's thread %.1f %%\n",
                "template render, wall", kept.time("TemplateRender/real_time"),
                100 * kept.counter("TemplateRender/real_time", "ui share"));
    benchmark::Shutdown();
    return 0;
}
