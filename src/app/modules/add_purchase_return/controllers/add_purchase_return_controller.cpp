#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"

#include "app/core/provided.h"
#include "app/core/refusal.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/stock_batch.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

// A return's figures are fixed-form and read strictly (a blank cell is no figure), written as
// amounts; typing works nothing out: the layouts work a row out on Enter.
AddPurchaseReturnController::AddPurchaseReturnController(QObject *parent)
    : PurchaseEntryCore(
          {.strict = true, .asAmount = true, .blank = u"0"_s, .entryQuantity = u"1"_s}, parent)
{
    batches.decimalPoints = decimalPoints;
    staticProductLine.update([](PurchaseLine &line) { line.quantity = figureOf(u"1"_s); });
}

QStringList AddPurchaseReturnController::getPermissions(bool edit)
{
    return {edit ? u"Edit Purchase Return"_s : u"Add Purchase Return"_s};
}

QString AddPurchaseReturnController::title() const
{
    return (isEdit() ? add_purchase_return::editTitle : add_purchase_return::addTitle).toString();
}

void AddPurchaseReturnController::onInit(
    const std::optional<route_args::AddPurchaseReturn> &arguments)
{
    openAtSelectedLocation();
    if (arguments) {
        isEdit = arguments->isEdit;
        if (arguments->callback)
            onCloseCallback = arguments->callback;
    }
    if (!arguments || !arguments->purchase) {
        purchaseData = PurchaseModel{};
        purchaseData.isPurchaseReturn = false;
        purchaseData.isPaid = false;
        purchaseData.taxData = sale_model::TaxData{};
    } else {
        loadStored(*arguments->purchase);
    }
    if (isEdit()) {
        if (purchaseData.voucherSeries)
            voucherSeriesId = *purchaseData.voucherSeries;
    } else {
        if (const std::optional<VoucherSeriesModel> series =
                getVoucherSeriesHelper(add_purchase_return::voucherType.toString()))
            voucherSeriesId = series->id.value_or(QString());
        // The business's default tax type, for a return of no purchase: one made from a
        // purchase goes back under the purchase's own type, or its tax would change on the way.
        if (!arguments || !arguments->purchase)
            takeFirstTaxType();
    }
    totalsTrigger.refresh();
}

void AddPurchaseReturnController::loadStored(const PurchaseModel &stored)
{
    // An edit keeps the time of day the return was made at.
    loadStoredDocument(stored, true);
    // The goods go back from where they came in: a purchase's return starts at its location.
    if (const SessionState *session = SessionState::instance(); session && !isEdit()) {
        if (const std::optional<LocationModel> at = session->locationOf(stored.location))
            location = *at;
    }
    QList<purchase_model::ItemLine> lines;
    QList<ProductModel> products;
    bool trimmed = false;
    for (const purchase_model::ItemLine &line :
         stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        if (!line.product)
            continue;
        lines.append(line);
        products.append(*line.product);
        trimmed = trimmed || !line.product->taxScheme;
    }
    if (!trimmed) {
        placeStored(lines);
        return;
    }
    // A line's product stored without its tax scheme would show and send no tax: the lines wait
    // for the catalogue's schemes before they are shown.
    const auto complete = [](QPointer<AddPurchaseReturnController> self,
                             QList<purchase_model::ItemLine> lines,
                             QList<ProductModel> products) -> QCoro::Task<> {
        const QList<ProductModel> known =
            co_await entry_screen::withTaxSchemes(std::move(products), self->isLoading);
        if (!self)
            co_return;
        for (qsizetype i = 0; i < lines.size() && i < known.size(); ++i)
            lines[i].product = known.at(i);
        self->placeStored(lines);
        self->totalsTrigger.refresh();
    };
    startTask(complete(QPointer(this), std::move(lines), std::move(products)));
}

void AddPurchaseReturnController::placeStored(const QList<purchase_model::ItemLine> &lines)
{
    for (const purchase_model::ItemLine &line : lines) {
        const QList<ProductVariationModel> variations =
            line.variations.value_or(QList<ProductVariationModel>{});
        // A purchase is sent with its quantity in its batches alone, and may come back so.
        double quantity = line.qty.value_or(0);
        if (!line.qty) {
            std::vector<double> counted;
            for (const purchase_model::VariationLinePurchase &counts : line.variationLines)
                counted.push_back(counts.quantity);
            if (counted.empty()) {
                for (const ProductVariationModel &batch : variations)
                    counted.push_back(batch.purchaseQty.value_or(0));
            }
            quantity = decimal_sum::sum(counted);
        }
        // The line shows the tax its save sends: its product's rate on its cost, worked out as
        // the save works it out, not the figure the document was stored with.
        const double cost = line.unitPriceExcTax.value_or(0);
        addProductHandlerForEdit(*line.product, variations, line.variationLines,
                                 line.unitMrp.value_or(0), line.unitPrice.value_or(0), cost,
                                 quantity, lineUnitTax(*line.product, cost));
    }
}

// ---- Rows

bool AddPurchaseReturnController::directEntry(const ProductModel &product)
{
    return !product.isVariable &&
           product.variationLines.value_or(QList<ProductVariationModel>{}).size() < 2;
}

bool AddPurchaseReturnController::selectProductHandler(const ProductModel &product)
{
    // Goods go back from the stock they are in: the batch here, else a batch of no id at the
    // product's latest prices, as the purchase makes one.
    addProductHandler(product, firstHereOrBlank(product));
    return true;
}

QCoro::Task<bool> AddPurchaseReturnController::confirmAddProductHandler(bool isStaticLine,
                                                                        qsizetype index)
{
    const PurchaseLine *row = confirmableRow(isStaticLine, index);
    if (!row)
        co_return false;
    const ProductModel &product = *row->product;
    Confirming how{.direct = directEntry(product),
                   .typed =
                       [this](const PurchaseLine &entry) {
                           // A figure that is no number yet is named, and the row stays as typed.
                           std::optional<ProductVariationModel> batch = typedBatch(entry);
                           if (batch)
                               batch->purchaseQty = batch->inStock;
                           return batch;
                       },
                   .load =
                       [this, product](const QList<ProductVariationModel> &given, bool isStatic) {
                           batches.decimalPoints = decimalPoints;
                           const PurchaseLine &entry = staticProductLine();
                           return batches.load(product, given, isStatic, entry.unitMrp.text,
                                               entry.unitPrice.text);
                       },
                   .noBatches = u"Please Add Atleast One Variation To Continue"_s};
    QCoro::Task<bool> confirming = confirmRow(*row, isStaticLine, index, std::move(how));
    co_return co_await std::move(confirming);
}

QString AddPurchaseReturnController::incrementRefusal(const PurchaseLine &line) const
{
    return line.product && line.product->isVariable ? u"We can't do that"_s : QString();
}

bool AddPurchaseReturnController::addProductHandlerForEdit(
    const ProductModel &product, const QList<ProductVariationModel> &variations,
    const QList<purchase_model::VariationLinePurchase> &variationLines, double mrp, double price,
    double cost, double qty, double tax)
{
    if (variations.size() != variationLines.size()) {
        ++m_failedLines;
        refuse(u"Data mismatch, Please contact support (Error Code: 139)"_s);
        return false;
    }
    PurchaseLine line = storedLine(product, variations, mrp, price, cost, qty, tax);
    for (qsizetype k = 0; k < line.variations.size(); ++k)
        line.variations[k].purchaseQty = variationLines.at(k).quantity;
    itemLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}
