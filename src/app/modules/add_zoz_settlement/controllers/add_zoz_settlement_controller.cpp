#include "app/modules/add_zoz_settlement/controllers/add_zoz_settlement_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/session_location.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

AddZozSettlementController::AddZozSettlementController(QObject *parent)
    : QObject(parent)
{
    rx::observe(this, {&vouchers, &selectedTypeIndex}, [this] { showVouchers(); });
}

const QStringList &AddZozSettlementController::voucherTypes()
{
    static const QStringList types{u"Sales"_s, u"Purchases"_s, u"Expense Purchases"_s};
    return types;
}

QString AddZozSettlementController::typeKey(int index)
{
    static const QStringList keys{u"sale"_s, u"purchase"_s, u"expensePurchase"_s};
    return keys.value(index);
}

QString AddZozSettlementController::title() const
{
    return u"Add ZOZ Settlement ("_s + account().name.value_or(QString()) + u")"_s;
}

void AddZozSettlementController::start(const std::optional<AccountModel> &party)
{
    if (party)
        account = *party;
    startTask(getVoucherData());
}

void AddZozSettlementController::onInit(
    const std::optional<route_args::AddZozSettlement> &arguments)
{
    start(arguments ? std::optional<AccountModel>(arguments->account) : std::nullopt);
}

void AddZozSettlementController::selectType(int index)
{
    selectedTypeIndex = std::clamp(index, 0, int(voucherTypes().size()) - 1);
    startTask(getVoucherData());
}

QCoro::Task<> AddZozSettlementController::getVoucherData()
{
    // A later fetch (another type tapped) makes every earlier reply stale.
    const quint64 mine = ++m_fetch;
    const QString id = account().id.value_or(QString());
    // Without the party's id nothing is asked.
    if (id.isEmpty())
        co_return;
    const QString type = voucherTypes().value(selectedTypeIndex());
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    vouchers.assign({});
    const api::Result<QList<LedgerAioItemModel>> fetched =
        api::failureToast(co_await MasterServices::getVouchersForZozSettlement(id, type));
    if (!self || mine != m_fetch || !fetched)
        co_return;
    vouchers.assign(*fetched);
}

QList<LedgerAioItemModel> AddZozSettlementController::getVouchers() const
{
    const QString key = typeKey(selectedTypeIndex());
    QList<LedgerAioItemModel> listed;
    for (const LedgerAioItemModel &voucher : vouchers.get())
        if (voucher.type == key)
            listed.append(voucher);
    return listed;
}

void AddZozSettlementController::showVouchers()
{
    shownVouchers.assign(getVouchers());
}

bool AddZozSettlementController::isVoucherAlreadyAdded(const QString &voucherId) const
{
    const QList<VoucherLine> &lines = voucherLines.get();
    return std::any_of(lines.cbegin(), lines.cend(), [&](const VoucherLine &line) {
        return line.voucherId.value_or(QString()) == voucherId;
    });
}

void AddZozSettlementController::handleSelectVoucher(const LedgerAioItemModel &voucher)
{
    const QString id = voucher.id.value_or(QString());
    if (isVoucherAlreadyAdded(id)) {
        removeVoucherHandler(id);
        return;
    }
    VoucherLine line;
    line.voucherType = voucher.type;
    line.voucherId = voucher.id;
    line.voucherNo = voucher.voucherNo;
    // The voucher's whole amount, not what is still due on it: the server settles the rest.
    line.amount = voucher.amount;
    voucherLines.append(line);
}

bool AddZozSettlementController::allListedAdded() const
{
    const QList<LedgerAioItemModel> listed = getVouchers();
    return !listed.isEmpty() &&
           std::all_of(listed.cbegin(), listed.cend(), [this](const LedgerAioItemModel &v) {
               return isVoucherAlreadyAdded(v.id.value_or(QString()));
           });
}

void AddZozSettlementController::selectAllVouchers()
{
    const QList<LedgerAioItemModel> listed = getVouchers();
    if (allListedAdded()) {
        for (const LedgerAioItemModel &voucher : listed)
            removeVoucherHandler(voucher.id.value_or(QString()));
        return;
    }
    // Those already in stay in, where they were; the others follow in the table's order.
    for (const LedgerAioItemModel &voucher : listed)
        if (!isVoucherAlreadyAdded(voucher.id.value_or(QString())))
            handleSelectVoucher(voucher);
}

void AddZozSettlementController::removeVoucherHandler(const QString &voucherId)
{
    voucherLines.update([&](QList<VoucherLine> &lines) {
        lines.removeIf([&](const VoucherLine &line) {
            return line.voucherId.value_or(QString()) == voucherId;
        });
    });
}

std::optional<ZozSettlementModel> AddZozSettlementController::buildSettlement()
{
    if (voucherLines.isEmpty()) {
        snackbarV2(AlertType::error, u"No vouchers selected"_s);
        return std::nullopt;
    }
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please wait while we save the voucher"_s);
        return std::nullopt;
    }
    ZozSettlementModel settlement;
    settlement.location = api::selectedLocationId();
    settlement.narration = narrationText();
    settlement.account = account();
    settlement.voucherLines = voucherLines.get();
    return settlement;
}

QCoro::Task<bool> AddZozSettlementController::saveHandler()
{
    const std::optional<ZozSettlementModel> settlement = buildSettlement();
    if (!settlement)
        co_return false;
    QPointer self(this);
    BusyCount::Hold busy(isLoading);
    const api::Result<bool> taken =
        api::failureToast(co_await MasterServices::postZozSettlementVoucher(
            QByteArray::fromStdString(zozSettlementModelToJson(*settlement))));
    if (!self)
        co_return false;
    busy.release();
    if (!taken || !*taken)
        co_return false;
    snackbarV2(AlertType::success, u"ZOZ Settlement Voucher Created"_s);
    co_return true;
}

QCoro::Task<> AddZozSettlementController::save()
{
    QPointer self(this);
    if (co_await saveHandler() && self)
        PageStack::back();
}
