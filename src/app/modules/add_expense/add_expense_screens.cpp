#include "app/modules/add_expense/add_expense_screens.h"

#include "app/core/container.h"
#include "app/modules/add_expense/controllers/add_expense_controller.h"
#include "app/modules/add_expense/views/add_expense_form.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The route's page: the form, with Cancel (back) and Save under it.
QWidget *formPage()
{
    auto *page = new ScreenBase(u"Add Expense"_s);
    page->setObjectName(u"addExpensePage"_s);
    auto *c = Container::find<AddExpenseController>();
    if (!c)
        return page;
    const QPointer<AddExpenseController> o(c);
    CancelButtonOptions cancelLook;
    cancelLook.onTap = [] { PageStack::back(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [o] {
        if (o)
            startTask(o->save());
    };
    auto *cancel = new CancelButton(cancelLook);
    auto *save = new SaveButton(saveLook);
    page->setBody(ui::widget(
        ui::column({ui::Item(ui::scrolling(add_expense::formBody(c, isMobileScreen(page)))).grow(1),
                    ui::row({ui::stretch(), cancel, save}, ui::space::large)},
                   ui::space::normal),
        ui::pagePadding(page)));
    dialog_keys::onSave(page, [o] {
        if (o)
            startTask(o->save());
    });
    return page;
}

} // namespace

void registerAddExpenseScreens()
{
    AppPages::provideScreen(routes::addExpense, [] { return formPage(); },
                            {ControllerKind::of<AddExpenseController>()});
}

namespace add_expense {

void openDialog(QWidget *context)
{
    auto *holder = new QWidget;
    auto *c = new AddExpenseController(holder);
    QWidget *body = formBody(c, isMobileScreen(CustomDialogue::hostWindow(context)));
    auto *layout = ui::column({ui::Item(ui::scrolling(body)).grow(1)}, 0);
    ui::setLayout(holder, layout);
    DialogFrame::show(
        c->title(), holder, [c] { return c->saveHandler(); },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace add_expense
