#include "app/modules/voucher_details/controllers/voucher_details_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/detail_blocks.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/ledger_helper.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_events.h"
#include "app/helpers/voucher_helper.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

#include <boost/json/serialize.hpp>

using namespace Qt::StringLiterals;

namespace {

QString idOf(const std::optional<AccountModel> &account)
{
    return account ? account->id.value_or(QString()) : QString();
}

std::optional<bool> sideOf(const TransactionModel &line, const QString &type)
{
    const QString reference = type.toLower() == u"payment" ? idOf(line.to) : idOf(line.from);
    return LedgerHelpers::getTransactionTypeWithTransaction(line, reference);
}

// The kind's own delete right, beside the one over every voucher.
QString deleteRightOf(const QString &kind)
{
    if (kind == u"payment")
        return u"Delete Payment Vouchers"_s;
    if (kind == u"receipt")
        return u"Delete Receipt Vouchers"_s;
    return u"Delete Journals"_s;
}

} // namespace

VoucherDetailsController::VoucherDetailsController()
    : voucher([this] { return MasterServices::getVoucherDetails(m_id); })
    , decimalPoints(detail_blocks::businessDecimals())
{
    const std::optional<route_args::VoucherDetails> arguments =
        PageStack::arguments(routes::voucherDetails);
    m_id = arguments ? arguments->voucher.id.value_or(QString()).trimmed() : QString();
    // A page opened on no voucher asks the server nothing: the page says so instead.
    if (!m_id.isEmpty())
        voucher.reload();
}

QString VoucherDetailsController::kind() const
{
    return voucher().type.value_or(QString()).toLower();
}

bool VoucherDetailsController::isTypeDebit(const TransactionModel &line, const QString &type)
{
    return sideOf(line, type) == false;
}

bool VoucherDetailsController::isTypeCredit(const TransactionModel &line, const QString &type)
{
    return sideOf(line, type) == true;
}

double VoucherDetailsController::getTotalDebitAmount() const
{
    double sum = 0;
    const QString type = voucher().type.value_or(QString());
    for (const TransactionModel &line :
         voucher().transactionLines.value_or(QList<TransactionModel>()))
        if (isTypeDebit(line, type))
            sum += line.amount.value_or(0);
    return sum;
}

int VoucherDetailsController::totalDebitItem() const
{
    int count = 0;
    const QString type = voucher().type.value_or(QString());
    for (const TransactionModel &line :
         voucher().transactionLines.value_or(QList<TransactionModel>()))
        count += isTypeDebit(line, type) ? 1 : 0;
    return count;
}

double VoucherDetailsController::getTotalCreditAmount() const
{
    double sum = 0;
    const QString type = voucher().type.value_or(QString());
    for (const TransactionModel &line :
         voucher().transactionLines.value_or(QList<TransactionModel>()))
        if (isTypeCredit(line, type))
            sum += line.amount.value_or(0);
    return sum;
}

int VoucherDetailsController::totalCreditItem() const
{
    int count = 0;
    const QString type = voucher().type.value_or(QString());
    for (const TransactionModel &line :
         voucher().transactionLines.value_or(QList<TransactionModel>()))
        count += isTypeCredit(line, type) ? 1 : 0;
    return count;
}

QList<int> VoucherDetailsController::getTableColumnWidth() const
{
    return isZOZEnabled() ? QList<int>{4, 2, 2, 2, 1, 1} : QList<int>{4, 2, 2, 1, 1};
}

QString VoucherDetailsController::accountName() const
{
    const QString type = kind();
    if (type != u"payment" && type != u"receipt")
        return u"N/A"_s;
    const QList<TransactionModel> lines =
        voucher().transactionLines.value_or(QList<TransactionModel>());
    if (lines.isEmpty())
        return {};
    const std::optional<AccountModel> &account =
        type == u"payment" ? lines.first().from : lines.first().to;
    return account ? account->name.value_or(QString()) : QString();
}

QString VoucherDetailsController::debitAccountTypeName() const
{
    const QString type = kind();
    if (type == u"payment")
        return u"Payment Account"_s;
    if (type == u"receipt")
        return u"Received Account"_s;
    return {};
}

QString VoucherDetailsController::voucherMode() const
{
    const QString type = kind();
    const QList<TransactionModel> lines =
        voucher().transactionLines.value_or(QList<TransactionModel>());
    if ((type != u"payment" && type != u"receipt") || lines.isEmpty())
        return u"N/A"_s;
    const std::optional<AccountModel> &account =
        type == u"payment" ? lines.first().from : lines.first().to;
    const QString accountType = account ? account->type.value_or(QString()) : QString();
    if (accountType == u"Cash-in-hand")
        return u"Cash"_s;
    if (accountType == u"Bank Accounts")
        return u"Bank"_s;
    return u"N/A"_s;
}

void VoucherDetailsController::editButtonHandler(const QString &type)
{
    const QPointer self(this);
    // The page shows the server's voucher after every visit to its entry.
    const auto reload = [self] {
        if (self && !self->m_id.isEmpty())
            self->voucher.reload();
    };
    const QString kind = type.toLower();
    if (kind == u"payment")
        PageStack::push(routes::addPaymentVoucher, {true, voucher(), reload});
    else if (kind == u"receipt")
        PageStack::push(routes::addReceiptVoucher, {true, voucher(), reload});
    else if (kind == u"journal")
        PageStack::push(routes::addJournal, {true, voucher(), reload});
}

QCoro::Task<> VoucherDetailsController::deleteHandler(QString type)
{
    const QString kind = type.toLower();
    if (!SessionState::granted({u"Delete All Vouchers"_s, deleteRightOf(kind)})) {
        snackbarV2(AlertType::error, guarded::notAuthorized());
        co_return;
    }
    const QString id = voucher().id.value_or(QString());
    if ((kind != u"payment" && kind != u"receipt" && kind != u"journal") || id.isEmpty())
        co_return;
    const QByteArray utf8 = id.toUtf8();
    const boost::json::object key{
        {"_id", boost::json::string(utf8.constData(), std::size_t(utf8.size()))}};
    const QByteArray body = QByteArray::fromStdString(boost::json::serialize(key));
    const bool journal = kind == u"journal";
    QPointer self(this);
    const auto remove = [self, body, journal]() -> QCoro::Task<api::Result<bool>> {
        std::optional<BusyGuard> busy;
        if (self)
            busy.emplace(self->isDeleting);
        // Made before its await: GCC 12 destroys a temporary task of a co_await expression
        // while it runs.
        QCoro::Task<api::Result<bool>> sent = journal ? MasterServices::deleteJournalVoucher(body)
                                                      : MasterServices::deleteReceiptVoucher(body);
        co_return co_await std::move(sent);
    };
    QCoro::Task<std::optional<bool>> removing =
        guardedAction({.mpin = true, .confirm = u"Are you sure you want to remove"_s}, remove,
                      u"Voucher Has Been Deleted"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return;
    EventHub::publish(VoucherDeletedEvent{id});
    if (PageStack::current() == routes::voucherDetails)
        PageStack::back();
}

void VoucherDetailsController::printHandler(QWidget *context)
{
    printPaymentVoucherHandler(voucher(), context);
}
