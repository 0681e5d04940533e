#include "app/modules/ledger_aio/controllers/ledger_aio_controller.h"

#include "app/helpers/ledger_entry_cards.h"

#include "app/data/api/services/master_services.h"
#include "app/helpers/ledger_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/ledger_aio/widgets/pdf_print_ledger_aio.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

AccountModel routeAccount()
{
    const std::optional<route_args::LedgerAio> given = PageStack::arguments(routes::ledgerAio);
    return given ? given->account : AccountModel();
}

// The entries of the period, walked for the account before the list shows them.
QCoro::Task<api::Result<QList<LedgerAioItemModel>>> walked(QString id, double opening,
                                                           api::Query query)
{
    api::Result<QList<LedgerAioItemModel>> entries =
        co_await MasterServices::getLedgerAio(id, std::move(query));
    if (entries)
        LedgerAioController::setBalanceValueHandler(*entries, id, opening);
    co_return entries;
}

double signedAmount(const LedgerAioItemModel &entry, bool credit)
{
    const double amount = entry.amount.value_or(0);
    return credit ? -amount : amount;
}

} // namespace

LedgerAioController::LedgerAioController(QObject *parent)
    : LedgerAioController(routeAccount(), parent)
{}

LedgerAioController::LedgerAioController(AccountModel account, QObject *parent)
    : QObject(parent)
    , accountModel(std::move(account))
    , ledgerItems(api::RecordList<LedgerAioItemModel>::QuerySource([this](api::Query query) {
                      return walked(accountId(), accountModel.openingBalance.value_or(0),
                                    std::move(query));
                  }),
                  api::FailureToast::on(), this)
{
    connect(&ledgerItems, &api::ListBase::changed, this, [this] {
        if (!ledgerItems.error())
            currentPage = 0;
    });
}

QString LedgerAioController::accountId() const
{
    return accountModel.id.value_or(QString());
}

QString LedgerAioController::rangeLabel() const
{
    if (fromDate().isEmpty() || toDate().isEmpty())
        return {};
    return u"("_s + fromDate() + u" to "_s + toDate() + u")"_s;
}

void LedgerAioController::getTransactions()
{
    ledgerItems.setParams({{u"from"_s, fromDate()}, {u"to"_s, toDate()}});
}

void LedgerAioController::loadOnce()
{
    if (ledgerItems.hasLoaded() || ledgerItems.isLoading())
        return;
    getTransactions();
}

void LedgerAioController::setBalanceValueHandler(QList<LedgerAioItemModel> &entries,
                                                 const QString &accountId, double openingBalance)
{
    // The server's balance after the oldest entry that moves the account, less that entry's
    // own part, is where the period starts; a period's first entry is not the account's first.
    double running = openingBalance;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const LedgerAioItemModel &e = entries.at(i);
        const std::optional<bool> side = LedgerHelpers::getTransactionTypeWithAio(e, accountId);
        if (!side)
            continue;
        if (e.balance)
            running = *e.balance - signedAmount(e, *side);
        break;
    }
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        LedgerAioItemModel &e = entries[i];
        const std::optional<bool> side = LedgerHelpers::getTransactionTypeWithAio(e, accountId);
        if (!side)
            continue;
        running += signedAmount(e, *side);
        e.isCredit = *side;
        e.balance = running;
    }
}

QList<grid::GridColumn> LedgerAioController::getTableHead()
{
    return ledger_cards::itemGridColumns();
}

QList<grid::GridRow>
LedgerAioController::getTableRows(const QList<ledger_aio_item_model::ItemLine> &lines)
{
    return ledger_cards::itemGridRows(lines);
}

QList<LedgerAioItemModel> LedgerAioController::pagintedList() const
{
    return card_pages::of(ledgerItems(), currentPage());
}

int LedgerAioController::allPages() const
{
    return card_pages::last(ledgerItems.size());
}

void LedgerAioController::nextPageHandler()
{
    card_pages::next(currentPage, allPages(), ledgerItems.isLoading());
}

void LedgerAioController::prevPageHandler()
{
    card_pages::previous(currentPage, ledgerItems.isLoading());
}

double LedgerAioController::totalDebititValue() const
{
    double sum = 0;
    for (const LedgerAioItemModel &e : ledgerItems())
        if (e.isCredit == false)
            sum += e.amount.value_or(0);
    return sum;
}

double LedgerAioController::totalCreditValue() const
{
    double sum = 0;
    for (const LedgerAioItemModel &e : ledgerItems())
        if (e.isCredit == true)
            sum += e.amount.value_or(0);
    return sum;
}

QCoro::Task<QByteArray> LedgerAioController::print() const
{
    const SessionState *session = SessionState::instance();
    ledger_aio_print::Shown shown{
        .entries = ledgerItems(),
        .account = accountModel,
        .from = fromDate(),
        .to = toDate(),
        .business = session ? session->business() : BusinessModel(),
        .location = session ? session->selectedLocation() : LocationModel(),
        .printedAt = QDateTime::currentDateTime(),
    };
    co_return co_await PdfPrintLedgerAio::generate(std::move(shown));
}

QCoro::Task<> LedgerAioController::printHandler()
{
    QPointer self(this);
    QCoro::Task<QByteArray> writing = print();
    const QByteArray pdf = co_await std::move(writing);
    if (!self)
        co_return;
    if (pdf.isEmpty()) {
        snackbarV2(AlertType::error, u"The ledger could not be printed"_s);
        co_return;
    }
    pushPdfPreview(pdf, accountModel.name.value_or(QString()), true);
}
