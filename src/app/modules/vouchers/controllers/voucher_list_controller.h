#pragma once

#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/models/account_model.h"
#include "app/data/models/voucher_model.h"
#include "app/modules/vouchers/controllers/voucher_list_kind.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

#include <QCoroTask>

class QWidget;

// One page of the selected location's vouchers of one kind, sorted and filtered by the server as
// the grid asks, narrowed by the filter panel's group, account type, account and period, with
// the ticks of a bulk delete. Made by the route, by the side menu (which reloads it) or alone (a
// template's sample data): each asks its first page once the changes pause (reloadPause), so a
// burst of page moves, sorts, column filters and the panel sends one request with the state as
// it stood at the last. Only the latest reply is shown; a failed one keeps the page and the ticks.
class VoucherListController : public QObject
{
    Q_OBJECT
public:
    static constexpr int reloadPause = 500; // ms
    // The account types "Type" offers, in the server's spelling.
    static const QStringList &accountTypes();

    explicit VoucherListController(const VoucherListKind &kind, QObject *parent = nullptr);

    const VoucherListKind &kind() const { return *m_kind; }

    // "payment/search": voucherType, pageNo, limit, type, group, account, from, to, sort, filter,
    // then the location the service adds.
    api::PagedList<VoucherModel> vouchers;
    ChoiceField groupController;
    ChoiceField typeController;
    PickerField<AccountModel> accountController;
    PeriodField period;
    api::ListFilter filter;

    // The S/n cells show a tick box while on; the ticks are ids in the order ticked, emptied by
    // every page that comes back.
    Rx<bool> isSelectMode{false};
    RxList<QString> selectedVoucherIds;
    // While the server deletes one voucher or the ticked ones: the page stays covered.
    Rx<bool> isDeleting{false};

    grid::RecordColumns<VoucherModel> columns() const { return columnsFor(*m_kind); }
    static grid::RecordColumns<VoucherModel> columnsFor(const VoucherListKind &kind);
    // "Cash -> Rent,Power " (a payment: the first line's paying account, then where each line
    // went), "Bank <- A,B " (a receipt: the receiving account, then where each came from);
    // "N/A" for a voucher without lines or without that account.
    static QString accountText(const VoucherModel &voucher, bool receipt);

    // The page on screen again, with the panel's fields as they stand.
    void getVouchers();
    // The pager: page `page` (from 0) of `size` vouchers; 0 or less is every voucher.
    void getData(int page, int size);
    // "Filter" and "Reset" (which has emptied the fields) ask the first page of what the panel
    // now narrows to; the journal list's reset keeps the page shown.
    void filterHandler(bool isReset);

    void handleSelectVoucher(const QString &id);
    // Unticks all when any is ticked, else ticks every voucher of the page.
    void bulkSelectAll();
    // Whether the batch panel may open: "Please Select Vouchers" while nothing is ticked.
    bool showBatchUpdateDialogue() const;
    // The right (the list's own or "Delete All Vouchers"), then `closePanel` (the batch panel
    // stays open for a refusal), the MPIN, the question, then the ticked vouchers deleted in the
    // order ticked; the page loads again. True once the server took it.
    QCoro::Task<bool> bulkDeleteHandler(std::function<void()> closePanel = {});
    // The same for one voucher.
    QCoro::Task<> deleteHandler(VoucherModel voucher);

    // The entry of a new voucher of the list's kind, or `voucher` in edit mode on its own kind's
    // entry; the list loads again when the entry closes, saved or not.
    void addHandler();
    void editHandler(const VoucherModel &voucher);
    static void openDetails(const VoucherModel &voucher);

private:
    // The panel's keys that are set, in the server's order.
    api::Query ownKeys() const;
    void offerGroups();

    const VoucherListKind *m_kind;
    QSet<QString> m_deleting;
};

// "/payments".
class PaymentsController : public VoucherListController
{
    Q_OBJECT
public:
    PaymentsController();
};

// "/receipts".
class ReceiptsController : public VoucherListController
{
    Q_OBJECT
public:
    ReceiptsController();
};

// "/journal".
class JournalController : public VoucherListController
{
    Q_OBJECT
public:
    JournalController();
};

namespace vouchers {

// The entry screen of a voucher's kind in edit mode (`voucher`) or for a new one of `kind`;
// `onClose` runs when it goes, saved or not.
void openEntry(const VoucherListKind &kind, std::optional<VoucherModel> voucher,
               std::function<void()> onClose);

} // namespace vouchers
