#include "app/modules/purchases/shared/purchase_payment_lines_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/modules/purchases/shared/purchase_payments.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/payment_account_dropdown_search.h"

#include <QPointer>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

constexpr int stretchOf[] = {1, 4, 2, 1};

CustomText *figureText(const QColor &colour)
{
    CustomText::Style look = CustomText::style(20, 600, Qt::AlignCenter);
    look.color = colour;
    return new CustomText(QString(), look);
}

} // namespace

PurchasePaymentLinesView::PurchasePaymentLinesView(PurchasePayments &controller, Texts texts,
                                                   QWidget *parent)
    : ScreenBase(texts.title, parent)
    , m_controller(&controller)
    , m_texts(std::move(texts))
{
    setObjectName(u"purchasePaymentLinesView"_s);
    PurchasePayments *c = &controller;
    PurchaseEntryCore *d = &controller.document();
    EntryFlexes next(stretchOf);

    EntryColumns<TransactionModel> rows;
    rows.widget(
        u"S/n"_s,
        [](qsizetype line) {
            return new CustomText(QString::number(line + 1),
                                  CustomText::style(13, 500, Qt::AlignCenter));
        },
        next());
    rows.shown(
        u"Account"_s, [](const TransactionModel &line) { return line.name.value_or(QString()); },
        next({.align = Qt::AlignLeft | Qt::AlignVCenter}));
    rows.shown(
        u"Amount"_s,
        [d](const TransactionModel &line) {
            return formatting::amount(line.amount.value_or(0), d->decimalPoints);
        },
        next());
    rows.widget(
        u"Remove"_s,
        [c](qsizetype line) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/minus.svg"_s, ThemeHelper::roles().warning, u"Remove payment"_s,
                [c, line] { c->removePaymentLine(line); }));
        },
        next({.headerIcon = u":/assets/icons/delete.svg"_s}));

    next.restart();
    EntryColumns<TransactionModel> entry;
    entry.widget(
        u"S/n"_s,
        [](qsizetype) {
            return new CustomText(u"#"_s, CustomText::style(13, 500, Qt::AlignCenter));
        },
        next());
    // The supplier first (its own advance), then the location's cash and bank accounts.
    QList<AccountModel> accounts;
    if (d->supplier())
        accounts.append(*d->supplier());
    accounts += c->paymentAccounts();
    entry.pickerFor<AccountModel>(
        u"Account"_s,
        [accounts] {
            return static_cast<SearchPicker<AccountModel> *>(new PaymentAccountDropDownSearch(
                accounts, {.fillColor = ThemeHelper::roles().primaryTint10,
                           .radius = 0,
                           .borderEnabled = false}));
        },
        [c](qsizetype, const AccountModel &account) { c->choosePaymentAccount(account); },
        [](const TransactionModel &line) { return line.name.value_or(QString()); }, next());
    entry.text(
        u"Amount"_s, [c](const TransactionModel &) { return c->paymentLineAmountText(); },
        [c](qsizetype, const QString &typed) { c->setPaymentLineAmount(typed); },
        next({.hint = u"1"_s,
              .filter = EntryTableBase::numberFilter.toString(),
              .onEnter = [this](qsizetype) {
                  addLine(false);
                  return true;
              }}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::centredInCell(RoundedIconButton::lineAction(
                u":/assets/icons/done.svg"_s, ThemeHelper::roles().success, u"Add payment"_s,
                [this] { addLine(true); }));
        },
        next());

    auto *table =
        new EntryTable<TransactionModel>(c->paymentLines, rows, c->newPaymentLine, entry, {});
    table->setObjectName(u"purchasePaymentLines"_s);
    m_lines = table;

    m_usable = figureText(ThemeHelper::roles().warning);
    m_used = figureText(ThemeHelper::roles().success);
    m_usable->setObjectName(u"amountUsable"_s);
    m_used->setObjectName(u"amountUsed"_s);
    rx::observe(this, {&c->paymentLines, &d->totalsTrigger},
                &PurchasePaymentLinesView::showFigures);
    showFigures();

    CancelButton::Options cancelLook;
    cancelLook.onTap = [this] { CustomDialogue::closeWith(this, {}); };
    SaveButton::Options saveLook;
    saveLook.onTap = [this] { this->save(); };
    auto *cancel = new CancelButton(cancelLook);
    auto *save = new SaveButton(saveLook);
    cancel->setObjectName(u"paymentsCancel"_s);
    save->setObjectName(u"paymentsSave"_s);
    m_cancel = cancel;
    m_save = save;
    auto *strip = ui::widget(ui::row({ui::stretch(), cancel, save}, ui::space::large),
                             {0, 0, ui::space::large, 0});
    strip->setFixedHeight(80);

    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    setBody(ui::widget(
        ui::column({ui::Item(card).grow(1),
                    ui::row({ui::stretch(), m_usable, ui::stretch(), m_used, ui::stretch()}),
                    strip},
                   ui::space::normal),
        ui::pagePadding(this)));

    dialog_keys::onSave(this, [this] { this->save(); });
}

CustomDialogue *PurchasePaymentLinesView::open(PurchasePayments &controller, QWidget *context,
                                               Texts texts)
{
    auto *view = new PurchasePaymentLinesView(controller, std::move(texts));
    CustomDialogue *sheet =
        DialogFrame::present(view, {.sheetAtEveryWidth = true, .dismissible = false}, context);
    view->focusAccount(refocusMs);
    return sheet;
}

QString PurchasePaymentLinesView::usableText() const
{
    return m_usable->text();
}

QString PurchasePaymentLinesView::usedText() const
{
    return m_used->text();
}

void PurchasePaymentLinesView::showFigures()
{
    if (!m_controller)
        return;
    m_usable->setText(m_texts.usable + formatting::amount(m_controller->document().grandTotal(),
                                                          m_controller->document().decimalPoints));
    m_used->setText(m_texts.used + formatting::amount(m_controller->totalPaid(),
                                                      m_controller->document().decimalPoints));
}

void PurchasePaymentLinesView::addLine(bool atOnce)
{
    if (!m_controller)
        return;
    m_controller->addPaymentLine();
    if (!atOnce) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
    }
    focusAccount(atOnce ? 0 : refocusMs);
}

void PurchasePaymentLinesView::focusAccount(int delayMs)
{
    QTimer::singleShot(delayMs, this, [this] {
        if (m_lines)
            m_lines->focusCell(EntryTableBase::footLine, int(Column::account));
    });
}

// The sheet goes first, whatever the save then finds: its refusals are told over the screen.
void PurchasePaymentLinesView::save()
{
    QPointer<PurchasePayments> controller = m_controller;
    CustomDialogue::closeWith(this, {});
    if (controller)
        startTask(controller->saveSaleHandler());
}
