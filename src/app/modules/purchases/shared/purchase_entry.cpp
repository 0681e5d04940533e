#include "app/modules/purchases/shared/purchase_entry.h"

#include "app/core/provided.h"
#include "app/core/toast_center.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/routes/page_stack.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString clean(double value, int decimals)
{
    return cleanDoubleValueDecimals(value, decimals);
}

AccountModel accountWithId(const QString &id)
{
    AccountModel account;
    account.id = id;
    return account;
}

} // namespace

PurchaseEntry::PurchaseEntry(QObject *parent)
    : PurchaseEntryCore(parent)
{
    connect(&paymentLines, &RxBase::changed, this, [this] { totalsTrigger.refresh(); });
}

std::optional<double> PurchaseEntry::readFigure(const EntryFigure &figure) const
{
    return purchase_line::number(figure);
}

QString PurchaseEntry::figureText(double value) const
{
    return clean(value, decimalPoints);
}

void PurchaseEntry::setLineText(bool isStaticLine, qsizetype index, PurchaseFigure member,
                                const QString &text)
{
    const PurchaseLine *row = lineAt(isStaticLine, index);
    if (!row || (row->*member).text == text)
        return;
    PurchaseEntryCore::setLineText(isStaticLine, index, member, text);
    if (member == &PurchaseLine::unitCostIncTax)
        convertIncExcAmountHandler(isStaticLine, index);
    else if (member == &PurchaseLine::quantity || member == &PurchaseLine::unitCostBeforeTax ||
             member == &PurchaseLine::unitMrp || member == &PurchaseLine::unitPrice)
        subTotalAmountHandler(isStaticLine, index);
}

void PurchaseEntry::addProductHandlerForEdit(const ProductModel &product,
                                             const QList<ProductVariationModel> &variations,
                                             double mrp, double price, double cost, double qty,
                                             double tax)
{
    PurchaseLine line = storedLine(product, variations, mrp, price, cost, qty, tax);
    if (line.quantity.text.isEmpty())
        line.quantity = figureOf(u"1"_s);
    itemLines.append(std::move(line));
    resetStaticProductLine();
}

void PurchaseEntry::loadStoredLines(const PurchaseModel &stored)
{
    for (const purchase_model::ItemLine &line :
         stored.itemLines.value_or(QList<purchase_model::ItemLine>{})) {
        if (!line.product)
            continue;
        const QList<ProductVariationModel> batches =
            line.variations.value_or(QList<ProductVariationModel>{});
        // A document is sent with its quantity in its batches alone, and may come back so.
        std::vector<double> bought;
        for (const ProductVariationModel &batch : batches)
            bought.push_back(batch.purchaseQty.value_or(0));
        const double quantity = line.qty ? *line.qty : decimal_sum::sum(bought);
        addProductHandlerForEdit(*line.product, batches, line.unitMrp.value_or(0),
                                 line.unitPrice.value_or(0), line.unitPriceExcTax.value_or(0),
                                 quantity, line.itemTax.value_or(0));
    }
}

// ---- Totals

double PurchaseEntry::totalPaid() const
{
    std::vector<double> terms;
    for (const TransactionModel &line : paymentLines.get())
        terms.push_back(line.amount.value_or(0));
    return decimal_sum::sum(terms);
}

QList<AccountModel> PurchaseEntry::paymentAccounts() const
{
    const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
    return source ? source->paymentAccountList().get() : QList<AccountModel>{};
}

// ---- Saving

QString PurchaseEntry::lineFigureRefusal(const PurchaseLine &line, qsizetype index,
                                         bool withPrices) const
{
    std::vector<std::pair<QStringView, PurchaseFigure>> figures{
        {purchase_messages::qtyCaption, &PurchaseLine::quantity},
        {purchase_messages::costCaption, &PurchaseLine::unitCostBeforeTax}};
    if (withPrices) {
        figures.push_back({purchase_messages::mrpCaption, &PurchaseLine::unitMrp});
        figures.push_back({purchase_messages::priceCaption, &PurchaseLine::unitPrice});
    }
    for (const auto &[caption, member] : figures) {
        if (!purchase_line::number(line.*member))
            return entry_screen::lineRefusal(caption, index);
    }
    // The server would book no goods, or negative goods, as given.
    if (purchase_line::counted(line.quantity) <= 0)
        return u"Enter a quantity above 0 in line "_s + QString::number(index + 1);
    return {};
}

void PurchaseEntry::openPurchase()
{
    openAtSelectedLocation();
    defaultCashAccountId = defaultPOSCashAccountId();
    defaultBankAccountId = defaultPOSBankAccountId();
}

void PurchaseEntry::loadStoredPurchase(const PurchaseModel &stored)
{
    isEdit = true;
    purchaseData = stored;
    if (stored.supplier)
        supplier.load(*stored.supplier);
    paymentLines.assign(stored.paymentLines.value_or(QList<TransactionModel>{}));
}

QString PurchaseEntry::figureRefusal(double total) const
{
    if (const QString refusal = chargesRefusal(); !refusal.isEmpty())
        return refusal;
    if (purchase_messages::above(totalPaid(), std::ceil(total)))
        return u"Total Paid amount cannot be greater than total amount"_s;
    return {};
}

QCoro::Task<bool> PurchaseEntry::saveSaleHandler()
{
    const auto send = [this](PurchaseModel record, bool editing) {
        return sendPurchase(std::move(record), editing);
    };
    return sendBuilt(buildPurchase(), isLoading, send, lookedFor(),
                     u"Purchase added successfully"_s, u"Purchase Updated successfully"_s);
}

QCoro::Task<bool> PurchaseEntry::quickSaveButtonHandler(bool cash, bool bank)
{
    if (!hasSupplier()) {
        snackbarV2(AlertType::error, purchase_messages::selectSupplier.toString());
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
        line.type = purchase_messages::paymentType.toString();
        // The whole bill as saved.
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
    if (!saved && added && !keepsQuickPaymentOnFailure() && !paymentLines.isEmpty())
        paymentLines.removeAt(paymentLines.size() - 1);
    co_return saved;
}

// ---- Payment lines

void PurchaseEntry::addPaymentLineV2(const QString &accountId, const QString &name)
{
    if (!hasSupplier()) {
        snackbarV2(AlertType::error, purchase_messages::selectSupplier.toString());
        return;
    }
    const QString typed = multiPayAmountController();
    if (typed.isEmpty()) {
        snackbarV2(AlertType::error, u"Please enter amount first"_s);
        return;
    }
    if (!purchase_messages::above(balanceAmount(), 0)) {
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
    line.type = purchase_messages::paymentType.toString();
    line.amount = *amount;
    line.from = accountWithId(
        name == purchase_messages::advanceBalance ? supplier()->id.value_or(QString()) : accountId);
    line.to = supplier();
    paymentLines.append(std::move(line));
    newPaymentLine = TransactionModel{};
}

bool PurchaseEntry::addPaymentLine()
{
    const TransactionModel &line = newPaymentLine();
    if (!line.from || !line.amount || *line.amount <= 0) {
        snackbarV2(AlertType::error, u"Select Payment Account and Enter Amount First"_s);
        return false;
    }
    const double terms[] = {totalPaid(), *line.amount};
    if (purchase_messages::above(decimal_sum::sum(terms), grandTotal())) {
        snackbarV2(AlertType::error, u"Already Used / Overused full amount"_s);
        return false;
    }
    paymentLines.append(line);
    TransactionModel next;
    next.amount = 0;
    newPaymentLine = next;
    return true;
}

void PurchaseEntry::removePaymentLine(qsizetype index)
{
    if (index < 0 || index >= paymentLines.size())
        return;
    if (paymentLines.at(index).isChild.value_or(false)) {
        snackbarV2(AlertType::error, u"Removing ZOZ Voucher Payments are not allowed"_s);
        return;
    }
    paymentLines.removeAt(index);
}

void PurchaseEntry::choosePaymentAccount(const AccountModel &account)
{
    TransactionModel line;
    line.name = account.name.value_or(QString());
    line.type = purchase_messages::paymentType.toString();
    line.amount = 0;
    line.from = account;
    line.to = supplier();
    newPaymentLine = line;
}

void PurchaseEntry::setPaymentLineAmount(const QString &text)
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

void PurchaseEntry::balanceAmountHandler()
{
    totalsTrigger.refresh();
}

void PurchaseEntry::fillMultiPayWithBalance()
{
    if (purchase_messages::above(0, balanceAmount())) {
        snackbarV2(AlertType::error, u"Payments are full"_s);
        multiPayAmountController.setValue(u"0"_s);
        return;
    }
    multiPayAmountController.setValue(formatting::amount(balanceAmount(), decimalPoints));
    balanceAmountHandler();
}
