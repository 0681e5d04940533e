// ESC/POS encoding of a 100-line shop receipt: title, rule, 100 item rows of three columns
// (name, quantity, right-aligned amount with the rupee sign), rule, payment QR code and cut.
// The aim is at most 1 ms per receipt, so that printing never holds up the counter.
#include "app/utils/escpos/esc_pos_encoder.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray receipt()
{
    EscPosEncoder encoder;
    PosTextStyle title;
    title.bold = true;
    title.align = PosAlign::Center;
    title.height = title.width = 2;
    PosTextStyle amount;
    amount.align = PosAlign::Right;

    QByteArray out = encoder.text(u"Orvane Tea House"_s, title);
    out += encoder.rule();
    for (int i = 1; i <= 100; ++i) {
        out += encoder.row({{6, u"Masala chai %1"_s.arg(i), {}},
                            {2, QString::number(i % 7 + 1), {}},
                            {4, u"₹%1.00"_s.arg(i * 15), amount}});
    }
    out += encoder.rule();
    out += encoder.qrCode(u"upi://pay?pa=tea@upi&am=75750.00"_s);
    out += encoder.cut();
    return out;
}

void BM_HundredLineReceipt(benchmark::State &state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = receipt();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_HundredLineReceipt)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
