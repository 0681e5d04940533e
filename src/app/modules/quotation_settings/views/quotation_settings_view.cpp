#include "app/modules/quotation_settings/views/quotation_settings_view.h"

#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

QuotationSettingsView::QuotationSettingsView(QWidget *parent)
    : ScreenBase(u"QuotationSettingsView"_s, parent)
{
    auto *text = new CustomText(u"QuotationSettingsView is working"_s,
                                CustomText::style(20, 400, Qt::AlignCenter));
    text->setObjectName(u"quotationSettingsText"_s);
    setBody(ui::widget(ui::column({ui::stretch(), text, ui::stretch()}, 0)));
}
