#include "app/modules/product_detail/controllers/product_detail_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/settings_getters.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QCoroCore>

using namespace Qt::StringLiterals;

namespace {

using Line = ProductVariationModel;

// The names of the batches' locations, looked up here: the grid makes its rows of thousands of
// batches on a worker, which must not read the session.
QHash<QString, QString> locationNames(const QList<Line> &lines)
{
    QHash<QString, QString> names;
    for (const Line &line : lines) {
        const QString id = line.location.value_or(QString());
        if (!names.contains(id))
            names.insert(id, getLocationNameFromId(id));
    }
    return names;
}

// A price column: its cells at "#,##0.00", its footer the total over every batch.
grid::GridColumn priceColumn(QString title, QString field, double width, QString footer,
                             Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .type = grid::ColumnType::number,
            .pattern = u"#,##0.00"_s,
            .width = width,
            .minWidth = width,
            .widthInPixels = true,
            .alignment = alignment,
            .footer = grid::FooterKind::fixed,
            .footerText = std::move(footer)};
}

grid::GridColumn textColumn(QString title, QString field, double width,
                            Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .width = width,
            .minWidth = width,
            .widthInPixels = true,
            .alignment = alignment};
}

double sumOf(const QList<Line> &lines, const std::function<double(const Line &)> &value)
{
    double total = 0;
    for (const Line &line : lines)
        total += value(line);
    return total;
}

grid::RowAction reportAction()
{
    return {u"report"_s, u"receipt_long"_s, &ThemeRoles::warning, u"Report"_s};
}

} // namespace

// The small window's columns differ in widths, in having neither landed cost, opening stock nor
// expiry, and in always showing "MRP" and "Info".
grid::RecordColumns<Line> ProductDetailController::batchColumns(const QList<Line> &lines,
                                                                bool costs, bool small,
                                                                bool withInfo, bool withExpiry)
{
    using namespace grid::look;
    const auto cost = [costs](double value) { return costs ? value : 0.0; };
    const auto total = [&lines](const std::function<double(const Line &)> &value) {
        return formatting::twoDecimals(sumOf(lines, value));
    };
    const auto stock = [](const Line &l) { return l.inStock.value_or(0); };
    const auto costTotal = [&](const std::function<double(const Line &)> &value) {
        return costs ? total([&](const Line &l) { return value(l) * stock(l); })
                     : formatting::twoDecimals(0);
    };
    const auto unitCostB = [](const Line &l) { return l.purchasePriceExc.value_or(0); };
    const auto unitCostI = [](const Line &l) {
        return l.purchasePriceExc.value_or(0) + l.purchasePriceTax.value_or(0);
    };
    const auto landed = [](const Line &l) { return l.landedCost.value_or(0); };

    grid::RecordColumns<Line> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(small ? 30 : 80);
    serial.title = u"S.No"_s;
    serial.widthInPixels = true;
    c.add(serial);
    grid::GridColumn sku = textColumn(u"SKU"_s, u"sku"_s, small ? 60 : 150);
    sku.frozen = true;
    c.add(sku, [](const Line &l) { return grid::gridValue(l.subSku); });
    if (withInfo || small) {
        grid::GridColumn info = textColumn(u"Info"_s, u"info"_s, small ? 200 : 400,
                                           small ? Qt::AlignCenter : Qt::AlignLeft);
        info.footer = grid::FooterKind::label;
        c.add(info,
              [](const Line &l) { return grid::gridValue(product_summary::variationText(l)); });
    }
    grid::GridColumn qty = priceColumn(u"Stock Qty"_s, u"qty"_s, small ? 60 : 150, {});
    qty.footer = grid::FooterKind::sum;
    if (small)
        qty.pattern = u"#,###.##"_s;
    c.add(qty, [](const Line &l) { return grid::gridValue(l.inStock); });
    const Qt::Alignment costAlign = Qt::AlignCenter;
    c.add(priceColumn(u"Unit Cost (Before Tax)"_s, u"unitCostB"_s, small ? 120 : 150,
                      costTotal(unitCostB), costAlign),
          [cost, unitCostB](const Line &l) { return grid::gridValue(cost(unitCostB(l))); });
    c.add(priceColumn(u"Unit Cost (Inc Tax)"_s, u"unitCostI"_s, small ? 120 : 150,
                      costTotal(unitCostI), costAlign),
          [cost, unitCostI](const Line &l) { return grid::gridValue(cost(unitCostI(l))); });
    if (!small)
        c.add(priceColumn(u"Landed Cost"_s, u"landedCost"_s, 150, costTotal(landed), costAlign),
              [cost, landed](const Line &l) { return grid::gridValue(cost(landed(l))); });
    grid::GridColumn mrp =
        priceColumn(u"MRP"_s, u"mrp"_s, 120,
                    total([&](const Line &l) { return l.mrpInc.value_or(0) * stock(l); }));
    mrp.hidden = !small && isMrpDisabled();
    c.add(mrp, [](const Line &l) { return grid::gridValue(l.mrpInc); });
    c.add(priceColumn(u"Selling Price"_s, u"sellingPrice"_s, small ? 100 : 150,
                      total([&](const Line &l) { return l.salePriceInc.value_or(0) * stock(l); })),
          [](const Line &l) { return grid::gridValue(l.salePriceInc); });
    if (!small) {
        grid::GridColumn opening =
            priceColumn(u"Openig Stock"_s, u"openingStock"_s, 150,
                        total([](const Line &l) { return l.openingStock.value_or(0); }));
        opening.hidden = true;
        c.add(opening, [](const Line &l) { return grid::gridValue(l.openingStock); });
    }
    if (withExpiry && !small) {
        grid::GridColumn expiry = textColumn(u"Expiry Date"_s, u"expiresOn"_s, 150);
        expiry.type = grid::ColumnType::date;
        expiry.pattern = u"dd-MM-yyyy"_s;
        c.add(expiry, [](const Line &l) {
            return l.expiresOn && l.expiresOn->isValid()
                       ? grid::GridValue(l.expiresOn->dateTime().toLocalTime())
                       : grid::GridValue();
        });
    }
    c.add(textColumn(u"Location"_s, u"location"_s, small ? 100 : 200),
          [names = locationNames(lines)](const Line &l) {
              return grid::gridValue(names.value(l.location.value_or(QString()), u"N/A"_s));
          });
    c.add(textColumn(u"Batch"_s, u"batch"_s, small ? 100 : 250),
          [](const Line &l) { return grid::gridValue(l.batchId.value_or(QString())); });
    c.actions(small ? 120 : 150, {grid::RowAction::edit(), reportAction()});
    return c;
}

ProductDetailController::ProductDetailController()
    : product([this] { return ProductServices::getProductData(productId, getPayLoad()); })
    , canViewPurchaseCost(product_summary::canViewPurchaseCost())
{
    connect(&product, &RxBase::changed, this, [this] {
        if (std::optional<ProductInfo> texts = product_summary::priceTexts(product(), false))
            productInfo = *texts;
    });
    inventoryLocations = getUserInventoryLocations();
    selectedLocations.assign(product_summary::ownLocationChoices());
    const std::optional<route_args::ProductDetail> arguments =
        PageStack::arguments(routes::productDetail);
    if (!arguments || arguments->id.trimmed().isEmpty())
        return;
    productId = arguments->id.trimmed();
    reload();
}

api::Query ProductDetailController::getPayLoad() const
{
    api::Query query;
    switch (selectedStockType()) {
    case inStock: query.append({u"stockType"_s, u"inStock"_s}); break;
    case outOfStock: query.append({u"stockType"_s, u"outOfStock"_s}); break;
    case all: query.append({u"stockType"_s, u"all"_s}); break;
    default: break;
    }
    const QStringList ids = product_summary::chosenIds(selectedLocations());
    if (!ids.isEmpty())
        query.append({u"location"_s, ids.join(u',')});
    return query;
}

void ProductDetailController::reload()
{
    if (hasProduct())
        product.reload();
}

void ProductDetailController::setStockType(int index)
{
    if (index < inStock || index > all)
        return;
    selectedStockType = index;
    reload();
}

QString ProductDetailController::getDiscountPercentageRange() const
{
    return product_summary::discountRange(product());
}

QString ProductDetailController::getLocationName(const QString &id)
{
    return getLocationNameFromId(id);
}

QList<ProductDetailController::Line> ProductDetailController::lines() const
{
    return product().variationLines.value_or(QList<Line>());
}

grid::RecordColumns<ProductDetailController::Line> ProductDetailController::columns() const
{
    const ProductModel &p = product();
    return batchColumns(lines(), canViewPurchaseCost, false, p.isVariable,
                        p.isExpiryDateEnabled.value_or(false));
}

grid::RecordColumns<ProductDetailController::Line> ProductDetailController::mobileColumns() const
{
    return batchColumns(lines(), canViewPurchaseCost, true, true, false);
}

void ProductDetailController::itemEditHandler(const Line &line)
{
    QPointer self(this);
    Q_EMIT editVariationRequested(line, [self] {
        if (self)
            self->reload();
    });
}

void ProductDetailController::addBatchItemHandler()
{
    if (product().isVariable) {
        snackbarV2(AlertType::error, u"Oops! You Can\u2019t Add a Batch to a Variable Product"_s);
        return;
    }
    Line blank;
    blank.product = product().id;
    itemEditHandler(blank);
}

QCoro::Task<> ProductDetailController::deleteHandler(QString id)
{
    if (id.isEmpty() || m_deleting)
        co_return;
    QPointer self(this);
    m_deleting = true;
    const auto call = [id] { return ProductServices::deleteProduct(id); };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.confirm = u"Are you sure want to delete?"_s}, call,
                      u"Product Has Been Deleted Successfully"_s, product_failures::deleteTold());
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    m_deleting = false;
    if (removed && PageStack::current() == routes::productDetail)
        PageStack::back();
}

void ProductDetailController::labelPrintHandler() const
{
    PageStack::push(routes::printLabels, {.purchase = std::nullopt, .product = product()});
}

void ProductDetailController::openReport(const std::optional<QString> &subSku) const
{
    if (!subSku) {
        PageStack::push(routes::productReport);
        return;
    }
    const ProductModel &p = product();
    PageStack::push(routes::productReport, {.id = p.id.value_or(QString()),
                                            .name = p.name.value_or(QString()),
                                            .sku = p.sku.value_or(QString()),
                                            .subSku = *subSku});
}

void ProductDetailController::openStockMovement() const
{
    const ProductModel &p = product();
    PageStack::push(routes::productStockSummaryDetailedReport, {.id = p.id.value_or(QString()),
                                                                .name = p.name.value_or(QString()),
                                                                .sku = p.sku.value_or(QString())});
}

void ProductDetailController::editHandler()
{
    QPointer self(this);
    PageStack::push(routes::addProduct, {.onClose =
                                             [self] {
                                                 // The form may have changed what this page shows.
                                                 if (self)
                                                     self->reload();
                                             },
                                         .product = product()});
}
