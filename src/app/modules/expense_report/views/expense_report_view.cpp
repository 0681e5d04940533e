#include "app/modules/expense_report/views/expense_report_view.h"

#include "app/core/container.h"
#include "app/helpers/account_group_dropdown_search.h"
#include "app/modules/expense_report/controllers/expense_report_controller.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

ExpenseReportView::ExpenseReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<ExpenseReportController>(), ExpenseReportController::look(),
                      small, parent)
    , m_grid(new RecordGrid<VoucherModel>(small ? ExpenseReportController::getTableHeadMobile()
                                                : ExpenseReportController::getTableHead(),
                                          this))
{
    m_grid->setObjectName(u"ExpenseTable"_s);
    if (auto *c = controller<ExpenseReportController>()) {
        showRows(m_grid, &c->expenses);
        bindPicker<AccountGroupDropDownSearch>(c->selectedAccountGroup, PickerOptions{});
        // The report asks nothing until Filter: the grid's first showing starts no load (which
        // would ask for an empty period).
        m_grid->setStart([] {});
    }
}
