#include "app/modules/add_payment_voucher/shared/voucher_entry_small_view.h"

#include "app/core/provided.h"
#include "app/helpers/entry_screen.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_side_picker.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/payment_account_dropdown_search.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"

#include <QTimer>

#include <memory>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardHeight = 64;

QValidator *amountFilter()
{
    return new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
}

QList<AccountModel> paymentAccounts()
{
    const PaymentAccountListSource *source = provided::find<PaymentAccountListSource>();
    return source ? source->paymentAccountList().get() : QList<AccountModel>{};
}

QWidget *captioned(const QString &caption, QWidget *input)
{
    return new FormChildWithTitle(input, caption);
}

} // namespace

VoucherEntrySmallView::VoucherEntrySmallView(VoucherEntryController &controller, QWidget *parent)
    : ScreenBase(controller.smallTitle(), parent)
    , m_controller(&controller)
{
    setObjectName(u"voucherEntrySmallView"_s);
    VoucherEntryController *c = &controller;
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->smallTitle());
    });

    // ---- The cash or bank account and the entry row.
    auto *account = new PaymentAccountDropDownSearch(paymentAccounts());
    account->setObjectName(u"paymentAccountPicker"_s);
    account->setText(c->paymentAccount.displayText());
    account->onSelected([this](const AccountModel &chosen) {
        if (m_controller)
            m_controller->paymentAccount.setValue(chosen);
    });
    m_account = account;
    // The account chosen elsewhere (the large layout before the window narrowed, an edit's) shows.
    connect(&c->paymentAccount, &FieldBase::valueChanged, account, [this, account] {
        if (m_controller && account->text() != m_controller->paymentAccount.displayText())
            account->setText(m_controller->paymentAccount.displayText());
    });

    auto *entryAccount = new CustomerDropDownSearch();
    entryAccount->setObjectName(u"entryAccountPicker"_s);
    entryAccount->onSelected([this](const AccountModel &chosen) {
        if (!m_controller)
            return;
        m_controller->setEntryAccount(chosen);
        QTimer::singleShot(0, this, [this] {
            if (m_amount)
                m_amount->input()->setFocus(Qt::TabFocusReason);
        });
    });
    m_entryAccount = entryAccount;

    CustomInputFormFieldOptions narration;
    narration.hintText = u"..."_s;
    narration.maxLine = 1;
    narration.onChanged = [this](const QString &typed) {
        if (m_controller)
            m_controller->entryLine.update([&](VoucherLine &row) { row.narration = typed; });
    };
    m_narration = new CustomInputFormField(narration);
    m_narration->setObjectName(u"entryNarration"_s);

    CustomInputFormFieldOptions amount;
    amount.hintText = VoucherEntryController::currencySymbol();
    amount.maxLine = 1;
    amount.inputformatter = amountFilter();
    amount.onChanged = [this](const QString &typed) {
        if (m_controller)
            m_controller->entryLine.update(
                [&](VoucherLine &row) { row.amount = row.amount.typed(typed); });
    };
    amount.onEditingComplete = [this](QWidget *, QWidget *) { addLine(); };
    m_amount = new CustomInputFormField(amount);
    m_amount->setObjectName(u"entryAmount"_s);
    m_add =
        RoundedIconButton::lineAction(u":/assets/icons/plus.svg"_s, ThemeHelper::roles().success,
                                      u"Add line"_s, [this] { addLine(); });
    m_add->setObjectName(u"addLineButton"_s);

    auto *typedRow = ui::row({ui::Item(captioned(u"Narration (static)"_s, m_narration)).grow(3),
                              ui::Item(captioned(u"Amount"_s, m_amount)).grow(2),
                              ui::aligned(m_add, Qt::AlignBottom)},
                             ui::space::normal);
    QWidget *entryCard = nullptr;
    if (c->kind().sides) {
        // A journal's row starts with the side; it has no cash or bank account.
        account->setParent(this);
        account->hide();
        SearchPicker<QString> *side = voucherSidePicker({});
        side->setObjectName(u"entrySidePicker"_s);
        side->setText(c->entryLine().sideName());
        side->onSelected([this](const QString &chosen) {
            if (m_controller)
                m_controller->setEntrySide(chosen);
            if (m_entryAccount)
                m_entryAccount->setFocus(Qt::TabFocusReason);
        });
        entryCard = ui::bordered(ui::widget(
            ui::column(
                {ui::row({ui::Item(captioned(u"Credit/Debit"_s, side)).grow(1),
                          ui::Item(captioned(u"Select Customer/Supplier"_s, entryAccount)).grow(2)},
                         ui::space::normal),
                 typedRow},
                ui::space::normal),
            {10, 10, 10, 10}));
    } else {
        entryCard = ui::bordered(ui::widget(
            ui::column({captioned(c->kind().smallAccountCaption, account), ui::divider(),
                        captioned(u"Select Customer/Supplier"_s, entryAccount), typedRow},
                       ui::space::normal),
            {10, 10, 10, 10}));
    }
    connect(&c->entryLine, &RxBase::changed, this, &VoucherEntrySmallView::showEntry);
    // Made afresh when the window narrows: the row shows what the entry already holds.
    entryAccount->setText(c->entryLine().accountName());
    showEntry();

    // ---- The lines.
    m_cards = new TileGrid;
    m_cards->setObjectName(u"voucherCards"_s);
    m_cards->setFrameShape(QFrame::NoFrame);
    m_cards->setRowHeight([](qsizetype) { return cardHeight; });
    m_cards->follow<VoucherLine>(
        c->lines, [this](const VoucherLine &, qsizetype line) { return card(line); },
        TileGrid::Rebuild::onEveryChange);
    auto *listHead =
        ui::row({ui::Item(new CustomText(u"Perticulars"_s, CustomText::style(13, 700))).grow(1),
                 new CustomText(u"Amount"_s, CustomText::style(13, 700))});
    auto *listCard = ui::bordered(ui::widget(
        ui::column({listHead, ui::divider(), ui::Item(m_cards).grow(1)}, 4), {10, 10, 10, 10}));

    // ---- The total, Cancel and Save.
    auto totalStyle = CustomText::style(18, 700, Qt::AlignCenter, 1);
    totalStyle.color = ThemeHelper::roles().warning;
    m_total = new CustomText(c->smallTotalText(), totalStyle);
    m_total->setObjectName(u"voucherTotal"_s);
    connect(&c->lines, &RxBase::changed, this, [this] {
        if (m_controller)
            m_total->setText(m_controller->smallTotalText());
    });
    CancelButtonOptions cancel;
    cancel.isExpanded = true;
    cancel.onTap = [this] { goBack(); };
    SaveButtonOptions save;
    save.isExpanded = true;
    save.onTap = [this] { openSaveSheet(); };
    auto *saveButton = new SaveButton(save);
    saveButton->setObjectName(u"voucherSave"_s);
    m_save = saveButton;
    auto *footer =
        ui::widget(ui::column({m_total, ui::row({ui::Item(new CancelButton(cancel)).grow(1),
                                                 ui::Item(saveButton).grow(1)},
                                                ui::space::normal)},
                              ui::space::normal));

    setBody(
        ui::widget(ui::column({entryCard, ui::Item(listCard).grow(1), footer}, ui::space::normal),
                   ui::pagePadding(this)));
    ArrowFocus::install(this);
}

void VoucherEntrySmallView::showEntry()
{
    if (!m_controller)
        return;
    const VoucherLine &row = m_controller->entryLine();
    // What the program wrote (a cleared row) shows; what is being typed is left as it is.
    if (m_narration->text() != row.narration)
        m_narration->setText(row.narration);
    if (m_amount->text() != row.amount.text)
        m_amount->setText(row.amount.text);
}

void VoucherEntrySmallView::addLine()
{
    if (!m_controller)
        return;
    startTask(m_controller->addNewLinetHandler(), this, [this](bool added) {
        if (added && m_entryAccount)
            m_entryAccount->setFocus(Qt::TabFocusReason);
    });
}

QWidget *VoucherEntrySmallView::card(qsizetype line)
{
    if (!m_controller || line >= m_controller->lines.size())
        return nullptr;
    const VoucherLine &l = m_controller->lines.at(line);
    auto *tap = new TapArea;
    tap->setObjectName(u"voucherCard"_s);
    tap->setCursor(Qt::PointingHandCursor);
    auto *title = new CustomText(l.accountName(), CustomText::style(14, 700, Qt::AlignLeft, 1));
    auto narrationStyle = CustomText::style(12, 400, Qt::AlignLeft, 1);
    narrationStyle.color = ThemeHelper::roles().muted;
    auto *narration = new CustomText(l.narration, narrationStyle);
    auto amountStyle = CustomText::style(14, 600, Qt::AlignRight, 1);
    QString amountText = l.amount.text;
    if (m_controller->kind().sides) {
        // A journal's card tells the side: a debit in green, a credit in red.
        amountText = l.sideText() + u' ' + amountText;
        amountStyle.color =
            l.isCredit() ? ThemeHelper::roles().danger : ThemeHelper::roles().success;
    }
    auto *amount = new CustomText(amountText, amountStyle);
    const QPointer<VoucherEntryController> o(m_controller);
    QWidget *remove = entry_screen::removeLineCell([o, line] {
        if (o)
            o->removeHandler(line);
    });
    remove->setFixedWidth(40);
    ui::setLayout(tap,
                  ui::row({ui::Item(ui::column({title, narration}, 2)).grow(1),
                           ui::aligned(amount, Qt::AlignVCenter), remove},
                          ui::space::normal),
                  {4, 6, 4, 6});
    connect(tap, &TapArea::tapped, this, [this, line] { openLineSheet(line); });
    return tap;
}

// The line's own sheet: each field writes straight into the line, so closing it keeps what was
// changed; "Update" (or Enter in the amount) closes it and runs the line's steps again.
void VoucherEntrySmallView::openLineSheet(qsizetype line)
{
    if (!m_controller || line < 0 || line >= m_controller->lines.size())
        return;
    const QPointer<VoucherEntryController> o(m_controller);
    const VoucherLine current = m_controller->lines.at(line);
    auto noteStyle = CustomText::style(12, 500);
    noteStyle.color = ThemeHelper::roles().warning;
    auto *note = new CustomText(u"*Changes will be autosaved"_s, noteStyle);
    auto *account = new CustomerDropDownSearch();
    account->setObjectName(u"lineAccountPicker"_s);
    account->setText(current.accountName());
    account->onSelected([o, line](const AccountModel &chosen) {
        if (o)
            o->setLineAccount(line, chosen);
    });
    CustomInputFormFieldOptions narration;
    narration.initialValue = current.narration;
    narration.maxLine = 1;
    narration.onChanged = [o, line](const QString &typed) {
        if (o)
            o->setLineNarration(line, typed);
    };
    auto *narrationField = new CustomInputFormField(narration);
    narrationField->setObjectName(u"lineNarration"_s);

    // Enter in the amount does what "Update" does, once the sheet exists.
    const auto apply = std::make_shared<std::function<void()>>();
    auto *buttons = new QWidget;
    CustomInputFormFieldOptions amount;
    amount.initialValue = current.amount.text;
    amount.hintText = VoucherEntryController::currencySymbol();
    amount.maxLine = 1;
    amount.inputformatter = amountFilter();
    amount.onChanged = [o, line](const QString &typed) {
        if (o)
            o->setLineAmount(line, typed);
    };
    amount.onEditingComplete = [apply](QWidget *, QWidget *) {
        if (*apply)
            (*apply)();
    };
    auto *amountField = new CustomInputFormField(amount);
    amountField->setObjectName(u"lineAmount"_s);

    SaveButtonOptions updateOptions;
    updateOptions.title = u"Update"_s;
    updateOptions.isExpanded = true;
    auto *updateButton = new SaveButton(updateOptions);
    updateButton->setObjectName(u"lineUpdate"_s);
    // A receipt's sheet has "Update" alone.
    if (m_controller->kind().paysOut) {
        CancelButtonOptions cancel;
        cancel.isExpanded = true;
        auto *cancelButton = new CancelButton(cancel);
        cancelButton->setObjectName(u"lineCancel"_s);
        connect(cancelButton, &CancelButton::tapped, buttons, [buttons] {
            if (QWidget *w = buttons->window())
                w->close();
        });
        ui::setLayout(buttons,
                      ui::row({ui::Item(cancelButton).grow(1), ui::Item(updateButton).grow(1)},
                              ui::space::normal),
                      {0, 0, 0, 0});
    } else {
        ui::setLayout(buttons, ui::row({ui::Item(updateButton).grow(1)}, ui::space::normal),
                      {0, 0, 0, 0});
    }

    QList<QWidget *> parts{note, captioned(u"Select Customer/Supplier"_s, account),
                           captioned(u"Narration"_s, narrationField)};
    if (m_controller->kind().sides) {
        SearchPicker<QString> *side = voucherSidePicker({});
        side->setObjectName(u"lineSidePicker"_s);
        side->setText(current.sideName());
        side->onSelected([o, line](const QString &chosen) {
            if (o)
                o->setLineSide(line, chosen);
        });
        parts.append(ui::widget(ui::row({ui::Item(captioned(u"Credit/Debit"_s, side)).grow(1),
                                         ui::Item(captioned(u"Amount"_s, amountField)).grow(1)},
                                        ui::space::normal),
                                {0, 0, 0, 0}));
    } else {
        parts.append(captioned(u"Amount"_s, amountField));
    }
    parts.append(buttons);
    BottomSheetMobile *opened = DialogFrame::sheet(parts, this);
    opened->setObjectName(u"voucherLineSheet"_s);
    const QPointer<BottomSheetMobile> shown(opened);
    *apply = [o, line, shown, this] {
        if (shown)
            shown->close();
        if (o)
            startTask(o->editLinetHandler(line));
    };
    connect(updateButton, &SaveButton::tapped, opened, [apply] { (*apply)(); });
}

// The date, the number and the narration, then "Confirm": the sheet closes before the save, so
// a refusal is told over the screen, where everything entered stays.
void VoucherEntrySmallView::openSaveSheet()
{
    if (!m_controller)
        return;
    auto *form = new FormView({m_controller->dateController, m_controller->voucherNoController,
                               m_controller->descriptionController});
    form->setColumns(1);
    form->setSmallScreenLook(true);
    SaveButtonOptions confirm;
    confirm.title = u"Confirm"_s;
    confirm.isExpanded = true;
    auto *confirmButton = new SaveButton(confirm);
    confirmButton->setObjectName(u"voucherConfirm"_s);
    BottomSheetMobile *opened = DialogFrame::sheet({form, confirmButton}, this);
    opened->setObjectName(u"voucherSaveSheet"_s);
    const QPointer<BottomSheetMobile> shown(opened);
    const QPointer<VoucherEntryController> o(m_controller);
    connect(confirmButton, &SaveButton::tapped, opened, [shown, o, this] {
        if (shown)
            shown->close();
        if (o)
            startTask(o->saveHandler());
    });
}
