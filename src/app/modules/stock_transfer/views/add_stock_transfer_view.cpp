#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/totals_bar.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// After a line's cost the focus rests for a moment, then goes to the next line's SKU.
constexpr int skuPauseMs = 200;
constexpr int stretchAt[] = {1, 2, 4, 2, 2, 2, 2, 2};

} // namespace

AddStockTransferView::AddStockTransferView(
    const std::optional<stock_transfer::EntryArguments> &args, QWidget *parent)
    : QWidget(parent)
    , m_controller(new AddStockTransferController(args, this))
{
    setObjectName(u"addStockTransferView"_s);
    m_controller->batchPicker = [this](ProductModel product, QList<ProductVariationModel> batches) {
        return selectVariationHandlerView(std::move(product), std::move(batches), this);
    };
    QPointer<AddStockTransferController> controller = m_controller;
    m_gate = new PermissionCheckerView(
        AddStockTransferController::getPermissions(m_controller->isEditMode()),
        [controller](QWidget *parent) -> QWidget * {
            if (!controller)
                return nullptr;
            return new ResponsiveWidget(
                [controller](QWidget *parent) {
                    return new AddStockTransferForm(*controller, false, parent);
                },
                {},
                [controller](QWidget *parent) {
                    return new AddStockTransferForm(*controller, true, parent);
                },
                parent);
        },
        true);
    ui::setLayout(this, ui::column({ui::Item(m_gate).grow(1)}, 0));
}

QWidget *AddStockTransferView::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}

AddStockTransferForm::AddStockTransferForm(AddStockTransferController &controller, bool small,
                                           QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(small ? u"addStockTransferSmall"_s : u"addStockTransferLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddStockTransferController *c = &controller;

    // ---- Header: the date, the number shown, the narration; From and To.
    bindPicker<LocationDropDownSearch>(c->fromLocation);
    bindPicker<LocationDropDownSearch>(c->toLocation);
    // A small window keeps the date and the number side by side, the narration under them.
    m_header = new FormView({c->dateController, c->voucherNoController, c->staffNoteController});
    m_header->setColumns(small ? 2 : 3);
    m_locations = new FormView({c->fromLocation, c->toLocation});
    m_locations->setColumns(2);
    QWidget *headerPanel = ui::widget(ui::column({m_header, m_locations}, 0));
    // The To location chosen, the lines come next.
    connect(&c->toLocation, &FieldBase::valueChanged, this, [this] {
        if (m_controller && m_controller->toLocation())
            focusCell(EntryTableBase::footLine, Column::item, 0);
    });

    // ---- The lines, and the entry row under them.
    const QString numbers = EntryTableBase::numberFilter.toString();
    const auto recompute = [this](bool entry) {
        return [this, entry](qsizetype line) {
            if (m_controller)
                m_controller->subTotalAmountHandler(entry, line);
            return false;
        };
    };
    int place = 0;
    // A figure typed is worked into its line and the total as the keys leave it, however they do.
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    const auto figure = [this](bool entry, EntryCell shape) {
        shape.onLeft = [this, entry](qsizetype line) {
            if (m_controller)
                m_controller->subTotalAmountHandler(entry, line);
        };
        return shape;
    };
    const auto number = [](const QString &text) {
        return [text](qsizetype line) {
            auto *label = new CustomText(line < 0 ? text : QString::number(line + 1),
                                         CustomText::style(13, 500, Qt::AlignCenter));
            return label;
        };
    };

    EntryColumns<TransferLine> rows;
    rows.widget(u"S/n"_s, number(QString()), next());
    rows.text(u"SKU"_s, &TransferLine::sku, next());
    rows.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [this](qsizetype line, const ProductModel &product) {
            if (!m_controller)
                return;
            m_controller->editProduct(line, product);
            focusCell(line, Column::qty);
        },
        &TransferLine::productName, next({.hint = u"Select Product"_s}));
    rows.figure(
        u"Qty"_s, 0, &TransferLine::quantity,
        figure(false, next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(false)})));
    rows.figure(
        u"MRP"_s, 0, &TransferLine::unitMrp,
        figure(false, next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(false)})));
    rows.figure(
        u"Unit Cost"_s, 0, &TransferLine::unitCostBeforeTax,
        figure(false, next({.hint = u"0"_s, .filter = numbers, .onEnter = [this](qsizetype line) {
                                if (!m_controller)
                                    return true;
                                m_controller->subTotalAmountHandler(false, line);
                                if (QWidget *focused = focusWidget())
                                    focused->clearFocus();
                                const bool last = line + 1 >= m_controller->productLines.size();
                                focusCell(last ? EntryTableBase::footLine : line + 1, Column::sku,
                                          skuPauseMs);
                                return true;
                            }})));
    rows.shown(
        u"Line Total"_s, [](const TransferLine &l) { return l.lineTotal.text; },
        next({.hint = u"0"_s}));
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning, u"Remove line"_s,
                [this, line] {
                    if (m_controller)
                        m_controller->removeProduct(line);
                }));
        },
        next({.headerIcon = u":/assets/icons/more.svg"_s}));

    place = 0;
    EntryColumns<TransferLine> entry;
    entry.widget(u"S/n"_s, number(u"#"_s), next());
    entry.text(
        u"SKU"_s, &TransferLine::sku,
        next({.hint = u"SKU"_s, .onEnter = entry_screen::codeCellEnter(this, m_controller, [this] {
                                    focusCell(EntryTableBase::footLine, Column::qty);
                                })}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [this](qsizetype, const ProductModel &product) {
            if (!m_controller)
                return;
            startTask(m_controller->selectProductHandler(product), this, [this](bool taken) {
                if (taken)
                    focusCell(EntryTableBase::footLine, Column::qty);
            });
        },
        &TransferLine::productName, next({.hint = u"Select Product"_s}));
    entry.figure(
        u"Qty"_s, 0, &TransferLine::quantity,
        figure(true, next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(true)})));
    entry.figure(
        u"MRP"_s, 0, &TransferLine::unitMrp,
        figure(true, next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)})));
    entry.figure(
        u"Unit Cost"_s, 0, &TransferLine::unitCostBeforeTax,
        figure(true, next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)})));
    entry.shown(
        u"Line Total"_s, [](const TransferLine &l) { return l.lineTotal.text; },
        next({.hint = u"0"_s}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/done.svg"_s, ThemeHelper::roles().success, u"Add line"_s, [this] {
                    if (m_controller && m_controller->confirmAddProductHandler())
                        focusCell(EntryTableBase::footLine, Column::sku, skuPauseMs);
                }));
        },
        next());

    auto *table = new EntryTable<TransferLine>(c->productLines, rows, c->staticProductLine, entry,
                                               [c](qsizetype line) { c->removeProduct(line); });
    table->setObjectName(u"stockTransferLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    m_lines = table;

    m_totals =
        entry_totals::stockTransfer({.follows = {&c->productLines},
                                     .items = [c] { return c->productLines.size(); },
                                     .grandTotal = [c] { return c->grandTotal(); },
                                     .currencySymbol = &AddStockTransferController::currencySymbol},
                                    [this] { save(); });
    // Alt+Enter saves from every field, as on the other entries.
    entry_screen::bindSaveKeys(this, [this] { save(); });

    setBody(ui::widget(ui::column({headerPanel, ui::Item(ui::bordered(m_lines)).grow(1), m_totals},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

void AddStockTransferForm::focusCell(qsizetype line, Column column, int delayMs)
{
    entry_screen::focusCellLater(m_lines, line, int(column), delayMs);
}

void AddStockTransferForm::save()
{
    // A figure typed in the cell the keys are on is worked out before it is sent.
    if (m_lines)
        m_lines->settleTyping();
    if (m_controller)
        startTask(m_controller->saveHandler());
}
