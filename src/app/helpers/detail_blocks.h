#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/transaction_model.h"
#include "app/helpers/feature_acts.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/grid/record_columns.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace api {
class SingleRecordBase;
}
template<typename R>
class RecordGrid;

// The blocks of a document's page that know the business (its currency, its MRP setting) or
// open other pages (a payment's voucher): the lines with their batch sub-rows, the totals under
// them, the tax summary and the payments. A page's builder adds them as it adds DetailPage's own.
namespace detail_blocks {

// One row of a document's lines grid: an item line, or under it one of the batches of that
// line (a sub-row: no id, "1.2" as its number, no unit costs).
struct LineRow
{
    QString id;
    QString sn;
    QString sku;
    QString item;
    std::optional<double> qty;
    std::optional<double> unitCostExc;
    std::optional<double> unitCostInc;
    std::optional<double> lineTotal;
    std::optional<double> mrp;
    std::optional<double> totalAmount;

    bool isBatch() const { return sn.contains(u'.'); }
};

// The row of the line at `index` (from 0): its product's SKU and name, its line total the cost
// with tax times the quantity (0 without either), `sellingPrice` as its "Unit (Selling Price)".
LineRow lineRow(qsizetype index, const QString &id, const std::optional<ProductModel> &product,
                std::optional<double> qty, std::optional<double> costExc,
                std::optional<double> costInc, std::optional<double> mrp,
                std::optional<double> sellingPrice);
// The sub-row of the `index`-th batch (from 0) under `line`: the batch's sub-SKU, its values and
// expiry as `variationRowText` writes them, the quantity of that batch on the line, a line total
// of 0, its MRP and selling price (0 when it has none).
LineRow batchRow(const LineRow &line, qsizetype index, const ProductVariationModel &batch,
                 std::optional<double> qty);

// "ID" hidden, "S/n", "SKU", "Item", "Qty", "Unit Cost (Before Tax)", "Unit Cost (Inc Tax)",
// "Line Total", "MRP" (hidden when the business hides MRP), "Unit (Selling Price)"; with
// `labelButton` the row's "Print Label" button ("label").
grid::RecordColumns<LineRow> lineColumns(bool labelButton = false);
// The lines grid of `rows` named `name`, batch sub-rows shaded, 50 pixels a row and `extra` for
// its head; the label button hands its row to `onLabel`.
RecordGrid<LineRow> *addLineRows(DetailPage &page, const QList<LineRow> &rows, const QString &name,
                                 int extra, std::function<void(const LineRow &)> onLabel = {});

// Under the lines, at the right: "Product Total (N item )" with `total`, a divider, and "Total
// Amount" with the business currency's symbol before `total`, in green; `compact` is a small
// window's narrower, smaller block.
void addLineTotals(DetailPage &page, qsizetype lines, const QString &total, bool compact = false,
                   const QString &name = {});

// The heading "Tax Summary" and the document's tax summary (each tax split in central and state
// halves for "LGST"), when it has a GST type at all.
void addTaxSummary(DetailPage &page, const std::optional<QString> &gstType,
                   const std::optional<sale_model::TaxData> &taxData, int decimals);

// The payment lines: on a large window a table "Date" | "Transaction NO" | "Account " | "Amount"
// (a receipt's, payment's or journal's number opens its voucher; the description under the
// accounts), nothing when there are none; on a small one a tinted box of lines each. Amounts at
// `decimals` on a large window, at two on a small one.
void addPayments(DetailPage &page, const QList<TransactionModel> &payments, int decimals,
                 bool small);

// The voucher entry of `kind` ("receipt", "payment") for `party`, settling the document; the
// document loads again when the entry closes, whether a voucher was saved or not.
void addVoucher(api::SingleRecordBase &document, const QString &kind, const AccountModel &party,
                VoucherEntry::Options options, QWidget *context);

// The payment status badge among a document's figures ("PAID", "DUE", upper case), its colour
// following whether the document is paid, not the text: green once paid, else amber, or red on
// a small window where `dueRedWhenSmall` (a sale's due bill); on a light ground on a large
// window, filled on a small one.
QWidget *paymentBadge(const QString &status, bool paid, bool small, bool dueRedWhenSmall = false);

// The business's decimals for a document's amounts (2 without a session).
int businessDecimals();
// What the payment lines paid: the sum of their amounts, 0 without any.
double paidAmount(const std::optional<QList<TransactionModel>> &payments);
// The name of the user of `id` ("Added By"), empty when none matches.
QString userName(const std::optional<QString> &id);

} // namespace detail_blocks
