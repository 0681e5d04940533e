#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/stock_transfer/shared/stock_entry_screen.h"
#include "app/utils/start_task.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The focus moves on after a row is added or rebuilt, once the row exists.
constexpr int afterAddMs = 100;
constexpr int afterButtonMs = 200;
constexpr int stretchAt[] = {1, 5, 2, 2, 2, 2};

} // namespace

AddStockAdjustmentView::AddStockAdjustmentView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addStockAdjustmentView"_s);
    QPointer<AddStockAdjustmentController> controller =
        Container::find<AddStockAdjustmentController>();
    m_responsive = new ResponsiveWidget(
        [controller](QWidget *parent) -> QWidget * {
            return controller ? new AddStockAdjustmentLargescreenView(*controller, parent)
                              : nullptr;
        },
        {}, [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
    ui::setLayout(this, ui::column({ui::Item(m_responsive).grow(1)}, 0));
}

QWidget *AddStockAdjustmentView::layoutView() const
{
    auto *responsive = qobject_cast<ResponsiveWidget *>(m_responsive);
    return responsive ? responsive->currentWidget() : nullptr;
}

AddStockAdjustmentLargescreenView::AddStockAdjustmentLargescreenView(
    AddStockAdjustmentController &controller, QWidget *parent)
    : StockEntryScreen(
          controller.isEditMode,
          [controller = QPointer(&controller)] {
              return controller ? controller->title() : QString();
          },
          parent)
    , m_controller(&controller)
{
    setObjectName(u"addStockAdjustmentLarge"_s);
    AddStockAdjustmentController *c = &controller;

    auto *header =
        new FormView({c->dateController, c->voucherSeries, c->locationId, c->narrationController});

    const QString numbers = EntryTableBase::numberFilter.toString();
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };

    EntryColumns<CountLine> rows;
    rows.text(u"SKU"_s, &CountLine::sku, next({.hintOf = [c](qsizetype line) {
                  const CountLine &l = c->adjustmentLines.at(line);
                  return l.variation ? l.variation->subSku.value_or(QString()) : QString();
              }}));
    rows.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [this](qsizetype line, const ProductModel &product) {
            if (!m_controller)
                return;
            startTask(m_controller->changeProductHandler(line, product), this,
                      [this, line](bool) { focusCell(line, Column::physical); });
        },
        &CountLine::productName, next());
    rows.figure(u"Physical Stock"_s, 0, &CountLine::physicalQuantity,
                next({.hint = u"Qty"_s,
                      .filter = numbers,
                      .onEnter =
                          [this](qsizetype line) {
                              if (m_controller)
                                  moveOn(lineAfter(line, m_controller->adjustmentLines.size()),
                                         Column::item, afterAddMs);
                              return true;
                          },
                      .onEdited =
                          [this](qsizetype line) {
                              if (m_controller)
                                  m_controller->changeQuantityHandler(false, line);
                          }}));
    rows.shown(
        u"Book Stock"_s, [](const CountLine &l) { return l.bookQuantity.text; },
        next({.hint = u"Qty"_s}));
    rows.shown(
        u"Qty Difference"_s, [](const CountLine &l) { return l.diffQuantity.text; },
        next({.hint = u"Qty"_s}));
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return entry_screen::removeLineCell([this, line] {
                if (m_controller)
                    m_controller->removeProductHandler(line);
            });
        },
        next({.headerIcon = u":/assets/icons/close.svg"_s}));

    place = 0;
    EntryColumns<CountLine> entry;
    entry.text(
        u"SKU"_s, &CountLine::sku,
        next({.hint = u"SKU"_s, .onEnter = entry_screen::codeCellEnter(this, m_controller, [this] {
                                    focusCell(EntryTableBase::footLine, Column::physical);
                                })}));
    entry.pickerFor<ProductModel>(
        u"Item Name"_s, entry_screen::productCellPicker(),
        [this](qsizetype, const ProductModel &product) {
            if (!m_controller)
                return;
            startTask(m_controller->selectProductHandler(product), this, [this](bool filled) {
                // A product already counted went to its line: the next one is chosen by name.
                focusCell(EntryTableBase::footLine, filled ? Column::physical : Column::item,
                          filled ? 0 : afterButtonMs);
            });
        },
        &CountLine::productName, next());
    entry.figure(u"Physical Stock"_s, 0, &CountLine::physicalQuantity,
                 next({.hint = u"Qty"_s,
                       .filter = numbers,
                       .onEnter =
                           [this](qsizetype) {
                               if (!m_controller)
                                   return true;
                               m_controller->confirmAddProductHandler();
                               moveOn(EntryTableBase::footLine, Column::item, afterAddMs);
                               return true;
                           },
                       .onEdited =
                           [this](qsizetype) {
                               if (m_controller)
                                   m_controller->changeQuantityHandler(true);
                           }}));
    entry.shown(
        u"Book Stock"_s, [](const CountLine &l) { return l.bookQuantity.text; },
        next({.hint = u"0"_s}));
    entry.shown(
        u"Qty Difference"_s, [](const CountLine &l) { return l.diffQuantity.text; },
        next({.hint = u"0"_s}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::addLineCell(u":/assets/icons/plus.svg"_s, [this] {
                if (!m_controller)
                    return;
                m_controller->confirmAddProductHandler();
                moveOn(EntryTableBase::footLine, Column::sku, afterButtonMs);
            });
        },
        next());

    auto *table = new EntryTable<CountLine>(c->adjustmentLines, rows, c->staticProductLine, entry,
                                            [c](qsizetype line) { c->removeProductHandler(line); });
    table->setObjectName(u"stockAdjustmentLines"_s);

    TotalsBar *totals = entry_totals::stockAdjustment(
        {.follows = {&c->adjustmentLines}, .items = [c] { return c->adjustmentLines.size(); }},
        [this] { save(); });

    assemble(header, table, totals, totals, c->isLoading, header->inputOf(&c->dateController));
}

void AddStockAdjustmentLargescreenView::save()
{
    if (m_controller)
        startTask(m_controller->saveButtonHandler());
}
