#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"

#include "app/core/busy_guard.h"
#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void refuse(const QString &message)
{
    snackbarV2(AlertType::error, message);
}

QString clean(double value, int decimals)
{
    return cleanDoubleValueDecimals(value, decimals);
}

} // namespace

AddPurchaseController::AddPurchaseController(QObject *parent)
    : QObject(parent)
    , m_timeOfDay(QTime(openedAt.time().hour(), openedAt.time().minute()))
{
    if (const SessionState *session = SessionState::instance())
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    gstChoice.setChoices(
        {{QString(), u"Non Tax"_s}, {u"LGST"_s, u"LGST"_s}, {u"IGST"_s, u"IGST"_s}});
    vatChoice.setChoices({{QString(), u"Non Tax"_s},
                          {u"Domestic"_s, u"Domestic"_s},
                          {u"Intra GCC"_s, u"Intra GCC"_s},
                          {u"Outside GCC"_s, u"Outside GCC"_s}});
    // Both tax type fields edit the one tax type, and each shows it.
    connect(&gstChoice, &FieldBase::valueChanged, this, [this] { gstType.set(gstChoice()); });
    connect(&vatChoice, &FieldBase::valueChanged, this, [this] { gstType.set(vatChoice()); });
    connect(&gstType, &RxBase::changed, this, [this] {
        gstChoice.setValue(gstType());
        vatChoice.setValue(gstType());
    });
    // The figures are part of every total: the bars follow each keystroke of them.
    for (TextField *figure : {&discountController, &freightChargesController, &roundOffController})
        connect(figure, &FieldBase::valueChanged, this, [this] { totalsTrigger.refresh(); });
    connect(&paymentLines, &RxBase::changed, this, [this] { totalsTrigger.refresh(); });
}

AddPurchaseController::~AddPurchaseController()
{
    if (onCloseCallback)
        onCloseCallback();
}

QStringList AddPurchaseController::getPermissions(bool edit)
{
    return {edit ? u"Edit Purchase"_s : u"Add Purchase"_s};
}

bool AddPurchaseController::isDateAlterationAllowed()
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck({u"Purchase Backward Entry"_s});
}

QString AddPurchaseController::currencySymbol()
{
    const SessionState *session = SessionState::instance();
    return session ? session->currency().symbol.value_or(QString()) : QString();
}

QString AddPurchaseController::amountText(double value) const
{
    return formatting::amount(value, decimalPoints);
}

QString AddPurchaseController::title() const
{
    return isEdit() ? add_purchase::editTitle + purchaseData.voucherNo.value_or(QString())
                    : add_purchase::addTitle.toString();
}

void AddPurchaseController::onInit(const std::optional<route_args::AddPurchase> &arguments)
{
    QCoro::connect(searchProductsHandler(), this, [] {});
    if (const SessionState *session = SessionState::instance())
        location = session->selectedLocation();
    if (isPriceGroupEnabled()) {
        if (const PriceGroupListSource *source = provided::find<PriceGroupListSource>())
            priceGroups = source->priceGroupList().get();
    }
    purchaseDateController.load(openedAt.date());
    defaultCashAccountId = defaultPOSCashAccountId();
    defaultBankAccountId = defaultPOSBankAccountId();

    if (arguments && arguments->isEdit && arguments->purchase) {
        const PurchaseModel &stored = *arguments->purchase;
        isEdit = true;
        purchaseData = stored;
        if (stored.supplier)
            supplier.load(*stored.supplier);
        paymentLines.assign(stored.paymentLines.value_or(QList<TransactionModel>{}));
        roundOffController.load(formatting::plainNumber(stored.roundOffAmount.value_or(0)));
        discountController.load(clean(stored.discount.value_or(0), decimalPoints));
        freightChargesController.load(clean(stored.freightCharges.value_or(0), decimalPoints));
        if (stored.purchaseDate) {
            const QDateTime date = stored.purchaseDate->toLocal().dateTime();
            purchaseDateController.load(date.date());
            // An edit keeps the time of day the purchase was made at.
            m_timeOfDay = date.time();
        }
        refNoController.load(stored.refNo.value_or(QString()));
        if (stored.refDate)
            refDateController.load(stored.refDate->toLocal().dateTime().date());
        voucherNoController.load(stored.voucherNo.value_or(QString()));
        gstType = stored.gstType.value_or(QString());
        purchaseReturnTotal = stored.purchaseReturnTotal.value_or(0);
        for (const purchase_model::ItemLine &line :
             stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
            if (!line.product)
                continue;
            const QList<ProductVariationModel> batches =
                line.variations.value_or(QList<ProductVariationModel>{});
            // A purchase is sent with its quantity in its batches alone, and may come back so.
            std::vector<double> bought;
            for (const ProductVariationModel &batch : batches)
                bought.push_back(batch.purchaseQty.value_or(0));
            const double quantity = line.qty ? *line.qty : decimal_sum::sum(bought);
            addProductHandlerForEdit(*line.product, batches, line.unitMrp.value_or(0),
                                     line.unitPrice.value_or(0), line.unitPriceExcTax.value_or(0),
                                     quantity, line.itemTax.value_or(0));
        }
        if (stored.voucherSeries)
            voucherSeriesId = *stored.voucherSeries;
    } else {
        purchaseData = PurchaseModel{};
        purchaseData.paymentLines = QList<TransactionModel>{};
        purchaseData.taxData = sale_model::TaxData{};
        // Opened with arguments or without, a new purchase is numbered in the default series.
        const std::optional<VoucherSeriesModel> series =
            getVoucherSeriesHelper(add_purchase::voucherType.toString());
        voucherSeriesId = series ? series->id.value_or(QString()) : QString();
    }
    if (arguments && arguments->callback)
        onCloseCallback = arguments->callback;
    if (!isEdit() && isTaxFirstEnabled()) {
        if (isVATEnabled())
            gstType = u"Domestic"_s;
        else if (isGSTEnabled())
            gstType = u"LGST"_s;
    }
    totalsTrigger.refresh();
}

// ---- Rows

const PurchaseLine *AddPurchaseController::lineAt(bool isStaticLine, qsizetype index) const
{
    if (isStaticLine)
        return &staticProductLine.get();
    return index >= 0 && index < itemLines.size() ? &itemLines.at(index) : nullptr;
}

void AddPurchaseController::updateLine(bool isStaticLine, qsizetype index,
                                       const std::function<void(PurchaseLine &)> &change)
{
    if (isStaticLine) {
        staticProductLine.update(change);
    } else if (index >= 0 && index < itemLines.size()) {
        itemLines.update([&](QList<PurchaseLine> &lines) { change(lines[index]); });
    }
}

double AddPurchaseController::tax(const std::optional<ProductModel> &product, double cost,
                                  bool inclusive) const
{
    return purchase_document::unitTax(product, gstType(), cost, inclusive);
}

// Variable products, products with expiry dates and every product while the business prices
// by group go through the batch-wise entry.
bool AddPurchaseController::directEntry(const ProductModel &product) const
{
    return !product.isVariable && (!isPriceGroupEnabled() || priceGroups.isEmpty()) &&
           !product.isExpiryDateEnabled.value_or(false);
}

// A batch-managed product, or any under strict batching, buys into a new batch.
bool AddPurchaseController::newBatch(const ProductModel &product) const
{
    return product.stockManagementMethod.value_or(u"Normal"_s) == u"Batch" ||
           isStrictBatchingEnabled();
}

QList<product_variation_model::PriceGroupLines>
AddPurchaseController::priceGroupLinesOf(const ProductModel &product) const
{
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    if (lines.isEmpty())
        return {};
    return lines.last().priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{});
}

bool AddPurchaseController::selectProductHandler(const ProductModel &product)
{
    if (product.isCombo.value_or(false)) {
        refuse(u"Combo products are not available for purchase"_s);
        return false;
    }
    if (!product.isStockManaged) {
        refuse(u"Stock managed products are only available for purchase"_s);
        return false;
    }
    if (product.isForExpenseOnly.value_or(false)) {
        refuse(u"Expense products are not available for purchase"_s);
        return false;
    }
    const QList<ProductVariationModel> lines =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    const QString here = location().id.value_or(QString());
    std::optional<ProductVariationModel> chosen;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->location.value_or(QString()) == here) {
            chosen = *it;
            break;
        }
    }
    if (!chosen) {
        // The prices of the product's last stock elsewhere, as a new variation of no stock.
        ProductVariationModel blank;
        blank.inStock = 0;
        blank.purchasePriceExc = 0;
        blank.purchasePriceTax = 0;
        blank.mrpInc = 0;
        blank.salePriceInc = 0;
        if (!lines.isEmpty()) {
            blank.mrpInc = lines.last().mrpInc;
            blank.purchasePriceExc = lines.last().purchasePriceExc;
            blank.purchasePriceTax = lines.last().purchasePriceTax;
            blank.salePriceInc = lines.last().salePriceInc;
        }
        chosen = blank;
    }
    addProductHandler(product, *chosen);
    return true;
}

void AddPurchaseController::addProductHandler(const ProductModel &product,
                                              const ProductVariationModel &variation)
{
    const double cost = variation.purchasePriceExc.value_or(0);
    const double unitTax = tax(product, cost, false);
    staticProductLine.update([&](PurchaseLine &line) {
        line.productName = product.name.value_or(QString());
        line.sku = product.sku.value_or(QString());
        line.product = product;
        line.variation = variation;
        line.quantity.clear();
        line.unitMrp = clean(variation.mrpInc.value_or(0), decimalPoints);
        line.unitPrice = clean(variation.salePriceInc.value_or(0), decimalPoints);
        line.unitCostBeforeTax = clean(cost, decimalPoints);
        line.unitCostIncTax = amountText(cost + unitTax);
        line.itemTax = clean(unitTax, decimalPoints);
        line.lineTotal = clean(cost + unitTax, decimalPoints);
    });
}

QCoro::Task<QList<ProductVariationModel>> AddPurchaseController::selectVariationHandler(
    ProductModel product, QList<ProductVariationModel> batches, bool isStaticLine,
    QList<product_variation_model::PriceGroupLines> priceGroupLines)
{
    if (!batchEntry)
        co_return {};
    this->batches.priceGroups = priceGroups;
    this->batches.decimalPoints = decimalPoints;
    const PurchaseLine &entry = staticProductLine();
    for (const QString &refusal :
         this->batches.load(product, batches, isStaticLine, entry.quantity, entry.unitMrp,
                            entry.unitPrice, priceGroupLines))
        refuse(refusal);
    QPointer self(this);
    QList<ProductVariationModel> entered = co_await batchEntry(
        std::move(product), std::move(batches), isStaticLine, std::move(priceGroupLines));
    if (!self)
        co_return {};
    co_return entered;
}

QCoro::Task<bool> AddPurchaseController::searchProductWithSku(QString sku)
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

QCoro::Task<> AddPurchaseController::scanBarcodeSku(QString scanned)
{
    if (scanned.trimmed().isEmpty() || scanned == u"-1")
        co_return;
    QPointer self(this);
    const bool found = co_await searchProductWithSku(scanned);
    if (self && found)
        snackbarV2(AlertType::success, u"Item has been added"_s);
}

QCoro::Task<bool> AddPurchaseController::confirmAddProductHandler(bool isStaticLine,
                                                                  qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || !row->product) {
        refuse(isStaticLine ? u"Please select a product and batch"_s
                            : u"Please Select Item Properly"_s);
        co_return false;
    }
    // A figure that is no number yet is named, and the row stays as typed.
    const std::pair<QStringView, QString PurchaseLine::*> figures[] = {
        {add_purchase::qtyCaption, &PurchaseLine::quantity},
        {add_purchase::costCaption, &PurchaseLine::unitCostBeforeTax},
        {add_purchase::costIncCaption, &PurchaseLine::unitCostIncTax},
        {add_purchase::mrpCaption, &PurchaseLine::unitMrp},
        {add_purchase::priceCaption, &PurchaseLine::unitPrice}};
    for (const auto &[caption, member] : figures) {
        if (!entry_screen::number(row->*member)) {
            refuse(entry_screen::notANumber(caption));
            co_return false;
        }
    }
    const ProductModel product = *row->product;
    QPointer self(this);
    BusyGuard busy(isLoading);
    if (isStaticLine) {
        PurchaseLine entry = *row;
        if (directEntry(product)) {
            ProductVariationModel batch;
            if (!newBatch(product) && entry.variation)
                batch.id = entry.variation->id;
            const double quantity = entry_screen::numberOrZero(entry.quantity);
            batch.inStock = quantity;
            batch.purchaseQty = quantity;
            batch.purchasePriceExc = entry_screen::numberOrZero(entry.unitCostBeforeTax);
            batch.mrpInc = entry_screen::numberOrZero(entry.unitMrp);
            batch.salePriceInc = entry_screen::numberOrZero(entry.unitPrice);
            batch.product = product.id;
            entry.variations = {batch};
        } else {
            QList<ProductVariationModel> entered =
                co_await selectVariationHandler(product, {}, true, priceGroupLinesOf(product));
            if (!self)
                co_return false;
            if (entered.isEmpty()) {
                refuse(u"Please Add Variations To Continue"_s);
                co_return false;
            }
            // What was typed meanwhile in the entry row stays with the line.
            entry = staticProductLine();
            entry.variations = std::move(entered);
        }
        if (entry.quantity.trimmed().isEmpty())
            entry.quantity = u"1"_s;
        entry.variation.reset();
        itemLines.append(std::move(entry));
        resetStaticProductLine();
        totalsTrigger.refresh();
        co_return true;
    }

    QList<ProductVariationModel> batches = row->variations;
    if (directEntry(product)) {
        if (batches.isEmpty()) {
            // The product's own stock here, as a variation of the line.
            const QString here = location().id.value_or(QString());
            const QList<ProductVariationModel> lines =
                product.variationLines.value_or(QList<ProductVariationModel>{});
            ProductVariationModel from;
            for (const ProductVariationModel &line : lines) {
                if (line.location.value_or(QString()) == here) {
                    from = line;
                    break;
                }
            }
            ProductVariationModel batch;
            if (!newBatch(product))
                batch.id = from.id;
            batch.inStock = from.inStock.value_or(0);
            batch.purchasePriceExc = from.purchasePriceExc.value_or(0);
            batch.mrpInc = from.mrpInc.value_or(0);
            batch.salePriceInc = from.salePriceInc.value_or(0);
            batch.product = product.id;
            batches = {batch};
        }
    } else {
        QList<ProductVariationModel> entered =
            co_await selectVariationHandler(product, batches, false, priceGroupLinesOf(product));
        if (!self)
            co_return false;
        if (entered.isEmpty()) {
            refuse(u"Please Add Variations To Continue"_s);
            co_return false;
        }
        batches = std::move(entered);
    }
    // The line may have moved meanwhile (removed above it): it is found again by its product.
    if (index >= itemLines.size() || itemLines.at(index).product != product)
        co_return false;
    updateLine(false, index, [&](PurchaseLine &line) { line.variations = batches; });
    co_return true;
}

void AddPurchaseController::subTotalAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    const std::optional<double> typedQuantity = entry_screen::number(row->quantity);
    const std::optional<double> cost = entry_screen::number(row->unitCostBeforeTax);
    // A figure that is no number yet leaves the row's texts as they were.
    if (!typedQuantity || !cost)
        return;
    const double quantity = *typedQuantity <= 0 ? 1 : *typedQuantity;
    const double unitTax = tax(row->product, *cost, false);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.lineTotal = clean((*cost + unitTax) * quantity, decimalPoints);
        line.itemTax = clean(unitTax * quantity, decimalPoints);
        line.unitCostIncTax = clean(*cost + unitTax, decimalPoints);
    });
    totalsTrigger.refresh();
}

void AddPurchaseController::convertIncExcAmountHandler(bool isStaticLine, qsizetype index)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row)
        return;
    const std::optional<double> inclusive = entry_screen::number(row->unitCostIncTax);
    if (!inclusive)
        return;
    const double inside = tax(row->product, *inclusive, true);
    updateLine(isStaticLine, index, [&](PurchaseLine &line) {
        line.unitCostBeforeTax = clean(*inclusive - inside, decimalPoints);
    });
    totalsTrigger.refresh();
}

void AddPurchaseController::setLineText(bool isStaticLine, qsizetype index,
                                        QString PurchaseLine::*member, const QString &text)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || row->*member == text)
        return;
    updateLine(isStaticLine, index, [&](PurchaseLine &line) { line.*member = text; });
    if (member == &PurchaseLine::unitCostIncTax)
        convertIncExcAmountHandler(isStaticLine, index);
    else if (member == &PurchaseLine::quantity || member == &PurchaseLine::unitCostBeforeTax ||
             member == &PurchaseLine::unitMrp || member == &PurchaseLine::unitPrice)
        subTotalAmountHandler(isStaticLine, index);
}

void AddPurchaseController::increment(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    const std::optional<double> typed = entry_screen::number(row->quantity);
    if (!typed)
        return;
    const double quantity = *typed <= 0 ? 1 : *typed;
    updateLine(false, index,
               [&](PurchaseLine &line) { line.quantity = formatting::plainNumber(quantity + 1); });
    subTotalAmountHandler(false, index);
}

void AddPurchaseController::decrement(qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    const std::optional<double> quantity = entry_screen::number(row->quantity);
    if (!quantity)
        return;
    if (*quantity > 1) {
        updateLine(false, index, [&](PurchaseLine &line) {
            line.quantity = formatting::plainNumber(*quantity - 1);
        });
        subTotalAmountHandler(false, index);
        return;
    }
    removeProduct(index);
}

void AddPurchaseController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= itemLines.size())
        return;
    itemLines.removeAt(index);
    totalsTrigger.refresh();
    snackbarV2(AlertType::success, u"Item Removed"_s);
}

void AddPurchaseController::editProduct(const ProductModel &product, qsizetype index)
{
    const PurchaseLine *row = lineAt(false, index);
    if (!row)
        return;
    if (!row->product || row->product->id != product.id) {
        // The line now buys the new product: its batches are settled again on confirming, and it
        // shows the new product's name and code.
        updateLine(false, index, [&](PurchaseLine &line) {
            line.product = product;
            line.variations.clear();
            line.productName = product.name.value_or(QString());
            line.sku = product.sku.value_or(QString());
        });
    }
    totalsTrigger.refresh();
}

void AddPurchaseController::resetStaticProductLine()
{
    staticProductLine.update([](PurchaseLine &line) {
        line.product.reset();
        line.variation.reset();
        line.variations.clear();
        for (QString PurchaseLine::*text :
             {&PurchaseLine::sku, &PurchaseLine::quantity, &PurchaseLine::unitCostBeforeTax,
              &PurchaseLine::unitCostIncTax, &PurchaseLine::lineTotal, &PurchaseLine::unitMrp,
              &PurchaseLine::unitPrice, &PurchaseLine::unitPriceIncTax, &PurchaseLine::productName,
              &PurchaseLine::itemTax})
            (line.*text).clear();
    });
}

void AddPurchaseController::addProductHandlerForEdit(const ProductModel &product,
                                                     const QList<ProductVariationModel> &variations,
                                                     double mrp, double price, double cost,
                                                     double qty, double tax)
{
    PurchaseLine line;
    line.product = product;
    line.variations = variations;
    line.productName = product.name.value_or(QString());
    line.sku = product.sku.value_or(QString());
    line.quantity = clean(qty, decimalPoints);
    line.unitMrp = clean(mrp, decimalPoints);
    line.unitPrice = clean(price, decimalPoints);
    line.unitCostBeforeTax = clean(cost, decimalPoints);
    line.unitCostIncTax = clean(cost + tax, decimalPoints);
    line.itemTax = clean(tax * qty, decimalPoints);
    line.lineTotal = clean((cost + tax) * qty, decimalPoints);
    if (line.quantity.isEmpty())
        line.quantity = u"1"_s;
    itemLines.append(std::move(line));
    resetStaticProductLine();
}

// ---- Product search

QCoro::Task<> AddPurchaseController::searchProductsHandler(QString query, QString categoryId)
{
    // A new search's results start at their first page: the page the last search was left
    // on may hold none of them.
    pageIndex = 0;
    return m_productSearch.search(std::move(query), std::move(categoryId));
}

QList<CategoryModel> AddPurchaseController::categories() const
{
    const CategoryListSource *source = provided::find<CategoryListSource>();
    return source ? source->categoryList().get() : QList<CategoryModel>{};
}

QList<ProductModel> AddPurchaseController::productsV2() const
{
    return m_productSearch.page();
}

void AddPurchaseController::nextPageHandler()
{
    m_productSearch.next();
}

void AddPurchaseController::prevPageHandler()
{
    m_productSearch.previous();
}

// ---- Totals

// Summed as the texts are written, so that five hundred lines of "0.10" make exactly 50.00.
double AddPurchaseController::textSum(QString PurchaseLine::*member) const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const PurchaseLine &line : itemLines.get())
        terms.push_back(entry_screen::numberOrZero(line.*member));
    return decimal_sum::sum(terms);
}

double AddPurchaseController::qtyTotal() const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(itemLines.size()));
    for (const PurchaseLine &line : itemLines.get()) {
        const double quantity = entry_screen::numberOrZero(line.quantity);
        terms.push_back(quantity <= 0 ? 1 : quantity);
    }
    return decimal_sum::sum(terms);
}

double AddPurchaseController::totalTax() const
{
    return textSum(&PurchaseLine::itemTax);
}

double AddPurchaseController::totalDiscount() const
{
    return entry_screen::numberOrZero(discountController());
}

double AddPurchaseController::totalFreightCharges() const
{
    return entry_screen::numberOrZero(freightChargesController());
}

double AddPurchaseController::roundOffAmount() const
{
    return entry_screen::numberOrZero(roundOffController());
}

double AddPurchaseController::getGrandTotal() const
{
    const double terms[] = {textSum(&PurchaseLine::lineTotal), -totalDiscount(),
                            totalFreightCharges()};
    return decimal_sum::sum(terms);
}

double AddPurchaseController::grandTotal() const
{
    const double terms[] = {textSum(&PurchaseLine::lineTotal), -totalDiscount(),
                            totalFreightCharges(), roundOffAmount()};
    return decimal_sum::sum(terms);
}

double AddPurchaseController::totalPaid() const
{
    std::vector<double> terms{purchaseReturnTotal()};
    for (const TransactionModel &line : paymentLines.get())
        terms.push_back(line.amount.value_or(0));
    return decimal_sum::sum(terms);
}

QList<AccountModel> AddPurchaseController::paymentAccounts() const
{
    const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
    return source ? source->paymentAccountList().get() : QList<AccountModel>{};
}
