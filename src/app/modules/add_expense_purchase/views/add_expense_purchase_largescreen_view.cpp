#include "app/modules/add_expense_purchase/views/add_expense_purchase_largescreen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/shared/purchase_messages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/totals_bar.h"

#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int stretchAt[] = {1, 2, 4, 2, 2, 2, 2, 1};

QWidget *iconButton(const QString &icon, const QColor &fill, const QString &name,
                    std::function<void()> onTap)
{
    auto *button = RoundedIconButton::lineAction(icon, fill, name, std::move(onTap));
    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
}

QWidget *centred(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

} // namespace

AddExpensePurchaseLargescreenView::AddExpensePurchaseLargescreenView(
    AddExpensePurchaseController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addExpensePurchaseLargescreenView"_s);
    AddExpensePurchaseController *c = &controller;
    setBackHandler([this] { AddExpensePurchaseView::requestLeave(this); });
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    // ---- Title bar: the location of a new purchase; an edit keeps the stored one.
    if (!c->isEdit()) {
        m_location = new LocationDropDown(
            [this](const LocationModel &location) {
                if (m_controller && location.id)
                    m_controller->location = location;
            },
            {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
             [] { return ThemeHelper::roles().text; }},
            true);
        m_location->setObjectName(u"expensePurchaseLocation"_s);
        m_location->setFixedWidth(250);
        if (const SessionState *session = SessionState::instance())
            m_location->setLocations(session->locations.get());
        const auto showLocation = [this] {
            if (!m_controller || !m_location)
                return;
            const LocationModel &at = m_controller->location();
            m_location->setSelected(at.id ? std::optional<LocationModel>(at) : std::nullopt);
        };
        rx::observe(this, {&c->location}, showLocation);
        showLocation();
        addTrailing(m_location);
    }

    // ---- Header: date, reference, supplier, the add buttons, the tax type.
    entry_screen::bindAccountPicker(c->supplier, this, {},
                                    [this] { focusCell(EntryTableBase::footLine, Column::item); });
    FormGroup fields{c->purchaseDateController, c->refNoController, c->supplier};
    // A VAT business buys under its own tax types, which the GST choice does not hold.
    FieldBase &taxType = isVATEnabled() && !isGSTEnabled() ? static_cast<FieldBase &>(c->vatChoice)
                                                           : static_cast<FieldBase &>(c->gstChoice);
    fields.add(taxType);
    m_header = new FormView(fields);
    m_header->setColumns(4);
    auto *supplierButton =
        new FormIconButton(u":/assets/icons/person_add.svg"_s, [this] { addSupplier(); });
    supplierButton->setObjectName(u"addSupplierButton"_s);
    supplierButton->setAccessibleName(u"Add Supplier"_s);
    m_addSupplier = supplierButton;
    auto *addProduct = new FormIconButton(u":/assets/icons/products.svg"_s,
                                          [] { PageStack::push(routes::addProduct); });
    addProduct->setObjectName(u"addProductButton"_s);
    addProduct->setAccessibleName(u"Add Product"_s);
    auto *buttons = ui::widget(ui::column(
        {ui::gap(28), ui::row({ui::stretch(), supplierButton, addProduct}, 6), ui::stretch()}, 0));
    auto *headerPanel =
        ui::widget(ui::row({ui::Item(m_header).grow(8), ui::Item(buttons).grow(1)}), {0, 0, 0, 4});
    headerPanel->setFixedHeight(95);

    // ---- The lines, and the entry row under them.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    const QString numbers = EntryTableBase::numberFilter.toString();
    const auto figure = [c](bool entry, QString PurchaseLine::*member) {
        return std::function<void(qsizetype, const QString &)>(
            [c, entry, member](qsizetype line, const QString &typed) {
                c->setLineText(entry, line, member, typed);
            });
    };
    const auto read = [](QString PurchaseLine::*member) {
        return std::function<QString(const PurchaseLine &)>(
            [member](const PurchaseLine &line) { return line.*member; });
    };
    // What the line total is made of: quantity times the cost before tax.
    const auto made = [c](qsizetype line) {
        const PurchaseLine *row = c->lineAt(line == EntryTableBase::footLine, line);
        if (!row)
            return QStringList();
        const double value = entry_screen::numberOrZero(row->quantity) *
                             entry_screen::numberOrZero(row->unitCostBeforeTax);
        return QStringList{formatting::amount(value, 2) + u" exc"_s};
    };
    const auto recompute = [c](bool entry) {
        return [c, entry](qsizetype line) {
            c->subTotalAmountHandler(entry, line);
            return false;
        };
    };

    EntryColumns<PurchaseLine> rows;
    rows.widget(
        u"Sn"_s, [](qsizetype line) { return centred(QString::number(line + 1)); }, next());
    rows.shown(u"SKU"_s, &PurchaseLine::sku, next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [c](qsizetype line, const ProductModel &product) { c->editProduct(product, line); },
        &PurchaseLine::productName, next());
    rows.text(purchase_messages::qtyCaption.toString(), read(&PurchaseLine::quantity),
              figure(false, &PurchaseLine::quantity),
              next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.text(purchase_messages::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
              figure(false, &PurchaseLine::unitCostBeforeTax),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.text(purchase_messages::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
              figure(false, &PurchaseLine::unitCostIncTax),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = [this](qsizetype line) {
                        confirmLine(line);
                        return true;
                    }}));
    rows.shown(purchase_messages::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
               next({.note = made}));
    rows.widget(
        u"Action"_s,
        [c](qsizetype line) {
            return iconButton(u":/assets/icons/minus.svg"_s, ThemeHelper::roles().danger,
                              u"Remove line"_s, [c, line] { c->removeProduct(line); });
        },
        next({.headerIcon = u":/assets/icons/more.svg"_s}));

    place = 0;
    EntryColumns<PurchaseLine> entry;
    entry.widget(
        u"Sn"_s, [](qsizetype) { return centred(u"#"_s); }, next());
    entry.text(
        u"SKU"_s, read(&PurchaseLine::sku), figure(true, &PurchaseLine::sku),
        next({.hint = u"SKU"_s, .onEnter = entry_screen::codeCellEnter(this, m_controller, [this] {
                                    focusCell(EntryTableBase::footLine, Column::qty);
                                })}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, entry_screen::productCellPicker(),
        [c](qsizetype, const ProductModel &product) { c->selectProductHandler(product); },
        &PurchaseLine::productName, next());
    entry.text(purchase_messages::qtyCaption.toString(), read(&PurchaseLine::quantity),
               figure(true, &PurchaseLine::quantity),
               next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.text(purchase_messages::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
               figure(true, &PurchaseLine::unitCostBeforeTax),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.text(purchase_messages::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
               figure(true, &PurchaseLine::unitCostIncTax),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = [this](qsizetype) {
                         confirmEntry();
                         return true;
                     }}));
    entry.shown(purchase_messages::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
                next({.note = made}));
    entry.widget(
        u"Action"_s,
        [this](qsizetype) {
            return iconButton(
                u":/assets/icons/done.svg"_s, ThemeHelper::roles().success, u"Add line"_s, [this] {
                    if (m_controller)
                        QCoro::connect(m_controller->confirmAddProductHandler(true, -1), this,
                                       [](bool) {});
                });
        },
        next());

    auto *table = new EntryTable<PurchaseLine>(c->itemLines, rows, c->staticProductLine, entry,
                                               [c](qsizetype line) { c->removeProduct(line); });
    table->setObjectName(u"expensePurchaseLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    table->setLineHeight([](qsizetype) { return EntryTableBase::lineHeight + 14; });
    m_lines = table;

    // ---- The charges and the totals.
    m_charges = new FormView({c->discountController, c->freightChargesController});
    m_charges->setColumns(2);
    m_charges->setFixedWidth(2 * 200 + ui::space::large);
    const QPointer<AddExpensePurchaseController> owner(c);
    const auto figureOf = [owner](double (PurchaseEntry::*read)() const) {
        return std::function<double()>([owner, read] { return owner ? ((*owner).*read)() : 0.0; });
    };
    entry_totals::Source source{
        .follows = {&c->itemLines, &c->totalsTrigger},
        .items = [owner] { return owner ? owner->itemLines.size() : 0; },
        .tax = figureOf(&PurchaseEntry::totalTax),
        .grandTotal = figureOf(&PurchaseEntry::grandTotal),
        .decimalPoints = c->decimalPoints,
        .currencySymbol = &PurchaseEntry::currencySymbol,
    };
    m_totals = entry_totals::expensePurchase(std::move(source), [this] { save(); });
    m_totals->setObjectName(u"expensePurchaseTotals"_s);
    m_totals->setFixedHeight(70);

    setBody(ui::widget(ui::column({headerPanel, ui::Item(m_lines).grow(1),
                                   ui::row({m_charges, ui::stretch()}), m_totals},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &AddExpensePurchaseLargescreenView::save);
    }
    setDefaultFocus(m_header->inputOf(&c->purchaseDateController));
}

void AddExpensePurchaseLargescreenView::focusCell(qsizetype line, Column which, int delayMs)
{
    const int at = int(which);
    QTimer::singleShot(delayMs, this, [this, line, at] {
        if (!m_lines || !m_controller)
            return;
        if (line == EntryTableBase::footLine || line < m_controller->itemLines.size())
            m_lines->focusCell(line, at);
        else
            m_lines->focusCell(EntryTableBase::footLine, at);
    });
}

// Enter in the entry row's cost with tax: the cost before tax worked back from it, the line's
// figures from that, the line into the purchase (or its refusal told), and a moment later the
// Item field for the next one.
void AddExpensePurchaseLargescreenView::confirmEntry()
{
    if (!m_controller)
        return;
    m_controller->convertIncExcAmountHandler(true, -1);
    m_controller->subTotalAmountHandler(true, -1);
    QCoro::connect(m_controller->confirmAddProductHandler(true, -1), this, [](bool) {});
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    focusCell(EntryTableBase::footLine, Column::item, focusPauseMs);
}

void AddExpensePurchaseLargescreenView::confirmLine(qsizetype line)
{
    if (!m_controller)
        return;
    m_controller->convertIncExcAmountHandler(false, line);
    m_controller->subTotalAmountHandler(false, line);
    QCoro::connect(m_controller->confirmAddProductHandler(false, line), this, [this, line](bool) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(line + 1, Column::item, focusPauseMs);
    });
}

void AddExpensePurchaseLargescreenView::save()
{
    if (m_controller)
        m_controller->saveButtonHandler(false);
}

void AddExpensePurchaseLargescreenView::addSupplier()
{
    if (!m_controller)
        return;
    QPointer<AddExpensePurchaseController> controller = m_controller;
    entry_screen::addAccount(m_header, m_controller->supplier, u"sundry-creditors"_s, this,
                             [controller](const AccountModel &account) {
                                 if (controller)
                                     controller->supplier.setValue(account);
                             });
}
