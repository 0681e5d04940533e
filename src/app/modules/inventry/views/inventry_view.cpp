#include "app/modules/inventry/views/inventry_view.h"

#include "app/helpers/settings_getters.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/inventry_constants.h"
#include "app/modules/inventry/views/inventry_card.h"
#include "app/modules/inventry/views/list_states.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"
#include "app/widgets/tile_grid.h"

#include <QCheckBox>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace inventry {

void openProduct(const ProductModel &product)
{
    PageStack::push(routes::productDetail, {product.id.value_or(QString())});
}

void openProductForm(InventryController *controller, std::optional<ProductModel> product)
{
    const QPointer<InventryController> guarded(controller);
    PageStack::push(routes::addProduct, {[guarded] {
                                             if (guarded)
                                                 guarded->getProducts();
                                         },
                                         std::move(product)});
}

} // namespace inventry

InventryView::InventryView(QWidget *parent)
    : PermissionCheckerView(
          {inventry::viewPermission.toString()},
          [](QWidget *) {
              return screenLayouts(
                  [](QWidget *parent) { return new InventryLargescreenView(parent); },
                  [](QWidget *parent) { return new InventryMobileView(parent); });
          },
          false, {}, parent)
{}

namespace {

// The box of the title bar that holds bulk selection: its switch, and "Batch Update", whose
// long press chooses (or forgets) every product of the page.
QWidget *batchBox(InventryController *c, QCheckBox *&bulk, QWidget *&button)
{
    const QPointer<InventryController> guarded(c);
    bulk = new QCheckBox;
    bulk->setObjectName(u"bulkSelect"_s);
    bulk->setAccessibleName(u"Select products"_s);
    bulk->setChecked(c->isBulkSelect());
    QObject::connect(bulk, &QCheckBox::toggled, bulk, [guarded](bool on) {
        if (guarded)
            guarded->isBulkSelect = on;
    });
    QObject::connect(&c->isBulkSelect, &RxBase::changed, bulk, [bulk, guarded] {
        if (guarded)
            bulk->setChecked(guarded->isBulkSelect());
    });
    button = new AppBarButton(
        inventry::batchUpdate.toString(), u"done"_s,
        [guarded] {
            if (guarded)
                guarded->showBatchUpdateDialogue();
        },
        [guarded] {
            if (guarded)
                guarded->bulkSelectAll();
        });
    button->setObjectName(u"batchUpdate"_s);
    QWidget *box =
        ui::bordered(ui::widget(ui::row({bulk, button}, ui::space::tight), QMargins(6, 0, 2, 0)));
    box->setObjectName(u"batchBox"_s);
    return box;
}

} // namespace

InventryLargescreenView::InventryLargescreenView(QWidget *parent)
    : ScreenBase(inventry::listTitle.toString(), parent)
    , m_controller(controller<InventryController>())
    , m_table(new RecordGrid<ProductModel>(m_controller->productColumns(), this))
{
    InventryController *c = m_controller;
    const QPointer<InventryController> guarded(c);
    m_table->setConditionTitles(InventryController::conditionTitles());
    m_table->setMode(RecordTableModel::Mode::select);
    m_table->setFilterRowVisible(true);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getProducts();
    });
    m_list = bindList(this, m_table, &c->products,
                      {.filter = &c->filter, .paging = {.keepsPage = true}});
    // The workbook is the grid as shown, without a row of totals.
    m_list->exportOptions.totalFields.clear();
    addAction(u"New Product"_s, u"plus"_s,
              [guarded] { inventry::openProductForm(guarded, std::nullopt); });
    addTrailing(batchBox(c, m_bulk, m_batch));

    m_table->bindChecks(
        u"sku"_s, c->isBulkSelect, c->ids,
        [guarded](const ProductModel &product) {
            return guarded && product.id && guarded->ids().contains(*product.id);
        },
        [guarded](const ProductModel &product) {
            if (guarded)
                guarded->handleSelectItemForBulkUpdate(product.id.value_or(QString()));
        });
    m_table->onRecordActivated(this, &inventry::openProduct);
    m_table->onAction(u"view"_s, this, &inventry::openProduct);
    m_table->onAction(u"edit"_s, this, [guarded](const ProductModel &product) {
        inventry::openProductForm(guarded, product);
    });
    m_table->onAction(u"delete"_s, this, [guarded](const ProductModel &product) {
        if (guarded)
            startTask(guarded->deleteHandler(product.id.value_or(QString())));
    });
    setDefaultFocus(m_table->view());
    c->startScreen();
}

InventryMobileView::InventryMobileView(QWidget *parent)
    : ScreenBase(inventry::listTitle.toString(), parent)
    , m_controller(controller<InventryController>())
    , m_cards(new TileGrid)
    , m_slice(new CustomText(QString(), CustomText::style(14, 500, Qt::AlignCenter, 1)))
    , m_pager(new PaginationWidgetV2)
{
    InventryController *c = m_controller;
    const QPointer<InventryController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            guarded->getProducts();
    });
    addAction(inventry::categoriesTitle.toString(), u"products"_s,
              [] { PageStack::push(u"CategoryView"); });
    addAction(u"Filter"_s, u"filter"_s, [this, guarded] {
        if (guarded)
            openFilterPanel(guarded->filter, this);
    });
    addAction(u"New Product"_s, u"plus"_s, [guarded] { inventry::openProductForm(guarded, {}); },
              {.fold = u"more"_s});

    m_cards->setObjectName(u"inventryCards"_s);
    // The cards stand on the page itself.
    m_cards->viewport()->setAutoFillBackground(false);
    m_cards->setSpacing(10);
    m_cards->setRowHeight([](qsizetype) { return 150; });
    const bool pictures = isProductImageEnabled();
    m_cards->setFactory([guarded, pictures](qsizetype index) -> QWidget * {
        if (!guarded)
            return nullptr;
        const QList<ProductModel> slice = guarded->pagintedList();
        return index < slice.size()
                   ? new InventryCard(slice[index], guarded->canViewPurchaseCost, pictures)
                   : nullptr;
    });
    connect(m_cards, &TileGrid::tileTapped, this, [](QWidget *tile) {
        if (auto *card = qobject_cast<InventryCard *>(tile))
            inventry::openProduct(card->product());
    });

    const auto arrow = [](const QString &icon, std::function<void()> onTap) {
        RoundedIconButton::Options options;
        options.icon = u":/assets/icons/"_s + icon + u".svg"_s;
        options.iconColor = ThemeHelper::roles().text;
        options.bgColor = ThemeHelper::roles().subtle;
        options.onTap = std::move(onTap);
        return new RoundedIconButton(options);
    };
    m_previous = arrow(u"arrow_back"_s, [guarded] {
        if (guarded)
            guarded->prevPageHandler();
    });
    m_previous->setAccessibleName(u"Previous products"_s);
    m_next = arrow(u"arrow_forward"_s, [guarded] {
        if (guarded)
            guarded->nextPageHandler();
    });
    m_next->setAccessibleName(u"Next products"_s);
    m_slice->setObjectName(u"sliceText"_s);
    m_pager->follow(&c->products, [guarded](int page, int size) {
        if (guarded)
            guarded->getData(page, size);
    });

    setBody(ui::widget(
        ui::column({ui::Item(m_cards).grow(1),
                    ui::row({ui::stretch(), m_previous, m_slice, m_next, ui::stretch()}), m_pager},
                   ui::space::normal),
        ui::pagePadding(this)));
    rx::observe(this, {&c->products, &c->mobilePage}, &InventryMobileView::showSlice);
    showSlice();
    followListStates(
        this, &c->products, [guarded] { return !guarded || guarded->products.isEmpty(); },
        [guarded] {
            if (guarded)
                guarded->getProducts();
        });
    c->startScreen();
}

QString InventryMobileView::sliceText() const
{
    return m_slice->text();
}

void InventryMobileView::showSlice()
{
    if (!m_controller)
        return;
    m_slice->setText(QString::number(m_controller->mobilePage() + 1) + u" / "_s +
                     QString::number(m_controller->allPages() + 1));
    m_cards->setCount(m_controller->pagintedList().size());
    m_cards->verticalScrollBar()->setValue(0);
}
