#include "app/modules/purchases/shared/purchase_payments.h"

#include "app/core/provided.h"
#include "app/core/refusal.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <QPointer>

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

AccountModel accountWithId(const QString &id)
{
    AccountModel account;
    account.id = id;
    return account;
}

} // namespace

PurchasePayments::PurchasePayments(PurchaseEntryCore &document, Rules rules)
    : QObject(&document)
    , m_document(document)
    , m_rules(std::move(rules))
{
    connect(&paymentLines, &RxBase::changed, this, [this] { m_document.totalsTrigger.refresh(); });
}

void PurchasePayments::takeDefaultAccounts()
{
    defaultCashAccountId = defaultPOSCashAccountId();
    defaultBankAccountId = defaultPOSBankAccountId();
}

int PurchasePayments::paymentDecimals() const
{
    return m_document.decimalPoints;
}

// ---- Totals

double PurchasePayments::totalPaid() const
{
    std::vector<double> terms;
    for (const TransactionModel &line : paymentLines.get())
        terms.push_back(line.amount.value_or(0));
    const double paid = decimal_sum::sum(terms);
    if (!m_rules.alsoPaid)
        return paid;
    const double both[] = {m_rules.alsoPaid(), paid};
    return decimal_sum::sum(both);
}

double PurchasePayments::balanceAmount() const
{
    return m_document.grandTotal() - totalPaid();
}

QList<AccountModel> PurchasePayments::paymentAccounts() const
{
    const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
    return source ? source->paymentAccountList().get() : QList<AccountModel>{};
}

QString PurchasePayments::refusal(double total) const
{
    if (const QString refusal = m_document.chargesRefusal(); !refusal.isEmpty())
        return refusal;
    if (purchase_messages::above(totalPaid(), std::ceil(total)))
        return u"Total Paid amount cannot be greater than total amount"_s;
    return {};
}

// ---- Saving

QCoro::Task<bool> PurchasePayments::saveSaleHandler()
{
    return m_rules.save();
}

QCoro::Task<bool> PurchasePayments::quickSaveButtonHandler(bool cash, bool bank)
{
    if (!m_document.hasSupplier()) {
        refuse(purchase_messages::selectSupplier.toString());
        co_return false;
    }
    if (!paymentLines.isEmpty() && (cash || bank)) {
        refuse(u"Payment Lines Should Be Empty To Continue"_s);
        co_return false;
    }
    bool added = false;
    if (cash || bank) {
        const QString account = cash ? defaultCashAccountId() : defaultBankAccountId();
        if (account.isEmpty()) {
            refuse(u"Defaults are not configured yet"_s);
            co_return false;
        }
        TransactionModel line;
        line.name = cash ? u"Cash Purchase"_s : u"Bank Purchase"_s;
        line.type = purchase_messages::paymentType.toString();
        // The whole bill as saved.
        line.amount = m_document.grandTotal();
        line.from = accountWithId(account);
        line.to = m_document.supplier();
        paymentLines.append(std::move(line));
        added = true;
    }
    QPointer self(this);
    Q_EMIT paymentPageDone();
    const bool saved = co_await saveSaleHandler();
    if (!self)
        co_return false;
    if (!saved && added && !m_rules.keepsQuickPaymentOnFailure && !paymentLines.isEmpty())
        paymentLines.removeAt(paymentLines.size() - 1);
    co_return saved;
}

// ---- Payment lines

void PurchasePayments::addPaymentLineV2(const QString &accountId, const QString &name)
{
    if (!m_document.hasSupplier()) {
        refuse(purchase_messages::selectSupplier.toString());
        return;
    }
    const QString typed = multiPayAmountController();
    if (typed.isEmpty()) {
        refuse(u"Please enter amount first"_s);
        return;
    }
    if (!purchase_messages::above(balanceAmount(), 0)) {
        refuse(u"Payments are full"_s);
        multiPayAmountController.setValue(u"0"_s);
        return;
    }
    const std::optional<double> amount = entry_screen::number(typed);
    if (!amount) {
        refuse(entry_screen::notANumber(multiPayAmountController.label()));
        return;
    }
    if (*amount == 0) {
        refuse(u"0 is not a valid amount"_s);
        return;
    }
    TransactionModel line;
    line.name = name;
    line.type = purchase_messages::paymentType.toString();
    line.amount = *amount;
    line.from = accountWithId(name == purchase_messages::advanceBalance
                                  ? m_document.supplier()->id.value_or(QString())
                                  : accountId);
    line.to = m_document.supplier();
    paymentLines.append(std::move(line));
    newPaymentLine = TransactionModel{};
}

bool PurchasePayments::addPaymentLine()
{
    const TransactionModel &line = newPaymentLine();
    if (!line.from || !line.amount || *line.amount <= 0) {
        refuse(u"Select Payment Account and Enter Amount First"_s);
        return false;
    }
    const double terms[] = {totalPaid(), *line.amount};
    if (purchase_messages::above(decimal_sum::sum(terms), m_document.grandTotal())) {
        refuse(u"Already Used / Overused full amount"_s);
        return false;
    }
    paymentLines.append(line);
    TransactionModel next;
    next.amount = 0;
    newPaymentLine = next;
    return true;
}

void PurchasePayments::removePaymentLine(qsizetype index)
{
    if (index < 0 || index >= paymentLines.size())
        return;
    if (paymentLines.at(index).isChild.value_or(false)) {
        refuse(u"Removing ZOZ Voucher Payments are not allowed"_s);
        return;
    }
    paymentLines.removeAt(index);
}

void PurchasePayments::choosePaymentAccount(const AccountModel &account)
{
    TransactionModel line;
    line.name = account.name.value_or(QString());
    line.type = purchase_messages::paymentType.toString();
    line.amount = 0;
    line.from = account;
    line.to = m_document.supplier();
    newPaymentLine = line;
}

void PurchasePayments::setPaymentLineAmount(const QString &text)
{
    paymentLineAmountText = text;
    if (text.isEmpty() || text == u"0") {
        refuse(u"Enter amount first"_s);
        return;
    }
    // A half-typed amount (a lone point) leaves the line's amount as it was.
    if (const std::optional<double> amount = entry_screen::number(text))
        newPaymentLine.update([&](TransactionModel &line) { line.amount = *amount; });
}

void PurchasePayments::balanceAmountHandler()
{
    m_document.totalsTrigger.refresh();
}

void PurchasePayments::fillMultiPayWithBalance()
{
    if (purchase_messages::above(0, balanceAmount())) {
        refuse(u"Payments are full"_s);
        multiPayAmountController.setValue(u"0"_s);
        return;
    }
    multiPayAmountController.setValue(
        formatting::amount(balanceAmount(), m_document.decimalPoints));
    balanceAmountHandler();
}
