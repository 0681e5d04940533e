#include "app/modules/add_new_user_group/add_new_user_group_view.h"

#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include <QScrollArea>

using namespace Qt::StringLiterals;

AddNewUserGroupView::AddNewUserGroupView(bool small, QWidget *parent)
    : ScreenBase(u"Add New User Group"_s, parent)
{
    auto *form = new FormView(m_form);
    form->setObjectName(u"userGroupForm"_s);
    form->setColumns(small ? 1 : 3);
    auto *save = dialog_buttons::makeSaveButton(u"Save"_s, this);
    save->setObjectName(u"userGroupSave"_s);
    m_save = save;
    const int side = small ? 10 : 50;
    setBody(
        ui::scrolling(ui::widget(ui::column({form, ui::stretch(), save}), {side, 12, side, 12})));
}
