#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase/add_purchase_constants.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/add_purchase/widgets/bottom_total_area.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The flex of each column by its place, whichever columns are shown.
constexpr int stretchAt[] = {1, 2, 4, 2, 2, 2, 2, 2, 2, 1};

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

AddPurchaseLargescreenView::AddPurchaseLargescreenView(AddPurchaseController &controller,
                                                       QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
    , m_mrpShown(!isMrpDisabled())
{
    setObjectName(u"addPurchaseLargescreenView"_s);
    AddPurchaseController *c = &controller;
    setBackHandler([this] { AddPurchaseView::requestLeave(this); });
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });

    // ---- Title bar: the location of a new purchase, the voucher number.
    if (!c->isEdit()) {
        m_location = new LocationDropDown(
            [this](const LocationModel &location) {
                // An entry without an id is no location to buy at.
                if (m_controller && location.id)
                    m_controller->location = location;
            },
            {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
             [] { return ThemeHelper::roles().text; }},
            true);
        m_location->setObjectName(u"purchaseLocation"_s);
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
    CustomInputFormField::Options voucherLook;
    voucherLook.hintText = c->voucherNoController.hint();
    voucherLook.initialValue = c->voucherNoController();
    voucherLook.isEnable = AddPurchaseController::isDateAlterationAllowed();
    voucherLook.required = false;
    voucherLook.maxLine = 1;
    voucherLook.onChanged = [this](const QString &text) {
        if (m_controller)
            m_controller->voucherNoController.setValue(text);
    };
    m_voucherNo = new CustomInputFormField(voucherLook);
    m_voucherNo->setObjectName(u"voucherNumber"_s);
    m_voucherNo->setFixedWidth(150);
    connect(&c->voucherNoController, &FieldBase::valueChanged, m_voucherNo, [this] {
        if (m_controller && m_voucherNo->text() != m_controller->voucherNoController())
            m_voucherNo->setText(m_controller->voucherNoController());
    });
    addTrailing(m_voucherNo);
    IconButtonV2::Options importLook;
    importLook.title = u"Import"_s;
    importLook.icon = u":/assets/icons/excel.svg"_s;
    importLook.onTap = [this] {
        if (m_controller)
            QCoro::connect(m_controller->importExcelHandler(), this, [] {});
    };
    m_import = new IconButtonV2(importLook);
    m_import->setObjectName(u"purchaseImport"_s);
    addTrailing(m_import);

    // ---- Header: date, reference, supplier, the add buttons, the tax types.
    // The tax type next when there is one.
    entry_screen::bindAccountPicker(c->supplier, this, {}, [this] {
        QWidget *tax = m_taxHeader ? m_taxHeader->firstInput() : nullptr;
        if (tax)
            tax->setFocus(Qt::TabFocusReason);
        else
            focusCell(EntryTableBase::footLine, Column::item);
    });
    m_header = new FormView(
        {c->purchaseDateController, c->refNoController, c->refDateController, c->supplier});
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
    m_addProduct = addProduct;
    // Level with the fields, under the captions.
    auto *buttons = ui::widget(ui::column(
        {ui::gap(28), ui::row({ui::stretch(), supplierButton, addProduct}, 6), ui::stretch()}, 0));
    auto *headerRow = ui::row({ui::Item(m_header).grow(6), ui::Item(buttons).grow(1)});
    FormGroup taxes;
    if (isGSTEnabled())
        taxes.add(c->gstChoice);
    if (isVATEnabled())
        taxes.add(c->vatChoice);
    if (!taxes.fields().isEmpty()) {
        m_taxHeader = new FormView(taxes);
        m_taxHeader->setColumns(int(taxes.fields().size()));
        ui::addItems(headerRow, {ui::Item(m_taxHeader).grow(int(taxes.fields().size()))});
        // A tax type chosen by the user leads on to the entry row's product.
        for (FieldBase *field : taxes.fields()) {
            connect(field, &FieldBase::valueChanged, this, [this, field] {
                QWidget *input = m_taxHeader ? m_taxHeader->inputOf(field) : nullptr;
                if (input && input->hasFocus())
                    focusCell(EntryTableBase::footLine, Column::item);
            });
        }
    }
    auto *headerPanel = ui::widget(headerRow, {0, 0, 0, 4});
    headerPanel->setFixedHeight(95);

    // ---- The lines, and the entry row under them.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = stretchAt[place++];
        return shape;
    };
    const QString numbers = EntryTableBase::numberFilter.toString();
    // A figure typed into a row: into the line, and the line's other figures after it.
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
        return QStringList{formatting::amount(value, c->decimalPoints) + u" exc"_s};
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
    rows.text(add_purchase::qtyCaption.toString(), read(&PurchaseLine::quantity),
              figure(false, &PurchaseLine::quantity), next({.hint = u"1"_s, .filter = numbers}));
    rows.text(add_purchase::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
              figure(false, &PurchaseLine::unitCostBeforeTax),
              next({.hint = u"0"_s, .filter = numbers}));
    rows.text(add_purchase::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
              figure(false, &PurchaseLine::unitCostIncTax),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.shown(add_purchase::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
               next({.note = made}));
    if (m_mrpShown)
        rows.text(add_purchase::mrpCaption.toString(), read(&PurchaseLine::unitMrp),
                  figure(false, &PurchaseLine::unitMrp), next({.hint = u"0"_s, .filter = numbers}));
    rows.text(add_purchase::priceCaption.toString(), read(&PurchaseLine::unitPrice),
              figure(false, &PurchaseLine::unitPrice),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = [this](qsizetype line) {
                        confirmLine(line);
                        return true;
                    }}));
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
    entry.text(add_purchase::qtyCaption.toString(), read(&PurchaseLine::quantity),
               figure(true, &PurchaseLine::quantity), next({.hint = u"1"_s, .filter = numbers}));
    entry.text(add_purchase::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
               figure(true, &PurchaseLine::unitCostBeforeTax),
               next({.hint = u"0"_s, .filter = numbers}));
    entry.text(add_purchase::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
               figure(true, &PurchaseLine::unitCostIncTax),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.shown(add_purchase::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
                next({.note = made}));
    if (m_mrpShown)
        entry.text(add_purchase::mrpCaption.toString(), read(&PurchaseLine::unitMrp),
                   figure(true, &PurchaseLine::unitMrp), next({.hint = u"0"_s, .filter = numbers}));
    entry.text(add_purchase::priceCaption.toString(), read(&PurchaseLine::unitPrice),
               figure(true, &PurchaseLine::unitPrice),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = [this](qsizetype) {
                         confirmEntry();
                         return true;
                     }}));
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
    table->setObjectName(u"purchaseLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    table->setLineHeight([](qsizetype) { return EntryTableBase::lineHeight + 14; });
    m_lines = table;

    // ---- The charges and the totals.
    m_charges =
        new FormView({c->discountController, c->freightChargesController, c->roundOffController});
    m_charges->setColumns(3);
    m_charges->setFixedWidth(3 * 200 + 2 * ui::space::large);
    m_totals = new AddPurchaseBottomTotalArea(controller, [this] { openPayments(); });

    setBody(ui::widget(ui::column({headerPanel, ui::Item(m_lines).grow(1),
                                   ui::row({m_charges, ui::stretch()}), m_totals},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)}) {
        auto *save = new QShortcut(keys, this);
        save->setContext(Qt::WidgetWithChildrenShortcut);
        connect(save, &QShortcut::activated, this, &AddPurchaseLargescreenView::openPayments);
    }
    connect(c, &AddPurchaseController::paymentsRequested, this, [this] {
        if (m_controller && isVisible())
            PurchasePaymentLinesView::open(*m_controller, this);
    });
    setDefaultFocus(m_header->inputOf(&c->purchaseDateController));
}

int AddPurchaseLargescreenView::column(Column which) const
{
    const int at = int(which);
    if (which == Column::mrp && !m_mrpShown)
        return -1;
    return m_mrpShown || at < int(Column::mrp) ? at : at - 1;
}

void AddPurchaseLargescreenView::focusCell(qsizetype line, Column which, int delayMs)
{
    const int at = column(which);
    QTimer::singleShot(delayMs, this, [this, line, at] {
        if (!m_lines || !m_controller)
            return;
        if (line == EntryTableBase::footLine || line < m_controller->itemLines.size())
            m_lines->focusCell(line, at);
        else
            m_lines->focusCell(EntryTableBase::footLine, at);
    });
}

// Enter in the entry row's selling price: the line into the purchase (or its refusal told), and
// a moment later the Item field for the next one, whatever came of it.
void AddPurchaseLargescreenView::confirmEntry()
{
    if (!m_controller)
        return;
    QCoro::connect(m_controller->confirmAddProductHandler(true, -1), this, [this](bool) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(EntryTableBase::footLine, Column::item, focusPauseMs);
    });
}

void AddPurchaseLargescreenView::confirmLine(qsizetype line)
{
    if (!m_controller)
        return;
    QCoro::connect(m_controller->confirmAddProductHandler(false, line), this, [this, line](bool) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(line + 1, Column::item, focusPauseMs);
    });
}

void AddPurchaseLargescreenView::openPayments()
{
    if (m_controller)
        m_controller->saveButtonHandler();
}

void AddPurchaseLargescreenView::addSupplier()
{
    if (!m_controller)
        return;
    QPointer<AddPurchaseController> controller = m_controller;
    entry_screen::addAccount(m_header, m_controller->supplier, u"sundry-creditors"_s, this,
                             [controller](const AccountModel &account) {
                                 if (controller)
                                     controller->supplier.setValue(account);
                             });
}
