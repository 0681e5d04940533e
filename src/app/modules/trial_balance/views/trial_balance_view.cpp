#include "app/modules/trial_balance/views/trial_balance_view.h"

#include "app/helpers/statement_filter.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/statement_table.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TrialBalanceView::TrialBalanceView(QWidget *parent)
    : ScreenBase(u"Trial Balance"_s, parent)
    , m_table(new StatementTable({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2}))
    , m_expanded(nullptr)
{
    auto *c = controller<TrialBalanceController>();
    m_table->setObjectName(u"TrialBalanceTable"_s);
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    QPointer guarded(c);
    addAction(u"Excel"_s, u"excel"_s,
              [this, guarded] {
                  if (guarded)
                      startTask(guarded->exportExcel(exportHelper));
              },
              {.ownButton = true});
    addAction(u"Print PDF"_s, u"pdf"_s, [this] { startTask(printPdf()); }, {.ownButton = true});
    m_expanded = new CustomToggleButton(u"Expanded View"_s, c->isExpanded(), [guarded](bool on) {
        if (guarded)
            guarded->isExpanded = on;
    });
    m_expanded->setObjectName(u"expandedView"_s);
    addTrailing(m_expanded);

    setBody(ui::widget(ui::column({ui::bordered(m_table)}, 0), ui::pagePadding(this)));
    bindBusy(c->groups.isLoading);
    connect(&c->groups, &RxBase::changed, this, [this] { showGroups(); });
    connect(&c->isExpanded, &RxBase::changed, this, [this] {
        m_expanded->setValue(controller<TrialBalanceController>()->isExpanded());
        showGroups();
    });
    c->loadOnce();
    showGroups();
}

void TrialBalanceView::showGroups()
{
    m_table->setRows(controller<TrialBalanceController>()->rows());
}

QCoro::Task<> TrialBalanceView::printPdf()
{
    return previewStatement(this, controller<TrialBalanceController>()->generatePdf(),
                            u"Trial Balance"_s);
}

CustomDialogue *TrialBalanceView::openFilterMenuHandler()
{
    return controller<TrialBalanceController>()->openFilterSheet(this);
}
