#pragma once

// What the document benches share: the invoice they print, timing one snapshot written to PDF
// bytes on a worker, as printing does, and a main that refuses to time a document of the wrong
// length.

#include "app/data/models/sale_model.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace pdf_design_bench {

// The item table's columns and footer row, as both template versions write them: serial, item,
// quantity, rate, SGST, CGST and amount, with the quantity and amount totalled.
constexpr const char *invoiceColumns = R"([
   {"id":"c0","type":"tbHead","title":"No","value":"$sNo","width":0.6},
   {"id":"c1","type":"tbHead","title":"Item","value":"$itemName","width":3},
   {"id":"c2","type":"tbHead","title":"Qty","value":"$quantity","width":1},
   {"id":"c3","type":"tbHead","title":"Rate","value":"$unitPrice","width":1.3},
   {"id":"c4","type":"tbHead","title":"SGST","value":"$sGst","width":1.4},
   {"id":"c5","type":"tbHead","title":"CGST","value":"$cGst","width":1.4},
   {"id":"c6","type":"tbHead","title":"Amount","value":"$totalAmount","width":1.6}])";
constexpr const char *invoiceFooter = R"([
   {"id":"f0","type":"text","title":""},{"id":"f1","type":"text","title":"Total"},
   {"id":"f2","type":"text","title":"$quantity"},{"id":"f3","type":"text","title":""},
   {"id":"f4","type":"text","title":""},{"id":"f5","type":"text","title":""},
   {"id":"f6","type":"text","title":"$totalAmount"}])";

// A version-1 invoice: a heading with a payment QR code, a dashed line, the item table ("%1"
// its columns, "%2" its footer row) and a tax table on the pages that take it.
constexpr const char *legacyInvoiceNodes = R"json([
 {"id":"h","type":"row","xAlignment":"SpaceBetween","children":[
  {"id":"c","type":"column","xAlignment":"Start","children":[
   {"id":"b","type":"text","title":"","value":"$businessName","Size":14,"fullWidth":true},
   {"id":"n","type":"text","title":" - tax invoice","value":"$invoiceNumber","Size":10},
   {"id":"d","type":"text","title":"","value":"$invoiceDate","Size":9}]},
  {"id":"q","type":"qrcode","value":"$paymentLink","width":64,"height":64}]},
 {"id":"l","type":"horizontalLine","width":3,"height":1,"color":"0xFF607D8B"},
 {"id":"t","type":"table","children":%1,
  "tableStyles":[{"id":"s1","type":"headerStyle","title":"Header Style","Size":8,"fullWidth":true},
                 {"id":"s2","type":"itemStyle","title":"Item Style","Size":8},
                 {"id":"s3","type":"footerStyle","title":"Footer Style","Size":8}],
  "tableFooter":%2},
 {"id":"x","type":"flexible","isTaxPage":true,"children":[
  {"id":"xt","type":"taxTable","tableStyles":[
   {"id":"xh","type":"headerStyle","title":"Header Style","Size":7},
   {"id":"xi","type":"itemStyle","title":"Item Style","Size":7}]}]}
])json";

// The template's nodes with "%1" and "%2" standing for the item table's columns and footer row.
inline std::string withInvoiceTable(const char *nodes)
{
    return QString::fromUtf8(nodes)
        .arg(QString::fromUtf8(invoiceColumns), QString::fromUtf8(invoiceFooter))
        .toStdString();
}

// An LGST sale of `lines` lines (1 to 3 of each at 100 upwards in steps of 10, 18% tax) with an
// HSN summary of `summaryRows` ids.
inline SaleModel invoiceSale(const QString &invoiceNo, int lines, int summaryRows)
{
    SaleModel sale;
    sale.invoiceNo = invoiceNo;
    sale.gstType = QStringLiteral("LGST");
    QList<sale_model::ItemLine> items;
    for (int i = 0; i < lines; ++i) {
        sale_model::ItemLine line;
        line.quantity = 1 + i % 3;
        line.unitPrice = line.unitPriceBeforeDiscount = line.unitPriceExcTax = 100 + 10 * i;
        line.itemTax = line.unitPrice * 0.18;
        line.unitPriceIncTax = line.unitPrice + line.itemTax;
        items.append(line);
    }
    sale_model::TaxData tax;
    tax.taxTreatment = QStringLiteral("LGST");
    for (int i = 0; i < summaryRows; ++i)
        tax.taxIdSummary.append({QString::number(8517 + i), 18.0, 1000.0, 180.0});
    sale.itemLines = items;
    sale.taxData = tax;
    return sale;
}

// `write` starts one write on a worker and gives its future; the bytes of the last one are kept
// as a counter, so a document that silently shrinks shows.
template<typename Write>
void timeWrites(benchmark::State &state, Write write)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto written = write();
        written.waitForFinished();
        bytes = std::size_t(written.result().bytes.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

// Runs the registered benchmarks once `build` (called with the application up) makes a document
// of exactly `pages` pages: any other length and the figure means nothing.
template<typename Build>
int runChecked(int argc, char **argv, qsizetype pages, Build build)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto check = build();
    const qsizetype made = QString::fromLatin1(check.bytes)
                               .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    if (!check.ok() || made != pages) {
        fprintf(stderr, "expected %lld pages, got %lld: %s\n", qlonglong(pages), qlonglong(made),
                qPrintable(check.error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pdf_design_bench
