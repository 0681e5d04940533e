#include "app/modules/add_voucher/views/add_voucher_view.h"

#include "app/helpers/project_dropdown_search.h"
#include "app/helpers/settings_getters.h"
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "app/modules/add_voucher/views/project_lines_table.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/tile_grid.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Enough for a few lines; more scroll inside, made only as they come into view.
constexpr int projectTableHeight = 220;
constexpr int billTableHeight = 320;
constexpr int billCardHeight = 170;

CustomText *cellText(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    return new CustomText(text, CustomText::style(13, 500, align));
}

QString billDate(const PendingBill &bill)
{
    return bill.date.isValid() ? bill.date.toString(u"dd-MM-yyyy"_s) : QString();
}

QString billNumber(const PendingBill &bill)
{
    return bill.number.value_or(QString());
}

QWidget *cardRow(const QString &caption, QWidget *value)
{
    return ui::widget(
        ui::row({ui::Item(cellText(caption, Qt::AlignLeft | Qt::AlignVCenter)).grow(1),
                 ui::Item(value).grow(1)},
                ui::space::normal));
}

} // namespace

AddVoucherView::AddVoucherView(AddVoucherController *controller, Options options, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"addVoucherView"_s);
    controller->setParent(this);
    AddVoucherController *c = controller;

    // ---- The voucher's fields: the account that pays or receives, the party (a payment's
    // only), the amount and narration.
    bindPicker<CustomerDropDownSearch>(c->paymentAccount,
                                       QStringList{u"Cash-in-hand"_s, u"Bank Accounts"_s});
    bindPicker<CustomerDropDownSearch>(c->partyAccount, QStringList{});
    auto *numbers = new FormView({c->voucherNoController, c->dateController});
    numbers->setColumns(2);
    numbers->setObjectName(u"addVoucherNumbers"_s);
    m_form = options.initialKind == AddVoucherController::payment
                 ? new FormView({c->paymentAccount, c->partyAccount, c->amountController,
                                 c->narrationController})
                 : new FormView({c->paymentAccount, c->amountController, c->narrationController});
    m_form->setColumns(1);
    m_form->setObjectName(u"addVoucherForm"_s);
    if (options.small) {
        numbers->setSmallScreenLook(true);
        m_form->setSmallScreenLook(true);
    }
    // A choice moves the keys on: the party after the paying account, then the amount.
    QWidget *amountInput = m_form->inputOf(&c->amountController);
    QWidget *partyInput = m_form->inputOf(&c->partyAccount);
    m_form->setNextFocus(&c->paymentAccount, partyInput ? partyInput : amountInput);
    if (partyInput)
        m_form->setNextFocus(&c->partyAccount, amountInput);
    connect(&c->amountController, &FieldBase::valueChanged, this, [this] { showRemaining(); });

    auto *content =
        ui::widget(ui::column({numbers, m_form, projectSection(options.small)}, ui::space::normal),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal});
    if (isZOZEnabled())
        ui::addItems(static_cast<QBoxLayout *>(content->layout()), {billSection(options.small)});
    ui::addItems(static_cast<QBoxLayout *>(content->layout()), {ui::stretch()});

    m_stack = new QStackedWidget;
    m_stack->addWidget(ui::scrolling(content));
    m_stack->addWidget(new CustomLoading);
    // The fields stay made while bills load: what was typed is there when they come.
    const auto busy = [this, c] { m_stack->setCurrentIndex(c->isLoading() ? 1 : 0); };
    rx::observe(this, {&c->isLoading}, busy);
    busy();

    ui::setLayout(
        this, ui::column({header(options), ui::Item(m_stack).grow(1),
                          ui::widget(ui::row({ui::stretch(), buttons()}, 0),
                                     {ui::space::normal, 0, ui::space::normal, ui::space::normal})},
                         0));
    showRemaining();
    dialog_keys::onEscape(this, [this] { cancel(); });
    dialog_keys::onSave(this, [this] { save(); });
    connect(c, &AddVoucherController::saved, this,
            [this] { CustomDialogue::closeWith(this, true); });
}

QWidget *AddVoucherView::header(const Options &options)
{
    AddVoucherController *c = m_controller;
    QList<int> kinds;
    if (options.onlyPayment)
        kinds = {AddVoucherController::payment};
    else if (options.onlyReceipt)
        kinds = {AddVoucherController::receipt};
    else
        kinds = {AddVoucherController::payment, AddVoucherController::receipt};
    auto *bar = ui::widget(ui::row({}, 0));
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const int kind = kinds.at(i);
        MainTabButtonOptions look;
        look.title = kind == AddVoucherController::payment ? u"Payment"_s : u"Receipt"_s;
        look.isFirst = i == 0;
        look.isLast = i == kinds.size() - 1;
        auto *tab = new MainTabButton(look);
        tab->setObjectName(u"addVoucherTab"_s);
        // Also the tab already chosen: a tap asks for the bills again.
        connect(tab, &QAbstractButton::clicked, this, [c, kind] { c->setKind(kind); });
        ui::addItems(static_cast<QBoxLayout *>(bar->layout()), {ui::Item(tab).grow(1)});
        m_tabs.append(tab);
    }
    const auto selected = [this, c, kinds] {
        for (qsizetype i = 0; i < m_tabs.size(); ++i)
            m_tabs.at(i)->setSelected(kinds.at(i) == c->voucherKind());
    };
    rx::observe(this, {&c->voucherKind}, selected);
    selected();
    return bar;
}

QWidget *AddVoucherView::projectSection(bool small)
{
    AddVoucherController *c = m_controller;
    EntryTableBase *table = project_lines::table(c, small);
    table->setObjectName(u"addVoucherProjects"_s);
    // A small window's table only lists lines: room for a few is enough.
    table->setFixedHeight(small ? projectTableHeight / 2 : projectTableHeight);
    m_projectTable = table;

    m_projectRemaining = new CustomText(QString(), CustomText::style(14, 700));
    m_projectRemaining->setObjectName(u"addVoucherProjectRemaining"_s);
    rx::observe(this, {&c->projectLines}, [this] { showRemaining(); });
    m_projectPanel = new CustomExpansionTile(u"Project Wise"_s, {m_projectRemaining, table},
                                             u"Tag Amount To Multiple Projects"_s);
    m_projectPanel->setObjectName(u"addVoucherProjectPanel"_s);
    return m_projectPanel;
}

QWidget *AddVoucherView::billSection(bool small)
{
    AddVoucherController *c = m_controller;
    m_billRemaining = new CustomText(QString(), CustomText::style(14, 700));
    m_billRemaining->setObjectName(u"addVoucherBillRemaining"_s);
    IconButtonV2Options fill;
    fill.icon = u":/assets/icons/done.svg"_s;
    fill.title = u"Auto Fill"_s;
    auto *autoFill = new IconButtonV2(fill);
    autoFill->setObjectName(u"addVoucherAutoFill"_s);
    connect(autoFill, &IconButtonV2::tapped, this, [c] { c->autoFillZoz(); });
    rx::observe(this, {&c->pendingBills}, [this] { showRemaining(); });

    QWidget *bills = nullptr;
    if (small) {
        // Cards of the current kind's bills, each paired with its own amount.
        m_billCards = new TileGrid;
        m_billCards->setObjectName(u"addVoucherBillCards"_s);
        m_billCards->setFrameShape(QFrame::NoFrame);
        m_billCards->setColumns(1);
        m_billCards->setRowHeight([](qsizetype) { return billCardHeight; });
        m_billCards->follow<PendingBill>(
            c->pendingBills,
            [c](const PendingBill &bill, qsizetype index) -> QWidget * {
                CustomInputFormFieldOptions look;
                look.initialValue = bill.paying.text;
                look.hintText = u"0.0"_s;
                look.maxLine = 1;
                look.required = false;
                look.inputformatter =
                    new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
                look.onChanged = [c, index](const QString &typed) { c->setPaying(index, typed); };
                auto *field = new CustomInputFormField(look);
                field->setObjectName(u"addVoucherBillPaying"_s);
                auto *due = cellText(bill.due ? formatting::amount(*bill.due, 2) : QString(),
                                     Qt::AlignRight | Qt::AlignVCenter);
                rx::observe(field, {&c->pendingBills}, [c, index, field, due] {
                    if (index >= c->pendingBills.size())
                        return;
                    const PendingBill &now = c->pendingBills.at(index);
                    if (field->text() != now.paying.text)
                        field->setText(now.paying.text);
                    due->setText(now.due ? formatting::amount(*now.due, 2) : QString());
                });
                const auto right = Qt::AlignRight | Qt::AlignVCenter;
                return ui::bordered(ui::widget(
                    ui::column({cardRow(u"Invoice No:"_s, cellText(billNumber(bill), right)),
                                cardRow(u"Date:"_s, cellText(billDate(bill), right)),
                                cardRow(u"Due Payment:"_s, due), cardRow(u"Payment:"_s, field)},
                               ui::space::tight),
                    {ui::space::normal, ui::space::tight, ui::space::normal, ui::space::tight}));
            },
            TileGrid::Rebuild::onCountChange);
        m_billCards->setFixedHeight(billCardHeight * 2 + ui::space::normal);
        bills = m_billCards;
    } else {
        EntryColumns<PendingBill> rows;
        rows.shown(u"Date"_s, &billDate, {.align = Qt::AlignCenter});
        rows.shown(u"Invoice"_s, &billNumber, {.align = Qt::AlignCenter});
        rows.shown(u"Due"_s,
                   [c](const PendingBill &bill) {
                       return bill.due ? formatting::amount(*bill.due, c->decimalPoints)
                                       : QString();
                   },
                   {});
        rows.figure(u"Paying"_s, 0, &PendingBill::paying, {.hint = u"0.0"_s});
        auto *table = new EntryTable<PendingBill>(EntryTable<PendingBill>::FixedLines{},
                                                  c->pendingBills, rows);
        table->setObjectName(u"addVoucherBills"_s);
        table->setFixedHeight(billTableHeight);
        m_billTable = table;
        bills = table;
    }

    m_ignore = new CustomToggleButton(u"Ignore Usage Alert"_s, c->ignoreUsageAlert(),
                                      [c](bool on) { c->ignoreUsageAlert = on; });
    m_ignore->setObjectName(u"addVoucherIgnoreUsage"_s);
    rx::observe(this, {&c->ignoreUsageAlert}, [this, c] {
        if (m_ignore && m_ignore->value() != c->ignoreUsageAlert())
            m_ignore->setValue(c->ignoreUsageAlert());
    });

    auto *remainingRow =
        ui::widget(ui::row({ui::Item(m_billRemaining).grow(1), autoFill}, ui::space::normal));
    m_billPanel =
        new CustomExpansionTile(u"Bill Wise Entry (ZOZ)"_s, {remainingRow, bills, m_ignore},
                                u"Tag Amount To Multiple Bills"_s);
    m_billPanel->setObjectName(u"addVoucherBillPanel"_s);
    return m_billPanel;
}

QWidget *AddVoucherView::buttons()
{
    CancelButtonOptions cancelLook;
    cancelLook.onTap = [this] { cancel(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [this] { save(); };
    // Held, Save is the user passing the due check on purpose.
    saveLook.onLongPress = [this] { save(true); };
    m_cancel = new CancelButton(cancelLook);
    m_save = new SaveButton(saveLook);
    m_cancel->setObjectName(u"addVoucherCancel"_s);
    m_save->setObjectName(u"addVoucherSave"_s);
    return ui::widget(ui::row({m_cancel, m_save}, ui::space::large));
}

bool AddVoucherView::showsLoading() const
{
    return m_stack && m_stack->currentIndex() == 1;
}

void AddVoucherView::showRemaining()
{
    if (!m_controller)
        return;
    if (m_billRemaining)
        m_billRemaining->setText(m_controller->billRemainingText());
    if (m_projectRemaining)
        m_projectRemaining->setText(m_controller->projectRemainingText());
}

void AddVoucherView::save(bool ignoreUsageAlert)
{
    if (!m_controller)
        return;
    if (ignoreUsageAlert)
        m_controller->ignoreUsageAlert = true;
    startTask(m_controller->saveHandler());
}

void AddVoucherView::cancel()
{
    CustomDialogue::closeWith(this, false);
}
