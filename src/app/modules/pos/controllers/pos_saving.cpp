// The save road of the classic POS: the customer settled (chosen, the default one, or a new one
// typed in "Bill To"), the quick-sale and payments-entry dialogs with their payment lines, the
// quick cash and bank sales, and the save itself with what follows it.

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/helpers/bill_to.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/sale_entry_save.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/controllers/pos_support.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace pos_support;

namespace {

AccountModel withIdOnly(const std::optional<QString> &id)
{
    AccountModel account;
    account.id = id;
    return account;
}

} // namespace

bool PosController::hasCustomer() const
{
    return hasId(selectedCustomer().id);
}

// ---- A. Step 1: where the bill goes, then "Bill To" or step 2

QCoro::Task<> PosController::saveStep1Handler()
{
    if (!selectedCustomer().id) {
        const AccountModel &fallback = defaultCustomer();
        contact.takePlace(hasId(fallback.id) && gstType() == u"LGST" ? &fallback : nullptr);
    }
    if (isPOSCustomerDialogEnabled()) {
        showCustomerDialog();
        co_return;
    }
    co_await saveStep2Handler();
}

// ---- B. Step 2: the customer, then the quick-sale dialog

void PosController::applyDefaultCustomer()
{
    const AccountModel account = defaultCustomer();
    selectedCustomer = account;
    selectedCustomer.refresh();
    contact.customerNameController.setValue(textOf(account.name));
    tell(u"Default Customer Applied"_s);
}

QCoro::Task<std::optional<AccountModel>> PosController::createCustomer()
{
    QString refusal;
    const AccountModel account = bill_to::newCustomer(contact.typed(), &refusal);
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<AccountModel> created = co_await MasterServices::createAccount(
        QByteArray::fromStdString(accountModelToJson(account)));
    if (!created)
        api::failureToast(created.error());
    if (!self || !created)
        co_return std::nullopt;
    co_return std::move(*created);
}

QCoro::Task<> PosController::saveStep2Handler()
{
    QPointer self(this);
    if (!hasCustomer()) {
        const bool hasDefault = hasId(defaultCustomer().id);
        if (contact.phoneController().trimmed().isEmpty() ||
            contact.customerNameController().trimmed().isEmpty()) {
            if (hasDefault) {
                applyDefaultCustomer();
            } else if (isPOSCustomerDialogEnabled()) {
                refuse(u"Please select a customer"_s);
                co_return;
            }
        } else {
            // The record keeps the phone and the pincode as numbers: one too long for them is
            // refused before the question, naming the field.
            QString refusal;
            bill_to::newCustomer(contact.typed(), &refusal);
            if (!refusal.isEmpty()) {
                refuse(refusal);
                co_return;
            }
            QString question = u"Proceed With This New Customer?"_s;
            const bool yes = confirm ? co_await confirm(std::move(question)) : false;
            if (!self)
                co_return;
            if (yes) {
                const std::optional<AccountModel> created = co_await createCustomer();
                if (!self)
                    co_return;
                if (!created) {
                    refuse(u"Customer creation failed"_s);
                    co_return;
                }
                tell(u"Customer added successfully"_s);
                selectedCustomer = *created;
                selectedCustomer.refresh();
            } else if (hasDefault) {
                applyDefaultCustomer();
            } else {
                refuse(u"Please select a customer"_s);
                co_return;
            }
        }
    }
    showCustomerDialogue();
}

// ---- D. Payment lines

void PosController::choosePaymentAccount(const AccountModel &account)
{
    TransactionModel line;
    line.name = textOf(account.name);
    line.type = u"sale"_s;
    line.amount = 0.0;
    line.from = selectedCustomer();
    line.to = account;
    currentPaymentLine.set(line);
}

// The amount follows every keystroke; a field emptied (or set to 0) holds nothing any more, and
// the line is refused until an amount is typed again.
void PosController::setPaymentAmountText(const QString &text)
{
    if (text.isEmpty() || text == u"0") {
        refuse(u"Enter amount first"_s);
        currentPaymentLine.update([](TransactionModel &line) { line.amount = 0.0; });
        return;
    }
    if (const std::optional<double> amount = parseNumber(text))
        currentPaymentLine.update([&](TransactionModel &line) { line.amount = *amount; });
}

bool PosController::addPaymentLine()
{
    const TransactionModel &line = currentPaymentLine();
    if (!line.from || line.amount.value_or(0) <= 0) {
        refuse(u"Select Payment Account and Enter Amount First"_s);
        return false;
    }
    salePayments.append(line);
    currentPaymentLine.set(freshPaymentLine());
    paymentAccountController.setValue(QString());
    return true;
}

void PosController::removePaymentLine(qsizetype index)
{
    if (index < 0 || index >= salePayments.size())
        return;
    if (salePayments.at(index).isChild.value_or(false)) {
        refuse(u"Removing ZOZ Voucher Payments are not allowed"_s);
        return;
    }
    salePayments.removeAt(index);
}

// ---- E. Quick sale

QCoro::Task<> PosController::quickSaveHandler(QString kind)
{
    if (!salePayments.isEmpty()) {
        refuse(u"Payments are not empty"_s);
        co_return;
    }
    if (!hasCustomer()) {
        refuse(u"Please select a customer"_s);
        co_return;
    }
    const QString account = kind == u"Cash Sale" ? defaultCashAccountId() : defaultBankAccountId();
    if (account.isEmpty()) {
        refuse(u"Defaults are not configured yet"_s);
        co_return;
    }
    TransactionModel line;
    line.name = kind;
    line.amount = grandTotal();
    line.from = withIdOnly(selectedCustomer().id);
    line.to = withIdOnly(account);
    UserModel user;
    if (const SessionState *session = SessionState::instance())
        user.id = session->user().id;
    line.addedBy = user;
    salePayments.append(line);
    QPointer self(this);
    const bool saved = co_await saveSaleHandler();
    // A quick sale that did not go through takes its line back: left behind, it would refuse
    // every later quick sale and go with a later due sale as money nobody paid.
    if (!self || saved)
        co_return;
    const QList<TransactionModel> &lines = salePayments.get();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i] == line) {
            salePayments.removeAt(i);
            break;
        }
    }
}

// ---- F. The save

QCoro::Task<bool> PosController::saveSaleHandler()
{
    if (const QString opening = entry_save::openingRefusal(saleLines.isEmpty(), isLoading());
        !opening.isEmpty()) {
        refuse(opening);
        co_return false;
    }
    if (!hasCustomer()) {
        refuse(u"Please select a customer"_s);
        co_return false;
    }
    if (dateTimeController().trimmed().size() < 16) {
        refuse(u"Please enter a date and time"_s);
        co_return false;
    }
    Q_EMIT closeDialogRequested();
    BusyGuard busy(isLoading);

    const std::optional<QString> customerId = selectedCustomer().id;
    salePayments.update([&](QList<TransactionModel> &lines) {
        for (TransactionModel &line : lines) {
            if (line.from)
                line.from->id = customerId;
        }
    });
    Built built = buildSale();
    if (!built.sale) {
        refuse(built.refusal);
        co_return false;
    }
    // Compared as the dialogs show them: a payment of the total on screen leaves no fraction of
    // its last decimal due.
    const auto shown = [this](double value) {
        return readNumber(amountText(value)).value_or(value);
    };
    if (shown(totalPaid()) < shown(grandTotal()) && !isDueSaleAllowed()) {
        refuse(u"You can't save with paid amount less than total amount"_s);
        co_return false;
    }

    QPointer self(this);
    const bool editing = isEditMode();
    entry_save::Sending<SaleModel> how = entry_save::saleSending(editing);
    how.askOpen = askOpenSaved;
    how.askAgain = askCheckAgain;
    const std::optional<entry_save::Sent<SaleModel>> sent =
        co_await entry_save::send(this, m_unanswered, *built.sale, std::move(how));
    if (!self)
        co_return false;
    busy.release();
    if (!sent)
        co_return false;
    const std::optional<SaleModel> saved = sent->document;
    // What follows outlives the screen, which leaves now.
    const AfterSave after = afterSave;
    const SaleModel stored = *saved;
    if (!editing && after.sendWhatsApp)
        after.sendWhatsApp(stored);
    Q_EMIT closeScreenRequested();
    if (after.showPrintDialogue)
        after.showPrintDialogue(stored);
    co_return true;
}

// ---- I. Dates of the quick-sale dialog

QCoro::Task<std::optional<QString>> PosController::selectDateAndTime()
{
    if (!dateTimePicker)
        co_return std::nullopt;
    co_return co_await dateTimePicker();
}

QCoro::Task<bool> PosController::changeSaleDate()
{
    QPointer self(this);
    QCoro::Task<bool> allowed = guarded::allowed({.permission = u"Sales Backward Entry"_s});
    if (!co_await std::move(allowed) || !self)
        co_return false;
    co_return co_await pickDocumentDate(dateTimeController);
}

QCoro::Task<bool> PosController::pickDocumentDate(TextField &field)
{
    QPointer self(this);
    const std::optional<QString> chosen = co_await selectDateAndTime();
    if (!self || !chosen)
        co_return false;
    field.setValue(*chosen);
    co_return true;
}

// ---- J. Cash drawer

void PosController::cashDrawerOpenHandler()
{
    startTask(pos_helpers::openCashDrawer());
}
