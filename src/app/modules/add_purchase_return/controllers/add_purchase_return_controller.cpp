#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

void refuse(const QString &message)
{
    snackbarV2(AlertType::error, message);
}

} // namespace

AddPurchaseReturnController::AddPurchaseReturnController(QObject *parent)
    : QObject(parent)
    , m_timeOfDay(QTime(openedAt.time().hour(), openedAt.time().minute()))
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    batches.decimalPoints = decimalPoints;
    staticProductLine.update([](PurchaseLine &line) { line.quantity = u"1"_s; });
    gstChoice.setChoices(
        {{QString(), u"Non Tax"_s}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}});
    vatChoice.setChoices({{QString(), u"Non Tax"_s},
                          {u"Domestic"_s, u"Domestic"_s},
                          {u"Intra GCC"_s, u"Intra GCC"_s},
                          {u"Outside GCC"_s, u"Outside GCC"_s}});
    connect(&gstChoice, &FieldBase::valueChanged, this, [this] { gstType.set(gstChoice()); });
    connect(&vatChoice, &FieldBase::valueChanged, this, [this] { gstType.set(vatChoice()); });
    connect(&gstType, &RxBase::changed, this, [this] {
        gstChoice.setValue(gstType());
        vatChoice.setValue(gstType());
    });
    for (TextField *figure : {&discountController, &freightChargesController})
        connect(figure, &FieldBase::valueChanged, this, [this] { totalsTrigger.refresh(); });
}

AddPurchaseReturnController::~AddPurchaseReturnController()
{
    if (onCloseCallback)
        onCloseCallback();
}

QStringList AddPurchaseReturnController::getPermissions(bool edit)
{
    return {edit ? u"Edit Purchase Return"_s : u"Add Purchase Return"_s};
}

QString AddPurchaseReturnController::currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString AddPurchaseReturnController::amountText(double value) const
{
    return formatting::amount(value, decimalPoints);
}

QString AddPurchaseReturnController::title() const
{
    return (isEdit() ? add_purchase_return::editTitle : add_purchase_return::addTitle).toString();
}

void AddPurchaseReturnController::onInit(
    const std::optional<route_args::AddPurchaseReturn> &arguments)
{
    if (const SessionState *session = SessionState::instance())
        location = session->selectedLocation();
    purchaseDateController.load(openedAt.date());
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
        if ((!arguments || !arguments->purchase) && isTaxFirstEnabled()) {
            if (isVATEnabled())
                gstType = u"Domestic"_s;
            else if (isGSTEnabled())
                gstType = u"LGST"_s;
        }
    }
    totalsTrigger.refresh();
}

void AddPurchaseReturnController::loadStored(const PurchaseModel &stored)
{
    purchaseData = stored;
    if (stored.supplier)
        supplier.load(*stored.supplier);
    discountController.load(amountText(stored.discount.value_or(0)));
    freightChargesController.load(amountText(stored.freightCharges.value_or(0)));
    if (isEdit() && stored.purchaseDate) {
        const QDateTime date = stored.purchaseDate->toLocal().dateTime();
        purchaseDateController.load(date.date());
        // An edit keeps the time of day the return was made at.
        m_timeOfDay = date.time();
    }
    // The goods go back from where they came in: a purchase's return starts at its location.
    if (!isEdit() && stored.location) {
        if (const SessionState *session = SessionState::instance()) {
            for (const LocationModel &at : session->locations.get()) {
                if (at.id == stored.location) {
                    location = at;
                    break;
                }
            }
        }
    }
    refNoController.load(stored.refNo.value_or(QString()));
    gstType = stored.gstType.value_or(QString());
    for (const purchase_model::ItemLine &line :
         stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        if (!line.product)
            continue;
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
        addProductHandlerForEdit(*line.product, variations, line.variationLines,
                                 line.unitMrp.value_or(0), line.unitPrice.value_or(0),
                                 line.unitPriceExcTax.value_or(0), quantity,
                                 line.itemTax.value_or(0));
    }
}

// ---- Rows

const PurchaseLine *AddPurchaseReturnController::lineAt(bool isStaticLine, qsizetype index) const
{
    if (isStaticLine)
        return &staticProductLine.get();
    return index >= 0 && index < itemLines.size() ? &itemLines.at(index) : nullptr;
}

void AddPurchaseReturnController::updateLine(bool isStaticLine, qsizetype index,
                                             const std::function<void(PurchaseLine &)> &change)
{
    if (isStaticLine)
        staticProductLine.update(change);
    else if (index >= 0 && index < itemLines.size())
        itemLines.update([&](QList<PurchaseLine> &lines) { change(lines[index]); });
}

double AddPurchaseReturnController::tax(const std::optional<ProductModel> &product, double cost,
                                        bool inclusive) const
{
    return purchase_document::unitTax(product, gstType(), cost, inclusive);
}

bool AddPurchaseReturnController::directEntry(const ProductModel &product)
{
    return !product.isVariable &&
           product.variationLines.value_or(QList<ProductVariationModel>{}).size() < 2;
}

std::optional<ProductVariationModel>
AddPurchaseReturnController::batchHere(const ProductModel &product) const
{
    const QString here = location().id.value_or(QString());
    for (const ProductVariationModel &line :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (line.location.value_or(QString()) == here)
            return line;
    }
    return std::nullopt;
}

void AddPurchaseReturnController::selectProductHandler(const ProductModel &product)
{
    // Goods go back from the stock they are in: the batch here, else (a product with no stock
    // here) the prices of its first batch elsewhere, as a batch of no id.
    std::optional<ProductVariationModel> chosen = batchHere(product);
    if (!chosen) {
        const QList<ProductVariationModel> lines =
            product.variationLines.value_or(QList<ProductVariationModel>{});
        ProductVariationModel blank;
        if (!lines.isEmpty()) {
            blank.mrpInc = lines.first().mrpInc;
            blank.purchasePriceExc = lines.first().purchasePriceExc;
            blank.salePriceInc = lines.first().salePriceInc;
        }
        chosen = blank;
    }
    addProductHandler(product, *chosen);
}

void AddPurchaseReturnController::addProductHandler(const ProductModel &product,
                                                    const ProductVariationModel &variation)
{
    const double cost = variation.purchasePriceExc.value_or(0);
    const double unitTax = tax(product, cost, false);
    staticProductLine.update([&](PurchaseLine &line) {
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.product = product;
        line.variation = variation;
        line.quantity = u"1"_s;
        line.unitMrp = amountText(variation.mrpInc.value_or(0));
        line.unitPrice = amountText(variation.salePriceInc.value_or(0));
        line.unitCostBeforeTax = amountText(cost);
        line.unitCostIncTax = amountText(cost + unitTax);
        line.itemTax = amountText(unitTax);
        line.lineTotal = amountText(cost + unitTax);
    });
}

QCoro::Task<QList<ProductVariationModel>> AddPurchaseReturnController::selectVariationHandler(
    ProductModel product, QList<ProductVariationModel> given, bool isNewLine)
{
    if (!batchEntry)
        co_return given;
    batches.decimalPoints = decimalPoints;
    const PurchaseLine &entry = staticProductLine();
    for (const QString &refusal :
         batches.load(product, given, isNewLine, entry.unitMrp, entry.unitPrice))
        refuse(refusal);
    QPointer self(this);
    const std::optional<QList<ProductVariationModel>> saved =
        co_await batchEntry(std::move(product));
    if (!self)
        co_return {};
    // Left without saving: the line keeps the batches it had.
    co_return saved ? *saved : given;
}

QCoro::Task<bool> AddPurchaseReturnController::searchProductWithSku(QString sku)
{
    QPointer self(this);
    const entry_screen::SkuMatch match = co_await entry_screen::findBySku(sku, isLoading);
    if (!self)
        co_return false;
    if (match.product)
        selectProductHandler(*match.product);
    if (!match.refusal.isEmpty())
        refuse(match.refusal);
    co_return match.product.has_value();
}

QCoro::Task<> AddPurchaseReturnController::scanBarcodeSku(QString scanned)
{
    if (scanned.trimmed().isEmpty() || scanned == u"-1")
        co_return;
    QPointer self(this);
    const bool found = co_await searchProductWithSku(scanned);
    if (self && found)
        snackbarV2(AlertType::success, u"Item has been added"_s);
}

QCoro::Task<bool> AddPurchaseReturnController::confirmAddProductHandler(bool isStaticLine,
                                                                        qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || !row->product) {
        refuse(isStaticLine ? u"Please select a product and batch"_s
                            : u"Please Select Item Properly"_s);
        co_return false;
    }
    const ProductModel product = *row->product;
    QPointer self(this);
    BusyGuard busy(isLoading);
    if (isStaticLine) {
        PurchaseLine entry = *row;
        if (directEntry(product)) {
            // A figure that is no number yet is named, and the row stays as typed.
            const std::pair<QStringView, QString PurchaseLine::*> figures[] = {
                {add_purchase_return::qtyCaption, &PurchaseLine::quantity},
                {add_purchase_return::costCaption, &PurchaseLine::unitCostBeforeTax},
                {add_purchase_return::mrpCaption, &PurchaseLine::unitMrp},
                {add_purchase_return::priceCaption, &PurchaseLine::unitPrice}};
            double read[4] = {};
            for (int f = 0; f < 4; ++f) {
                const std::optional<double> value =
                    entry_screen::strictNumber(entry.*figures[f].second);
                if (!value) {
                    refuse(entry_screen::notANumber(figures[f].first));
                    co_return false;
                }
                read[f] = *value;
            }
            ProductVariationModel batch;
            if (entry.variation)
                batch.id = entry.variation->id;
            batch.inStock = read[0];
            batch.purchaseQty = read[0];
            batch.purchasePriceExc = read[1];
            batch.mrpInc = read[2];
            batch.salePriceInc = read[3];
            batch.product = product.id;
            entry.variations = {batch};
        } else {
            QList<ProductVariationModel> entered =
                co_await selectVariationHandler(product, {}, true);
            if (!self)
                co_return false;
            if (entered.isEmpty()) {
                refuse(u"Please Add Atleast One Variation To Continue"_s);
                co_return false;
            }
            // What was typed meanwhile in the entry row stays with the line.
            entry = staticProductLine();
            entry.variations = std::move(entered);
        }
        entry.variation.reset();
        itemLines.append(std::move(entry));
        resetStaticProductLine();
        totalsTrigger.refresh();
        co_return true;
    }

    QList<ProductVariationModel> settled = row->variations;
    if (directEntry(product)) {
        if (settled.isEmpty()) {
            const ProductVariationModel from = batchHere(product).value_or(ProductVariationModel{});
            ProductVariationModel batch;
            batch.id = from.id;
            batch.inStock = from.inStock.value_or(0);
            batch.purchasePriceExc = from.purchasePriceExc.value_or(0);
            batch.mrpInc = from.mrpInc.value_or(0);
            batch.salePriceInc = from.salePriceInc.value_or(0);
            batch.product = product.id;
            settled = {batch};
        }
    } else {
        QList<ProductVariationModel> entered =
            co_await selectVariationHandler(product, settled, false);
        if (!self)
            co_return false;
        // Saved with no batch left: the line keeps the ones it had rather than losing them.
        if (entered.isEmpty()) {
            refuse(u"Please Add Atleast One Variation To Continue"_s);
            co_return false;
        }
        settled = std::move(entered);
    }
    // The line may have moved meanwhile (removed above it): it is found again by its product.
    if (index >= itemLines.size() || itemLines.at(index).product != product)
        co_return false;
    updateLine(false, index, [&](PurchaseLine &line) { line.variations = settled; });
    totalsTrigger.refresh();
    co_return true;
}

void AddPurchaseReturnController::subTotalAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    const std::optional<double> quantity = entry_screen::strictNumber(row->quantity);
    const std::optional<double> cost = entry_screen::strictNumber(row->unitCostBeforeTax);
    if (!quantity || !cost)
        return;
    const double unitTax = tax(row->product, *cost, false);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.lineTotal = amountText((*cost + unitTax) * *quantity);
        line.itemTax = amountText(unitTax * *quantity);
        line.unitCostIncTax = amountText(*cost + unitTax);
    });
    totalsTrigger.refresh();
}

void AddPurchaseReturnController::convertIncExcAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    // Only here a cleared cell counts as 0: the cost with tax is worked back from whatever it
    // holds.
    const std::optional<double> inclusive = entry_screen::number(row->unitCostIncTax);
    if (!inclusive)
        return;
    const double inside = tax(row->product, *inclusive, true);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.unitCostBeforeTax = amountText(*inclusive - inside);
    });
    totalsTrigger.refresh();
}

void AddPurchaseReturnController::setLineText(bool isStaticLine, qsizetype index,
                                              QString PurchaseLine::*member, const QString &text)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || row->*member == text)
        return;
    updateLine(isStaticLine, index, [&](PurchaseLine &line) { line.*member = text; });
}

void AddPurchaseReturnController::increment(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    if (row->product && row->product->isVariable) {
        refuse(u"We can't do that"_s);
        return;
    }
    const std::optional<double> quantity = entry_screen::strictNumber(row->quantity);
    if (!quantity)
        return;
    updateLine(false, index,
               [&](PurchaseLine &line) { line.quantity = formatting::plainNumber(*quantity + 1); });
    subTotalAmountHandler(false, index);
}

void AddPurchaseReturnController::decrement(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    const std::optional<double> quantity = entry_screen::strictNumber(row->quantity);
    if (!quantity)
        return;
    // Read as a number: "1.000" is one unit, and the last unit's minus takes the line away.
    if (*quantity <= 1) {
        removeProduct(index);
        return;
    }
    updateLine(false, index,
               [&](PurchaseLine &line) { line.quantity = formatting::plainNumber(*quantity - 1); });
    subTotalAmountHandler(false, index);
}

void AddPurchaseReturnController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    totalsTrigger.refresh();
    snackbarV2(AlertType::success, u"Item Removed"_s);
}

void AddPurchaseReturnController::editProduct(const ProductModel &product, qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row || (row->product && row->product->id == product.id))
        return;
    updateLine(false, index, [&](PurchaseLine &line) {
        line.product = product;
        line.variations.clear();
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
    });
}

void AddPurchaseReturnController::resetStaticProductLine()
{
    staticProductLine.update([](PurchaseLine &line) {
        line.product.reset();
        line.variation.reset();
        line.variations.clear();
        line.sku.clear();
        line.productName.clear();
        for (QString PurchaseLine::*text :
             {&PurchaseLine::quantity, &PurchaseLine::unitCostBeforeTax,
              &PurchaseLine::unitCostIncTax, &PurchaseLine::lineTotal, &PurchaseLine::unitMrp,
              &PurchaseLine::unitPrice, &PurchaseLine::unitPriceIncTax, &PurchaseLine::itemTax})
            line.*text = u"0"_s;
    });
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
    PurchaseLine line;
    line.product = product;
    line.productName = product.name.value_or(QString());
    line.sku = product.sku.value_or(QString());
    line.quantity = amountText(qty);
    line.unitMrp = amountText(mrp);
    line.unitPrice = amountText(price);
    line.unitCostBeforeTax = amountText(cost);
    line.unitCostIncTax = amountText(cost + tax);
    line.itemTax = amountText(tax * qty);
    line.lineTotal = amountText((cost + tax) * qty);
    line.variations = variations;
    for (qsizetype k = 0; k < line.variations.size(); ++k)
        line.variations[k].purchaseQty = variationLines.at(k).quantity;
    itemLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}

// ---- Product search

QCoro::Task<> AddPurchaseReturnController::searchProductsHandler(QString query, QString categoryId)
{
    // A new search's results start at their first page.
    pageIndex = 0;
    return m_productSearch.search(std::move(query), std::move(categoryId));
}

QList<CategoryModel> AddPurchaseReturnController::categories() const
{
    const CategoryListSource *source = provided::find<CategoryListSource>();
    return source ? source->categoryList().get() : QList<CategoryModel>{};
}

QList<ProductModel> AddPurchaseReturnController::productsV2() const
{
    return m_productSearch.page();
}

void AddPurchaseReturnController::nextPageHandler()
{
    m_productSearch.next();
}

void AddPurchaseReturnController::prevPageHandler()
{
    m_productSearch.previous();
}

void AddPurchaseReturnController::leaveSearch()
{
    searchController.setValue(QString());
    selectedCategory = CategoryModel{};
    selectedCategoryId = u"all"_s;
    QCoro::connect(searchProductsHandler(), this, [] {});
}

// ---- Totals

double AddPurchaseReturnController::textSum(QString PurchaseLine::*member) const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const PurchaseLine &line : itemLines.get())
        terms.push_back(entry_screen::numberOrZero(line.*member));
    return decimal_sum::sum(terms);
}

double AddPurchaseReturnController::qtyTotal() const
{
    return textSum(&PurchaseLine::quantity);
}

double AddPurchaseReturnController::totalTax() const
{
    return textSum(&PurchaseLine::itemTax);
}

double AddPurchaseReturnController::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double AddPurchaseReturnController::totalFreightCharges() const
{
    return entry_screen::numberOrZero(freightChargesController());
}

double AddPurchaseReturnController::grandTotal() const
{
    const double terms[] = {textSum(&PurchaseLine::lineTotal), -totalDiscount(),
                            totalFreightCharges()};
    return decimal_sum::sum(terms);
}
