#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/ledger_aio_item_model.h"
#include "app/data/models/zoz_settlement_model.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace route_args {
struct AddZozSettlement;
}

// The settlement of one party's open vouchers: the vouchers of the chosen type listed, those
// ticked gathered (across types) and posted together. The server pairs the bills; nothing is
// totalled here. Holds no widget.
class AddZozSettlementController : public QObject
{
    Q_OBJECT
public:
    using VoucherLine = zoz_settlement_model::VoucherLine;

    explicit AddZozSettlementController(QObject *parent = nullptr);

    // "Sales", "Purchases", "Expense Purchases", and the type each open voucher carries.
    static const QStringList &voucherTypes();
    static QString typeKey(int index);

    // The party, and its first fetch (the sales).
    void start(const std::optional<AccountModel> &party);
    // The same from the route's arguments: no party without them.
    void onInit(const std::optional<route_args::AddZozSettlement> &arguments);

    Rx<int> selectedTypeIndex{0};
    Rx<AccountModel> account;
    RxList<LedgerAioItemModel> vouchers;
    // The open vouchers of the chosen type, as the table lists them.
    RxList<LedgerAioItemModel> shownVouchers;
    RxList<VoucherLine> voucherLines;
    BusyCount isLoading;
    TextField narrationText{QStringLiteral("Narration"), rule::hint(QStringLiteral("Remarks"))};

    QString title() const;
    // A type's segment: its vouchers asked for again.
    void selectType(int index);
    QCoro::Task<> getVoucherData();
    QList<LedgerAioItemModel> getVouchers() const;
    bool isVoucherAlreadyAdded(const QString &voucherId) const;
    void handleSelectVoucher(const LedgerAioItemModel &voucher);
    // Every listed voucher taken in, or all of them let go when every one is in already.
    void selectAllVouchers();
    bool allListedAdded() const;
    void removeVoucherHandler(const QString &voucherId);

    // The settlement as it would be sent, or none with the refusal shown.
    std::optional<ZozSettlementModel> buildSettlement();
    // Posts it; true once the server said so (the screen then closes).
    QCoro::Task<bool> saveHandler();
    QCoro::Task<> save();

private:
    void showVouchers();

    quint64 m_fetch = 0;
};
