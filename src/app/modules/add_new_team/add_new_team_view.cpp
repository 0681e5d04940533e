#include "app/modules/add_new_team/add_new_team_view.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/kit_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The members' table: its header and the one sample row.
QWidget *membersTable()
{
    auto *table = new QWidget;
    table->setObjectName(u"teamMembers"_s);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList header{u"S/n"_s, u"Name"_s, u"Id"_s, u"More"_s};
    for (int c = 0; c < header.size(); ++c)
        grid->addWidget(new CustomText(header.at(c), CustomText::style(13, 500)), 0, c);
    const QStringList row{u"1"_s, u"Emp ID"_s, u"123"_s};
    for (int c = 0; c < row.size(); ++c)
        grid->addWidget(new CustomText(row.at(c)), 1, c);
    // The sample row's close icon does nothing: members are not kept.
    auto *close = kitButton([](IconButtonV2::Options &o) {
        o.iconColor = ThemeHelper::roles().danger;
        o.icon = u":/assets/icons/close.svg"_s;
        o.showBorder = false;
    });
    close->setAccessibleName(u"Remove"_s);
    grid->addWidget(close, 1, 3, Qt::AlignLeft);
    return ui::bordered(table);
}

} // namespace

AddNewTeamView::AddNewTeamView(bool small, QWidget *parent)
    : ScreenBase(u"Add New Team"_s, parent)
{
    auto *form = new FormView(m_form);
    form->setObjectName(u"teamForm"_s);
    form->setMaxColumns(small ? 1 : 3);
    auto *member = new FormView(m_memberForm);
    member->setColumns(1);
    auto *add = kitButton([&](IconButtonV2::Options &o) {
        o.bgColor = ThemeHelper::roles().primary;
        o.iconColor = ThemeHelper::roles().onPrimary;
        o.icon = u":/assets/icons/plus.svg"_s;
        o.showBorder = false;
    });
    add->setAccessibleName(u"Add Member"_s);
    QLayout *members =
        small ? static_cast<QLayout *>(ui::column(
                    {ui::row({ui::Item(member).grow(1), ui::aligned(add, Qt::AlignBottom)}),
                     membersTable()}))
              : static_cast<QLayout *>(
                    ui::row({ui::Item(ui::widget(ui::row({ui::Item(member).grow(1),
                                                          ui::aligned(add, Qt::AlignBottom)})))
                                 .grow(1),
                             ui::Item(membersTable()).grow(2)}));
    auto *save = dialog_buttons::makeSaveButton(u"Save"_s, this);
    save->setObjectName(u"teamSave"_s);
    m_save = save;
    const int side = small ? 10 : 50;
    auto *content =
        ui::widget(ui::column({form, ui::divider(),
                               new CustomText(u"Team Members*"_s, CustomText::style(15, 500)),
                               ui::widget(members), ui::stretch(), save}),
                   {side, 12, side, 12});
    setBody(ui::scrolling(content));
}
