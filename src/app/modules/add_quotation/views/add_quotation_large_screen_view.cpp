#include "app/modules/add_quotation/views/add_quotation_large_screen_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/voucher_series_dropdown.h"
#include "app/modules/add_quotation/add_quotation_constants.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

QWidget *centredText(const QString &text)
{
    return new CustomText(text, CustomText::style(13, 500, Qt::AlignCenter));
}

// Enter in a line edit of the form runs `then` after the form has moved the focus on.
void onEnter(FormView *form, const FieldBase *field, QObject *context, std::function<void()> then)
{
    if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
        QObject::connect(edit, &QLineEdit::returnPressed, context, std::move(then));
}

} // namespace

AddQuotationLargeScreenView::AddQuotationLargeScreenView(AddQuotationController &controller,
                                                         QWidget *parent)
    : ScreenBase(controller.title(), parent)
    , m_controller(&controller)
{
    setObjectName(u"addQuotationLargeScreenView"_s);
    AddQuotationController *c = &controller;
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->title());
    });
    const bool gst = isGSTEnabled();
    const bool vat = isVATEnabled();
    const bool mrpShown = !isMrpDisabled();

    // ---- Title bar: the price type, the product entry.
    auto *priceType = new FormView({c->priceTypeChoice});
    priceType->setColumns(1);
    priceType->setFixedWidth(150);
    addTrailing(priceType);
    auto *addProduct = new FormIconButton(u":/assets/icons/products.svg"_s,
                                          [] { PageStack::push(routes::addProduct); });
    addProduct->setObjectName(u"addProductRoute"_s);
    addProduct->setAccessibleName(u"Add Product"_s);
    addTrailing(addProduct);

    // ---- Information: date, series, customer, tax type.
    c->dateController.setReadOnly(!AddQuotationController::isDateAlterationAllowed());
    entry_screen::bindAccountPicker(
        c->customer, this, [c](const AccountModel &account) { c->handleCustomerSelecion(account); },
        [this] {
            if (!m_controller)
                return;
            if (QWidget *tax = m_taxForm ? m_taxForm->firstInput() : nullptr)
                tax->setFocus(Qt::TabFocusReason);
            else
                focusSku();
        });
    // In the order a quotation is headed: its day, its series, its customer, its tax type.
    m_dateForm = new FormView({c->dateController});
    m_dateForm->setColumns(1);
    m_header = new FormView({c->customer});
    m_header->setColumns(1);
    FormGroup taxType;
    if (gst)
        taxType.add(c->gstChoice);
    else if (vat)
        taxType.add(c->vatChoice);
    if (!taxType.fields().isEmpty()) {
        m_taxForm = new FormView(taxType);
        m_taxForm->setColumns(1);
    }
    auto *series = new VoucherSeriesDropDown(
        add_quotation::voucherType.toString(),
        [this](const QString &value, QWidget *) {
            if (!m_controller)
                return;
            m_controller->voucherSeries = value;
            if (QWidget *customer = m_header->inputOf(&m_controller->customer))
                customer->setFocus(Qt::TabFocusReason);
        },
        c->voucherSeries());
    series->setObjectName(u"voucherSeries"_s);
    auto *addCustomer = new FormIconButton(u":/assets/icons/person_add.svg"_s, [this] {
        if (!m_controller)
            return;
        QPointer<AddQuotationController> owner = m_controller;
        entry_screen::addAccount(m_header, m_controller->customer, u"sundry-debtors"_s, this,
                                 [owner](const AccountModel &account) {
                                     if (owner)
                                         owner->handleCustomerSelecion(account);
                                 });
    });
    addCustomer->setObjectName(u"addCustomerButton"_s);
    addCustomer->setAccessibleName(u"Add Customer"_s);
    auto *seriesBlock = ui::formRow(u"Voucher Series"_s, series);
    auto *buttons = ui::widget(ui::column({ui::gap(28), addCustomer, ui::stretch()}, 0));
    QHBoxLayout *headerRow = ui::row({ui::Item(m_dateForm).grow(2), ui::Item(seriesBlock).grow(2),
                                      ui::Item(m_header).grow(3), buttons});
    if (m_taxForm)
        ui::addItems(headerRow, {ui::Item(m_taxForm).grow(2)});
    QWidget *informationPanel = ui::titled(u"Information"_s, ui::widget(headerRow, {10, 5, 10, 5}));
    // A tax type chosen by the user leads on to the entry line.
    for (FieldBase *field : taxType.fields()) {
        connect(field, &FieldBase::valueChanged, this, [this, field] {
            QWidget *input = m_taxForm ? m_taxForm->inputOf(field) : nullptr;
            if (input && input->hasFocus())
                focusSku();
        });
    }

    // ---- The entry line.
    bindPicker<ProductDropDownSearch>(c->productSearch, PickerOptions{});
    connect(&c->productSearch, &FieldBase::valueChanged, this, [this] {
        if (!m_controller)
            return;
        const std::optional<ProductModel> &picked = m_controller->productSearch();
        // The entry line shows its own product here too; only a new choice is taken.
        if (picked && picked != m_controller->product)
            startTask(m_controller->selectProductHandler(*picked));
    });
    FormGroup entry{c->skuController, c->productSearch, c->productNameController};
    if (gst || vat)
        entry.add(c->taxSchemeChoice);
    entry.add(c->sellLineNote);
    entry.add(c->quantity);
    if (mrpShown)
        entry.add(c->unitMrp);
    entry.add(c->unitPrice);
    entry.add(c->lineDiscountAmount);
    if (gst || vat)
        entry.add(c->itemTax);
    entry.add(c->subTotal);
    m_entry = new FormView(entry);
    m_entry->setColumns(gst || vat ? 4 : 3);
    onEnter(m_entry, &c->skuController, this, [this] {
        if (!m_controller)
            return;
        const QString sku = m_controller->skuController().trimmed();
        if (sku.isEmpty())
            return;
        startTask(m_controller->searchProductWithSku(sku), this, [this](bool found) {
            if (found && m_entry && m_controller)
                if (QWidget *name = m_entry->inputOf(&m_controller->productNameController))
                    name->setFocus(Qt::TabFocusReason);
        });
    });
    // A figure is worked into the line's tax and total as its field is left, by Enter, Tab or a
    // click elsewhere, so the entry line never shows a total other than the one it will add. An
    // entry line emptied by the add has nothing to work out.
    for (TextField *figure : {&c->quantity, &c->unitPrice, &c->lineDiscountAmount}) {
        if (auto *edit = qobject_cast<QLineEdit *>(m_entry->inputOf(figure))) {
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (!m_controller)
                    return;
                const AddQuotationController &c = *m_controller;
                if (c.quantity().isEmpty() && c.unitPrice().isEmpty() &&
                    c.lineDiscountAmount().isEmpty())
                    return;
                m_controller->subTotalAmountHandler(true);
            });
        }
    }
    onEnter(m_entry, &c->lineDiscountAmount, this, [this] { addLine(); });
    auto *add = new SaveButton({.title = u"Add Product"_s, .onTap = [this] { addLine(); }});
    add->setObjectName(u"addLineButton"_s);
    m_add = add;
    QWidget *entryPanel = ui::titled(
        u"Product Information"_s,
        ui::widget(ui::column({m_entry, ui::row({ui::stretch(), add})}), {10, 5, 10, 5}));

    // ---- The lines.
    EntryColumns<DocumentLine> rows;
    rows.widget(u"S/n"_s, [](qsizetype line) { return centredText(QString::number(line + 1)); },
                {.stretch = 1});
    rows.shown(u"Item Name"_s, &DocumentLine::productName,
               {.stretch = 5,
                .note =
                    [c](qsizetype line) {
                        const QString note = line < c->itemLines.size()
                                                 ? c->itemLines.at(line).sellLineNote
                                                 : QString();
                        return note.isEmpty() ? QStringList() : QStringList{note};
                    },
                .align = Qt::AlignLeft | Qt::AlignVCenter});
    const auto text = [](EntryFigure DocumentLine::*figure) {
        return [figure](const DocumentLine &line) { return (line.*figure).text; };
    };
    rows.shown(u"Qty"_s, text(&DocumentLine::quantity), {.stretch = 2});
    if (mrpShown)
        rows.shown(u"Mrp"_s, text(&DocumentLine::unitMrp), {.stretch = 2});
    rows.shown(u"Price"_s, text(&DocumentLine::unitPrice), {.stretch = 2});
    rows.shown(u"Discount"_s, text(&DocumentLine::lineDiscountAmount), {.stretch = 2});
    rows.shown(u"Tax"_s, [c](const DocumentLine &line) { return c->shownOf(line).tax; },
               {.stretch = 2});
    rows.shown(u"SubTotal"_s, [c](const DocumentLine &line) { return c->shownOf(line).total; },
               {.stretch = 2});
    rows.widget(u"Remove"_s,
                [c](qsizetype line) {
                    auto *button = RoundedIconButton::lineAction(
                        u":/assets/icons/minus.svg"_s, ThemeHelper::roles().danger,
                        u"Remove line"_s, [c, line] { c->removeProduct(line); });
                    return ui::widget(ui::row({ui::stretch(), button, ui::stretch()}, 0));
                },
                {.stretch = 1, .headerIcon = u":/assets/icons/delete.svg"_s});
    auto *table = new EntryTable<DocumentLine>(c->itemLines, rows);
    table->setObjectName(u"quotationLines"_s);
    m_lines = table;
    auto *empty = new CustomText(u"Add Product"_s, CustomText::style(13, 400, Qt::AlignCenter));
    empty->setObjectName(u"emptyLines"_s);
    rx::observe(this, {&c->itemLines}, [this, empty] {
        if (m_controller)
            empty->setVisible(m_controller->itemLines.isEmpty());
    });
    empty->setVisible(c->itemLines.isEmpty());

    // ---- Footer.
    m_footer = new CustomText(c->footerText(), CustomText::style(15, 600, Qt::AlignLeft, 1));
    m_footer->setObjectName(u"quotationTotal"_s);
    const auto showTotal = [this] {
        if (m_controller && m_footer)
            m_footer->setText(m_controller->footerText());
    };
    rx::observe(this, {&c->itemLines}, showTotal);
    connect(&c->discountController, &FieldBase::valueChanged, this, showTotal);
    auto *cancel = new CancelButton({.onTap = [] { PageStack::back(); }});
    auto *save = new SaveButton({.title = c->isEdit() ? u"Update"_s : u"Save"_s, .onTap = [this] {
                                     if (m_controller)
                                         startTask(m_controller->saveSaleHandler());
                                 }});
    save->setObjectName(u"saveQuotation"_s);
    m_save = save;
    entry_screen::bindSaveKeys(this, [this] {
        if (m_controller)
            startTask(m_controller->saveSaleHandler());
    });

    // On a window too short for it all the page above the footer scrolls, rather than squash
    // the header's and the entry line's fields below what their text needs; the total, Cancel
    // and Save stay in view.
    QWidget *page = ui::widget(ui::column(
        {informationPanel, entryPanel, ui::Item(m_lines).grow(1), empty}, ui::space::normal));
    setBody(ui::widget(ui::column({ui::Item(ui::scrolling(page)).grow(1),
                                   ui::row({ui::Item(m_footer).grow(1), cancel, save})},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    bindBusy(c->isLoading);
    if (AddQuotationController::isDateAlterationAllowed())
        setDefaultFocus(m_dateForm->inputOf(&c->dateController));
    else
        setDefaultFocus(m_header->inputOf(&c->customer));
}

void AddQuotationLargeScreenView::focusSku(int delayMs)
{
    QTimer::singleShot(delayMs, this, [this] {
        if (m_entry && m_controller)
            if (QWidget *sku = m_entry->inputOf(&m_controller->skuController))
                sku->setFocus(Qt::TabFocusReason);
    });
}

void AddQuotationLargeScreenView::addLine()
{
    if (!m_controller)
        return;
    if (m_controller->subTotalAmountHandler(true) && m_controller->confirmAddProductHandler()) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        focusSku(focusPauseMs);
    }
}
