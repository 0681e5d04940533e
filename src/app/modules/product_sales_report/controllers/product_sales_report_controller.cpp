#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/helpers/location_helper.h"
#include "app/theme/theme_helper.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/snackbar.h"

#include <QLocale>

#include <QPointer>
#include <QSet>
#include <cmath>

using namespace Qt::StringLiterals;

namespace product_sales_report {

QString shortestDecimal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) &&
        !text.contains(u"nan"_s))
        text += u".0"_s;
    return text;
}

namespace {

// A running sum of decimal figures without the binary remainder that would show in its
// shortest text (59 lines of 11.80 are 696.2, not 696.1999999999996); no figure of the report
// has more than nine places.
double summed(double sum, double figure)
{
    return std::round((sum + figure) * 1e9) / 1e9;
}

} // namespace

Built build(const QList<SaleModel> &sales, const std::optional<QString> &productId,
            const QHash<QString, QString> &locations)
{
    const QLocale english(QLocale::English);
    Built built;
    for (const SaleModel &sale : sales) {
        if (sale.isSaleReturn || !sale.itemLines)
            continue;
        const QString location = locations.value(sale.location.value_or(QString()), u"N/A"_s);
        const QString date =
            sale.saleDate.isValid()
                ? english.toString(sale.saleDate.toLocal().dateTime(), u"dd-MM-yyyy h:mm AP"_s)
                : QString();
        for (const sale_model::ItemLine &line : *sale.itemLines) {
            const std::optional<QString> lineProduct =
                line.product ? line.product->id : std::optional<QString>();
            if (lineProduct != productId)
                continue;
            const QString sku =
                (line.product ? line.product->sku.value_or(QString()) : QString()) + u" ("_s +
                (line.variationId ? line.variationId->subSku.value_or(QString()) : QString()) +
                u')';
            built.lines.append(
                {.id = sale.id.value_or(QString()),
                 .itemName = line.product ? line.product->name.value_or(QString()) : QString(),
                 .sku = sku,
                 .customer = sale.customer ? sale.customer->name.value_or(QString()) : QString(),
                 .invoiceNo = sale.invoiceNo.value_or(QString()),
                 .location = location,
                 .date = date,
                 .qty = shortestDecimal(line.quantity),
                 .unitPrice = formatting::twoDecimals(line.unitPrice),
                 .unitMrp = formatting::twoDecimals(line.unitMrp),
                 .taxableValue = formatting::twoDecimals(line.quantity * line.unitPriceExcTax),
                 .tax = formatting::twoDecimals(line.itemTax),
                 .grandTotal = formatting::twoDecimals(line.quantity * line.unitPriceIncTax)});
        }
    }
    return grouped(std::move(built.lines));
}

Built grouped(QList<ProductLine> lines)
{
    Built built{.lines = std::move(lines)};
    // Keyed in the order each SKU first appears; a later line names the group.
    QHash<QString, qsizetype> at;
    for (const ProductLine &line : built.lines) {
        auto found = at.constFind(line.sku);
        if (found == at.cend()) {
            found = at.insert(line.sku, built.groups.size());
            built.groups.append({.sku = line.sku});
        }
        Group &group = built.groups[*found];
        group.itemName = line.itemName;
        group.qty = summed(group.qty, line.qty.toDouble());
        group.grandTotal = summed(group.grandTotal, line.grandTotal.toDouble());
    }
    return built;
}

} // namespace product_sales_report

using product_sales_report::ProductLine;

const QStringList ProductSalesReportController::viewPermissions{u"View All Reports"_s,
                                                                u"View Product Wise Report"_s};
const QStringList ProductSalesReportController::tabTitles{u"All Products"_s, u"Grouped"_s};

namespace {

QString productName(const ProductModel &product)
{
    return product.name.value_or(QString());
}

// What a page asks for besides the grid's keys: the period, the product and the session's
// location, read as they stand when the page is sent.
struct Asked
{
    QString from;
    QString to;
    std::optional<QString> item;
};

QCoro::Task<api::Result<api::Page<SaleModel>>> askPage(Asked asked, api::Query query)
{
    // The task is made before it is awaited: a temporary in the awaited expression would not
    // outlive the first suspension.
    SalesReportOptions options{.query = std::move(query)};
    QCoro::Task<api::Result<api::Page<SaleModel>>> asking = ReportsServices::getSalesReportsPage(
        std::move(asked.from), std::move(asked.to), std::move(asked.item), QString(), std::nullopt,
        u"All"_s, std::move(options));
    co_return co_await std::move(asking);
}

} // namespace

ProductSalesReportController::ProductSalesReportController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , selectedProduct(u"Item"_s, &productName)
    , sales(
          [this](api::Query query) {
              const auto &chosen = selectedProduct();
              return askPage({fromDate(), toDate(), chosen ? chosen->id : std::nullopt},
                             std::move(query));
          },
          api::PageKeys{}, this)
{
    // No period at first: nothing is asked until one is chosen.
    period.reset();
    setFilterForm(FormGroup{selectedProduct, period});
    setResetRule({.emptiesPeriod = true, .reloads = true});
    // A page that came back makes the lines; a failed one leaves them as they were.
    connect(&sales.isLoading, &RxBase::changed, this, [this] {
        if (!sales.isLoading() && !sales.error())
            startTask(rebuild());
    });
}

bool ProductSalesReportController::hasPeriod()
{
    if (!fromDate().isEmpty() && !toDate().isEmpty())
        return true;
    snackbarV2(AlertType::error, selectDateText.toString());
    return false;
}

void ProductSalesReportController::getReports()
{
    if (hasPeriod())
        sales.ask(0, sales.limit(), sales.sorting());
}

void ProductSalesReportController::getData(qint64 pageNo, qint64 limit)
{
    if (hasPeriod())
        sales.ask(pageNo, limit, sales.sorting());
}

QCoro::Task<> ProductSalesReportController::rebuild()
{
    QPointer self(this);
    const quint64 ticket = ++m_builds;
    QHash<QString, QString> locations;
    for (const SaleModel &sale : sales.get()) {
        const QString id = sale.location.value_or(QString());
        if (!locations.contains(id))
            locations.insert(id, getLocationNameFromId(id));
    }
    const auto &chosen = selectedProduct();
    struct Job
    {
        QList<SaleModel> sales;
        std::optional<QString> product;
        QHash<QString, QString> locations;
    };
    isBuilding = true;
    QCoro::Task<product_sales_report::Built> building = BackgroundProcessHandler::run(
        [](const Job &job) {
            return product_sales_report::build(job.sales, job.product, job.locations);
        },
        Job{sales.get(), chosen ? chosen->id : std::nullopt, std::move(locations)});
    product_sales_report::Built built = co_await std::move(building);
    if (!self || ticket != m_builds)
        co_return;
    productLines.assign(std::move(built.lines));
    groupedBySku.assign(std::move(built.groups));
    isBuilding = false;
}

grid::RecordColumns<ProductLine> ProductSalesReportController::columns()
{
    return product_sales_report::lineColumns(20, true);
}

grid::RecordColumns<ProductLine> product_sales_report::lineColumns(double locationWidth, bool keyed)
{
    using namespace report_frame;
    using L = ProductLine;
    const QString figures = u"#,###.##"_s;
    const auto number = [](const QString &text) { return grid::gridValue(text.toDouble()); };
    grid::RecordColumns<L> c;
    if (keyed)
        c.add(keyColumn(), [](const L &l) { return grid::gridValue(l.id); });
    grid::GridColumn serial = grid::serialColumn(10);
    serial.pattern = u"#,###"_s;
    serial.alignment = Qt::AlignCenter;
    c.add(serial);
    grid::GridColumn item = textColumn(u"Item"_s, u"item"_s, 35, true, grid::FooterKind::label);
    item.alignment = Qt::AlignCenter;
    c.add(item, [](const L &l) { return grid::gridValue(l.itemName); });
    c.add(textColumn(u"Invoice No"_s, u"invoiceNo"_s, 15),
          [](const L &l) { return grid::gridValue(l.invoiceNo); });
    c.add(textColumn(u"SKU"_s, u"sku"_s, 15), [](const L &l) { return grid::gridValue(l.sku); });
    c.add(textColumn(u"Location"_s, u"location"_s, locationWidth),
          [](const L &l) { return grid::gridValue(l.location); });
    c.add(textColumn(u"Customer"_s, u"customer"_s, 30),
          [](const L &l) { return grid::gridValue(l.customer); });
    c.add(textColumn(u"Date"_s, u"date"_s, 30), [](const L &l) { return grid::gridValue(l.date); });
    c.add(figureColumn(u"Qty"_s, u"qty"_s, 15, figures, true),
          [number](const L &l) { return number(l.qty); });
    const auto right = [&](QString title, QString field) {
        grid::GridColumn column =
            figureColumn(std::move(title), std::move(field), 20, figures, true);
        column.alignment = Qt::AlignRight;
        return column;
    };
    c.add(right(u"MRP"_s, u"mrp"_s), [number](const L &l) { return number(l.unitMrp); });
    c.add(right(u"Price"_s, u"price"_s), [number](const L &l) { return number(l.unitPrice); });
    c.add(right(u"Taxable"_s, u"taxable"_s),
          [number](const L &l) { return number(l.taxableValue); });
    c.add(right(u"Tax"_s, u"tax"_s), [number](const L &l) { return number(l.tax); });
    grid::GridColumn total = right(u"Total"_s, u"total"_s);
    total.pattern = u"0.00"_s;
    total.textColor = &ThemeRoles::success;
    total.footerColor = &ThemeRoles::success;
    c.add(total, [number](const L &l) { return number(l.grandTotal); });
    return c;
}

QString ProductSalesReportController::exportTitle() const
{
    const auto &chosen = selectedProduct();
    return (chosen ? chosen->name.value_or(QString()) : QString()) + u" Sale Report"_s;
}

report_frame::Look ProductSalesReportController::look()
{
    return {.title = u"Product Sales Report"_s,
            .exports = {.excelTitle = u" Sale Report"_s,
                        .totalFields = product_sales_report::totalFields(),
                        .pdfTitle = u" Sale Report"_s}};
}

void ProductSalesReportController::resetOwnFilters()
{
    selectedProduct.reset();
}

const QStringList &product_sales_report::totalFields()
{
    static const QStringList fields{u"qty"_s,     u"mrp"_s, u"price"_s,
                                    u"taxable"_s, u"tax"_s, u"total"_s};
    return fields;
}

grid::RecordColumns<product_sales_report::Group> product_sales_report::groupColumns()
{
    using namespace report_frame;
    using G = Group;
    const auto centred = [](QString title, QString field, double width) {
        grid::GridColumn column = textColumn(std::move(title), std::move(field), width);
        column.alignment = Qt::AlignCenter;
        return column;
    };
    grid::RecordColumns<G> c;
    c.add(centred(u"Item"_s, u"itemName"_s, 30),
          [](const G &g) { return grid::gridValue(g.itemName); });
    c.add(centred(u"SKU"_s, u"sku"_s, 20), [](const G &g) { return grid::gridValue(g.sku); });
    c.add(centred(u"Qty"_s, u"qty"_s, 20),
          [](const G &g) { return grid::gridValue(shortestDecimal(g.qty)); });
    c.add(centred(u"Total"_s, u"grandTotal"_s, 20),
          [](const G &g) { return grid::gridValue(shortestDecimal(g.grandTotal)); });
    return c;
}
