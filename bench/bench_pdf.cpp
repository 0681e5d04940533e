// PDF layout layer: a three-page, 100-line invoice-like document (header with a payment QR
// code, a table of 100 item lines with a repeated header, "Page N of M" footers) built, laid
// out and written to PDF bytes on a worker thread, as the client prints.
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString g_family;

pdf::Document invoice()
{
    using namespace pdf;
    TextStyle body{g_family, 9};
    TextStyle bold{g_family, 9, true};
    auto table = std::make_shared<Table>();
    table->headerRows = 1;
    table->columnWidths = {ColumnWidth::relative(1), ColumnWidth::relative(6),
                           ColumnWidth::relative(2), ColumnWidth::relative(2)};
    table->lines = BorderSide{0.5, Qt::black};
    const QMarginsF padding(4, 4, 4, 4);
    TableRow header;
    header.decoration.fill = QColor(0xee, 0xee, 0xee);
    for (const QString &title : {u"#"_s, u"Item"_s, u"Qty"_s, u"Amount"_s})
        header.cells.emplace_back(text(title, bold), padding);
    table->rows.push_back(header);
    for (int i = 1; i <= 100; ++i) {
        TableRow row;
        row.cells = {{text(QString::number(i), body), padding},
                     {text(u"Cotton shirt, blue, size %1"_s.arg(36 + i % 8), body), padding},
                     {text(QString::number(i % 7 + 1), body, TextAlign::right), padding},
                     {text(QString::number(i * 125.5, 'f', 2), body, TextAlign::right), padding}};
        table->rows.push_back(row);
    }
    MultiPage flow;
    flow.format = PageFormat::a4();
    const QString upi = u"upi://pay?pa=u@x&pn=B&am=6800.0&tr=INV_24_7&tn=Payment against "
                        u"Invoice No INV_24_7&cu=INR"_s;
    flow.header = [=](int page, int) -> ElementPtr {
        if (page > 0)
            return text(u"Invoice INV_24_7 (continued)"_s, bold);
        return row({column({text(u"Tax Invoice"_s, TextStyle{g_family, 16, true}),
                            text(u"INV_24_7, 10 July 2023"_s, body)},
                           MainAxisAlignment::start, CrossAxisAlignment::start),
                    barcode(BarcodeKind::qrCode, upi, 70, 70)},
                   MainAxisAlignment::spaceBetween);
    };
    flow.body = {sizedBox({}, 10), table};
    flow.footer = [=](int page, int count) {
        return row({text(u"Page %1 of %2"_s.arg(page + 1).arg(count), body),
                    text(page + 1 < count ? u"Continued..."_s : QString(), body)},
                   MainAxisAlignment::spaceBetween);
    };
    Document doc;
    doc.addMultiPage(std::move(flow));
    return doc;
}

void WriteInvoiceOnWorker(benchmark::State &state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        QFuture<QByteArray> written = pdf::Document::writeInBackground(invoice());
        written.waitForFinished();
        bytes = size_t(written.result().size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(WriteInvoiceOnWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile font(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Regular.ttf"));
    QFile boldFont(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Bold.ttf"));
    if (!font.open(QIODevice::ReadOnly) || !boldFont.open(QIODevice::ReadOnly))
        return 1;
    g_family = pdf::Fonts::add(font.readAll());
    pdf::Fonts::add(boldFont.readAll());
    // The document must really be three pages, or the figure means nothing.
    pdf::Document check = invoice();
    check.write();
    if (check.pageSizes().size() != 3) {
        fprintf(stderr, "expected 3 pages, got %zu\n", check.pageSizes().size());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
