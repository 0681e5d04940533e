#pragma once

#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/report_frame/report_look.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the sales and the purchase reports share: a period's documents and their returns over
// chosen locations, one grid row a document and one an item line, summed per product and per
// payment account on a worker, narrowed by categories strictly or not.
namespace document_report {

inline constexpr QStringView lineWithoutProductText =
    u"Smething is't right, Please contact support";

// Whether an item line counts under the category filter: always outside strict mode, and in it
// when no category is chosen or the line's product has no category or one of those chosen. The
// one rule of the summaries and the rows.
bool lineCounts(const std::optional<ProductModel> &product, bool strict,
                const QStringList &categoryIds);

// The chosen categories' ids, as lineCounts() takes them.
QStringList categoryIds(const QList<MultiSelectItem> &items);

// Tells "Please select at least one location" when none is chosen: nothing is asked then.
bool hasLocations(const QList<MultiSelectItem> &locations);

// A report line without a product was left out of the summaries: told once per load.
void tellLinesWithoutProduct(int count);

// Sums by key in the order the keys first come (the payment accounts, the products).
template<typename V>
class FirstUse
{
public:
    explicit FirstUse(QList<std::pair<QString, V>> &list)
        : m_list(list)
    {}
    V &operator[](const QString &key)
    {
        auto found = m_at.constFind(key);
        if (found == m_at.cend()) {
            found = m_at.insert(key, m_list.size());
            m_list.append({key, V{}});
        }
        return m_list[*found].second;
    }

private:
    QList<std::pair<QString, V>> &m_list;
    QHash<QString, qsizetype> m_at;
};

// A plain sum over the period's documents that are not returns, or over its returns: nothing
// netted, an absent figure counting 0. The summary and the A4 document read them.
struct Totals
{
    double taxable = 0;
    double tax = 0;
    double discount = 0;
    double total = 0;
    double quantity = 0;
    // Over the documents that are not returns only.
    double due = 0;
    bool operator==(const Totals &) const = default;
};

// Only the latest of overlapping loads applies: each load takes a ticket and, after each wait,
// goes on only while its ticket is still the latest.
class LatestLoad
{
public:
    quint64 begin() { return ++m_latest; }
    bool isLatest(quint64 ticket) const { return ticket == m_latest; }

private:
    quint64 m_latest = 0;
};

// The tabs: 0 "Summary", 1 "Vouchers", 2 "Item Wise".
QStringList segments();
// "#,###.##": the amounts and quantities of both reports.
QString twoDecimals();
// "S.No" counting the rows in its footer.
grid::GridColumn serialColumn();
// "Date", frozen, with "Total" under it.
grid::GridColumn dateColumn();
// "Voucher No" drawn as a link whose tap is the action "voucher" (the item rows' document).
grid::GridColumn voucherLinkColumn();
// The cell of an amount: red below 0, green otherwise.
QList<grid::CellPiece> negativeOrNot(const QString &text, bool negative);
// Draws the column's amount red below 0 and green otherwise; `value` reads the record's figure.
grid::GridColumn signedAmount(grid::GridColumn column, double (*value)(const void *));

// The voucher grid's figures, summed in the footers: "Taxable Amount", "Tax Amount", "Discount
// Amount", "Total Amount" (red below 0) and "Quantity", each read as the report shows it.
template<typename M>
struct DocumentFigures
{
    double (*taxable)(const M &);
    double (*tax)(const M &);
    double (*discount)(const M &);
    double (*total)(const M &);
    double (*quantity)(const M &);
};

template<typename M>
void addDocumentFigures(grid::RecordColumns<M> &c, DocumentFigures<M> f)
{
    using report_frame::figureColumn;
    const QString two = twoDecimals();
    c.add(figureColumn(QStringLiteral("Taxable Amount"), QStringLiteral("taxableAmount"), 12, two,
                       true),
          [read = f.taxable](const M &m) { return grid::gridValue(read(m)); });
    c.add(figureColumn(QStringLiteral("Tax Amount"), QStringLiteral("taxAmount"), 10, two, true),
          [read = f.tax](const M &m) { return grid::gridValue(read(m)); });
    c.add(figureColumn(QStringLiteral("Discount Amount"), QStringLiteral("discountAmount"), 12, two,
                       true),
          [read = f.discount](const M &m) { return grid::gridValue(read(m)); });
    grid::GridColumn total =
        figureColumn(QStringLiteral("Total Amount"), QStringLiteral("totalAmount"), 12, two, true);
    const auto read = f.total;
    total.pieces = [read](const void *record, const QString &text) {
        const bool negative = record && read(*static_cast<const M *>(record)) < 0;
        return negativeOrNot(text, negative);
    };
    c.add(total, [read](const M &m) { return grid::gridValue(read(m)); });
    c.add(figureColumn(QStringLiteral("Quantity"), QStringLiteral("qty"), 8, two, true),
          [read = f.quantity](const M &m) { return grid::gridValue(read(m)); });
}

// The item grid's figures, summed in the footers: "Unit Price", "Unit Tax", the row's
// "Discount" where its rows have one, "Quantity Dr", "Quantity Cr" and "Total Amount" (drawn
// red below 0 when `signedTotal`).
template<typename R>
void addItemFigures(grid::RecordColumns<R> &c, bool signedTotal)
{
    using report_frame::figureColumn;
    const QString two = twoDecimals();
    c.add(figureColumn(QStringLiteral("Unit Price"), QStringLiteral("unitPrice"), 10, two, true),
          [](const R &r) { return grid::gridValue(r.unitPrice); });
    c.add(figureColumn(QStringLiteral("Unit Tax"), QStringLiteral("unitTax"), 10, two, true),
          [](const R &r) { return grid::gridValue(r.unitTax); });
    if constexpr (requires(const R &r) { r.discount; })
        c.add(figureColumn(QStringLiteral("Discount"), QStringLiteral("discount"), 10, two, true),
              [](const R &r) { return grid::gridValue(r.discount); });
    c.add(figureColumn(QStringLiteral("Quantity Dr"), QStringLiteral("qtyDr"), 10, two, true),
          [](const R &r) { return grid::gridValue(r.qtyDr); });
    c.add(figureColumn(QStringLiteral("Quantity Cr"), QStringLiteral("qtyCr"), 10, two, true),
          [](const R &r) { return grid::gridValue(r.qtyCr); });
    grid::GridColumn total =
        figureColumn(QStringLiteral("Total Amount"), QStringLiteral("totalAmount"), 12, two, true);
    if (signedTotal)
        total = signedAmount(total,
                             [](const void *r) { return static_cast<const R *>(r)->totalAmount; });
    c.add(total, [](const R &r) { return grid::gridValue(r.totalAmount); });
}

// The exports of a tab: "<report> (Vouchers)" or "<report> (Item Wise)" with their totals.
report_frame::Exports exportsOf(const QString &report, int segment);

} // namespace document_report
