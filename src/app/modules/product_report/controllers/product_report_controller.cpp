#include "app/modules/product_report/controllers/product_report_controller.h"

#include "app/data/api/services/reports_services.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace product_report {

QList<grid::GridColumn> columns()
{
    using grid::ColumnType;
    using grid::GridColumn;
    const auto hiddenKey = [](QString title, QString field) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .type = ColumnType::number,
                          .pattern = u"#,###"_s,
                          .width = 20,
                          .minWidth = 10,
                          .hidden = true,
                          .frozen = true};
    };
    const auto figure = [](QString title, QString field, int least) {
        return GridColumn{.title = std::move(title),
                          .field = std::move(field),
                          .type = ColumnType::number,
                          .pattern = u"#,###.##"_s,
                          .minWidth = double(least),
                          .widthInPixels = true};
    };
    return {hiddenKey(u"ID"_s, u"id"_s),
            hiddenKey(u"PID"_s, u"pid"_s),
            GridColumn{.title = u"S.No"_s,
                       .field = u"sn"_s,
                       .type = ColumnType::number,
                       .pattern = u"#,###"_s,
                       .width = 20,
                       .minWidth = 10,
                       .frozen = true},
            GridColumn{.title = u"SKU"_s, .field = u"sku"_s, .width = 20, .minWidth = 20},
            GridColumn{.title = u"Item"_s,
                       .field = u"item"_s,
                       .width = 40,
                       .minWidth = 40,
                       .alignment = Qt::AlignCenter},
            figure(u"Qty"_s, u"qty"_s, 100),
            figure(u"Price"_s, u"price"_s, 120),
            figure(u"Tax"_s, u"tax"_s, 120),
            figure(u"Amount"_s, u"amount"_s, 120)};
}

QString itemText(const ledger_aio_item_model::ItemLine &line)
{
    QString text = line.name.value_or(QString()) + u' ';
    const auto &data = line.variationData;
    // A QString, not a builder over the temporaries it reads.
    const auto pair = [](const ledger_aio_item_model::VariationDatum &d) -> QString {
        return d.name.value_or(QString()) + u": "_s + d.value.value_or(QString());
    };
    if (!data.isEmpty())
        text += u'\n' + pair(data.first()) + u' ';
    if (data.size() == 2)
        text += u", "_s + pair(data.at(1));
    return text;
}

QList<grid::GridRow> getRowData(const LedgerAioItemModel &document)
{
    QList<grid::GridRow> rows;
    for (qsizetype i = 0; i < document.itemLines.size(); ++i) {
        const ledger_aio_item_model::ItemLine &line = document.itemLines.at(i);
        const double price = line.price.value_or(0);
        const double quantity = line.quantity.value_or(0);
        rows.append(grid::GridRow{
            {u"id"_s, document.id.value_or(QString())},
            {u"pid"_s, line.productId.value_or(QString())},
            {u"sn"_s, double(i + 1)},
            {u"sku"_s, line.sku.value_or(QString())},
            {u"item"_s, itemText(line)},
            {u"qty"_s, quantity},
            {u"price"_s, price},
            {u"tax"_s, line.tax.value_or(0)},
            {u"amount"_s, price * quantity},
        });
    }
    return rows;
}

} // namespace product_report

const QStringList ProductReportController::viewPermissions{u"View All Reports"_s,
                                                           u"View Product Wise Report"_s};

namespace {

QString productName(const ProductModel &product)
{
    return product.name.value_or(QString());
}

} // namespace

ProductReportController::ProductReportController(QObject *parent)
    : ReportFrameController(QDate::currentDate(), parent)
    , selectedProduct(u"Item"_s, &productName)
    , variationSearch(u"Variation"_s, rule::hint(variationHint.toString()))
    , entries(api::RecordList<LedgerAioItemModel>::QuerySource(
                  [](api::Query query) { return ReportsServices::getProductReport(query); }),
              api::FailureToast::on(), this)
{
    period.reset();
    setFilterForm(FormGroup{selectedProduct, variationSearch, period});
    setResetRule({.emptiesPeriod = true});
    // Opened from a variation row: the product and its sub-SKU are filled in, nothing asked.
    if (const std::optional<route_args::ProductReport> asked =
            PageStack::arguments(routes::productReport)) {
        ProductModel product;
        if (!asked->id.isEmpty())
            product.id = asked->id;
        product.name = asked->name;
        selectedProduct.setValue(product);
        variationSearch = asked->subSku;
    }
}

api::Query ProductReportController::query() const
{
    api::Query query;
    const auto &chosen = selectedProduct();
    if (chosen && chosen->id && !chosen->id->isEmpty())
        query.append({u"id"_s, *chosen->id});
    if (!variationSearch().isEmpty())
        query.append({u"search"_s, variationSearch()});
    if (!fromDate().isEmpty() && !toDate().isEmpty()) {
        query.append({u"from"_s, fromDate()});
        query.append({u"to"_s, toDate()});
    }
    return query;
}

void ProductReportController::getReports()
{
    entries.setParams(query());
}

void ProductReportController::resetOwnFilters()
{
    selectedProduct.reset();
    variationSearch = QString();
}
