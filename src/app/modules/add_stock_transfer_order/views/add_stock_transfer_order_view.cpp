#include "app/modules/add_stock_transfer_order/views/add_stock_transfer_order_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown_search.h"
#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_figure.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// After a line is appended or confirmed the focus rests a moment, then moves on.
constexpr int focusPauseMs = 200;
constexpr int stretchAt[] = {1, 2, 4, 2, 2, 2, 2, 2, 2};

} // namespace

AddSTOLargeScreenView::AddSTOLargeScreenView(AddStockTransferOrderController *controller,
                                             QWidget *parent)
    : ScreenBase(controller->title(), parent)
    , m_controller(controller)
{
    setObjectName(u"addStockTransferOrderLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddStockTransferOrderController *c = controller;
    setBackHandler([this] { requestLeave(); });

    // ---- Header: date, series, the two locations; a new product.
    bindPicker<LocationDropDownSearch>(c->sourceLocation);
    bindPicker<LocationDropDownSearch>(c->destinationLocation);
    m_header = new FormView(
        {c->dateController, c->voucherSeries, c->sourceLocation, c->destinationLocation});
    m_header->setColumns(4);
    auto *addProduct = RoundedIconButton::lineAction(u":/assets/icons/plus.svg"_s,
                                                     ThemeHelper::roles().primary, u"Add Product"_s,
                                                     [] { PageStack::push(routes::addProduct); });
    addProduct->setObjectName(u"addProductButton"_s);
    QWidget *headerPanel = ui::widget(ui::row(
        {ui::Item(m_header).grow(1), ui::aligned(addProduct, Qt::AlignBottom)}, ui::space::normal));
    m_header->setNextFocus(&c->voucherSeries, m_header->inputOf(&c->sourceLocation));
    m_header->setNextFocus(&c->sourceLocation, m_header->inputOf(&c->destinationLocation));
    connect(&c->destinationLocation, &FieldBase::valueChanged, this,
            [this] { focusCell(EntryTableBase::footLine, Column::sku, focusPauseMs); });

    // ---- The lines, and the entry row under them.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    const auto serial = [](const QString &text) {
        return [text](qsizetype line) {
            return new CustomText(line < 0 ? text : QString::number(line + 1),
                                  CustomText::style(13, 500, Qt::AlignCenter));
        };
    };
    const QPointer guarded(c);
    // "200.00 exc": the quantity times the cost before tax, under the line total.
    const auto excNote = [guarded](bool entry) {
        return [guarded, entry](qsizetype line) -> QStringList {
            if (!guarded)
                return {};
            const StoLine &l = entry ? guarded->staticProductLine() : guarded->itemLines.at(line);
            const double amount = l.quantity.value * l.unitCostBeforeTax.value;
            return {formatting::amount(amount, guarded->decimalPoints) + u" exc"_s};
        };
    };
    const auto recompute = [guarded](bool entry) {
        return [guarded, entry](qsizetype line) {
            if (guarded)
                guarded->subTotalAmountHandler(entry, line);
        };
    };
    // Enter in a line's Qty or selling price: the line confirmed, then the next line's Item.
    const auto confirmLine = [this, guarded](qsizetype line) {
        if (!guarded)
            return true;
        guarded->subTotalAmountHandler(false, line);
        if (!guarded->confirmAddProductHandler(false, line))
            return true;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        const bool last = line + 1 >= guarded->itemLines.size();
        focusCell(last ? EntryTableBase::footLine : line + 1, Column::item, focusPauseMs);
        return true;
    };
    const auto appendEntry = [this, guarded](qsizetype) {
        if (!guarded)
            return true;
        guarded->subTotalAmountHandler(true);
        if (!guarded->confirmAddProductHandler(true))
            return true;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(EntryTableBase::footLine, Column::item, focusPauseMs);
        return true;
    };
    const auto readOnly = [&](QString hint, std::function<bool(qsizetype)> enter = {}) {
        return next({.hint = std::move(hint), .onEnter = std::move(enter), .readOnly = true});
    };

    // The figures of a placed line or of the entry row, Enter in the quantity or the selling
    // price confirming it; a quantity typed as no number is named under its cell at once.
    const auto figures = [&](EntryColumns<StoLine> &columns, bool entry,
                             const std::function<bool(qsizetype)> &enter) {
        columns.figure(u"Qty"_s, 0, &StoLine::quantity,
                       next({.hint = u"1"_s, .onEnter = enter, .onEdited = recompute(entry)}));
        columns.figure(u"Unit Cost (Before Tax)"_s, 0, &StoLine::unitCostBeforeTax,
                       readOnly(u"0"_s));
        columns.figure(u"Unit Cost (Inc Tax)"_s, 0, &StoLine::unitCostIncTax, readOnly(u"0"_s));
        columns.shown(
            u"Line Total"_s, [](const StoLine &l) { return l.lineTotal.text; },
            next({.hint = u"0"_s, .note = excNote(entry)}));
        columns.figure(u"Unit Selling Price (inc.tax)"_s, 0, &StoLine::unitPrice,
                       readOnly(u"0"_s, enter));
    };

    EntryColumns<StoLine> rows;
    rows.widget(u"Sn"_s, serial(QString()), next());
    rows.text(u"SKU"_s, &StoLine::sku, readOnly({}));
    EntryCell itemCell = next({.hint = u"Select Product"_s});
    itemCell.readOnlyOf = [guarded](qsizetype line) {
        return !guarded || line >= guarded->itemLines.size() ||
               !guarded->itemLines.at(line).editMode;
    };
    itemCell.onEnter = [this, guarded](qsizetype line) {
        if (!guarded || line >= guarded->itemLines.size() || guarded->itemLines.at(line).editMode)
            return false;
        guarded->setEditMode(line, true);
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(line, Column::item, focusPauseMs);
        return true;
    };
    rows.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [this, guarded](qsizetype line, const ProductModel &product) {
            if (!guarded)
                return;
            guarded->editProduct(product, line);
            focusCell(line, Column::qty);
        },
        &StoLine::productName, itemCell);
    figures(rows, false, confirmLine);
    rows.widget(
        u"Remove"_s,
        [guarded](qsizetype line) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning, u"Remove line"_s,
                [guarded, line] {
                    if (guarded)
                        guarded->removeProduct(line);
                }));
        },
        next({.headerIcon = u":/assets/icons/more.svg"_s}));

    place = 0;
    EntryColumns<StoLine> entry;
    entry.widget(u"Sn"_s, serial(u"#"_s), next());
    entry.text(u"SKU"_s, &StoLine::sku,
               next({.onEnter = entry_screen::codeCellEnter(this, guarded, [this] {
                         focusCell(EntryTableBase::footLine, Column::qty);
                     })}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [this, guarded](qsizetype, const ProductModel &product) {
            if (guarded && guarded->selectProductHandler(product))
                focusCell(EntryTableBase::footLine, Column::qty);
        },
        &StoLine::productName, next({.hint = u"Select Product"_s}));
    figures(entry, true, appendEntry);
    entry.widget(
        u"Add"_s,
        [appendEntry](qsizetype) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/done.svg"_s, ThemeHelper::roles().success, u"Add line"_s,
                [appendEntry] { appendEntry(-1); }));
        },
        next());

    auto *table = new EntryTable<StoLine>(c->itemLines, rows, c->staticProductLine, entry,
                                          [c](qsizetype line) { c->removeProduct(line); });
    table->setObjectName(u"stockTransferOrderLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    m_lines = table;

    auto *narration = new FormView({c->narrationController});
    QWidget *linesCard = ui::widget(
        ui::column({ui::Item(ui::bordered(m_lines)).grow(1), ui::divider(),
                    ui::row({ui::Item(narration).grow(2), ui::Item(ui::stretch()).grow(3)})},
                   ui::space::normal));

    m_totals = entry_totals::stockTransferOrder(
        {.follows = {&c->itemLines},
         .items = [c] { return c->itemLines.size(); },
         .quantity = [c] { return c->qtyTotal(); },
         .decimalPoints = c->decimalPoints},
        [this] { save(); }, [] { PageStack::back(); });

    setBody(ui::widget(
        ui::column({headerPanel, ui::Item(linesCard).grow(1), m_totals}, ui::space::normal),
        ui::pagePadding(this)));
    entry_screen::bindSaveKeys(this, [this] { save(); });
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

void AddSTOLargeScreenView::save()
{
    // A figure typed in the cell the keys are on is worked out before it is sent.
    if (m_lines)
        m_lines->settleTyping();
    if (m_controller)
        startTask(m_controller->saveButtonHandler());
}

void AddSTOLargeScreenView::focusCell(qsizetype line, Column column, int delayMs)
{
    entry_screen::focusCellLater(m_lines, line, int(column), delayMs);
}

void AddSTOLargeScreenView::requestLeave()
{
    if (!m_controller || m_controller->itemLines.isEmpty()) {
        PageStack::back();
        return;
    }
    startTask(ConfirmationHelper::confirmationPopup(
        u"All unsaved data will be cleared"_s,
        ConfirmationHelper::yesThen([] { PageStack::back(); }), ConfirmationHelper::closeWithNo(),
        this));
}

AddStockTransferOrderView::AddStockTransferOrderView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addStockTransferOrderView"_s);
    QPointer<AddStockTransferOrderController> c =
        Container::find<AddStockTransferOrderController>();
    m_gate = new PermissionCheckerView(
        AddStockTransferOrderController::getPermissions(c && c->isEditMode()),
        [c](QWidget *parent) -> QWidget * {
            if (!c)
                return nullptr;
            return new ResponsiveWidget(
                [c](QWidget *parent) { return new AddSTOLargeScreenView(c, parent); }, {},
                [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); }, parent);
        },
        true);
    ui::setLayout(this, ui::column({ui::Item(m_gate).grow(1)}, 0));
}

AddSTOLargeScreenView *AddStockTransferOrderView::form() const
{
    auto *responsive = qobject_cast<ResponsiveWidget *>(m_gate->child());
    return responsive ? qobject_cast<AddSTOLargeScreenView *>(responsive->currentWidget())
                      : nullptr;
}
