// A 100-line sale through a receipt template ("InvoicePos", version 1) to ESC/POS bytes: the
// shop's heading, the bill number and date, the item table (name, quantity, price, amount), the
// totals row, the tax table and summary, the payment QR code and the cut. Every text is filled
// from the sale as at the counter; the aim is a few milliseconds a receipt.
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "receipt_template.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

using bench_receipt::node;

// The receipt with the tax table and summary and the payment QR code under the totals.
TemplateModel receiptTemplate()
{
    TemplateModel t = bench_receipt::receiptTemplate();
    t.widgetLines += QList<TemplateWidgetModel>{
        node(u"taxTable"_s, [](TemplateWidgetModel &) {}),
        node(u"taxSummary"_s, [](TemplateWidgetModel &) {}),
        node(u"qrcode"_s,
             [](TemplateWidgetModel &n) {
                 n.value = u"$paymentLinkV2"_s;
                 n.color = u"Center"_s;
                 n.textHeight = u"Size4"_s;
             }),
    };
    return t;
}

SaleModel hundredLines()
{
    SaleModel sale;
    sale.invoiceNo = u"INV/24/0001"_s;
    sale.gstType = u"LGST"_s;
    QList<sale_model::ItemLine> lines;
    sale_model::TaxData tax;
    for (int i = 1; i <= 100; ++i) {
        sale_model::ItemLine line;
        ProductModel product;
        product.name = u"Masala chai %1"_s.arg(i);
        TaxSchemeModel scheme;
        scheme.value = i % 2 ? 5 : 18;
        product.taxScheme = scheme;
        line.product = product;
        line.quantity = i % 7 + 1;
        line.unitPrice = 15 * i;
        line.itemTax = line.quantity * line.unitPrice * *scheme.value / 100;
        lines.append(line);
        sale.finalTotal += line.quantity * line.unitPrice;
    }
    for (const double rate : {5.0, 18.0}) {
        sale_model::TaxIdSummary entry;
        entry.taxId = u"0902"_s;
        entry.taxPercentage = rate;
        entry.taxableAmount = 10000;
        entry.taxAmount = 100 * rate;
        tax.taxIdSummary.append(entry);
    }
    sale.taxData = tax;
    sale.itemLines = lines;
    return sale;
}

void BM_HundredLineSaleReceipt(benchmark::State &state)
{
    const TemplateModel t = receiptTemplate();
    const SaleModel sale = hundredLines();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = InvoicePosHelper::getInvoicePosTemplate(t, sale);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_HundredLineSaleReceipt)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
