#include "app/modules/add_voucher/controllers/add_voucher_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/session_location.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_payment_voucher/shared/voucher_line.h"
#include "app/session/session_state.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using transaction_model::BbbmLine;

namespace {

QDateTime createdOf(const std::optional<DateTimeValue> &value)
{
    return value && value->isValid() ? value->dateTime() : QDateTime();
}

PendingBill billOf(const SaleModel &sale)
{
    return {.id = sale.id,
            .number = sale.invoiceNo,
            .date = sale.saleDate.isValid() ? sale.saleDate.dateTime() : QDateTime(),
            .due = sale.dueAmount};
}

PendingBill billOf(const PurchaseModel &purchase)
{
    return {.id = purchase.id,
            .number = purchase.voucherNo,
            .date = createdOf(purchase.purchaseDate),
            .due = purchase.dueAmount};
}

// Oldest first, by when each was made; the server's order among those of one moment.
template<typename R>
QList<PendingBill> oldestFirst(QList<R> records)
{
    std::stable_sort(records.begin(), records.end(), [](const R &a, const R &b) {
        return createdOf(a.createdAt) < createdOf(b.createdAt);
    });
    QList<PendingBill> bills;
    bills.reserve(records.size());
    for (const R &record : records)
        bills.append(billOf(record));
    return bills;
}

// The party's open bills of the kind at the selected location; none when the request failed
// (its message is told).
QCoro::Task<std::optional<QList<PendingBill>>> fetchBills(int kind, QString partyId)
{
    if (kind == AddVoucherController::receipt) {
        api::Query query{
            {u"payment"_s, u"Due"_s}, {u"customer"_s, partyId}, {u"type"_s, u"Sales"_s}};
        const api::Result<api::Page<SaleModel>> page = api::failureToast(
            co_await PosServices::getSales(api::selectedLocationId(), std::move(query)));
        if (!page)
            co_return std::nullopt;
        co_return oldestFirst(page->records);
    }
    const api::Result<api::Page<PurchaseModel>> page =
        api::failureToast(co_await PurchaseServices::getPurchases(partyId));
    if (!page)
        co_return std::nullopt;
    co_return oldestFirst(page->records);
}

// a + b, exact on the decimals as typed.
double plus(double a, double b)
{
    const double terms[] = {a, b};
    return decimal_sum::sum(terms);
}

double round4(double value)
{
    return voucher_line::round4(value);
}

QString accountId(const std::optional<AccountModel> &account)
{
    return account ? account->id.value_or(QString()) : QString();
}

} // namespace

AddVoucherController::AddVoucherController(QObject *parent)
    : QObject(parent)
{
    const SessionState *session = SessionState::instance();
    if (session)
        decimalPoints = int(session->businessSettings().generalSettings.decimalPoints);
    const QDateTime now = QDateTime::currentDateTime();
    dateController.load(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute())));
    // Bills are the party's own: another party chosen gets its own bills, so a payment to one
    // party never settles another's purchases.
    connect(&partyAccount, &FieldBase::valueChanged, this, [this] {
        if (m_partyShown == partyId())
            return;
        m_partyShown = partyId();
        m_lastOf[payment].clear();
        m_lastOf[receipt].clear();
        pendingBills.assign({});
        startTask(getPendingDuesList());
    });
}

AddVoucherController::~AddVoucherController()
{
    if (m_onClosed)
        m_onClosed();
}

void AddVoucherController::setDataOnInit(int kind, const std::optional<AccountModel> &party,
                                         QString voucherIdOf, QString projectIdOf,
                                         std::function<void()> onClosed)
{
    voucherKind = kind == receipt ? receipt : payment;
    voucherId = std::move(voucherIdOf);
    projectId = std::move(projectIdOf);
    m_onClosed = std::move(onClosed);
    // Set first: loading the party is no change of party, and asks nothing of its own.
    m_partyShown = accountId(party);
    if (!m_partyShown.isEmpty())
        partyAccount.load(*party);
    startTask(getPendingDuesList());
}

QString AddVoucherController::partyId() const
{
    return accountId(partyAccount());
}

QString AddVoucherController::savedPaying(const std::optional<QString> &billId) const
{
    if (transactionLine && transactionLine->isBbbmEnabled.value_or(false) &&
        transactionLine->bbbmLines && billId) {
        for (const BbbmLine &saved : *transactionLine->bbbmLines)
            if (saved.voucherId == *billId)
                return formatting::plainNumber(saved.amountPaid);
    }
    return u"0.0"_s;
}

// ---- Bills

void AddVoucherController::setKind(int kind)
{
    const int chosen = kind == receipt ? receipt : payment;
    voucherKind = chosen;
    // The other kind's bills never stand under this kind's tab, not even while it loads.
    QList<PendingBill> kept = m_lastOf[chosen];
    for (PendingBill &bill : kept)
        bill.paying = EntryFigure::shown(savedPaying(bill.id));
    pendingBills.assign(kept);
    startTask(getPendingDuesList());
}

QCoro::Task<> AddVoucherController::getPendingDuesList()
{
    // A later fetch (another tab, another party) makes every earlier one's reply stale.
    const quint64 mine = ++m_fetch;
    const int kind = voucherKind();
    const QString party = partyId();
    // Without the party's id the server would be asked for "customer=null": nothing is asked.
    if (party.isEmpty())
        co_return;
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    std::optional<QList<PendingBill>> fetched = co_await fetchBills(kind, party);
    if (!self || !fetched || mine != m_fetch)
        co_return;
    QList<PendingBill> bills = std::move(*fetched);
    for (const PendingBill &shown : m_lastOf[kind]) {
        const bool returned = std::any_of(bills.cbegin(), bills.cend(),
                                          [&](const PendingBill &b) { return b.id == shown.id; });
        if (!returned)
            bills.prepend(shown);
    }
    for (PendingBill &bill : bills)
        bill.paying = EntryFigure::shown(savedPaying(bill.id));
    m_lastOf[kind] = bills;
    pendingBills.assign(bills);
}

void AddVoucherController::setPaying(qsizetype index, const QString &typed)
{
    if (index >= 0 && index < pendingBills.size())
        pendingBills.update(
            [&](QList<PendingBill> &all) { all[index].paying = all[index].paying.typed(typed); });
}

double AddVoucherController::amountUsedZoz() const
{
    std::vector<double> terms;
    terms.reserve(size_t(pendingBills.size()));
    for (const PendingBill &bill : pendingBills.get())
        terms.push_back(bill.paying.value);
    return decimal_sum::sum(terms);
}

void AddVoucherController::autoFillZoz()
{
    double left = amount().value_or(0);
    if (!(left > 0)) {
        snackbarV2(AlertType::warning, u"Please enter a valid amount"_s);
        return;
    }
    if (pendingBills.isEmpty()) {
        snackbarV2(AlertType::warning, voucherKind() == payment ? u"No pending purchase found"_s
                                                                : u"No pending sale found"_s);
        return;
    }
    const int decimals = decimalPoints;
    pendingBills.update([&](QList<PendingBill> &bills) {
        for (PendingBill &bill : bills)
            bill.paying = EntryFigure::shown(u"0.0"_s);
        for (PendingBill &bill : bills) {
            const double due = bill.due.value_or(0);
            const double take = left < due ? left : due;
            bill.paying = EntryFigure::shown(formatting::amount(take, decimals));
            left = plus(left, -take);
            if (!(left > 0))
                break;
        }
    });
}

QString AddVoucherController::billRemainingText() const
{
    const double whole = amount().value_or(0);
    // Plus zero: an exact match shows "0.0", never "-0.0".
    return u"Remaining "_s + formatting::plainNumber(plus(whole, -amountUsedZoz()) + 0.0) +
           u" of "_s + formatting::plainNumber(whole);
}

// ---- Projects

void AddVoucherController::chooseProject(const std::optional<ProjectModel> &project)
{
    selectedProject = project;
    if (project)
        projectAmountHandler();
    else
        showProjectEntry();
}

void AddVoucherController::setProjectAmount(const QString &typed)
{
    projectAmount = typed;
    showProjectEntry();
}

void AddVoucherController::showProjectEntry()
{
    ProjectLine shown;
    shown.project = selectedProject;
    shown.amount = EntryFigure::readTyped(projectAmount());
    projectEntry = shown;
}

void AddVoucherController::projectAmountHandler()
{
    setProjectAmount(
        formatting::plainNumber(plus(amount().value_or(0), -amountUsedProject()) + 0.0));
}

double AddVoucherController::amountUsedProject() const
{
    std::vector<double> terms;
    for (const ProjectLine &line : projectLines.get())
        terms.push_back(line.amount.value_or(0));
    return decimal_sum::sum(terms);
}

bool AddVoucherController::addProjectWiseLineHandler()
{
    const std::optional<double> typed = EntryFigure::readTyped(projectAmount());
    if (!typed) {
        snackbarV2(AlertType::error, entry_screen::notANumber(u"the project's Amount"));
        return false;
    }
    const double a = *typed;
    const double b = amount().value_or(0);
    const double used = amountUsedProject();
    const auto refuse = [](const QString &text) {
        snackbarV2(AlertType::error, text);
        return false;
    };
    if (b == 0)
        return refuse(u"Amount filed are required"_s);
    if (!selectedProject || selectedProject->id.value_or(QString()).isEmpty() || a == 0)
        return refuse(u"Project and amount fileds are required"_s);
    if (round4(a) > round4(b))
        return refuse(u"Please enter a amount less than or equal to salary"_s);
    if (round4(plus(used, a)) > round4(b))
        return refuse(u"Amount fully used"_s);
    ProjectLine line;
    line.project = selectedProject;
    line.amount = a;
    projectLines.append(line);
    selectedProject.reset();
    setProjectAmount(QString());
    Q_EMIT projectLineAdded();
    return true;
}

void AddVoucherController::removeProjectHandler(qsizetype index)
{
    if (index >= 0 && index < projectLines.size())
        projectLines.removeAt(index);
}

QString AddVoucherController::projectRemainingText() const
{
    const double whole = amount().value_or(0);
    return u"Remaining "_s + formatting::plainNumber(plus(whole, -amountUsedProject()) + 0.0) +
           u" of "_s + formatting::plainNumber(whole);
}

// ---- Saving

std::optional<double> AddVoucherController::amount() const
{
    return EntryFigure::readTyped(amountController());
}

QString AddVoucherController::savedMessage() const
{
    return voucherKind() == receipt ? u"Receipt Voucher has been saved"_s
                                    : u"Payment Voucher has been saved"_s;
}

std::optional<VoucherModel> AddVoucherController::buildVoucher()
{
    const auto refuse = [](AlertType type, const QString &text) -> std::optional<VoucherModel> {
        snackbarV2(type, text);
        return std::nullopt;
    };
    if (isLoading())
        return refuse(AlertType::warning, u"Please wait"_s);
    if (accountId(paymentAccount()).isEmpty() || partyId().isEmpty())
        return refuse(AlertType::error, u"Please Select From & To Accounts"_s);
    const std::optional<double> typed = amount();
    // A lone "." would go out as a silent 0: the field is named instead.
    if (!typed)
        return refuse(AlertType::error, entry_screen::notANumber(u"Amount"));
    const double whole = *typed;
    if (!(whole > 0))
        return refuse(AlertType::error, u"Please enter a valid amount"_s);
    const QDateTime date = dateController();
    if (!date.isValid())
        return refuse(AlertType::error, u"Enter a valid date and time in Date"_s);
    const bool isReceipt = voucherKind() == receipt;
    const std::optional<VoucherSeriesModel> series =
        getVoucherSeriesHelper(isReceipt ? u"Receipt Voucher"_s : u"Payment Voucher"_s);

    const QString voucherType = isReceipt ? u"Sales"_s : u"Purchases"_s;
    const auto settle = [&](const PendingBill &bill, double paid) {
        BbbmLine line;
        line.voucherId = bill.id.value_or(QString());
        line.voucherNo = bill.number.value_or(QString());
        line.amountDue = bill.due.value_or(0);
        line.amountPaid = paid;
        line.voucherType = voucherType;
        return line;
    };
    QList<BbbmLine> bills;
    std::vector<double> given;
    const QList<PendingBill> &open = pendingBills.get();
    for (qsizetype i = 0; i < open.size(); ++i) {
        const PendingBill &bill = open.at(i);
        if (!bill.paying.isNumber())
            return refuse(AlertType::error, entry_screen::lineRefusal(u"Paying", i));
        const double paid = bill.paying.value;
        if (!(paid > 0))
            continue;
        // More than a bill owes would leave it overpaid on the server; the switch (or a held
        // Save) is the user saying so on purpose.
        if (!ignoreUsageAlert() && bill.due && round4(paid) > round4(*bill.due))
            return refuse(AlertType::error, u"The amount paid on bill "_s +
                                                bill.number.value_or(QString()) +
                                                u" is more than its due "_s +
                                                formatting::amount(*bill.due, decimalPoints));
        bills.append(settle(bill, paid));
        given.push_back(paid);
    }
    // Bills may take less than the voucher (the rest stays on account), never more: that would
    // settle money that was never paid.
    const double allocated = decimal_sum::sum(given);
    if (round4(allocated) > round4(whole))
        return refuse(AlertType::error,
                      u"The bills come to "_s + formatting::amount(allocated, decimalPoints) +
                          u", more than the amount "_s + formatting::amount(whole, decimalPoints));
    if (bills.isEmpty() && !voucherId.isEmpty()) {
        const auto named = std::find_if(open.cbegin(), open.cend(), [this](const PendingBill &b) {
            return b.id.value_or(QString()) == voucherId;
        });
        if (named != open.cend()) {
            if (round4(whole) > round4(named->due.value_or(0)) && !ignoreUsageAlert())
                return refuse(AlertType::error,
                              u"Maximum amound should be due amount of the voucher"_s);
            bills.append(settle(*named, whole));
        }
    }
    if (projectLines.isEmpty() && !projectId.isEmpty()) {
        ProjectModel project;
        project.id = projectId;
        project.isActive = true;
        ProjectLine line;
        line.project = project;
        line.amount = whole;
        projectLines.append(line);
    }
    if (round4(amountUsedProject()) > round4(whole))
        return refuse(AlertType::error, u"The projects come to "_s +
                                            formatting::amount(amountUsedProject(), decimalPoints) +
                                            u", more than the amount "_s +
                                            formatting::amount(whole, decimalPoints));

    const std::optional<AccountModel> party = partyAccount();
    const std::optional<AccountModel> own = paymentAccount();
    TransactionModel line;
    line.name = party->name;
    line.amount = whole;
    line.from = isReceipt ? party : own;
    line.to = isReceipt ? own : party;
    line.narration = narrationController();
    line.isBbbmEnabled = !bills.isEmpty();
    line.bbbmLines = bills;
    line.isProjectWiseEnabled = !projectLines.isEmpty();
    line.projectLines = projectLines.get();
    transactionLine = line;

    VoucherModel voucher;
    voucher.location = api::selectedLocationId();
    voucher.description = narrationController();
    voucher.date = DateTimeValue::local(date);
    voucher.finalTotal = round4(whole);
    voucher.transactionLines = QList<TransactionModel>{line};
    if (series && series->id)
        voucher.voucherSeries = series->id;
    return voucher;
}

QCoro::Task<bool> AddVoucherController::saveHandler()
{
    const std::optional<VoucherModel> voucher = buildVoucher();
    if (!voucher)
        co_return false;
    const bool isReceipt = voucherKind() == receipt;
    const QString message = savedMessage();
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const QByteArray body = QByteArray::fromStdString(voucherModelToJson(*voucher));
    const auto send =
        isReceipt ? &MasterServices::postReceiptVoucher : &MasterServices::postPaymentVoucher;
    const api::Result<bool> taken = api::failureToast(co_await send(body));
    if (!self)
        co_return false;
    busy.release();
    if (!taken || !*taken)
        co_return false;
    snackbarV2(AlertType::success, message);
    Q_EMIT saved();
    co_return true;
}
