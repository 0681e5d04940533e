#include "app/modules/add_expense/views/add_expense_form.h"

#include "app/modules/add_expense/controllers/add_expense_controller.h"
#include "app/modules/add_expense_category/add_expense_category_screens.h"
#include "app/modules/add_voucher/views/project_lines_table.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"

using namespace Qt::StringLiterals;

namespace add_expense {

QWidget *formBody(AddExpenseController *c, bool small)
{
    bindPicker<CustomerDropDownSearch>(c->paymentAccount,
                                       QStringList{u"Cash-in-hand"_s, u"Bank Accounts"_s});
    auto *form = new FormView(c->form);
    form->setObjectName(u"addExpenseForm"_s);
    form->setColumns(small ? 1 : 2);
    if (small)
        form->setSmallScreenLook(true);

    IconButtonV2Options look;
    look.title = u"Add Expense Category"_s;
    look.icon = u":/assets/icons/plus.svg"_s;
    auto *addCategory = new IconButtonV2(look);
    addCategory->setObjectName(u"addExpenseCategoryButton"_s);
    QObject::connect(addCategory, &IconButtonV2::tapped, addCategory,
                     [addCategory] { add_expense_category::openDialog(addCategory); });

    EntryTableBase *table = project_lines::table(c, small);
    table->setObjectName(u"addExpenseProjects"_s);
    table->setFixedHeight(small ? 110 : 220);
    auto *panel =
        new CustomExpansionTile(u"Project Wise"_s, {table}, u"Tag Expense To Multiple Projects"_s);
    panel->setObjectName(u"addExpenseProjectPanel"_s);
    return ui::widget(ui::column(
        {form, ui::row({addCategory, ui::stretch()}, 0), panel, ui::stretch()}, ui::space::normal));
}

} // namespace add_expense
