#include "app/modules/search_result/views/search_result_view.h"

#include "app/helpers/ledger_entry_cards.h"
#include "app/modules/search_result/controllers/search_result_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QWidget *cards(SearchResultController *c, bool small, QWidget *parent)
{
    auto *column = ui::column({}, ui::space::normal);
    // The ledger's own cards: an entry found reads as it does in the all-in-one ledger.
    for (const LedgerAioItemModel &entry : c->results())
        column->addWidget(ledger_cards::cardFor(entry, small));
    column->addStretch();
    const int side = small ? 12 : 40;
    return ui::scrolling(ui::widget(column, QMargins(side, 16, side, 16)), parent);
}

} // namespace

SearchResultView::SearchResultView(QWidget *parent)
    : ScreenBase(u"Search Results"_s, parent)
{
    setObjectName(u"searchResultView"_s);
    setTitleAlignment(Qt::AlignCenter);
    auto *c = controller<SearchResultController>();
    setBody(screenLayouts([c](QWidget *parent) { return cards(c, false, parent); },
                          [c](QWidget *parent) { return cards(c, true, parent); }));
}
