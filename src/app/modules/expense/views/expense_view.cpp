#include "app/modules/expense/views/expense_view.h"

#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/category_dropdown_search.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

ExpenseView::ExpenseView(QWidget *parent)
    : ScreenBase(u"ExpenseView"_s, parent)
    , m_table(new RecordGrid<ExpenseLineRow>(ExpenseController::columns()))
{
    setObjectName(u"expenseView"_s);
    setTitleAlignment(Qt::AlignCenter);
    auto *c = controller<ExpenseController>();
    bindList(this, m_table, &c->lines, {.exports = false, .body = false});
    addAction(u"Add Expense"_s, u"plus"_s, [] { PageStack::push(ExpenseController::entryPage); });
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->lines.reload(); });

    auto *range = new FormView(c->range);
    range->setObjectName(u"expenseRange"_s);
    range->setColumns(2);
    range->setMaximumWidth(460);
    IconButtonV2Options look;
    look.title = u"Search"_s;
    look.icon = u":/assets/icons/search.svg"_s;
    auto *search = new IconButtonV2(look);
    search->setObjectName(u"expenseSearch"_s);
    connect(search, &IconButtonV2::tapped, this, [c] { c->search(); });

    auto *totals = new QHBoxLayout;
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(ui::space::normal);
    for (const QString &head :
         {u"Total Qty"_s, u"Total Discount"_s, u"Total SaleAmount"_s, u"Net Amount"_s}) {
        auto *value = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignCenter));
        m_totals.append(value);
        totals->addWidget(
            ui::widget(ui::column(
                {new CustomText(head, CustomText::style(13, 500, Qt::AlignCenter)), value},
                ui::space::tight)),
            1);
    }
    connect(&c->lines, &RxBase::changed, this, &ExpenseView::showTotals);
    showTotals();

    setBody(ui::widget(ui::column({ui::row({range, search, ui::stretch()}, ui::space::normal),
                                   ui::Item(m_table).grow(1), ui::widget(totals)},
                                  ui::space::normal),
                       ui::pagePadding(this)));
}

void ExpenseView::showTotals()
{
    const ExpenseController::Totals t = controller<ExpenseController>()->totals();
    const double figures[] = {t.qty, t.discount, t.saleAmount, t.net};
    for (qsizetype i = 0; i < m_totals.size(); ++i)
        m_totals.at(i)->setText(i == 0 ? QString::number(figures[i], 'g', 15)
                                       : formatting::amount(figures[i], 2));
}

AddExpenseView::AddExpenseView(QWidget *parent)
    : ScreenBase(u"AddExpenseView"_s, parent)
    , m_controller(new ExpenseController(this))
{
    setObjectName(u"expenseEntryView"_s);
    setTitleAlignment(Qt::AlignCenter);
    ExpenseController *c = m_controller;
    // No category list exists for this page: the picker is there, with nothing to offer.
    bindPicker<CategoryDropDownSearch>(c->category);
    auto *form = new FormView(c->entry);
    form->setObjectName(u"expenseEntryForm"_s);
    form->setColumns(isMobileScreen(this) ? 1 : 2);

    const QPointer<ExpenseController> o(c);
    CancelButtonOptions cancelLook;
    cancelLook.icon = u":/assets/icons/close.svg"_s;
    cancelLook.onTap = [] { PageStack::back(); };
    SaveButtonOptions saveLook;
    saveLook.icon = u":/assets/icons/done.svg"_s;
    const auto save = [o] {
        if (o)
            startTask(o->saveHandler());
    };
    saveLook.onTap = save;
    setBody(ui::widget(
        ui::column({ui::Item(ui::scrolling(form)).grow(1),
                    ui::row({ui::stretch(), new CancelButton(cancelLook), new SaveButton(saveLook)},
                            ui::space::large)},
                   ui::space::normal),
        ui::pagePadding(this)));
    dialog_keys::onSave(this, save);
    ArrowFocus::install(this);
}
