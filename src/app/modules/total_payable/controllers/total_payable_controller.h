#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/account_group_model.h"
#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>
#include <QStringList>

// Which side of the books a page shows: what the business owes its suppliers, or what its
// customers owe it. Everything else of the two pages is the same.
enum class PayableKind { payable, receivable };

// "/total-payable" and "/total-receivable": the parties with a balance (per account) and the
// bills still open (per bill), each loaded whole and filtered, sorted and paged by its grid.
// Both lists load together; each applies only its latest reply, and a failed one keeps its rows.
class PayablesReportController : public QObject
{
    Q_OBJECT
public:
    explicit PayablesReportController(PayableKind kind, QObject *parent = nullptr);
    PayablesReportController(PayableKind kind, QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;
    static inline const QStringList viewOptions{QStringLiteral("Account Wise View"),
                                                QStringLiteral("Bill Wise View")};

    PayableKind kind() const { return m_kind; }
    // "Total Payable" or "Total Receivable".
    QString title() const;
    // 0 the accounts, 1 the bills.
    Rx<int> selectedView{0};

    api::RecordList<AccountModel> accounts;
    api::RecordList<BillListReportModel> bills;

    // The panel: the party, or a group of accounts (both are sent when both are chosen), the
    // bills' period, categories and the locations.
    PickerField<AccountModel> selectedAccount;
    Rx<QString> accountGroup;
    PeriodField period;
    RxList<MultiSelectItem> selectedCategories;
    RxList<MultiSelectItem> selectedLocations;
    // The panel's form holds the party; the rest stands under it.
    const FormGroup &filterForm() const { return m_form; }

    void loadOnce();
    // Both lists with the panel as it stands.
    void getData();
    // Empties the party, the group and the categories, the period back to today; the locations
    // stay. Then loads.
    void resetFilter();

    // "payable=1" (or -1) then the locations' ids joined by ",".
    api::Query accountQuery() const;
    // "accGroup", "supplier" (or "customer"), "from" and "to" (only both), "category", each
    // when set, then the locations the accounts follow too.
    api::Query billQuery() const;

    // The party's ledger; the bill's own page.
    bool openLedger(const AccountModel &account) const;
    bool viewBill(const BillListReportModel &bill) const;

    grid::RecordColumns<AccountModel> getTableHead() const;
    // The small window's account columns: the same columns at other widths.
    grid::RecordColumns<AccountModel> getAccountTableHeadMobile() const;
    grid::RecordColumns<BillListReportModel> getBillTableHead() const;
    // "Payable Report (Accounts)", "Receivable Report (Bills)", ...
    QString exportTitle(int view) const;

private:
    grid::RecordColumns<AccountModel> accountColumns(bool small) const;

    PayableKind m_kind;
    QDate m_today;
    FormGroup m_form;
    bool m_loaded = false;
};

// The route's controllers: the same controller over each kind.
class TotalPayableController : public PayablesReportController
{
    Q_OBJECT
public:
    explicit TotalPayableController(QObject *parent = nullptr)
        : PayablesReportController(PayableKind::payable, parent)
    {}
};

class TotalReceivableController : public PayablesReportController
{
    Q_OBJECT
public:
    explicit TotalReceivableController(QObject *parent = nullptr)
        : PayablesReportController(PayableKind::receivable, parent)
    {}
};
