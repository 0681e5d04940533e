#include "app/modules/add_expense_category/add_expense_category_screens.h"

#include "app/core/container.h"
#include "app/modules/add_expense_category/controllers/add_expense_category_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/picker/picker_field.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The parent account searches the expense heads only; "Parent Category" shows while "Parent" is
// on.
void followParent(AddExpenseCategoryController *c, FormView *form)
{
    const auto show = [c, form] {
        if (FormChildWithTitle *frame = form->frameOf(&c->parentCategory))
            frame->setVisible(c->hasParentCategory());
    };
    QObject::connect(&c->hasParentCategory, &FieldBase::valueChanged, form, show);
    show();
}

void bindPickers(AddExpenseCategoryController *c)
{
    bindPicker<CustomerDropDownSearch>(c->parentAccount,
                                       AddExpenseCategoryController::parentAccountTypes());
}

} // namespace

void registerAddExpenseCategoryScreens()
{
    AppPages::provideScreen(routes::addExpenseCategory,
                            [] {
                                auto *page = new FormScreen;
                                if (auto *c = Container::find<AddExpenseCategoryController>()) {
                                    bindPickers(c);
                                    FormView *form = page->build(
                                        c, c->form, &AddExpenseCategoryController::saveHandler,
                                        {.title = c->title(), .columns = 1});
                                    followParent(c, form);
                                }
                                return page;
                            },
                            {ControllerKind::of<AddExpenseCategoryController>()});
}

namespace add_expense_category {

void openDialog(QWidget *context)
{
    auto *body = new QWidget;
    auto *c = new AddExpenseCategoryController(body);
    bindPickers(c);
    auto *form = new FormView(c->form, body);
    form->setColumns(1);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    layout->addStretch();
    followParent(c, form);
    DialogFrame::show(
        c->title(), body, [c] { return c->onSaveHandler(); },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace add_expense_category
