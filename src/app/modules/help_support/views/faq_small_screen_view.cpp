#include "app/modules/help_support/views/faq_small_screen_view.h"

#include "app/modules/help_support/widgets/support_parts.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *answer()
{
    CustomText::Style look = CustomText::style(13, 300);
    look.color = ThemeHelper::roles().muted;
    auto *text = new CustomText(
        u"Lorem ipsum dolor sit amet, consectetur adipiscion ipsum dolor sit amet, consectetur "
        u"Lorem ipsumof sit amet, consectetur adipiscing elir consecteturtha Lorem ipsum dolor sit "
        u"amet, consectetur inclun sit amet, consectetur adipiscing elir"_s,
        look);
    text->setObjectName(u"faqAnswer"_s);
    return ui::widget(ui::column({text}, 0), QMargins(10, 10, 10, 10));
}

} // namespace

FaqSmallScreenView::FaqSmallScreenView(QWidget *parent)
    : ScreenBase(u"Faq"_s, parent)
{
    setObjectName(u"faqSmallScreenView"_s);
    auto *column =
        ui::column({support::searchField(u"Search..."_s, false), support::categoryChips(true)}, 10);
    for (int i = 0; i < questions; ++i) {
        auto *card = new CustomExpansionTile(u"What Try and bey srvice"_s, {answer()});
        card->setObjectName(u"faqCard"_s);
        column->addWidget(card);
    }
    column->addStretch();
    setBody(ui::scrolling(ui::widget(column, QMargins(10, 10, 10, 10))));
}

void FaqSmallScreenView::collapseAll()
{
    for (CustomExpansionTile *card : findChildren<CustomExpansionTile *>(u"faqCard"_s))
        card->setExpanded(false);
}
