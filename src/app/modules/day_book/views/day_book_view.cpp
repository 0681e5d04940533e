#include "app/modules/day_book/views/day_book_view.h"

#include "app/core/container.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/day_book/controllers/day_book_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/export_actions.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

namespace {

const QString dayBookTitle = u"Day Book"_s;

CustomText *line(const QString &text, int size = 13, int weight = 400, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 1);
    style.color = colour;
    return new CustomText(text, style);
}

QWidget *entryCard(DayBookController *c, const LedgerAioItemModel &e)
{
    const ThemeRoles roles = ThemeHelper::roles();
    auto *number = new IconButtonV2({.title = e.voucherNo.value_or(QString()),
                                     .showBorder = false,
                                     .onTap = [c, e] { c->handleVoucherNoOnClick(e); }});
    number->setObjectName(u"voucherNo"_s);
    const auto amount = [](std::optional<double> v) {
        return formatting::twoDecimals(v.value_or(0));
    };
    QWidget *card = ui::bordered(ui::widget(
        ui::column({ui::row({number, ui::stretch(),
                             line(DayBookController::typeText(e), 12, 500, roles.primary)}),
                    line(DayBookController::dateText(e), 12, 400, roles.muted),
                    line(DayBookController::accountsText(e)),
                    ui::row({line(u"Voucher Value: "_s + formatting::plainNumber(e.voucherValue)),
                             ui::stretch(), line(u"Due: "_s + amount(e.byDue), 13, 500)}),
                    ui::row({line(u"Bank: "_s + amount(e.byBank)), ui::stretch(),
                             line(u"Cash: "_s + amount(e.byCash))})},
                   ui::space::tight),
        {10, 8, 10, 8}));
    card->setObjectName(u"dayBookCard"_s);
    return card;
}

} // namespace

CustomDialogue *openDayBookFilter(QWidget *context)
{
    auto *c = Container::find<DayBookController>();
    if (!c)
        return nullptr;
    bindPeriod(c->period);
    QWidget *locations =
        ui::formRow(u"Locations"_s, new SelectionChips(u"Locations"_s, c->selectedLocations, [c] {
                        showMultiLocationFilter(c->selectedLocations, [] {});
                    }));
    return openFilterPanel(
        c->filterForm(), [c] { c->getReports(); }, [c] { c->resetFilters(); }, context,
        {locations});
}

DayBookLargescreenView::DayBookLargescreenView(QWidget *parent)
    : ScreenBase(dayBookTitle, parent)
    , m_table(new RecordGrid<LedgerAioItemModel>(DayBookController::getTableHead(), this))
{
    auto *c = controller<DayBookController>();
    m_table->setObjectName(u"DayBookTable"_s);
    m_table->setFilterRowVisible(true);
    m_table->setStyleOptions({.borderRadius = 10});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    m_list = bindList(this, m_table, &c->dayBookItems, {.title = DayBookController::exportTitle()});
    // The page's sums are for reading; the workbook lists the rows without a total line.
    m_list->exportOptions.totalFields.clear();
    m_table->onAction(u"open"_s, c,
                      [c](const LedgerAioItemModel &e) { c->handleVoucherNoOnClick(e); });
    c->loadOnce();
}

CustomDialogue *DayBookLargescreenView::openFilterMenuHandler()
{
    return openDayBookFilter(this);
}

DayBookSmallscreenView::DayBookSmallscreenView(QWidget *parent)
    : ScreenBase(dayBookTitle, parent)
    , m_cards(new TileGrid)
{
    auto *c = controller<DayBookController>();
    m_cards->setObjectName(u"dayBookCards"_s);
    m_cards->setColumns(1);
    m_cards->setSpacing(8);
    m_cards->setRowHeight([](qsizetype) { return 128; });
    m_cards->follow<LedgerAioItemModel>(
        c->dayBookItems, [c](const LedgerAioItemModel &e, qsizetype) { return entryCard(c, e); },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getReports(); }, {.ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilterMenuHandler(); }, {.ownButton = true});
    exportOptions.title = DayBookController::exportTitle();
    export_actions::add(this);
    rx::observe(this, {&c->dayBookItems, &c->dayBookItems.isLoading}, [this] { showState(); });
    c->loadOnce();
    showState();
}

void DayBookSmallscreenView::showState()
{
    auto *c = controller<DayBookController>();
    const auto &list = c->dayBookItems;
    if (list.isEmpty() && list.isLoading())
        showLoading();
    else if (list.isEmpty() && list.error())
        showError(api::failureText(*list.error()));
    else if (list.isEmpty() && list.hasLoaded())
        showEmpty();
    else
        showContent();
}

QCoro::Task<QString> DayBookSmallscreenView::exportTo(grid_export::ExportFormat format)
{
    auto *c = controller<DayBookController>();
    if (!c)
        co_return QString();
    // The cards are not paged, so the file holds every entry they list.
    const GridState state = grid::stateOf(DayBookController::getTableHead(), c->dayBookItems());
    co_return co_await grid::exportGrid(state, format, exportOptions);
}

CustomDialogue *DayBookSmallscreenView::openFilterMenuHandler()
{
    return openDayBookFilter(this);
}
