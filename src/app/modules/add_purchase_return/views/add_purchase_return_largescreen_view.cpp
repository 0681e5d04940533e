#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_purchase_return/add_purchase_return_constants.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/add_purchase_return/widgets/purchase_return_total_area.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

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

AddPurchaseReturnLargescreenView::AddPurchaseReturnLargescreenView(
    AddPurchaseReturnController &controller, QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
    , m_mrpShown(!isMrpDisabled())
{
    setObjectName(u"addPurchaseReturnLargescreenView"_s);
    AddPurchaseReturnController *c = &controller;
    setBackHandler([this] { AddPurchaseReturnView::requestLeave(this); });

    // ---- Title bar: the location of a new return; an edit keeps the stored one.
    if (!c->isEdit()) {
        m_location = new LocationDropDown(
            [this](const LocationModel &location) {
                if (m_controller && location.id)
                    m_controller->location = location;
            },
            {[] { return ThemeHelper::roles().raised; }, [] { return ThemeHelper::roles().text; },
             [] { return ThemeHelper::roles().text; }},
            true);
        m_location->setObjectName(u"purchaseReturnLocation"_s);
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

    // ---- Header: date, reference, supplier, the tax types.
    entry_screen::bindAccountPicker(c->supplier, this, {}, [this] {
        QWidget *tax = m_taxHeader ? m_taxHeader->firstInput() : nullptr;
        if (tax)
            tax->setFocus(Qt::TabFocusReason);
        else
            focusCell(EntryTableBase::footLine, Column::item);
    });
    m_header = new FormView({c->purchaseDateController, c->refNoController, c->supplier});
    m_header->setColumns(3);
    auto *headerRow = ui::row({ui::Item(m_header).grow(5)});
    FormGroup taxes;
    if (isGSTEnabled())
        taxes.add(c->gstChoice);
    if (isVATEnabled())
        taxes.add(c->vatChoice);
    if (!taxes.fields().isEmpty()) {
        m_taxHeader = new FormView(taxes);
        m_taxHeader->setColumns(int(taxes.fields().size()));
        ui::addItems(headerRow, {ui::Item(m_taxHeader).grow(int(taxes.fields().size()))});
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
    const auto productPicker = [] {
        return std::function<SearchPicker<ProductModel> *()>(
            [] { return new ProductDropDownSearch({.borderEnabled = false}); });
    };
    const QString numbers = EntryTableBase::numberFilter.toString();
    // Typing only writes the cell: the row's figures are worked out on Enter.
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
    // What the line total is made of: quantity times the cost before tax, at two decimals.
    const auto made = [c](qsizetype line) {
        const PurchaseLine *row = c->lineAt(line == EntryTableBase::footLine, line);
        if (!row)
            return QStringList();
        const double value = entry_screen::numberOrZero(row->quantity) *
                             entry_screen::numberOrZero(row->unitCostBeforeTax);
        return QStringList{formatting::amount(value, 2) + u" exc"_s};
    };
    const auto recompute = [c](bool entry) {
        return std::function<bool(qsizetype)>([c, entry](qsizetype line) {
            c->subTotalAmountHandler(entry, line);
            return false;
        });
    };
    const auto convert = [c](bool entry) {
        return std::function<bool(qsizetype)>([c, entry](qsizetype line) {
            c->convertIncExcAmountHandler(entry, line);
            return false;
        });
    };

    EntryColumns<PurchaseLine> rows;
    rows.widget(
        u"Sn"_s, [](qsizetype line) { return centred(QString::number(line + 1)); }, next());
    rows.shown(u"SKU"_s, &PurchaseLine::sku, next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.pickerFor<ProductModel>(
        u"Item"_s, productPicker(),
        [c](qsizetype line, const ProductModel &product) { c->editProduct(product, line); },
        &PurchaseLine::productName, next());
    rows.text(add_purchase_return::qtyCaption.toString(), read(&PurchaseLine::quantity),
              figure(false, &PurchaseLine::quantity),
              next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.text(add_purchase_return::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
              figure(false, &PurchaseLine::unitCostBeforeTax),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.text(add_purchase_return::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
              figure(false, &PurchaseLine::unitCostIncTax),
              next({.hint = u"0"_s, .filter = numbers, .onEnter = convert(false)}));
    rows.shown(add_purchase_return::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
               next({.note = made}));
    if (m_mrpShown)
        rows.text(add_purchase_return::mrpCaption.toString(), read(&PurchaseLine::unitMrp),
                  figure(false, &PurchaseLine::unitMrp),
                  next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(false)}));
    rows.text(add_purchase_return::priceCaption.toString(), read(&PurchaseLine::unitPrice),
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
    entry.text(u"SKU"_s, read(&PurchaseLine::sku), figure(true, &PurchaseLine::sku),
               next({.hint = u"SKU"_s, .onEnter = [this](qsizetype) {
                         if (!m_controller)
                             return true;
                         const QString sku = m_controller->staticProductLine().sku;
                         // Without a code the product is chosen by its name.
                         if (sku.trimmed().isEmpty())
                             return false;
                         QCoro::connect(m_controller->searchProductWithSku(sku), this,
                                        [this](bool found) {
                                            if (found)
                                                focusCell(EntryTableBase::footLine, Column::qty);
                                        });
                         return true;
                     }}));
    entry.pickerFor<ProductModel>(
        u"Item"_s, productPicker(),
        [c](qsizetype, const ProductModel &product) { c->selectProductHandler(product); },
        &PurchaseLine::productName, next());
    entry.text(add_purchase_return::qtyCaption.toString(), read(&PurchaseLine::quantity),
               figure(true, &PurchaseLine::quantity),
               next({.hint = u"1"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.text(add_purchase_return::costCaption.toString(), read(&PurchaseLine::unitCostBeforeTax),
               figure(true, &PurchaseLine::unitCostBeforeTax),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.text(add_purchase_return::costIncCaption.toString(), read(&PurchaseLine::unitCostIncTax),
               figure(true, &PurchaseLine::unitCostIncTax),
               next({.hint = u"0"_s, .filter = numbers, .onEnter = convert(true)}));
    entry.shown(add_purchase_return::lineTotalCaption.toString(), &PurchaseLine::lineTotal,
                next({.note = made}));
    if (m_mrpShown)
        entry.text(add_purchase_return::mrpCaption.toString(), read(&PurchaseLine::unitMrp),
                   figure(true, &PurchaseLine::unitMrp),
                   next({.hint = u"0"_s, .filter = numbers, .onEnter = recompute(true)}));
    entry.text(add_purchase_return::priceCaption.toString(), read(&PurchaseLine::unitPrice),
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
    table->setObjectName(u"purchaseReturnLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    table->setLineHeight([](qsizetype) { return EntryTableBase::lineHeight + 14; });
    m_lines = table;

    // ---- The charges and the totals.
    m_charges = new FormView({c->discountController, c->freightChargesController});
    m_charges->setColumns(2);
    m_charges->setFixedWidth(2 * 200 + ui::space::large);
    m_totals = new AddPurchaseReturnBottomTotalArea(controller, [this] {
        if (m_controller)
            m_controller->saveButtonHandler();
    });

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
        connect(save, &QShortcut::activated, this, [this] {
            if (m_controller)
                m_controller->saveButtonHandler();
        });
    }
    setDefaultFocus(m_header->inputOf(&c->purchaseDateController));
}

int AddPurchaseReturnLargescreenView::column(Column which) const
{
    const int at = int(which);
    if (which == Column::mrp && !m_mrpShown)
        return -1;
    return m_mrpShown || at < int(Column::mrp) ? at : at - 1;
}

void AddPurchaseReturnLargescreenView::focusCell(qsizetype line, Column which, int delayMs)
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

// Enter in the entry row's selling price: its figures worked out, the line into the return (or
// its refusal told), and a moment later the Item field for the next one.
void AddPurchaseReturnLargescreenView::confirmEntry()
{
    if (!m_controller)
        return;
    m_controller->subTotalAmountHandler(true, -1);
    QCoro::connect(m_controller->confirmAddProductHandler(true, -1), this, [](bool) {});
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    focusCell(EntryTableBase::footLine, Column::item, focusPauseMs);
}

void AddPurchaseReturnLargescreenView::confirmLine(qsizetype line)
{
    if (!m_controller)
        return;
    m_controller->subTotalAmountHandler(false, line);
    QCoro::connect(m_controller->confirmAddProductHandler(false, line), this, [this, line](bool) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusCell(line + 1, Column::item, focusPauseMs);
    });
}
