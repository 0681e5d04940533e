#include "app/modules/hrm_teams/views/hrm_teams_view.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

HrmTeamsView::HrmTeamsView(QWidget *parent)
    : ScreenBase(u"HrmTeamsView"_s, parent)
{
    auto *text =
        new CustomText(u"HrmTeamsView is working"_s, CustomText::style(20, 400, Qt::AlignCenter));
    text->setObjectName(u"hrmTeamsText"_s);
    setBody(ui::widget(ui::column({ui::stretch(), text, ui::stretch()}, 0)));
}
