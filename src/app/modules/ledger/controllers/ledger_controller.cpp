#include "app/modules/ledger/controllers/ledger_controller.h"

#include "app/core/provided.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/ledger_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/transaction_helper.h"
#include "app/modules/ledger/widgets/pdf_print_ledger.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/filename_santizer.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

AccountModel routeAccount()
{
    const std::optional<route_args::Ledger> given = PageStack::arguments(routes::ledger);
    return given ? given->account : AccountModel();
}

QString selectedLocationId()
{
    const SessionState *session = SessionState::instance();
    return session ? session->selectedLocation().id.value_or(QString()) : QString();
}

// The entry's day as the server wrote it, for the grid to show, sort and filter.
grid::GridValue entryDay(const TransactionModel &entry)
{
    if (!entry.date || !entry.date->isValid())
        return {};
    return entry.date->dateTime();
}

grid::GridValue amountOn(const TransactionModel &entry, const QString &accountId, bool credit)
{
    const std::optional<bool> side =
        LedgerHelpers::getTransactionTypeWithTransaction(entry, accountId);
    if (side != credit)
        return {};
    return entry.amount.value_or(0);
}

} // namespace

LedgerController::LedgerController(QObject *parent)
    : LedgerController(routeAccount(), QDate::currentDate(), parent)
{}

LedgerController::LedgerController(AccountModel given, QDate today, QObject *parent)
    : QObject(parent)
    , account(
          std::move(given), [this] { return MasterServices::getAccountDetails(accountId()); }, this)
    , transactions(api::RecordList<TransactionModel>::QuerySource([this](api::Query query) {
                       return MasterServices::getLedgerData(accountId(), std::move(query));
                   }),
                   api::FailureToast::on(), this)
{
    // Every load that came back starts the cards again from the first page.
    connect(&transactions, &api::ListBase::changed, this, [this] {
        if (!transactions.error())
            currentPage = 0;
    });
    const QDate first(today.year(), today.month(), 1);
    fromDate = first.toString(u"dd-MM-yyyy"_s);
    toDate = first.addMonths(1).addDays(-1).toString(u"dd-MM-yyyy"_s);
}

void LedgerController::loadOnce()
{
    if (m_loaded)
        return;
    m_loaded = true;
    getData();
}

QString LedgerController::accountId() const
{
    return account().id.value_or(QString());
}

api::Query LedgerController::query() const
{
    return {{u"from"_s, fromDate()},
            {u"to"_s, toDate()},
            {u"location"_s, selectedLocationId()},
            {u"expanded"_s, expanded() ? u"true"_s : u"false"_s}};
}

QString LedgerController::rangeLabel() const
{
    if (fromDate().isEmpty() || toDate().isEmpty())
        return {};
    return u"("_s + fromDate() + u" to "_s + toDate() + u")"_s;
}

void LedgerController::getData()
{
    getDetails();
    getTransactions();
}

void LedgerController::getDetails()
{
    account.reload();
}

void LedgerController::getTransactions()
{
    transactions.setParams(query());
}

void LedgerController::searchHandler(bool reset)
{
    if (reset) {
        fromDate = QString();
        toDate = QString();
    }
    getTransactions();
}

std::optional<bool> LedgerController::sideOf(const TransactionModel &entry) const
{
    return LedgerHelpers::getTransactionTypeWithTransaction(entry, accountId());
}

double LedgerController::totalDebititValue() const
{
    double sum = 0;
    for (const TransactionModel &entry : transactions())
        if (isTypeDebit(entry))
            sum += entry.amount.value_or(0);
    return sum;
}

double LedgerController::totalCreditValue() const
{
    double sum = 0;
    for (const TransactionModel &entry : transactions())
        if (isTypeCredit(entry))
            sum += entry.amount.value_or(0);
    return sum;
}

QList<TransactionModel> LedgerController::pagintedList() const
{
    return card_pages::of(transactions(), currentPage());
}

int LedgerController::allPages() const
{
    return card_pages::last(transactions.size());
}

void LedgerController::nextPageHandler()
{
    card_pages::next(currentPage, allPages(), transactions.isLoading());
}

void LedgerController::prevPageHandler()
{
    card_pages::previous(currentPage, transactions.isLoading());
}

grid::RecordColumns<TransactionModel> LedgerController::columns(const QString &accountId,
                                                                std::optional<double> balance)
{
    using namespace grid::look;
    using M = TransactionModel;
    grid::RecordColumns<M> c;
    // Every row carries an "id", so the spreadsheet's totals count every entry, also one
    // without a voucher number.
    c.add(
        u"Row"_s, u"id"_s, 0, [](const M &e) { return e.id.value_or(u"-"_s); }, hidden);
    c.add(u"ID"_s, &M::refId, 0, hidden | frozen | noMenu);
    c.add(u"ID"_s, &M::refType, 0, hidden | frozen | noMenu);
    c.add(u"Date"_s, u"date"_s, 10, &entryDay, date | centre | frozen | totalLabel);
    c.add(u"Id"_s, &M::transactionNo, 10, centre | frozen);
    c.add(u"Description"_s, &M::description, 30);
    c.add(
        u"Debit"_s, u"debit"_s, 15,
        [accountId](const M &e) { return amountOn(e, accountId, false); }, money | total);
    c.add(
        u"Credit"_s, u"credit"_s, 15,
        [accountId](const M &e) { return amountOn(e, accountId, true); }, money | total);
    grid::GridColumn balanceColumn{.title = u"Balance"_s,
                                   .field = u"balance"_s,
                                   .width = 15,
                                   .minWidth = 15,
                                   .alignment = Qt::AlignCenter,
                                   .footer = grid::FooterKind::fixed,
                                   .footerText = formatting::twoDecimals(balance.value_or(0)),
                                   .footerColor = balance.value_or(0) < 0 ? &ThemeRoles::warning
                                                                          : &ThemeRoles::success};
    c.add(balanceColumn, [](const M &e) {
        return grid::GridValue(formatting::twoDecimals(e.balance.value_or(0)));
    });
    c.add(u"Narration"_s, &M::narration, 20, centre);
    return c;
}

grid::RecordColumns<TransactionModel> LedgerController::columnsF2(const QString &accountId)
{
    using namespace grid::look;
    using M = TransactionModel;
    grid::RecordColumns<M> c;
    c.add(
        u"Row"_s, u"id"_s, 0, [](const M &e) { return e.id.value_or(u"-"_s); }, hidden);
    c.add(u"Date"_s, u"dateF2"_s, 25, &entryDay, date | centre | frozen | totalLabel);
    c.add(
        u"Type"_s, u"typeF2"_s, 10,
        [accountId](const M &e) {
            const std::optional<bool> side =
                LedgerHelpers::getTransactionTypeWithTransaction(e, accountId);
            return !side ? QString() : *side ? u"Cr"_s : u"Dr"_s;
        },
        centre | frozen);
    c.add(u"Particulars"_s, u"descriptionF2"_s, 40,
          [](const M &e) { return e.description.value_or(QString()); });
    c.add(
        u"Voucher Type"_s, u"vchTypeF2"_s, 15,
        [](const M &e) { return e.type.value_or(QString()); }, centre);
    c.add(
        u"Voucher No"_s, u"vchNoF2"_s, 15,
        [](const M &e) { return e.transactionNo.value_or(QString()); }, centre);
    c.add(
        u"Debit"_s, u"debitF2"_s, 15,
        [accountId](const M &e) {
            const grid::GridValue v = amountOn(e, accountId, false);
            return std::holds_alternative<double>(v) ? v : grid::GridValue(0.0);
        },
        money | total);
    c.add(
        u"Credit"_s, u"creditF2"_s, 15,
        [accountId](const M &e) {
            const grid::GridValue v = amountOn(e, accountId, true);
            return std::holds_alternative<double>(v) ? v : grid::GridValue(0.0);
        },
        money | total);
    return c;
}

QStringList LedgerController::totalFields() const
{
    return ledgerFormat() == f1 ? QStringList{u"credit"_s, u"debit"_s}
                                : QStringList{u"creditF2"_s, u"debitF2"_s};
}

QString LedgerController::exportTitle(bool pdf) const
{
    QString title = account().name.value_or(QString()) + u" Ledger"_s;
    const QString customId = account().customId.value_or(QString());
    if (pdf && !customId.isEmpty())
        title += u" ("_s + customId + u")"_s;
    return title;
}

QString LedgerController::printFileName() const
{
    const QString name = account().name.value_or(QString());
    return name.isEmpty() ? u"Account"_s : sanitizeFilename(name);
}

void LedgerController::onTapTableRowHandler(const TransactionModel &entry)
{
    handleOnTapTransaction(entry.refType, entry.refId);
}

void LedgerController::addVoucher(const QString &kind, QWidget *context)
{
    VoucherEntry *entry = provided::find<VoucherEntry>();
    if (!entry) {
        snackbarV2(AlertType::info, u"Adding a payment is not available yet"_s);
        return;
    }
    const QPointer<LedgerController> self(this);
    entry->addVoucherHandler(
        kind, account(),
        [self] {
            if (self)
                self->getData();
        },
        {}, context);
}

void LedgerController::editAccount()
{
    snackbarV2(AlertType::info, u"Editing an account is not available yet"_s);
}

QCoro::Task<QByteArray> LedgerController::statement() const
{
    const ledger_print::Statement shown{
        .format = ledgerFormat() == f1 ? ledger_print::Format::f1 : ledger_print::Format::f2,
        .entries = transactions(),
        .account = account(),
        .from = fromDate(),
        .to = toDate(),
        .business =
            SessionState::instance() ? SessionState::instance()->business() : BusinessModel(),
        .location = SessionState::instance() ? SessionState::instance()->selectedLocation()
                                             : LocationModel(),
    };
    co_return co_await PdfPrintLedger::generate(shown);
}

QCoro::Task<> LedgerController::printHandler()
{
    QPointer self(this);
    QCoro::Task<QByteArray> writing = statement();
    const QByteArray pdf = co_await std::move(writing);
    if (!self)
        co_return;
    if (pdf.isEmpty()) {
        snackbarV2(AlertType::error, u"The statement could not be written"_s);
        co_return;
    }
    pushPdfPreview(pdf, printFileName(), true);
}
