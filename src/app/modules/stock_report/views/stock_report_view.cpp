#include "app/modules/stock_report/views/stock_report_view.h"

#include "app/core/container.h"
#include "app/helpers/multi_account_selection.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/report_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/report_frame/report_filters.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

using stock_report::StockRow;

bool isLineRow(const QString &sn)
{
    return sn.contains(u'.');
}

// A product's lines stand out from the products on an opaque tint of their own.
class LineRowDelegate : public GridCellDelegate
{
public:
    LineRowDelegate(RecordGrid<StockRow> *grid)
        : GridCellDelegate(grid)
        , m_grid(grid)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const StockRow *row = m_grid->recordAt(index.row());
        if (row && row->subRow)
            painter->fillRect(
                option.rect,
                QColor(ThemeHelper::isDark() ? ReportTone::lineRowDark : ReportTone::lineRowLight));
        GridCellDelegate::paint(painter, option, index);
    }

private:
    RecordGrid<StockRow> *m_grid;
};

} // namespace

StockReportView::StockReportView(bool small, QWidget *parent)
    : ReportFrameView(Container::find<StockReportController>(), StockReportController::look(),
                      small, parent)
    , m_grid(new RecordGrid<StockRow>(StockReportController::getTableHead(), this))
{
    auto *c = controller<StockReportController>();
    QPointer guarded(c);
    m_grid->setObjectName(u"StockReportTable"_s);
    m_grid->setMode(RecordTableModel::Mode::select);
    auto *cells = new LineRowDelegate(m_grid);
    m_grid->view()->setItemDelegate(cells);
    m_grid->view()->frozenView()->setItemDelegate(cells);
    showRows(m_grid, &c->stockRows);
    // A line's figures are its product's, broken down: the product counts them once.
    setCountedRows(
        [](const grid::GridRow &row) { return !isLineRow(grid::cellText(row.cell(u"sn"_s), {})); });
    m_grid->onRecordActivated(this, [this](const StockRow &row) {
        if (m_grid->view()->currentIndex().column() == m_grid->model()->columnOf(u"item"_s) &&
            !row.id.isEmpty())
            PageStack::push(routes::productDetail, {.id = row.id});
    });

    m_tabs = new SegmentedControlWithActions(QVariantList{u"All"_s, u"In Stock"_s, u"Out Stock"_s},
                                             c->selectedTab(), [guarded](int tab) {
                                                 if (guarded)
                                                     guarded->selectTab(tab);
                                             });
    m_tabs->setObjectName(u"stockTabs"_s);
    connect(&c->selectedTab, &RxBase::changed, m_tabs,
            [this, guarded] { m_tabs->setSelectedIndex(guarded ? guarded->selectedTab() : 0); });
    setHeader(ui::widget(ui::column({ui::divider(), m_tabs}, 0), {10, 0, 10, 0}));

    CustomToggleButtonV2::Options look;
    look.title = u"Show Variations Info:"_s;
    m_switch = new CustomToggleButtonV2(c->showVariations(), {}, look);
    m_switch->setObjectName(u"showVariations"_s);
    m_switch->switchFace()->setOnChanged([guarded](bool on) {
        if (guarded)
            guarded->setShowVariations(on);
    });
    connect(&c->showVariations, &RxBase::changed, m_switch, [this, guarded] {
        if (guarded)
            m_switch->setValue(guarded->showVariations());
    });
    if (small)
        addTrailing(m_switch);
    else
        addControl(m_switch);
    c->loadOnce();
}

CustomDialogue *StockReportView::openFilterMenuHandler()
{
    auto *c = controller<StockReportController>();
    if (!c)
        return nullptr;
    QPointer<QWidget> context(this);
    QPointer guarded(c);
    const auto chooser = [](const QString &caption, RxList<MultiSelectItem> &items,
                            std::function<void()> choose) {
        return ui::formRow(caption, new SelectionChips(caption, items, std::move(choose)));
    };
    QList<QWidget *> below{chooser(u"Categories"_s, c->selectedCategories,
                                   [guarded, context] {
                                       if (guarded)
                                           showMultiCategoryFilter(
                                               &guarded->selectedCategories,
                                               [](const QVariant &) {}, context);
                                   }),
                           chooser(u"Locations"_s, c->selectedLocations, [guarded] {
                               if (guarded)
                                   showMultiLocationFilter(guarded->selectedLocations, [] {});
                           })};
    return report_frame::openFilters(c, this, below);
}
