#include "app/modules/vouchers/controllers/voucher_list_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/event_hub.h"
#include "app/data/api/services/master_services.h"
#include "app/helpers/account_group_source.h"
#include "app/helpers/guarded_action.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_events.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/constants.h"
#include "app/utils/formatting.h"
#include "app/widgets/snackbar.h"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString removeQuestion = u"Are you sure you want to remove"_s;

QString accountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

QString periodText(const DatePeriod::Range &range)
{
    return DatePeriod::text(range);
}

QString nameOf(const std::optional<AccountModel> &account)
{
    return account ? account->name.value_or(QString()) : QString();
}

QString dateText(const VoucherModel &v)
{
    return v.date && v.date->isValid()
               ? formatting::date(v.date->dateTime().toLocalTime(), u"dd-MM-yyyy")
               : QString();
}

QString narration(const VoucherModel &v)
{
    return v.description.value_or(u"N/A"_s);
}

grid::GridColumn column(QString title, QString field, double minWidth, double width,
                        Qt::Alignment alignment = Qt::AlignLeft)
{
    return {.title = std::move(title),
            .field = std::move(field),
            .width = width,
            .minWidth = minWidth,
            .alignment = alignment};
}

QByteArray jsonOf(const boost::json::object &object)
{
    return QByteArray::fromStdString(boost::json::serialize(object));
}

boost::json::string jsonText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

// The list's own right or the one over every voucher.
bool mayDelete(const VoucherListKind &kind)
{
    if (SessionState::granted({deleteAllVouchers.toString(), kind.deletePermission}))
        return true;
    snackbarV2(AlertType::error, guarded::notAuthorized());
    return false;
}

} // namespace

const QStringList &VoucherListController::accountTypes()
{
    // The filter offers the same account types as the account form.
    return ::accountTypes();
}

namespace {

rule::Choices typeChoices()
{
    QList<std::pair<QString, QString>> choices;
    for (const QString &type : VoucherListController::accountTypes())
        choices.append({type, type});
    return rule::choices(std::move(choices));
}

} // namespace

VoucherListController::VoucherListController(const VoucherListKind &kind, QObject *parent)
    : QObject(parent)
    , vouchers(&MasterServices::getPaymentVouchersV2,
               {.fixed = {{u"voucherType"_s, kind.voucherType}},
                .ownKeysFirst = true,
                .delayMs = reloadPause})
    , groupController(u"Group"_s)
    , typeController(u"Type"_s, typeChoices())
    , accountController(u"Account"_s, &accountName)
    , period(u"Date"_s, &periodText, rule::hint(u"Select Date"_s))
    , filter([this](bool reset) { filterHandler(reset); }, {{groupController, u"group"_s},
                                                            {typeController, u"type"_s},
                                                            {accountController, u"account"_s},
                                                            {period, u"from"_s, u"to"_s}})
    , m_kind(&kind)
{
    // A page move sends the panel's choices as they stand, applied or not.
    vouchers.setParamsOnMove([this] { return ownKeys(); });
    // The ticks name vouchers of the page shown: a page that came back starts without any.
    connect(&vouchers, &RxBase::changed, this, [this] {
        if (!vouchers.error() && !selectedVoucherIds.isEmpty())
            selectedVoucherIds.clear();
    });
    // A voucher deleted on its page leaves this page at once; the counters follow with the
    // reload.
    EventHub::subscribe<VoucherDeletedEvent>(this, [this](const VoucherDeletedEvent &event) {
        const bool shown =
            std::any_of(vouchers().cbegin(), vouchers().cend(),
                        [&event](const VoucherModel &v) { return v.id == event.id; });
        if (!shown)
            return;
        vouchers.update([&event](QList<VoucherModel> &all) {
            all.removeIf([&event](const VoucherModel &v) { return v.id == event.id; });
        });
        getVouchers();
    });
    offerGroups();
    getVouchers();
}

void VoucherListController::offerGroups()
{
    QList<std::pair<QString, QString>> choices;
    if (isAccountGroupEnabled()) {
        for (const AccountGroupModel &group : accountGroupsOnHand()) {
            if (group.id)
                choices.append({*group.id, group.name.value_or(QString())});
        }
    }
    groupController.setChoices(std::move(choices));
}

grid::RecordColumns<VoucherModel> VoucherListController::columnsFor(const VoucherListKind &kind)
{
    using namespace grid::look;
    using M = VoucherModel;
    const bool journal = kind.isJournal();
    const bool receipt = kind.isReceipt();
    grid::RecordColumns<M> c;
    c.add(grid::idColumn(kind.of == VoucherListKind::Of::payment ? 0 : 15),
          [](const M &v) { return grid::gridValue(v.id); });
    grid::GridColumn serial = grid::serialColumn(10);
    serial.minWidth = journal ? 10 : 5;
    // The position on the page is no value the server can order the payments by.
    serial.noMenu = kind.of == VoucherListKind::Of::payment;
    c.add(std::move(serial));
    c.numberEachPage();

    grid::GridColumn date =
        column(u"Date"_s, u"date"_s, journal ? 25 : 10, journal ? 25 : 10, Qt::AlignCenter);
    date.frozen = true;
    date.footer = grid::FooterKind::label;
    c.add(std::move(date), [](const M &v) { return grid::GridValue(dateText(v)); });
    c.add(column(u"Voucher No"_s, u"voucherNo"_s, journal ? 20 : 10, journal ? 20 : 10),
          &M::voucherNo);
    c.add(column(u"Narration"_s, u"description"_s, journal ? 25 : 15, journal ? 25 : 15),
          [](const M &v) { return grid::GridValue(narration(v)); });
    if (!journal) {
        grid::GridColumn account = column(u"Account"_s, u"account"_s, 25, 25);
        // The payment list's account names are made here, not held by the server.
        account.noMenu = !receipt;
        c.add(std::move(account),
              [receipt](const M &v) { return grid::GridValue(accountText(v, receipt)); });
    }
    c.add(u"Amount"_s, &M::finalTotal, journal ? 20 : 10, paisa | right | total,
          &ThemeRoles::success);
    c.actions(journal ? 25 : 15, {grid::RowAction::view(), grid::RowAction::edit(),
                                  grid::RowAction::print(), grid::RowAction::remove()});
    // The widths are shares of the room the grid has: beside the side menu the row's buttons
    // stay in view rather than past the grid's right edge.
    c.shrinkable();
    return c;
}

QString VoucherListController::accountText(const VoucherModel &voucher, bool receipt)
{
    const QList<TransactionModel> lines =
        voucher.transactionLines.value_or(QList<TransactionModel>());
    QString own;
    QStringList others;
    if (!lines.isEmpty())
        own = nameOf(receipt ? lines.first().to : lines.first().from);
    if (own.isEmpty())
        own = u"N/A"_s;
    for (const TransactionModel &line : lines)
        others.append(nameOf(receipt ? line.from : line.to));
    return own + (receipt ? u" <- "_s : u" -> "_s) + others.join(u',') + u' ';
}

api::Query VoucherListController::ownKeys() const
{
    api::Query keys;
    if (!typeController().isEmpty())
        keys.append({u"type"_s, typeController()});
    if (!groupController().isEmpty())
        keys.append({u"group"_s, groupController()});
    if (const std::optional<AccountModel> &account = accountController();
        account && account->id && !account->id->isEmpty())
        keys.append({u"account"_s, *account->id});
    if (const std::optional<DatePeriod::Range> &range = period()) {
        if (range->start.isValid())
            keys.append({u"from"_s, formatting::date(range->start, u"dd-MM-yyyy")});
        if (range->end.isValid())
            keys.append({u"to"_s, formatting::date(range->end, u"dd-MM-yyyy")});
    }
    return keys;
}

void VoucherListController::getVouchers()
{
    offerGroups();
    vouchers.setParams(ownKeys(), true);
}

void VoucherListController::getData(int page, int size)
{
    vouchers.goTo(page, size);
}

void VoucherListController::filterHandler(bool isReset)
{
    // Reset has emptied the fields; the journal list stays on its page.
    vouchers.setParams(ownKeys(), isReset && m_kind->isJournal());
}

void VoucherListController::handleSelectVoucher(const QString &id)
{
    if (id.isEmpty())
        return;
    const qsizetype at = selectedVoucherIds().indexOf(id);
    if (at >= 0)
        selectedVoucherIds.removeAt(at);
    else
        selectedVoucherIds.append(id);
}

void VoucherListController::bulkSelectAll()
{
    if (!selectedVoucherIds.isEmpty()) {
        selectedVoucherIds.clear();
        return;
    }
    QList<QString> page;
    for (const VoucherModel &voucher : vouchers.get()) {
        if (voucher.id && !page.contains(*voucher.id))
            page.append(*voucher.id);
    }
    selectedVoucherIds.assign(std::move(page));
}

bool VoucherListController::showBatchUpdateDialogue() const
{
    if (selectedVoucherIds.isEmpty()) {
        snackbarV2(AlertType::warning, u"Please Select Vouchers"_s);
        return false;
    }
    return true;
}

QCoro::Task<bool> VoucherListController::bulkDeleteHandler(std::function<void()> closePanel)
{
    if (!mayDelete(*m_kind))
        co_return false;
    if (selectedVoucherIds.isEmpty()) {
        snackbarV2(AlertType::error, u"Please select at least one voucher"_s);
        co_return false;
    }
    if (closePanel)
        closePanel();
    boost::json::array ids;
    for (const QString &id : selectedVoucherIds.get())
        ids.push_back(jsonText(id));
    const QByteArray body = jsonOf({{"_id", std::move(ids)}, {"type", jsonText(m_kind->bulkType)}});
    QPointer self(this);
    const auto remove = [self, body]() -> QCoro::Task<api::Result<bool>> {
        std::optional<BusyGuard> busy;
        if (self)
            busy.emplace(self->isDeleting);
        QCoro::Task<api::Result<bool>> sent = MasterServices::bulkDeleteVouchers(body);
        co_return co_await std::move(sent);
    };
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.mpin = true, .confirm = removeQuestion}, remove, u"Vouchers Has Been Deleted"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self || !removed)
        co_return false;
    getVouchers();
    co_return true;
}

QCoro::Task<> VoucherListController::deleteHandler(VoucherModel voucher)
{
    const QString id = voucher.id.value_or(QString());
    if (id.isEmpty() || m_deleting.contains(id))
        co_return;
    if (!mayDelete(*m_kind))
        co_return;
    QPointer self(this);
    m_deleting.insert(id);
    const QByteArray body = jsonOf({{"_id", jsonText(id)}});
    const bool journal = m_kind->isJournal();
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
    QCoro::Task<std::optional<bool>> removing = guardedAction(
        {.mpin = true, .confirm = removeQuestion}, remove, u"Voucher Has Been Deleted"_s);
    const std::optional<bool> removed = co_await std::move(removing);
    if (!self)
        co_return;
    m_deleting.remove(id);
    if (removed)
        getVouchers();
}

void VoucherListController::addHandler()
{
    const QPointer self(this);
    vouchers::openEntry(*m_kind, std::nullopt, [self] {
        if (self)
            self->getVouchers();
    });
}

void VoucherListController::editHandler(const VoucherModel &voucher)
{
    const QPointer self(this);
    vouchers::openEntry(*m_kind, voucher, [self] {
        if (self)
            self->getVouchers();
    });
}

void VoucherListController::openDetails(const VoucherModel &voucher)
{
    PageStack::push(routes::voucherDetails, {voucher});
}

void vouchers::openEntry(const VoucherListKind &kind, std::optional<VoucherModel> voucher,
                         std::function<void()> onClose)
{
    const bool isEdit = voucher.has_value();
    switch (kind.of) {
    case VoucherListKind::Of::payment:
        PageStack::push(routes::addPaymentVoucher,
                        {isEdit, std::move(voucher), std::move(onClose)});
        return;
    case VoucherListKind::Of::receipt:
        PageStack::push(routes::addReceiptVoucher,
                        {isEdit, std::move(voucher), std::move(onClose)});
        return;
    case VoucherListKind::Of::journal:
        PageStack::push(routes::addJournal, {isEdit, std::move(voucher), std::move(onClose)});
        return;
    }
}

PaymentsController::PaymentsController()
    : VoucherListController(VoucherListKind::payments())
{}

ReceiptsController::ReceiptsController()
    : VoucherListController(VoucherListKind::receipts())
{}

JournalController::JournalController()
    : VoucherListController(VoucherListKind::journals())
{}
