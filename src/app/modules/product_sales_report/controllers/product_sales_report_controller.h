#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QHash>
#include <QList>
#include <QString>

#include <QCoroTask>

namespace product_sales_report {

// One item line of the chosen product in a sale, its figures as the report shows them.
struct ProductLine
{
    QString id; // the sale's, for the row's tap
    QString itemName;
    QString sku; // "SKU (sub-SKU)", "SKU ()" without a variation
    QString customer;
    QString invoiceNo;
    QString location;
    QString date;      // "dd-MM-yyyy h:mm AM"
    QString qty;       // shortest decimal, whole numbers with ".0"
    QString unitPrice; // two decimals, as are the figures below
    QString unitMrp;
    QString taxableValue; // quantity × price before tax
    QString tax;
    QString grandTotal; // quantity × price with tax
    bool operator==(const ProductLine &) const = default;
};

// The lines of one SKU summed; `itemName` is that of its last line.
struct Group
{
    QString sku;
    QString itemName;
    double qty = 0;
    double grandTotal = 0;
    bool operator==(const Group &) const = default;
};

struct Built
{
    QList<ProductLine> lines;
    QList<Group> groups;
};

// "2" → "2.0", "2.5" → "2.5": a figure as its shortest decimal text, never rounded.
QString shortestDecimal(double value);

// The lines as they are, and their groups by SKU in the order each SKU first appears.
Built grouped(QList<ProductLine> lines);

// The lines of `productId` in the sales that are not returns, in order, and their groups by SKU
// in the order each SKU first appears. No product id matches only lines without a product.
// `locations` names the sales' locations ("N/A" for one it lacks).
Built build(const QList<SaleModel> &sales, const std::optional<QString> &productId,
            const QHash<QString, QString> &locations);

// The thirteen columns both product-wise reports show ("Location" `locationWidth` wide), after
// the hidden sale id when `keyed`.
grid::RecordColumns<ProductLine> lineColumns(double locationWidth, bool keyed);

// "Grouped": "Item", "SKU", "Qty" and "Total" of each group, the figures as their shortest
// decimals ("3.5", "350.0"), every cell centred.
grid::RecordColumns<Group> groupColumns();

// What both product-wise reports' exports total.
const QStringList &totalFields();

} // namespace product_sales_report

// "/product-sales-report": every sale line of one product over a period. The server pages the
// sales (page and size from the grid's pager, its sort and column filters sent along); the
// chosen product's lines of the page and their groups per SKU are made on a worker. Nothing is
// asked until a period is chosen and "Filter" pressed; only the latest load applies, and a failed
// one keeps the lines shown.
class ProductSalesReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit ProductSalesReportController(QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static const QStringList tabTitles;
    static constexpr QStringView selectDateText = u"Please Select date";

    // "Item" in the filter panel; none chosen at first.
    PickerField<ProductModel> selectedProduct;
    Rx<int> selectedTab{0};

    // The sales of the page asked for, returns included as the server sent them.
    api::PagedList<SaleModel> sales;
    // The chosen product's lines of that page and their groups; rebuilt when a page arrives.
    RxList<product_sales_report::ProductLine> productLines;
    RxList<product_sales_report::Group> groupedBySku;
    Rx<bool> isBuilding{false};

    // Asks the first page with the filters as they stand; "Please Select date" without a period.
    void getReports() override;
    // The pager's move: page `pageNo` (from 0) of `limit` sales, sort and column filters kept.
    void getData(qint64 pageNo, qint64 limit);
    bool isLoading() const { return sales.isLoading() || isBuilding(); }

    // The thirteen columns of "All Products".
    static grid::RecordColumns<product_sales_report::ProductLine> columns();
    // "<product> Sale Report".
    QString exportTitle() const;
    // "Product Sales Report", one page of the server's page, the exports totalling the figures.
    static report_frame::Look look();

protected:
    // Reset forgets the product too.
    void resetOwnFilters() override;

private:
    QCoro::Task<> rebuild();
    bool hasPeriod();

    quint64 m_builds = 0;
};
