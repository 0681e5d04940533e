#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"

#include <QShortcut>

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
        [controller]() -> QWidget * {
            return controller ? new AddStockAdjustmentLargescreenView(*controller) : nullptr;
        },
        {}, [] { return new SwitchToDesktopModView; });
    ui::setLayout(this, ui::column({ui::Item(m_responsive).grow(1)}, 0));
}

QWidget *AddStockAdjustmentView::layoutView() const
{
    auto *responsive = qobject_cast<ResponsiveWidget *>(m_responsive);
    return responsive ? responsive->currentWidget() : nullptr;
}

AddStockAdjustmentLargescreenView::AddStockAdjustmentLargescreenView(
    AddStockAdjustmentController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addStockAdjustmentLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddStockAdjustmentController *c = &controller;
    rx::observe(this, {&c->isEditMode}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    m_header =
        new FormView({c->dateController, c->voucherSeries, c->locationId, c->narrationController});
    m_header->setColumns(4);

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
            QCoro::connect(m_controller->changeProductHandler(line, product), this,
                           [this, line](bool) { focusCell(line, Column::physical); });
        },
        &CountLine::productName, next());
    rows.text(u"Physical Stock"_s, &CountLine::physicalQuantity,
              next({.hint = u"Qty"_s,
                    .filter = numbers,
                    .onEnter =
                        [this](qsizetype line) {
                            if (!m_controller)
                                return true;
                            if (QWidget *focused = focusWidget())
                                focused->clearFocus();
                            const bool last = line + 1 >= m_controller->adjustmentLines.size();
                            focusCell(last ? EntryTableBase::footLine : line + 1, Column::item,
                                      afterAddMs);
                            return true;
                        },
                    .onEdited =
                        [this](qsizetype line) {
                            if (m_controller)
                                m_controller->changeQuantityHandler(false, line);
                        }}));
    rows.shown(u"Book Stock"_s, &CountLine::bookQuantity, next({.hint = u"Qty"_s}));
    rows.shown(u"Qty Difference"_s, &CountLine::diffQuantity, next({.hint = u"Qty"_s}));
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/minus.svg"_s, ThemeHelper::roles().danger, u"Remove line"_s,
                [this, line] {
                    if (m_controller)
                        m_controller->removeProductHandler(line);
                }));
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
            QCoro::connect(m_controller->selectProductHandler(product), this, [this](bool filled) {
                // A product already counted went to its line: the next one is chosen by name.
                focusCell(EntryTableBase::footLine, filled ? Column::physical : Column::item,
                          filled ? 0 : afterButtonMs);
            });
        },
        &CountLine::productName, next());
    entry.text(u"Physical Stock"_s, &CountLine::physicalQuantity,
               next({.hint = u"Qty"_s,
                     .filter = numbers,
                     .onEnter =
                         [this](qsizetype) {
                             if (!m_controller)
                                 return true;
                             m_controller->confirmAddProductHandler();
                             if (QWidget *focused = focusWidget())
                                 focused->clearFocus();
                             focusCell(EntryTableBase::footLine, Column::item, afterAddMs);
                             return true;
                         },
                     .onEdited =
                         [this](qsizetype) {
                             if (m_controller)
                                 m_controller->changeQuantityHandler(true);
                         }}));
    entry.shown(u"Book Stock"_s, &CountLine::bookQuantity, next({.hint = u"0"_s}));
    entry.shown(u"Qty Difference"_s, &CountLine::diffQuantity, next({.hint = u"0"_s}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/plus.svg"_s, ThemeHelper::roles().success, u"Add line"_s, [this] {
                    if (!m_controller)
                        return;
                    m_controller->confirmAddProductHandler();
                    if (QWidget *focused = focusWidget())
                        focused->clearFocus();
                    focusCell(EntryTableBase::footLine, Column::sku, afterButtonMs);
                }));
        },
        next());

    auto *table = new EntryTable<CountLine>(c->adjustmentLines, rows, c->staticProductLine, entry,
                                            [c](qsizetype line) { c->removeProductHandler(line); });
    table->setObjectName(u"stockAdjustmentLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    m_lines = table;

    m_totals = entry_totals::stockAdjustment(
        {.follows = {&c->adjustmentLines}, .items = [c] { return c->adjustmentLines.size(); }},
        [this] { save(); });
    // The bar keeps its height however tall the lines grow.
    m_totals->setFixedHeight(70);

    auto *saveKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Return), this);
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, &AddStockAdjustmentLargescreenView::save);
    auto *saveKeyPad = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Enter), this);
    saveKeyPad->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKeyPad, &QShortcut::activated, this, &AddStockAdjustmentLargescreenView::save);

    setBody(ui::widget(ui::column({m_header, ui::Item(ui::bordered(m_lines)).grow(1), m_totals},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

void AddStockAdjustmentLargescreenView::focusCell(qsizetype line, Column column, int delayMs)
{
    entry_screen::focusCellLater(m_lines, line, int(column), delayMs);
}

void AddStockAdjustmentLargescreenView::save()
{
    if (m_controller)
        QCoro::connect(m_controller->saveButtonHandler(), this, [](bool) {});
}
