#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/controllers/journal_batch.h"
#include "app/modules/stock_transfer/shared/stock_entry_screen.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "app/widgets/totals_bar.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The focus moves on once a row added or rebuilt exists.
constexpr int afterAddMs = 200;
constexpr int stretchAt[] = {3, 2, 6, 2, 4, 4, 2};

// "Generated" or "Consumed", both offered whatever is typed.
SearchPicker<QString> *typePicker()
{
    PickerMember<QString> member{.look = {.hint = u"Type"_s, .emptyCount = 2, .cap = std::nullopt},
                                 .display = [](const QString &type) { return type; },
                                 .tile =
                                     [](const QString &type) {
                                         return PickerTile{type, {}, {}};
                                     },
                                 .matches = [](const QString &, QStringView) { return true; },
                                 .search = {},
                                 .same = {}};
    auto *picker =
        new SearchPicker<QString>(PickerKind::list, std::move(member), {.borderEnabled = false});
    picker->setRecords({journal_batch::generated.toString(), journal_batch::consumed.toString()});
    return picker;
}

QString totalsText(double value, double quantity)
{
    return formatting::amount(value, 2) + u" ("_s + formatting::amount(quantity, 2) + u")"_s;
}

} // namespace

AddStockJournalView::AddStockJournalView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addStockJournalView"_s);
    QPointer<AddStockJournalController> controller = Container::find<AddStockJournalController>();
    const bool editing = controller && controller->isEditMode();
    m_gate = new PermissionCheckerView(
        AddStockJournalController::getPermissions(editing),
        [controller](QWidget *parent) -> QWidget * {
            return new ResponsiveWidget(
                [controller](QWidget *parent) -> QWidget * {
                    return controller ? new AddStockJournalLargeScreenView(*controller, parent)
                                      : nullptr;
                },
                {}, [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); },
                parent);
        });
    ui::setLayout(this, ui::column({ui::Item(m_gate).grow(1)}, 0));
}

QWidget *AddStockJournalView::layoutView() const
{
    auto *responsive = m_gate ? qobject_cast<ResponsiveWidget *>(m_gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}

AddStockJournalLargeScreenView::AddStockJournalLargeScreenView(
    AddStockJournalController &controller, QWidget *parent)
    : StockEntryScreen(
          controller.isEditMode,
          [controller = QPointer(&controller)] {
              return controller ? controller->title() : QString();
          },
          parent)
    , m_controller(&controller)
{
    setObjectName(u"addStockJournalLarge"_s);
    AddStockJournalController *c = &controller;

    auto *header = new FormView(
        {c->dateController, c->consumedLocation, c->generatedLocation, c->narrationController});

    const QString numbers = EntryTableBase::numberFilter.toString();
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    const auto typed = [this](bool isStatic) {
        return [this, isStatic](qsizetype line, const QString &type) {
            if (!m_controller)
                return;
            startTask(m_controller->changeTypeHandler(isStatic, line, type), this,
                      [this, isStatic, line](bool) {
                          focusCell(isStatic ? EntryTableBase::footLine : line, Column::product);
                      });
        };
    };
    const auto priceEnter = [this](bool isStatic) {
        return [this, isStatic](qsizetype line) {
            if (!m_controller)
                return true;
            if (isStatic)
                m_controller->addNewLinetHandler();
            moveOn(isStatic ? EntryTableBase::footLine
                            : lineAfter(line, m_controller->lines.size()),
                   Column::type, afterAddMs);
            return true;
        };
    };
    const auto figureCell = [&](const QString &hint, bool isStatic, bool enter) {
        EntryCell cell{
            .hint = hint, .filter = numbers, .onEdited = [this, isStatic](qsizetype line) {
                if (m_controller)
                    m_controller->subTotalHandler(isStatic, line);
            }};
        if (enter)
            cell.onEnter = priceEnter(isStatic);
        return next(cell);
    };

    EntryColumns<JournalLine> rows;
    rows.shown(u"SKU"_s, &JournalLine::sku, next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.pickerFor<QString>(u"G/C"_s, typePicker, typed(false), &JournalLine::actionType, next());
    rows.pickerFor<ProductModel>(
        u"Product"_s, entry_screen::productCellPicker(),
        [this](qsizetype line, const ProductModel &product) {
            if (!m_controller)
                return;
            startTask(m_controller->changeProductHandler(line, product), this,
                      [this, line](bool) { focusCell(line, Column::quantity); });
        },
        &JournalLine::productName, next());
    rows.figure(u"Quantity"_s, 0, &JournalLine::quantity, figureCell(u"Qty"_s, false, false));
    rows.figure(u"Unit Price"_s, 0, &JournalLine::price, figureCell(u"Price"_s, false, true));
    rows.shown(
        u"Sub Total"_s, [](const JournalLine &l) { return l.subTotal.text; },
        next({.hint = u"Sub Total"_s}));
    rows.widget(
        u"Remove"_s,
        [this](qsizetype line) {
            return entry_screen::removeLineCell([this, line] {
                if (m_controller)
                    m_controller->removeLineHandler(line);
            });
        },
        next({.headerIcon = u":/assets/icons/close.svg"_s}));

    place = 0;
    EntryColumns<JournalLine> entry;
    entry.shown(
        u"SKU"_s, [](const JournalLine &) { return u"#"_s; }, next({.align = Qt::AlignCenter}));
    entry.pickerFor<QString>(u"G/C"_s, typePicker, typed(true), &JournalLine::actionType, next());
    entry.pickerFor<ProductModel>(
        u"Product"_s, entry_screen::productCellPicker(),
        [this](qsizetype, const ProductModel &product) {
            if (!m_controller)
                return;
            startTask(m_controller->selectProductHandler(product), this,
                      [this](bool) { focusCell(EntryTableBase::footLine, Column::quantity); });
        },
        &JournalLine::productName, next());
    entry.figure(u"Quantity"_s, 0, &JournalLine::quantity, figureCell(u"Qty"_s, true, false));
    entry.figure(u"Unit Price"_s, 0, &JournalLine::price, figureCell(u"Price"_s, true, true));
    entry.shown(
        u"Sub Total"_s, [](const JournalLine &l) { return l.subTotal.text; },
        next({.hint = u"Sub Total"_s}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::addLineCell(u":/assets/icons/done.svg"_s, [this] {
                if (!m_controller)
                    return;
                m_controller->addNewLinetHandler();
                moveOn(EntryTableBase::footLine, Column::type, afterAddMs);
            });
        },
        next());

    auto *table = new EntryTable<JournalLine>(c->lines, rows, c->staticLine, entry,
                                              [c](qsizetype line) { c->removeLineHandler(line); });
    table->setObjectName(u"stockJournalLines"_s);

    auto *totals = new TotalsBar(
        c->lines,
        {{u"Total Consumed: "_s,
          [c] { return totalsText(c->totalConsumedValue(), c->totalConsumedQuantity()); }},
         {u"Total Generated: "_s,
          [c] { return totalsText(c->totalGeneratedValue(), c->totalGeneratedQuantity()); }}});
    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    cancel->setObjectName(u"stockJournalCancel"_s);
    auto *saveButton = new SaveButton({.onTap = [this] { save(); }});
    saveButton->setObjectName(u"stockJournalSave"_s);
    auto *bar = ui::widget(ui::row({ui::Item(totals).grow(1), cancel, saveButton}));

    assemble(header, table, totals, bar, c->isLoading, header->inputOf(&c->dateController));
}

void AddStockJournalLargeScreenView::save()
{
    if (m_controller)
        startTask(m_controller->saveButtonHandler());
}
