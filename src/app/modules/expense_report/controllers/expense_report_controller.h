#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/account_group_model.h"
#include "app/data/models/voucher_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// "/expense-report": the expense vouchers of a period, 25 a page. Opening shows today in the
// period and asks nothing until Filter; Reset empties the period and the group and asks
// nothing. The panel's "Group" is kept with the filters but asks the server nothing: the
// expenses are asked by period alone. Only the latest load applies and a failed one keeps the
// rows.
class ExpenseReportController : public ReportFrameController
{
    Q_OBJECT
public:
    explicit ExpenseReportController(QObject *parent = nullptr);
    explicit ExpenseReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    api::RecordList<VoucherModel> expenses;
    // "Group" in the panel, among the session's account groups.
    PickerField<AccountGroupModel> selectedAccountGroup;

    void getReports() override;
    // "from", "to": "dd-MM-yyyy", each empty after Reset.
    api::Query query() const;

    // "A, B": the names of the lines' accounts on one side, in line order, a line without one
    // adding an empty name; none for a voucher without lines.
    static std::optional<QString> accountNames(const VoucherModel &voucher, bool debit);
    // The amount as its shortest decimal with at least one place: 1500 → "1500.0".
    static QString plainDecimal(double value);

    static grid::RecordColumns<VoucherModel> getTableHead();
    static grid::RecordColumns<VoucherModel> getTableHeadMobile();
    static report_frame::Look look();

protected:
    void resetOwnFilters() override;
};
