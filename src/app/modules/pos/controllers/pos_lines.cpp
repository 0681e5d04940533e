// The line engine of the classic POS: a product tested for sale and its batch chosen, its price
// from the batch or a price group, its tax with prices that include or exclude it, the entry row
// turned into a line, lines loaded, replaced, hidden and removed, the Enter key's steps through
// the amount cells, and the totals every bar and dialog reads.

#include "app/helpers/entry_screen.h"
#include "app/helpers/tax_helper.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/controllers/pos_support.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <vector>

using namespace Qt::StringLiterals;
using namespace pos_support;

namespace {

const QString exclusiveMode = u"Exclusive"_s;

QString priceGroupOf(const AccountModel &customer)
{
    if (!customer.inventoryPriceGroup)
        return {};
    if (const PriceGroupModel *group = customer.inventoryPriceGroup->record())
        return textOf(group->id);
    if (const QString *id = customer.inventoryPriceGroup->idText())
        return *id;
    return {};
}

// The caption a refused amount names, by the line's member.
QString captionOf(QString PosLine::*member)
{
    if (member == &PosLine::unitMrp)
        return u"MRP"_s;
    if (member == &PosLine::unitPrice)
        return u"Price"_s;
    if (member == &PosLine::lineDiscountAmount)
        return u"Discount"_s;
    return u"Qty"_s;
}

} // namespace

// ---- Prices

double PosController::batchPrice(const ProductModel &, const ProductVariationModel &batch) const
{
    double price = batch.salePriceInc.value_or(0);
    const QString customerGroup = priceGroupOf(selectedCustomer());
    const QString chosenGroup = textOf(selectedPriceGroup().id);
    if (customerGroup.isEmpty() && chosenGroup.isEmpty())
        return price;
    // The group chosen on the top bar prices the items; without one, the customer's.
    const QString group = chosenGroup.isEmpty() ? customerGroup : chosenGroup;
    for (const auto &line :
         batch.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{})) {
        if (textOf(line.group) != group)
            continue;
        if (line.price)
            price = *line.price;
        break;
    }
    return price;
}

PosController::EntryPrices PosController::entryPrices(const ProductModel &product,
                                                      const ProductVariationModel &batch) const
{
    const double price = batchPrice(product, batch);
    const bool storedExclusive = product.salePriceTaxType.value_or(QString()) == exclusiveMode;
    const bool typedExclusive = itemPriceTaxType() == exclusiveMode;
    EntryPrices prices;
    if (storedExclusive) {
        prices.tax = TaxHelpers::getProductTaxAmountFromExcTax(product.taxScheme, gstType(), price);
        prices.subTotal = price + prices.tax;
        prices.unitPrice = typedExclusive ? price : price + prices.tax;
    } else {
        prices.tax = TaxHelpers::getProductTaxAmountFromIncTax(product.taxScheme, gstType(), price);
        prices.subTotal = price;
        prices.unitPrice = typedExclusive ? price - prices.tax : price;
    }
    return prices;
}

// ---- Choosing a product

bool PosController::saleable(const ProductModel &product)
{
    if (product.variationLines.value_or(QList<ProductVariationModel>{}).isEmpty()) {
        refuse(u"This product is not available for sale"_s);
        return false;
    }
    // A stock-managed product that carries no stock figure counts as having none.
    if (product.isStockManaged && !product.isVariable && product.inStock.value_or(0) <= 0) {
        refuse(u"This product is out of stock"_s);
        return false;
    }
    return true;
}

// The one batch of a simple product that sells here: at the screen's location, or at none.
std::optional<ProductVariationModel> PosController::batchHere(const ProductModel &product)
{
    const LocationModel here = selectedLocation();
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (!batch.location || batch.location == here.id)
            return batch;
    }
    refuse(u"This product is not available at "_s + textOf(here.name));
    return std::nullopt;
}

void PosController::selectProductHandler(const ProductModel &product)
{
    if (!saleable(product))
        return;
    if (product.isVariable || product.variationLines->size() > 1) {
        startTask(selectVariationHandler(product));
        return;
    }
    if (const std::optional<ProductVariationModel> batch = batchHere(product))
        addProductHandler(product, *batch);
}

QCoro::Task<> PosController::selectVariationHandler(ProductModel product, BatchChosen callback,
                                                    qsizetype index)
{
    const LocationModel here = selectedLocation();
    QList<ProductVariationModel> candidates;
    for (const ProductVariationModel &batch :
         product.variationLines.value_or(QList<ProductVariationModel>{})) {
        if (batch.location && batch.location != here.id)
            continue;
        if (product.isStockManaged && batch.inStock.value_or(0) <= 0)
            continue;
        candidates.append(batch);
    }
    if (!batchPicker)
        co_return;
    QPointer self(this);
    const std::optional<ProductVariationModel> chosen =
        co_await batchPicker(product, std::move(candidates));
    if (!self || !chosen)
        co_return;
    if (callback) {
        callback(product, index, *chosen);
    } else {
        addProductHandler(product, *chosen);
        // The chooser had the keyboard (a page of its own on a small window, which the row's
        // cells were hidden under): the cashier goes on with the quantity of what was chosen.
        Q_EMIT focusRequested({Focus::entryQuantity});
    }
}

void PosController::addProductHandler(const ProductModel &product,
                                      const ProductVariationModel &batch)
{
    const EntryPrices prices = entryPrices(product, batch);
    entryLine.update([&](PosLine &line) {
        line.subTotal = amountText(prices.subTotal);
        line.unitPrice = amountText(prices.unitPrice);
        line.product = product;
        line.variation = batch;
        line.quantity = u"1"_s;
        line.unitMrp = amountText(batch.mrpInc.value_or(0));
        line.itemTax = amountText(prices.tax);
        line.productName = textOf(product.name);
    });
}

// ---- Amounts

bool PosController::subTotalAmountHandler(bool isEntry, qsizetype index)
{
    if (isEntry && !entryLine().product) {
        refuse(u"Select Product First"_s);
        return false;
    }
    if (!isEntry && (index < 0 || index >= saleLines.size())) {
        refuse(u"Some Error Occured"_s);
        return false;
    }
    const PosLine &line = isEntry ? entryLine() : saleLines.at(index);
    const std::optional<double> price = readNumber(line.unitPrice);
    const std::optional<double> discount = readNumber(line.lineDiscountAmount);
    const std::optional<double> quantity = readNumber(line.quantity);
    if (!price || !discount || !quantity) {
        refuse(u"Some Error Occured"_s);
        return false;
    }
    const double net = *price - *discount;
    const std::optional<TaxSchemeModel> scheme =
        line.product ? line.product->taxScheme : std::nullopt;
    double tax = 0;
    double total = 0;
    if (itemPriceTaxType() == exclusiveMode) {
        tax = TaxHelpers::getProductTaxAmountFromExcTax(scheme, gstType(), net) * *quantity;
        total = net * *quantity + tax;
    } else {
        tax = TaxHelpers::getProductTaxAmountFromIncTax(scheme, gstType(), net) * *quantity;
        total = net * *quantity;
    }
    const auto write = [&](PosLine &l) {
        l.itemTax = amountText(tax);
        l.subTotal = amountText(total);
    };
    if (isEntry) {
        entryLine.update(write);
    } else {
        saleLines.update([&](QList<PosLine> &lines) { write(lines[index]); });
        refreshTrigger.refresh();
    }
    return true;
}

bool PosController::confirmAddProductHandler()
{
    const PosLine &entry = entryLine();
    if (!entry.product || !entry.variation) {
        refuse(u"Please select a product and batch"_s);
        return false;
    }
    // The quantity is read (blank is 0, and the save then names the line); the other amounts
    // must hold a number.
    if (!readNumber(entry.quantity)) {
        refuse(u"Enter a valid number in "_s + captionOf(&PosLine::quantity));
        return false;
    }
    for (QString PosLine::*member :
         {&PosLine::unitMrp, &PosLine::unitPrice, &PosLine::lineDiscountAmount}) {
        if (!parseNumber(entry.*member)) {
            refuse(u"Enter a valid number in "_s + captionOf(member));
            return false;
        }
    }
    PosLine line = entry;
    line.sku.clear();
    line.lineDiscountType = u"fixed"_s;
    line.isHidden = false;
    line.editMode = false;
    line.unitPurchasePrice = entry.variation->purchasePriceExc.value_or(0);
    saleLines.append(std::move(line));
    resetStaticProductLine();
    return true;
}

void PosController::resetStaticProductLine()
{
    entryLine.update([](PosLine &line) {
        line.product.reset();
        line.variation.reset();
        const QString zero = u"0"_s;
        line.quantity = zero;
        line.unitMrp = zero;
        line.unitPrice = zero;
        line.itemTax = zero;
        line.lineDiscountAmount = zero;
        line.subTotal = zero;
        line.productName.clear();
        line.sellLineNote.clear();
        line.sku.clear();
    });
}

void PosController::addProductHandlerForEdit(const sale_model::ItemLine &stored)
{
    PosLine line;
    line.product = stored.product;
    line.variation = stored.variationId.toOptional();
    line.productName = stored.product ? textOf(stored.product->name) : QString();
    line.quantity = formatting::plainNumber(stored.quantity);
    line.lineDiscountAmount = formatting::plainNumber(stored.lineDiscountAmount);
    line.unitMrp = formatting::plainNumber(stored.unitMrp);
    line.unitPrice = formatting::plainNumber(stored.unitPriceBeforeDiscount);
    line.sellLineNote = stored.sellLineNote;
    line.subTotal = amountText(stored.unitPriceIncTax * stored.quantity);
    line.itemTax = amountText(stored.itemTax);
    line.isHidden = stored.isHidden.value_or(false);
    line.unitPurchasePrice = stored.unitPurchasePrice.value_or(0);
    line.staff = stored.staff;
    saleLines.append(std::move(line));
    resetStaticProductLine();
}

QCoro::Task<bool> PosController::searchProductWithSku(QString sku)
{
    QPointer self(this);
    const entry_screen::SkuMatch match =
        co_await entry_screen::findBySku(std::move(sku), isLoading);
    if (!self)
        co_return false;
    if (!match.product) {
        refuse(match.refusal);
        co_return false;
    }
    // The product comes onto the line first; a code that names several is told after it.
    selectProductHandler(*match.product);
    if (!match.refusal.isEmpty())
        refuse(match.refusal);
    co_return true;
}

// ---- Line operations

void PosController::removeProduct(qsizetype index)
{
    if (index < 0 || index >= saleLines.size())
        return;
    saleLines.removeAt(index);
    refreshTrigger.refresh();
}

void PosController::startProductEdit(qsizetype index)
{
    if (index < 0 || index >= saleLines.size())
        return;
    saleLines.update([&](QList<PosLine> &lines) { lines[index].editMode = true; });
    refreshTrigger.refresh();
}

// A replacement goes into the line only with its batch: a product refused, or a chooser left
// without a batch, leaves the line with the product and batch it had, never a product without
// the batch the save would need.
void PosController::editProduct(const ProductModel &product, qsizetype index)
{
    if (index < 0 || index >= saleLines.size())
        return;
    const auto endEdit = [this, index] {
        if (index >= saleLines.size())
            return;
        saleLines.update([&](QList<PosLine> &lines) {
            PosLine &line = lines[index];
            line.editMode = false;
            line.productName = line.product ? textOf(line.product->name) : QString();
        });
        refreshTrigger.refresh();
    };
    const PosLine &line = saleLines.at(index);
    if (line.product && hasId(line.product->id) && line.product->id == product.id) {
        endEdit();
        return;
    }
    if (!saleable(product)) {
        endEdit();
        return;
    }
    if (product.isVariable || product.variationLines->size() > 1) {
        QPointer self(this);
        startTask(selectVariationHandler(
            product,
            [self](const ProductModel &p, qsizetype i, const ProductVariationModel &batch) {
                if (self)
                    self->editProductConfirmHandler(p, i, batch);
            },
            index));
    } else if (const std::optional<ProductVariationModel> batch = batchHere(product)) {
        editProductConfirmHandler(product, index, *batch);
    }
    endEdit();
}

void PosController::editProductConfirmHandler(const ProductModel &product, qsizetype index,
                                              const ProductVariationModel &batch)
{
    if (index < 0 || index >= saleLines.size())
        return;
    const EntryPrices prices = entryPrices(product, batch);
    saleLines.update([&](QList<PosLine> &lines) {
        PosLine &line = lines[index];
        line.product = product;
        line.variation = batch;
        line.isHidden = false;
        line.unitPurchasePrice = batch.purchasePriceExc.value_or(0);
        line.quantity = u"1"_s;
        line.productName = textOf(product.name);
        line.lineDiscountAmount = u"0"_s;
        line.sellLineNote.clear();
        line.unitMrp = amountText(batch.mrpInc.value_or(0));
        line.subTotal = amountText(prices.subTotal);
        line.unitPrice = amountText(prices.unitPrice);
        line.itemTax = amountText(prices.tax);
        line.editMode = false;
    });
    refreshTrigger.refresh();
}

void PosController::handleHideProduct(qsizetype index)
{
    if (index < 0 || index >= saleLines.size())
        return;
    saleLines.update(
        [&](QList<PosLine> &lines) { lines[index].isHidden = !lines[index].isHidden; });
}

void PosController::handleItemPriceTaxTypeChange(const QString &type)
{
    itemPriceTaxType = type;
    for (qsizetype i = 0; i < saleLines.size(); ++i)
        subTotalAmountHandler(false, i);
}

void PosController::setEntryText(QString PosLine::*member, const QString &text)
{
    if (entryLine().*member == text)
        return;
    entryLine.update([&](PosLine &line) { line.*member = text; });
}

void PosController::setLineText(qsizetype index, QString PosLine::*member, const QString &text)
{
    if (index < 0 || index >= saleLines.size() || saleLines.at(index).*member == text)
        return;
    saleLines.update([&](QList<PosLine> &lines) { lines[index].*member = text; });
    refreshTrigger.refresh();
}

PosController::FocusMove PosController::handleInputSummitHandler(bool isEntry, qsizetype index,
                                                                 QStringView key)
{
    const bool price = isItemSalePriceAlterationAllowed();
    const bool discount = isDiscountAlterationAllowed();
    if (isEntry) {
        // The entry row goes into the sale and the focus rests a moment before it moves on; a
        // row that could not go in keeps the focus where its fault can be mended.
        const auto add = [this](bool recompute) {
            if (recompute && !subTotalAmountHandler(true))
                return FocusMove::none;
            return confirmAddProductHandler() ? FocusMove::afterPause : FocusMove::none;
        };
        if (key == u"quantity") {
            const bool worked = subTotalAmountHandler(true);
            if (price || discount)
                return FocusMove::now;
            return worked ? add(false) : FocusMove::none;
        }
        if (key == u"unitMrp")
            return price || discount ? FocusMove::now : add(true);
        if (key == u"unitPrice") {
            if (!discount)
                return add(true);
            subTotalAmountHandler(true);
            return FocusMove::now;
        }
        if (key == u"discount")
            return add(true);
        return FocusMove::none;
    }
    if (key == u"quantity") {
        subTotalAmountHandler(false, index);
        return price ? FocusMove::now : FocusMove::afterPause;
    }
    if (key == u"unitMrp") {
        subTotalAmountHandler(false, index);
        return FocusMove::now;
    }
    if (key == u"unitPrice") {
        subTotalAmountHandler(false, index);
        return discount ? FocusMove::now : FocusMove::afterPause;
    }
    if (key == u"discount") {
        subTotalAmountHandler(false, index);
        return FocusMove::afterPause;
    }
    return FocusMove::none;
}

// ---- Totals

// Summed as the texts are written, so that two hundred lines of "0.10" make exactly 20.00.
double PosController::sumOf(QString PosLine::*member) const
{
    std::vector<double> terms;
    terms.reserve(std::size_t(saleLines.size()));
    for (const PosLine &line : saleLines.get())
        terms.push_back(readNumber(line.*member).value_or(0));
    return decimal_sum::sum(terms);
}

double PosController::subTotal() const
{
    return sumOf(&PosLine::subTotal);
}

double PosController::totalTax() const
{
    return sumOf(&PosLine::itemTax);
}

double PosController::totalDiscount() const
{
    const double typed = readNumber(discountController()).value_or(0);
    if (discountType() != u"percentage")
        return typed;
    const std::pair<double, double> share[] = {{subTotal(), typed}};
    return decimal_sum::sumOfProducts(share) / 100;
}

double PosController::totalFreightCharges() const
{
    return readNumber(freightController()).value_or(0);
}

double PosController::grandTotal() const
{
    const double terms[] = {subTotal(), totalFreightCharges(), -totalDiscount()};
    return decimal_sum::sum(terms);
}

double PosController::totalPaid() const
{
    std::vector<double> terms{saleReturnCredit()};
    for (const TransactionModel &line : salePayments.get())
        terms.push_back(line.amount.value_or(0));
    return decimal_sum::sum(terms);
}
