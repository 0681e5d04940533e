#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_figure.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/purchase_dropdown_search.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QLineEdit>
#include <QScrollArea>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using landed_cost_voucher_model::VoucherLine;

// A summary's figures: two decimals at most, as the tables' totals read.
QString clean(double value)
{
    return formatting::numberPattern(value, u"0.##");
}

template<typename L>
void serial(EntryColumns<L> &columns)
{
    columns.shown(
        u"S/n"_s, [](const L &) { return QString(); },
        {.stretch = 1, .hintOf = [](qsizetype line) { return QString::number(line + 1); }});
}

// A caption longer than "Add" needs the kit's full width, or its text is cut short.
SaveButton *smallButton(const QString &title, std::function<void()> tap, int width = 120)
{
    return new SaveButton({.title = title, .onTap = std::move(tap), .width = width});
}

} // namespace

AddLandedCostVoucherView::AddLandedCostVoucherView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addLandedCostVoucherView"_s);
    QPointer<AddLandedCostVoucherController> controller =
        Container::find<AddLandedCostVoucherController>();
    m_responsive = new ResponsiveWidget(
        [controller](QWidget *parent) -> QWidget * {
            return controller ? new AddLandedCostVoucherLargeView(*controller, parent) : nullptr;
        },
        {}, [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); });
    ui::setLayout(this, ui::column({ui::Item(m_responsive).grow(1)}, 0));
}

QWidget *AddLandedCostVoucherView::layoutView() const
{
    auto *responsive = qobject_cast<ResponsiveWidget *>(m_responsive);
    return responsive ? responsive->currentWidget() : nullptr;
}

AddLandedCostVoucherLargeView::AddLandedCostVoucherLargeView(
    AddLandedCostVoucherController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addLandedCostVoucherLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddLandedCostVoucherController *c = &controller;
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    bindPicker<CustomerDropDownSearch>(c->selectedSupplier,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    c->selectedPurchase.setEditorFactory([c](PickerField<PurchaseModel> &field) {
        PurchaseDropDownSearch *picker =
            PurchaseDropDownSearch::following([c] { return c->purchaseQuery(); });
        attachPicker<PurchaseModel>(field, *picker);
        return picker;
    });
    bindPicker<CustomerDropDownSearch>(c->crAccount, QStringList{});
    bindPicker<CustomerDropDownSearch>(c->drAccount, QStringList{});

    m_header = new FormView({c->dateController, c->voucherSeries, c->narrationController});
    m_header->setColumns(3);

    // ---- Purchases
    m_purchaseRow = new FormView({c->voucherType, c->selectedSupplier, c->selectedPurchase});
    m_purchaseRow->setColumns(3);
    auto *addPurchase = smallButton(u"Add"_s, [this] {
        if (m_controller && m_controller->addPurchaseLineHandler())
            if (QWidget *picker = m_purchaseRow->inputOf(&m_controller->selectedPurchase))
                picker->setFocus();
    });
    addPurchase->setObjectName(u"landedCostAddPurchase"_s);
    EntryColumns<VoucherLine> bought;
    serial(bought);
    bought.shown(u"Voucher Type"_s,
                 [](const VoucherLine &l) { return l.voucherType.value_or(QString()); },
                 {.stretch = 2, .align = Qt::AlignLeft | Qt::AlignVCenter});
    bought.shown(u"Voucher No."_s,
                 [](const VoucherLine &l) { return l.voucherNo.value_or(QString()); },
                 {.stretch = 2, .align = Qt::AlignLeft | Qt::AlignVCenter});
    bought.shown(u"Supplier"_s,
                 [](const VoucherLine &l) {
                     const std::optional<PurchaseModel> &p = l.purchaseVoucherId;
                     return p && p->supplier ? p->supplier->name.value_or(QString()) : QString();
                 },
                 {.stretch = 3, .align = Qt::AlignLeft | Qt::AlignVCenter});
    bought.shown(u"Total Amount"_s,
                 [](const VoucherLine &l) { return formatting::plainNumber(l.amount.value_or(0)); },
                 {.stretch = 2});
    bought.widget(u"Remove"_s,
                  [this](qsizetype line) {
                      return entry_screen::removeLineCell([this, line] {
                          if (m_controller)
                              m_controller->removePurchaseLineHandler(line);
                      });
                  },
                  {.stretch = 1, .headerIcon = u":/assets/icons/close.svg"_s});
    m_purchases = new EntryTable<VoucherLine>(EntryTable<VoucherLine>::FixedLines{},
                                              c->purchaseLines, bought);
    m_purchases->setObjectName(u"landedCostPurchases"_s);
    m_purchaseSummary = new CustomText(QString());

    // ---- Items
    auto *getItems = smallButton(
        u"Get Items"_s,
        [this] {
            if (m_controller)
                m_controller->generateItemsListHandler();
        },
        200);
    getItems->setObjectName(u"landedCostGetItems"_s);
    EntryColumns<ChargeLine> items;
    serial(items);
    items.shown(u"SKU"_s, &ChargeLine::sku,
                {.stretch = 2, .align = Qt::AlignLeft | Qt::AlignVCenter});
    items.shown(u"Item"_s, &ChargeLine::name,
                {.stretch = 4, .align = Qt::AlignLeft | Qt::AlignVCenter});
    items.shown(
        u"Quantity"_s,
        [](const ChargeLine &l) { return formatting::amount(l.item.quantity.value_or(0), 2); },
        {.stretch = 1});
    items.shown(u"Unit Cost\nExc"_s,
                [](const ChargeLine &l) {
                    return formatting::amount(l.item.purchasePriceExc.value_or(0), 2);
                },
                {.stretch = 2});
    items.text(
        u"Applicable\nCharges / Unit"_s, [](const ChargeLine &l) { return l.charge; },
        [this](qsizetype line, const QString &typed) {
            if (m_controller)
                m_controller->setCharge(line, typed);
        },
        {.stretch = 2,
         .filter = EntryTableBase::numberFilter.toString(),
         // A charge typed as no number is named under its cell at once; the line keeps the
         // charge it had.
         .note =
             [this](qsizetype line) {
                 if (!m_controller || line < 0 || line >= m_controller->itemLines.size() ||
                     entry_screen::number(m_controller->itemLines.at(line).charge))
                     return QStringList{};
                 return QStringList{EntryFigure::refusal(u"Applicable Charges")};
             },
         .noteRole = &ThemeRoles::danger,
         .readOnlyOf = [this](qsizetype) { return !m_controller || !m_controller->isManual(); }});
    items.shown(u"Landing\nCost / Unit"_s,
                [](const ChargeLine &l) {
                    const double landed = l.item.landedCost.value_or(0);
                    return std::isfinite(landed) ? formatting::amount(landed, 2) : QString();
                },
                {.stretch = 2});
    m_items = new EntryTable<ChargeLine>(EntryTable<ChargeLine>::FixedLines{}, c->itemLines, items);
    m_items->setObjectName(u"landedCostItems"_s);
    m_itemSummary = new CustomText(QString());

    // ---- Expenses
    m_expenseRow =
        new FormView({c->crAccount, c->drAccount, c->amountController, c->lineNarrationController});
    m_expenseRow->setColumns(4);
    const auto addExpense = [this] {
        if (!m_controller)
            return;
        if (m_controller->addExpenseLineHandler())
            if (QWidget *cr = m_expenseRow->inputOf(&m_controller->crAccount))
                cr->setFocus();
    };
    auto *addExpenseButton = smallButton(u"Add"_s, addExpense);
    addExpenseButton->setObjectName(u"landedCostAddExpense"_s);
    if (auto *narration =
            qobject_cast<QLineEdit *>(m_expenseRow->inputOf(&c->lineNarrationController)))
        connect(narration, &QLineEdit::returnPressed, this, addExpense);
    EntryColumns<TransactionModel> spent;
    serial(spent);
    const auto account = [](const std::optional<AccountModel> &a) {
        return a ? a->name.value_or(QString()) : QString();
    };
    spent.shown(u"Cr"_s, [account](const TransactionModel &t) { return account(t.from); },
                {.stretch = 3, .align = Qt::AlignLeft | Qt::AlignVCenter});
    spent.shown(u"Dr"_s, [account](const TransactionModel &t) { return account(t.to); },
                {.stretch = 3, .align = Qt::AlignLeft | Qt::AlignVCenter});
    spent.shown(
        u"Amount"_s,
        [](const TransactionModel &t) { return formatting::amount(t.amount.value_or(0), 2); },
        {.stretch = 1});
    spent.shown(u"Narration"_s,
                [](const TransactionModel &t) { return t.narration.value_or(QString()); },
                {.stretch = 3, .align = Qt::AlignLeft | Qt::AlignVCenter});
    spent.widget(u"Remove"_s,
                 [this](qsizetype line) {
                     return entry_screen::removeLineCell([this, line] {
                         if (m_controller)
                             m_controller->removeExpenseLineHandler(line);
                     });
                 },
                 {.stretch = 1, .headerIcon = u":/assets/icons/close.svg"_s});
    m_expenses = new EntryTable<TransactionModel>(EntryTable<TransactionModel>::FixedLines{},
                                                  c->expenseLines, spent);
    m_expenses->setObjectName(u"landedCostExpenses"_s);
    m_expenseSummary = new CustomText(QString());
    m_method = new FormView({c->amountDistributionMethod});
    auto *calculate = smallButton(
        u"Calculate Landed Cost"_s,
        [this] {
            if (m_controller)
                m_controller->calculateLandedCostHandler();
        },
        200);
    calculate->setObjectName(u"landedCostCalculate"_s);
    // The charge cells take typing only under "Manual".
    connect(&c->amountDistributionMethod, &FieldBase::valueChanged, this,
            [c] { c->itemLines.update([](QList<ChargeLine> &) {}); });

    rx::observe(this, {&c->purchaseLines, &c->itemLines, &c->expenseLines}, [this] {
        if (!m_controller)
            return;
        const AddLandedCostVoucherController *c = m_controller;
        m_purchaseSummary->setText(u"Total Value: "_s + clean(c->totalPurchaseAmount()) +
                                   u" From "_s + QString::number(c->purchaseLines.size()) +
                                   u" Vouchers"_s);
        m_itemSummary->setText(u"Total Items: "_s + clean(c->totalItemQty()) + u" From "_s +
                               QString::number(c->itemLines.size()) + u" Items"_s);
        m_expenseSummary->setText(u"Total Expense Amount: "_s + clean(c->totalExpenseAmount()));
    });

    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    auto *save = new SaveButton({.onTap = [this] {
        if (m_controller)
            startTask(m_controller->saveHandler());
    }});
    save->setObjectName(u"landedCostSave"_s);
    // Alt+Enter saves from every field, as on the other entries.
    entry_screen::bindSaveKeys(this, [this] {
        if (m_controller)
            startTask(m_controller->saveHandler());
    });

    const auto table = [](EntryTableBase *lines) {
        lines->setMinimumHeight(200);
        return ui::bordered(lines);
    };
    QWidget *body = ui::widget(
        ui::column(
            {m_header,
             ui::titled(u"Purchase Vouchers"_s,
                        ui::widget(ui::column(
                            {ui::widget(ui::row({ui::Item(m_purchaseRow).grow(6),
                                                 ui::aligned(addPurchase, Qt::AlignBottom)})),
                             table(m_purchases), m_purchaseSummary}))),
             ui::titled(
                 u"Purchased Items"_s,
                 ui::widget(ui::column(
                     {new CustomText(u"List of Purchased Items from all selected vouchers"_s),
                      ui::aligned(getItems, Qt::AlignLeft), table(m_items), m_itemSummary}))),
             ui::titled(
                 u"Applicable Charges / Expenses"_s,
                 ui::widget(ui::column(
                     {new CustomText(
                          u"List of additional charges and expenses applicable to this voucher and slected items"_s),
                      ui::widget(ui::row({ui::Item(m_expenseRow).grow(7),
                                          ui::aligned(addExpenseButton, Qt::AlignBottom)})),
                      table(m_expenses),
                      ui::widget(ui::row({m_expenseSummary, ui::stretch(), m_method,
                                          ui::aligned(calculate, Qt::AlignBottom)}))}))),
             ui::widget(ui::row({ui::stretch(), cancel, save}))},
            ui::space::large),
        ui::pagePadding(this));
    setBody(ui::scrolling(body));
    bindBusy(c->isLoading);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

QString AddLandedCostVoucherLargeView::summaries() const
{
    return m_purchaseSummary->text() + u"|"_s + m_itemSummary->text() + u"|"_s +
           m_expenseSummary->text();
}
