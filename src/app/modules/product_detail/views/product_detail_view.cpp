#include "app/modules/product_detail/views/product_detail_view.h"

#include "app/helpers/multi_location_helper.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/product_detail/views/product_panels.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/window_width_watch.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

constexpr int batchRowHeight = 70;

} // namespace

ProductDetailView::ProductDetailView(QWidget *parent)
    : DetailPage(u"Product Info"_s, parent)
    , m_controller(controller<ProductDetailController>())
{
    ProductDetailController *c = m_controller;
    setDefaultFocus(this);
    connect(c, &ProductDetailController::editVariationRequested, this,
            [this](const ProductVariationModel &line, std::function<void()> closed) {
                showEditVariationDialog(line, std::move(closed), this);
            });

    bindRecord(c->product, {.emptyText = u"No Product Selected"_s});
    const auto remove = [c] { return c->deleteHandler(c->product().id.value_or(QString())); };
    setActions({
        {u"Edit"_s, u"edit"_s, bar | smallBar, {}, [c] { c->editHandler(); }},
        {u"Delete"_s, u"delete"_s, bar | smallBar, {}, {}, remove},
        {u"PDF"_s, u"pdf"_s, bar, {}, exporter(grid_export::ExportFormat::pdf)},
        {u"Excel"_s, u"excel"_s, bar, {}, exporter(grid_export::ExportFormat::xlsx)},
        {u"Export to PDF"_s, u"pdf"_s, sheet, {}, exporter(grid_export::ExportFormat::pdf)},
        {u"Export to Excel"_s, u"excel"_s, sheet, {}, exporter(grid_export::ExportFormat::xlsx)},
    });
    // The grid on screen with its filters; under cards, every batch as the grid would show it.
    setLinesExport(
        [this, c] {
            return m_grid
                       ? m_grid->state()
                       : grid::stateOf(isSmall() ? c->mobileColumns() : c->columns(), c->lines());
        },
        [c] { return c->exportTitle(); });

    setBuilder([this](DetailPage &page, bool small) { build(page, small); });
    // The photo in view is followed by the photo panel alone; the panels' texts change only
    // with the product.
    connect(&c->isGridView, &RxBase::changed, this, &DetailPage::rebuild);
    // The page itself follows only the width of a small window; the large and the medium
    // arrangement part at 1366.
    WindowWidthWatch::follow(this, [this] {
        const bool large = screenSizeClassForWidth(windowWidthOf(this)) >= ScreenSizeClass::large;
        if (!isSmall() && large != m_large && state() == State::content)
            rebuild();
    });
}

QWidget *ProductDetailView::batchFilters(bool small)
{
    ProductDetailController *c = m_controller;
    QVariantList segments{u"In Stock"_s, u"Out Stock"_s, u"All"_s};
    // The large window's segment has always been spelt so; the medium window's is not.
    if (!small)
        segments.append(m_large ? u"Sotck Movement"_s : u"Stock Movement"_s);
    auto *stock = new SegmentedControlWithActions(segments, c->selectedStockType(), [c](int index) {
        if (index == 3)
            c->openStockMovement();
        else
            c->setStockType(index);
    });
    stock->setObjectName(u"stockSegments"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    QWidget *locations = product_panels::titledButton(
        u"Locations"_s, u":/assets/icons/location_on.svg"_s,
        [c] {
            showMultiLocationFilter(
                c->selectedLocations, [c] { c->reload(); }, c->inventoryLocations);
        },
        u"locationsButton"_s);
    auto *row = ui::row({stock, locations});
    if (small) {
        auto *view = new QCheckBox(u"Grid"_s);
        view->setObjectName(u"gridView"_s);
        view->setChecked(c->isGridView());
        connect(view, &QCheckBox::toggled, c, [c](bool on) { c->isGridView = on; });
        row->addWidget(view);
    }
    if (!c->product().isStockManaged) {
        auto *add =
            RoundedIconButton::lineAction(u":/assets/icons/plus.svg"_s, roles.primary,
                                          u"Add Batch"_s, [c] { c->addBatchItemHandler(); });
        add->setObjectName(u"addBatch"_s);
        row->addWidget(add);
    }
    row->addStretch();
    return ui::widget(row);
}

QWidget *ProductDetailView::makeGrid(bool small)
{
    ProductDetailController *c = m_controller;
    auto *grid = new RecordGrid<ProductVariationModel>(small ? c->mobileColumns() : c->columns());
    grid->setObjectName(u"batchGrid"_s);
    grid->setPageSize(0);
    grid->setFilterRowVisible(true);
    grid->setRecords(c->lines());
    grid->onAction(u"edit"_s, this,
                   [c](const ProductVariationModel &line) { c->itemEditHandler(line); });
    grid->onAction(u"report"_s, this, [c, small](const ProductVariationModel &line) {
        c->openReport(small ? std::nullopt : std::optional(line.subSku.value_or(QString())));
    });
    m_grid = grid;
    return grid;
}

void ProductDetailView::build(DetailPage &page, bool small)
{
    m_grid = nullptr;
    m_large = !small && screenSizeClassForWidth(windowWidthOf(this)) >= ScreenSizeClass::large;
    if (small)
        buildSmall(page);
    else if (m_large)
        buildLarge(page);
    else
        buildMedium(page);
}

QWidget *ProductDetailView::stockAndBarcode(DetailPage &page)
{
    const ProductModel &p = m_controller->product();
    QWidget *left = ui::widget(ui::column({page.fieldsCard({product_panels::inStockPanel(p)}),
                                           product_panels::barcodePanel(*m_controller)},
                                          ui::space::large));
    return ui::widget(ui::row(
        {ui::Item(equalWidth(left)).grow(1),
         ui::Item(equalWidth(page.fieldsCard({product_panels::stockModePanel(p)}))).grow(1)},
        ui::space::large));
}

QWidget *ProductDetailView::equalWidth(QWidget *column)
{
    // Side by side columns share the row evenly whatever their contents ask for.
    column->setSizePolicy(QSizePolicy::Ignored, column->sizePolicy().verticalPolicy());
    return column;
}

QWidget *ProductDetailView::headerColumn()
{
    return equalWidth(
        ui::widget(ui::column({product_panels::headerCard(*m_controller, false), ui::stretch()})));
}

QWidget *ProductDetailView::detailsColumn(DetailPage &page)
{
    return equalWidth(
        ui::widget(ui::column({page.fieldsCard({product_panels::productDetails(*m_controller)}),
                               stockAndBarcode(page), ui::stretch()},
                              ui::space::large)));
}

void ProductDetailView::buildLarge(DetailPage &page)
{
    const ProductModel &p = m_controller->product();
    auto *flags =
        ui::column({page.fieldsCard({product_panels::additionalInfo(p)})}, ui::space::large);
    for (const DetailPage::FieldGroup &extra : product_panels::extras(p))
        flags->addWidget(page.fieldsCard({extra}));
    flags->addStretch(1);
    page.addBlock(
        ui::widget(ui::row({ui::Item(headerColumn()).grow(1), ui::Item(detailsColumn(page)).grow(1),
                            ui::Item(equalWidth(ui::widget(flags))).grow(1)},
                           ui::space::large)));
    batchSection(page, false);
}

void ProductDetailView::buildMedium(DetailPage &page)
{
    const ProductModel &p = m_controller->product();
    page.addBlock(ui::widget(
        ui::row({ui::Item(headerColumn()).grow(1), ui::Item(detailsColumn(page)).grow(1)},
                ui::space::large)));
    page.addFields({product_panels::additionalInfo(p)});
    for (const DetailPage::FieldGroup &extra : product_panels::extras(p))
        page.addFields({extra});
    batchSection(page, false);
}

void ProductDetailView::buildSmall(DetailPage &page)
{
    ProductDetailController *c = m_controller;
    const ProductModel &p = c->product();
    // A phone's screen holds one of the three parts at a time; the tab stays as the page loads
    // again.
    auto *tabs = new SegmentedControlWithActions(
        {u"Info"_s, u"Variation"_s, u"Additional Info"_s}, m_smallTab, [this](int index) {
            m_smallTab = index;
            // Not under the tab's own click: the rebuild deletes the tabs.
            QMetaObject::invokeMethod(this, &ProductDetailView::rebuild, Qt::QueuedConnection);
        });
    tabs->setObjectName(u"detailTabs"_s);
    page.addBlock(tabs);
    if (m_smallTab == 0) {
        page.addBlock(product_panels::headerCard(*c, true));
        page.addFields({product_panels::productDetails(*c), product_panels::stockModePanel(p)});
        QWidget *stock = page.fieldsCard({product_panels::inStockPanel(p)});
        page.addBlock(
            ui::widget(ui::row({ui::Item(equalWidth(stock)).grow(1),
                                ui::Item(equalWidth(product_panels::barcodePanel(*c))).grow(1)},
                               ui::space::large)));
        return;
    }
    if (m_smallTab == 2) {
        QList<DetailPage::FieldGroup> more{product_panels::additionalInfo(p)};
        more.append(product_panels::extras(p));
        page.addFields(more);
        return;
    }
    batchSection(page, true);
}

void ProductDetailView::batchSection(DetailPage &page, bool small)
{
    ProductDetailController *c = m_controller;
    page.addHeading(u"Variations"_s);
    CustomText::Style look = CustomText::style(12, 400);
    look.color = ThemeHelper::roles().muted;
    page.addBlock(new CustomText(u"Batch / Variations Details"_s, look));
    page.addBlock(batchFilters(small));
    const QList<ProductVariationModel> lines = c->lines();
    if (small && !c->isGridView()) {
        for (const ProductVariationModel &line : lines)
            page.addBlock(product_panels::batchCard(*c, line));
        return;
    }
    const int shown = small ? int(lines.size()) : std::min(int(lines.size()), 8);
    page.addLines(makeGrid(small), batchRowHeight * shown + 2 * 45 + 90);
}
