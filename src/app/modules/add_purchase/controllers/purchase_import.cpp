// "Import": the purchase's lines from a spreadsheet, one per row that names a known product by
// its SKU, through the path a stored purchase's lines take when it is opened for editing.
#include "app/core/busy_guard.h"
#include "app/core/refusal.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/stock_batch.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Thrown for a figure that is no number: the import stops there, the lines before it stay.
struct NotANumber
{};

// A number column of the row: nothing when missing or blank.
std::optional<double> figure(const RowRecord &row, const QString &column)
{
    if (!row.contains(column))
        return std::nullopt;
    const QVariant value = row.value(column);
    const QString text = value.toString().trimmed();
    if (!value.isValid() || text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double number =
        value.typeId() == QMetaType::QString ? text.toDouble(&ok) : value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::Bool)
        throw NotANumber{};
    return number;
}

} // namespace

QCoro::Task<std::optional<ProductModel>> AddPurchaseController::getProductBySku(QString sku)
{
    QPointer self(this);
    // The import holds the busy flag across its rows; the look-up's own flag is a scratch one.
    Rx<bool> lookingUp{false};
    const entry_screen::SkuMatch match = co_await entry_screen::findBySku(sku, lookingUp);
    if (!self)
        co_return std::nullopt;
    if (!match.refusal.isEmpty()) {
        refuse(match.refusal);
        co_return std::nullopt;
    }
    co_return match.product;
}

QCoro::Task<> AddPurchaseController::importExcelHandler()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    std::optional<QList<ImportedSheet>> sheets;
    try {
        sheets = co_await excelReader.convert();
    } catch (const ImportError &error) {
        // The reader's own refusal (not a workbook, too large, damaged): the cart stays.
        if (self)
            refuse(error.message());
        co_return;
    }
    if (!self)
        co_return;
    if (!sheets || sheets->isEmpty()) {
        refuse(u"There is Nothig To Import"_s);
        co_return;
    }
    const QList<PriceGroupModel> groups =
        isPriceGroupEnabled() ? priceGroups : QList<PriceGroupModel>{};
    for (const RowRecord &row : sheets->first().rows) {
        const QString sku = row.value(u"SKU"_s).toString().trimmed();
        if (sku.isEmpty())
            continue;
        const std::optional<ProductModel> found = co_await getProductBySku(sku);
        if (!self)
            co_return;
        if (!found)
            continue;
        const ProductModel &product = *found;
        std::optional<double> qty, mrp, salePrice, costExc, costInc;
        std::array<std::optional<double>, 3> groupPrices;
        try {
            qty = figure(row, u"Qty"_s);
            mrp = figure(row, u"MRP"_s);
            salePrice = figure(row, u"Sale Price Inc"_s);
            costExc = figure(row, u"Unit Cost Exc"_s);
            costInc = figure(row, u"Unit Cost Inc"_s);
            for (int g = 0; g < 3; ++g)
                groupPrices[g] = figure(row, u"P"_s + QString::number(g + 1));
        } catch (const NotANumber &) {
            refuse(u"Something went wrong"_s);
            co_return;
        }

        const bool batchWise =
            product.isVariable || product.stockManagementMethod.value_or(QString()) == u"Batch"_s;
        // A batch-wise product's row makes a batch of its own, at no stored prices; another's
        // buys into its stock here.
        ProductVariationModel v = batchWise ? stock_batch::blank() : firstHereOrBlank(product);
        // A row without a quantity buys one, not the whole stock the product holds.
        const double bought = qty.value_or(1);
        v.inStock = bought;
        v.purchaseQty = bought;
        if (mrp)
            v.mrpInc = *mrp;
        if (salePrice)
            v.salePriceInc = *salePrice;
        if (costExc)
            v.purchasePriceExc = *costExc;
        double unitTax = 0;
        if (costExc) {
            unitTax = tax(product, *costExc, false);
        } else if (costInc) {
            unitTax = tax(product, *costInc, true);
            v.purchasePriceExc = *costInc - unitTax;
        } else {
            unitTax = tax(product, v.purchasePriceExc.value_or(0), false);
        }
        if (!v.mrpInc || !v.salePriceInc || !v.purchasePriceExc) {
            refuse(u"Something went wrong"_s);
            co_return;
        }
        if (!groups.isEmpty()) {
            QList<product_variation_model::PriceGroupLines> prices =
                v.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{});
            for (qsizetype g = 0; g < groups.size(); ++g) {
                const QString id = groups.at(g).id.value_or(QString());
                const double price = g < 3 ? groupPrices[g].value_or(0) : 0;
                const auto same = std::find_if(prices.begin(), prices.end(), [&](const auto &p) {
                    return p.group.value_or(QString()) == id;
                });
                if (same != prices.end())
                    same->price = price;
                else
                    prices.append({id, price});
            }
            v.priceGroupLines = prices;
        }
        addProductHandlerForEdit(product,
                                 product.isVariable ? QList<ProductVariationModel>{} : QList{v},
                                 v.mrpInc.value_or(0), v.salePriceInc.value_or(0),
                                 v.purchasePriceExc.value_or(0), bought, unitTax);
    }
}
