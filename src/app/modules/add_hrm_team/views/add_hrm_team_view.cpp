#include "app/modules/add_hrm_team/views/add_hrm_team_view.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

AddHrmTeamView::AddHrmTeamView(QWidget *parent)
    : ScreenBase(u"AddHrmTeamView"_s, parent)
{
    auto *text =
        new CustomText(u"AddHrmTeamView is working"_s, CustomText::style(20, 400, Qt::AlignCenter));
    text->setObjectName(u"addHrmTeamText"_s);
    setBody(ui::widget(ui::column({ui::stretch(), text, ui::stretch()}, 0)));
}
