// The purchase as the server stores it: each line's batches settled from its texts, the tax
// block with its summary per code and rate, and the payments checked against the final total;
// and the payment lines that pay it.
#include "app/core/toast_center.h"
#include "app/data/api/services/purchase_services.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/routes/page_stack.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Amounts that should be equal but went through binary arithmetic on the way.
bool above(double value, double limit)
{
    return value - limit > 1e-9 * std::max(1.0, std::abs(limit));
}

AccountModel accountWithId(const QString &id)
{
    AccountModel account;
    account.id = id;
    return account;
}

} // namespace

AddPurchaseController::Built AddPurchaseController::buildPurchase() const
{
    if (const QString refusal = documentRefusal(); !refusal.isEmpty())
        return {{}, refusal};
    if (refDateController.isEntryInvalid())
        return {{}, u"Enter a valid date in Ref. Date"_s};

    const QString type = gstType();
    const bool taxed = purchase_document::taxed(type);
    const QString locationId =
        isEdit() ? purchaseData.location.value_or(QString()) : location().id.value_or(QString());
    QList<purchase_model::ItemLine> lines;
    entry_screen::TaxSummary summary;
    std::vector<double> taxes;
    std::vector<double> taxables;
    for (qsizetype i = 0; i < itemLines.size(); ++i) {
        const PurchaseLine &line = itemLines.at(i);
        const ProductModel product = line.product.value_or(ProductModel{});
        const QString name = product.name.value_or(line.productName);
        const QString sku = product.sku.value_or(QString());
        if (line.variations.isEmpty())
            return {{}, u"Please select a variation for "_s + name};
        const std::optional<double> quantity = entry_screen::number(line.quantity);
        const std::optional<double> cost = entry_screen::number(line.unitCostBeforeTax);
        const std::optional<double> mrp = entry_screen::number(line.unitMrp);
        const std::optional<double> price = entry_screen::number(line.unitPrice);
        if (!quantity)
            return {{}, entry_screen::lineRefusal(add_purchase::qtyCaption, i)};
        if (!cost)
            return {{}, entry_screen::lineRefusal(add_purchase::costCaption, i)};
        if (!mrp)
            return {{}, entry_screen::lineRefusal(add_purchase::mrpCaption, i)};
        if (!price)
            return {{}, entry_screen::lineRefusal(add_purchase::priceCaption, i)};
        // The server would book no goods, or negative goods, as given.
        if (*quantity <= 0)
            return {{}, u"Enter a quantity above 0 in line "_s + QString::number(i + 1)};
        const double q = *quantity;
        const double c = *cost;
        const double rate = product.taxScheme ? product.taxScheme->value.value_or(0) : 0;
        // The tax the line showed, under the business's regime.
        const double unitTax = taxed ? purchase_document::unitTax(product, type, c) : 0;
        const double lineTax = unitTax * q;
        if (entry_screen::isGst(type))
            summary.add(product.taxId, rate, c * q, lineTax);

        const ProductVariationModel &first = line.variations.first();
        QList<ProductVariationModel> sent;
        if (product.isVariable) {
            std::optional<QList<ProductVariationModel>> bought =
                purchase_document::sentBatches(line.variations, locationId, c, unitTax, q);
            if (!bought)
                return {{}, purchase_document::quantityMismatch(sku)};
            sent = std::move(*bought);
        } else {
            ProductVariationModel batch;
            const bool fresh = product.stockManagementMethod.value_or(u"Normal"_s) == u"Batch" ||
                               isStrictBatchingEnabled();
            // A new purchase of a batch product makes a new batch; an edit keeps the one it made.
            if (!fresh || isEdit())
                batch.id = first.id;
            batch.inStock = q;
            batch.purchaseQty = q;
            batch.purchasePriceExc = c;
            batch.purchasePriceTax = unitTax;
            batch.mrpInc = *mrp;
            batch.salePriceInc = *price;
            batch.product = product.id;
            batch.location = locationId;
            batch.priceGroupLines = first.priceGroupLines;
            // The expiry typed in the batch-wise entry is the stock's, batch product or not: it
            // is not dropped on the way to the server.
            if (fresh || product.isExpiryDateEnabled.value_or(false))
                batch.expiresOn = first.expiresOn;
            sent.append(std::move(batch));
        }
        if (sent.isEmpty())
            return {{}, u"Variations list is empty for SKU: "_s + sku + u":"_s};
        if (!purchase_document::allOf(product, sent))
            return {{}, purchase_document::productMismatch(sku)};
        lines.append(
            purchase_document::itemLine(product, std::move(sent), *price, *mrp, c, unitTax));
        taxes.push_back(lineTax);
        taxables.push_back(c * q);
    }
    const double tax = decimal_sum::sum(taxes);
    const double taxable = decimal_sum::sum(taxables);

    const std::pair<QStringView, const TextField *> figures[] = {
        {u"Discount Amount", &discountController},
        {u"Freight Charges", &freightChargesController},
        {u"Round Off", &roundOffController}};
    for (const auto &[caption, field] : figures) {
        if (!entry_screen::number((*field)()))
            return {{}, entry_screen::notANumber(caption)};
    }
    const double freight = totalFreightCharges();
    const double roundOff = roundOffAmount();
    const double discount = totalDiscount();
    const double paid = totalPaid();
    const double finalTerms[] = {taxable, tax, freight, roundOff, -discount};
    const double finalTotal = decimal_sum::sum(finalTerms);
    if (above(paid, std::ceil(finalTotal)))
        return {{}, u"Total Paid amount cannot be greater than total amount"_s};

    const sale_model::TaxData taxData =
        purchase_document::taxData(type, summary, tax, taxable, grandTotal());

    PurchaseModel record = documentRecord(locationId, lines, taxData, taxable, tax, finalTotal);
    if (refDateController().isValid())
        record.refDate = DateTimeValue::local(QDateTime(refDateController(), QTime(0, 0)));
    record.isPurchaseReturn = false;
    record.type = u"Purchase"_s;
    record.paymentStatus = u"due"_s;
    record.isPaid = false;
    record.voucherNo = voucherNoController();
    record.roundOffAmount = roundOff;
    record.staffNote = purchaseNoteController();
    record.paymentLines = paymentLines.get();
    record.amoundPaid = paid;
    return {record, {}};
}

QCoro::Task<bool> AddPurchaseController::saveSaleHandler()
{
    const Built built = buildPurchase();
    if (!built.record) {
        snackbarV2(AlertType::error, built.refusal);
        co_return false;
    }
    const bool editing = isEdit();
    const PurchaseModel record = *built.record;
    const auto request = [editing, record] {
        return editing ? PurchaseServices::editPurchase(record)
                       : PurchaseServices::postPurchase(record);
    };
    if (!co_await entry_screen::sendDocument(this, isLoading, request))
        co_return false;
    PageStack::back();
    snackbarV2(AlertType::success,
               editing ? u"Purchase Updated successfully"_s : u"Purchase added successfully"_s);
    co_return true;
}

bool AddPurchaseController::saveButtonHandler(bool smallLayout)
{
    if (smallLayout)
        return true;
    if (!supplier() || supplier()->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Please select a supplier first"_s);
        return false;
    }
    Q_EMIT paymentsRequested();
    return true;
}

QCoro::Task<bool> AddPurchaseController::quickSaveButtonHandler(bool cash, bool bank)
{
    if (!supplier() || supplier()->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Please select a supplier first"_s);
        co_return false;
    }
    if (!paymentLines.isEmpty() && (cash || bank)) {
        snackbarV2(AlertType::error, u"Payment Lines Should Be Empty To Continue"_s);
        co_return false;
    }
    bool added = false;
    if (cash || bank) {
        const QString account = cash ? defaultCashAccountId() : defaultBankAccountId();
        if (account.isEmpty()) {
            snackbarV2(AlertType::error, u"Defaults are not configured yet"_s);
            co_return false;
        }
        TransactionModel line;
        line.name = cash ? u"Cash Purchase"_s : u"Bank Purchase"_s;
        line.type = add_purchase::paymentType.toString();
        // The whole bill as saved, round-off included.
        line.amount = grandTotal();
        line.from = accountWithId(account);
        line.to = supplier();
        paymentLines.append(std::move(line));
        added = true;
    }
    QPointer self(this);
    Q_EMIT paymentPageDone();
    const bool saved = co_await saveSaleHandler();
    if (!self)
        co_return false;
    // A one-touch payment that was not saved is not left behind as if the user had entered it.
    if (!saved && added && !paymentLines.isEmpty())
        paymentLines.removeAt(paymentLines.size() - 1);
    co_return saved;
}

// ---- Payment lines

void AddPurchaseController::addPaymentLineV2(const QString &accountId, const QString &name)
{
    if (!supplier() || supplier()->id.value_or(QString()).isEmpty()) {
        snackbarV2(AlertType::error, u"Please select a supplier first"_s);
        return;
    }
    const QString typed = multiPayAmountController();
    if (typed.isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter amount first"_s);
        return;
    }
    if (!above(balanceAmount(), 0)) {
        snackbarV2(AlertType::error, u"Payments are full"_s);
        multiPayAmountController.setValue(u"0"_s);
        return;
    }
    const std::optional<double> amount = entry_screen::number(typed);
    if (!amount) {
        snackbarV2(AlertType::error, entry_screen::notANumber(multiPayAmountController.label()));
        return;
    }
    if (*amount == 0) {
        snackbarV2(AlertType::error, u"0 is not a valid amount"_s);
        return;
    }
    TransactionModel line;
    line.name = name;
    line.type = add_purchase::paymentType.toString();
    line.amount = *amount;
    line.from = accountWithId(
        name == add_purchase::advanceBalance ? supplier()->id.value_or(QString()) : accountId);
    line.to = supplier();
    paymentLines.append(std::move(line));
    newPaymentLine = TransactionModel{};
}

bool AddPurchaseController::addPaymentLine()
{
    const TransactionModel &line = newPaymentLine();
    if (!line.from || !line.amount || *line.amount <= 0) {
        snackbarV2(AlertType::error, u"Select Payment Account and Enter Amount First"_s);
        return false;
    }
    const double terms[] = {totalPaid(), *line.amount};
    if (above(decimal_sum::sum(terms), grandTotal())) {
        snackbarV2(AlertType::error, u"Already Used / Overused full amount"_s);
        return false;
    }
    paymentLines.append(line);
    TransactionModel next;
    next.amount = 0;
    newPaymentLine = next;
    return true;
}

void AddPurchaseController::removePaymentLine(qsizetype index)
{
    if (index < 0 || index >= paymentLines.size())
        return;
    if (paymentLines.at(index).isChild.value_or(false)) {
        snackbarV2(AlertType::error, u"Removing ZOZ Voucher Payments are not allowed"_s);
        return;
    }
    paymentLines.removeAt(index);
}

void AddPurchaseController::choosePaymentAccount(const AccountModel &account)
{
    TransactionModel line;
    line.name = account.name.value_or(QString());
    line.type = add_purchase::paymentType.toString();
    line.amount = 0;
    line.from = account;
    line.to = supplier();
    newPaymentLine = line;
}

void AddPurchaseController::setPaymentLineAmount(const QString &text)
{
    paymentLineAmountText = text;
    if (text.isEmpty() || text == u"0") {
        snackbarV2(AlertType::error, u"Enter amount first"_s);
        return;
    }
    // A half-typed amount (a lone point) leaves the line's amount as it was.
    if (const std::optional<double> amount = entry_screen::number(text))
        newPaymentLine.update([&](TransactionModel &line) { line.amount = *amount; });
}

void AddPurchaseController::balanceAmountHandler()
{
    totalsTrigger.refresh();
}

void AddPurchaseController::fillMultiPayWithBalance()
{
    if (above(0, balanceAmount())) {
        snackbarV2(AlertType::error, u"Payments are full"_s);
        multiPayAmountController.setValue(u"0"_s);
        return;
    }
    multiPayAmountController.setValue(formatting::amount(balanceAmount(), decimalPoints));
    balanceAmountHandler();
}
