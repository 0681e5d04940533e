#include "app/modules/add_hrm_user/views/add_hrm_user_page.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

AddHrmUserPage::AddHrmUserPage(QWidget *parent)
    : ScreenBase(u"AddHrmUserView"_s, parent)
{
    auto *text =
        new CustomText(u"AddHrmUserView is working"_s, CustomText::style(20, 400, Qt::AlignCenter));
    text->setObjectName(u"addHrmUserText"_s);
    setBody(ui::widget(ui::column({ui::stretch(), text, ui::stretch()}, 0)));
}
