#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/bill_list_report_model.h"
#include "app/widgets/list_screen.h"

class CustomDialogue;
class PayablesReportController;
class QStackedWidget;
class SegmentedControlWithActions;
class ViewPills;
enum class PayableKind;

// "/total-payable" and "/total-receivable": the view switch over the account grid and the bill
// grid, the filter panel, refresh and the shown grid's exports. A small window switches the
// views with pills, the receivables' account grid at its own widths. The receivables' account
// grid selects the row tapped; the payables' takes no selection.
class TotalPayableView : public ScreenBase
{
    Q_OBJECT
public:
    TotalPayableView(PayableKind kind, bool small, QWidget *parent = nullptr);

    PayablesReportController *reportController() const { return m_controller; }
    RecordGrid<AccountModel> *accountTable() const { return m_accounts; }
    RecordGrid<BillListReportModel> *billTable() const { return m_bills; }
    // The large window's switch; null on a small one, which has the pills.
    SegmentedControlWithActions *viewSwitch() const { return m_switch; }
    ViewPills *viewPills() const { return m_pills; }
    // The export of each view: its title and totals; tests point them elsewhere.
    ListScreenBinding *binding(int view) const { return view == 0 ? m_accountList : m_billList; }

    CustomDialogue *openFilterMenuHandler();
    // The grid of the view shown; the written file's path.
    QCoro::Task<QString> exportTo(grid_export::ExportFormat format);

private:
    PayablesReportController *m_controller;
    RecordGrid<AccountModel> *m_accounts;
    RecordGrid<BillListReportModel> *m_bills;
    ListScreenBinding *m_accountList;
    ListScreenBinding *m_billList;
    SegmentedControlWithActions *m_switch;
    ViewPills *m_pills;
    QStackedWidget *m_views;
};
