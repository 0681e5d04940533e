#include "app/modules/purchases/shared/add_purchase_payment_view.h"

#include "app/core/container.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/location_dropdown.h"
#include "app/helpers/payment_sections.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_line_sheet.h"
#include "app/modules/purchases/shared/purchase_payments.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/form_icon_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QStringList tabTitles{u"Quick Pay"_s, u"Multi Pay"_s, u"Extra"_s};

IconButtonV2 *pageButton(const QString &title, const QColor &fill, std::function<void()> tap)
{
    IconButtonV2::Options o;
    o.title = title;
    o.bgColor = fill;
    o.titleColor = ThemeHelper::roles().onPrimary;
    o.titleWeight = 600;
    o.showBorder = false;
    o.verticalPadding = 12;
    o.onTap = std::move(tap);
    auto *button = new IconButtonV2(o);
    button->setObjectName(u"pay"_s + QString(title).remove(u' '));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// Level with the form fields beside it: their caption's size and weight.
QWidget *captioned(const QString &caption, QWidget *content)
{
    return ui::widget(
        ui::column({new CustomText(caption, CustomText::style(13, 400)), content}, 4));
}

} // namespace

void AddPurchasePaymentView::provide(QStringView name,
                                     std::function<PurchasePayments *()> controller)
{
    PageStack::provide(name, [name, controller]() -> QWidget * {
        PurchasePayments *entry = controller();
        return entry ? new AddPurchasePaymentView(*entry, name) : nullptr;
    });
}

bool AddPurchasePaymentView::open(QStringView name)
{
    return PageStack::push(name);
}

AddPurchasePaymentView::AddPurchasePaymentView(PurchasePayments &controller, QStringView name,
                                               QWidget *parent)
    : ScreenBase(u"Payment"_s, parent)
    , m_controller(&controller)
    , m_name(name)
{
    setObjectName(u"addPurchasePaymentView"_s);
    PurchasePayments *c = &controller;
    PurchaseEntryCore *d = &controller.document();
    m_tabs = new CustomToggleButtons(
        tabTitles, tabTitles.value(c->paymentTabIndex()),
        [this](const QString &title) {
            if (m_controller)
                m_controller->paymentTabIndex.set(int(tabTitles.indexOf(title)));
        },
        600);
    m_tabs->setObjectName(u"paymentTabs"_s);
    m_stack = new QStackedWidget;
    m_stack->addWidget(quickPayTab());
    m_stack->addWidget(multiPayTab());
    m_stack->addWidget(extraTab());
    setHeader(ui::widget(ui::row({ui::stretch(), m_tabs, ui::stretch()}), {10, 6, 10, 6}));
    setBody(m_stack);
    connect(c, &PurchasePayments::paymentPageDone, this, [this] {
        if (PageStack::current() == m_name)
            PageStack::back();
    });
    rx::observe(this, {&c->paymentTabIndex}, &AddPurchasePaymentView::showTab);
    showTab();
    rx::observe(this, {&d->totalsTrigger, &d->itemLines, &c->paymentLines}, [this] {
        if (!m_controller)
            return;
        for (CustomText *total : std::as_const(m_totals))
            total->setText(formatting::amount(m_controller->document().grandTotal(),
                                              m_controller->document().decimalPoints));
    });
    for (CustomText *total : std::as_const(m_totals))
        total->setText(formatting::amount(d->grandTotal(), d->decimalPoints));
}

void AddPurchasePaymentView::showTab()
{
    if (!m_controller)
        return;
    const int shown = std::clamp(m_controller->paymentTabIndex(), 0, int(tabTitles.size()) - 1);
    m_tabs->setValue(tabTitles.at(shown));
    m_stack->setCurrentIndex(shown);
}

QWidget *AddPurchasePaymentView::summary()
{
    PurchasePayments *c = m_controller;
    PurchaseEntryCore *d = &c->document();
    auto *items = new CustomText(QString(), CustomText::style(14, 500));
    auto *tax = new CustomText(QString(), CustomText::style(14, 500));
    auto *taxable = new CustomText(QString(), CustomText::style(14, 500));
    CustomText::Style look = CustomText::style(20, 700);
    look.color = ThemeHelper::roles().success;
    auto *total = new CustomText(QString(), look);
    total->setObjectName(u"paymentTotal"_s);
    m_totals << total;
    const auto show = [d, items, tax, taxable] {
        items->setText(QString::number(d->itemLines.size()));
        tax->setText(formatting::amount(d->totalTax(), d->decimalPoints));
        taxable->setText(formatting::amount(d->grandTotal() - d->totalTax(), d->decimalPoints));
    };
    show();
    rx::observe(items, {&d->totalsTrigger, &d->itemLines}, show);
    const auto line = [](const QString &caption, QWidget *value) {
        return ui::row({new CustomText(caption, CustomText::style(14, 400)), ui::stretch(), value});
    };
    auto *box =
        ui::widget(ui::column({line(u"Items:"_s, items), line(u"Tax:"_s, tax),
                               line(u"Taxable Value:"_s, taxable), line(u"Total:"_s, total)},
                              4),
                   {12, 8, 12, 8});
    return ui::bordered(box);
}

QWidget *AddPurchasePaymentView::saveRow(bool withDefaults)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QList<ui::Item> buttons;
    auto *row = ui::widget(ui::row({}, 8));
    auto *box = static_cast<QBoxLayout *>(row->layout());
    if (withDefaults) {
        ui::addItems(
            box, {ui::Item(pageButton(u"Bank"_s, roles.success, [this] { quickSave(false, true); }))
                      .grow(1),
                  ui::Item(pageButton(u"Cash"_s, roles.success, [this] {
                      quickSave(true, false);
                  })).grow(1)});
    }
    ui::addItems(box, {ui::Item(pageButton(u"Save"_s, roles.primary, [this] {
                           quickSave(false, false);
                       })).grow(1)});
    return row;
}

void AddPurchasePaymentView::quickSave(bool cash, bool bank)
{
    if (m_controller)
        startTask(m_controller->quickSaveButtonHandler(cash, bank));
}

QWidget *AddPurchasePaymentView::quickPayTab()
{
    PurchasePayments *c = m_controller;
    PurchaseEntryCore *d = &c->document();
    entry_screen::bindAccountPicker(d->supplier, this, {}, {});
    auto *supplier = new FormView({d->supplier});
    supplier->setColumns(1);
    supplier->setObjectName(u"paymentSupplier"_s);
    auto *addSupplier = new FormIconButton(u":/assets/icons/person_add.svg"_s, [this, supplier] {
        if (!m_controller)
            return;
        QPointer<PurchaseEntryCore> owner = &m_controller->document();
        entry_screen::addAccount(supplier, owner->supplier, u"sundry-creditors"_s, this,
                                 [owner](const AccountModel &account) {
                                     if (owner)
                                         owner->supplier.setValue(account);
                                 });
    });
    addSupplier->setAccessibleName(u"Add Supplier"_s);
    auto *supplierRow =
        ui::widget(ui::row({ui::Item(supplier).grow(1),
                            ui::widget(ui::column({ui::gap(28), addSupplier, ui::stretch()}, 0))}));

    QList<ui::Item> kinds;
    FormGroup taxes;
    if (isGSTEnabled())
        taxes.add(d->gstChoice);
    if (isVATEnabled())
        taxes.add(d->vatChoice);
    auto *row = ui::row({}, 10);
    if (!taxes.fields().isEmpty()) {
        auto *taxView = new FormView(taxes);
        taxView->setColumns(int(taxes.fields().size()));
        ui::addItems(row, {ui::Item(taxView).grow(int(taxes.fields().size()))});
    }
    LocationDropDown *location = purchase_line_sheet::locationField(*d, u"paymentLocation"_s);
    ui::addItems(row, {ui::Item(captioned(u"Location"_s, location)).grow(1)});

    auto *dates = new FormView({d->purchaseDateController, d->refNoController});
    dates->setColumns(2);
    auto *figures = new FormView({d->discountController, d->freightChargesController});
    figures->setColumns(2);

    auto *content = ui::widget(
        ui::column({supplierRow, ui::widget(row), dates, figures, summary(), ui::stretch()}, 10),
        ui::pagePadding(this));
    return ui::widget(ui::column({ui::Item(ui::scrolling(content)).grow(1),
                                  ui::widget(ui::column({saveRow(true)}), {10, 6, 10, 10})},
                                 0));
}

QWidget *AddPurchasePaymentView::multiPayTab()
{
    PurchasePayments *c = m_controller;
    CustomInputFormFieldOptions amount;
    amount.initialValue = c->multiPayAmountController();
    amount.hintText = u"Amount Received"_s;
    amount.maxLine = 1;
    amount.required = false;
    amount.inputformatter = new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
    amount.onChanged = [this](const QString &text) {
        if (m_controller)
            m_controller->multiPayAmountController.setValue(text);
    };
    m_amount = new CustomInputFormField(amount);
    m_amount->setObjectName(u"multiPayAmount"_s);
    connect(&c->multiPayAmountController, &FieldBase::valueChanged, m_amount, [this] {
        if (!m_controller || m_amount->text() == m_controller->multiPayAmountController())
            return;
        m_amount->setText(m_controller->multiPayAmountController());
        m_amount->lineEdit()->end(false);
    });
    IconButtonV2::Options star;
    star.title = u"*"_s;
    star.bgColor = ThemeHelper::roles().success;
    star.titleColor = ThemeHelper::roles().onPrimary;
    star.size = 20;
    star.showBorder = false;
    star.onTap = [this] {
        if (m_controller)
            m_controller->fillMultiPayWithBalance();
    };
    auto *fill = new IconButtonV2(star);
    fill->setObjectName(u"fillBalance"_s);
    fill->setFixedSize(50, 50);

    m_accounts = new PaymentAccountsSections(*c);
    m_accounts->setObjectName(u"multiPayAccounts"_s);
    auto *lines = new PaymentLines(*c, {.compact = true});
    lines->setObjectName(u"multiPayLines"_s);

    auto *content = ui::widget(
        ui::column({ui::row({ui::Item(m_amount).grow(1), fill}),
                    new CustomText(u"Accounts"_s, CustomText::style(14, 500)),
                    ui::Item(ui::bordered(m_accounts)).grow(3), ui::Item(lines).grow(3), summary()},
                   8),
        ui::pagePadding(this));
    return ui::widget(ui::column(
        {ui::Item(content).grow(1), ui::widget(ui::column({saveRow(false)}), {10, 6, 10, 10})}, 0));
}

QWidget *AddPurchasePaymentView::extraTab()
{
    PurchasePayments *c = m_controller;
    PurchaseEntryCore *d = &c->document();
    auto *note = new FormView({d->purchaseNoteController});
    note->setColumns(1);
    return ui::widget(ui::column({note, ui::stretch(), saveRow(false)}, 10), ui::pagePadding(this));
}

const QList<IconButtonV2 *> &AddPurchasePaymentView::accountOptions() const
{
    return m_accounts->options();
}
