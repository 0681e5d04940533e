#include "app/modules/search_result/views/search_result_view.h"

#include "app/modules/search_result/controllers/search_result_controller.h"
#include "app/modules/search_result/widgets/ledger_entry_cards.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QWidget *cards(SearchResultController *c, bool small)
{
    auto *column = ui::column({}, ui::space::normal);
    for (const LedgerAioItemModel &entry : c->results()) {
        if (entry.type == u"transaction"_s) {
            column->addWidget(makeTransactionWidget(entry, small));
        } else if (entry.type == u"purchase"_s) {
            column->addWidget(
                makeSaleWidget(entry, u"PURCHASE"_s, ThemeHelper::roles().primary, small));
        } else {
            column->addWidget(
                makeSaleWidget(entry, u"SALE"_s, ThemeHelper::roles().success, small));
        }
    }
    column->addStretch();
    const int side = small ? 12 : 40;
    return ui::scrolling(ui::widget(column, QMargins(side, 16, side, 16)));
}

} // namespace

SearchResultView::SearchResultView(QWidget *parent)
    : ScreenBase(u"Search Results"_s, parent)
{
    setObjectName(u"searchResultView"_s);
    setTitleAlignment(Qt::AlignCenter);
    auto *c = controller<SearchResultController>();
    setBody(screenLayouts([c] { return cards(c, false); }, [c] { return cards(c, true); }));
}
