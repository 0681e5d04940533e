#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"

#include "app/helpers/entry_screen.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_side_picker.h"
#include "app/modules/add_payment_voucher/shared/voucher_totals.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/picker/search_picker.h"

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Where a header field starts under its caption.
constexpr int fieldTop = 28;
constexpr int totalsHeight = 70;
constexpr int stretchAt[] = {1, 4, 2, 4, 1};
constexpr int journalStretchAt[] = {1, 1, 3, 2, 3, 1};

std::function<SearchPicker<AccountModel> *()> accountCell()
{
    return [] { return new CustomerDropDownSearch({}, {.borderEnabled = false}); };
}

QWidget *serialCell(qsizetype line)
{
    auto *text = new CustomText(line < 0 ? u"#"_s : QString::number(line + 1),
                                CustomText::style(13, 500, Qt::AlignCenter, 1));
    return entry_screen::centredInCell(text);
}

} // namespace

VoucherEntryLargeView::VoucherEntryLargeView(VoucherEntryController &controller, QWidget *parent)
    : ScreenBase(controller.largeTitle(), parent)
    , m_controller(&controller)
{
    setObjectName(u"voucherEntryLargeView"_s);
    VoucherEntryController *c = &controller;
    rx::observe(this, {&c->isEdit}, [this] {
        if (m_controller)
            setTitle(m_controller->largeTitle());
    });

    // ---- Header: the date, series and number, then the narration and the cash or bank account.
    m_header = new FormView({c->dateController, c->voucherSeriesId, c->voucherNoController});
    m_header->setColumns(3);
    IconButtonV2Options newAccount;
    newAccount.title = u"New Account"_s;
    newAccount.icon = u":/assets/icons/person_add.svg"_s;
    auto *addAccount = new IconButtonV2(newAccount);
    addAccount->setObjectName(u"newAccountButton"_s);
    connect(addAccount, &IconButtonV2::tapped, this, [this] {
        // The account made there is not put into any field: the user picks it where it goes.
        addAccountDialog(
            QString(), [](std::optional<AccountModel>) {}, this);
    });
    m_newAccount = addAccount;
    auto *newAccountPlace =
        ui::widget(ui::column({ui::gap(fieldTop), addAccount, ui::stretch()}, 0));
    newAccountPlace->setFixedWidth(150);

    const bool sides = c->kind().sides;
    if (sides) {
        // A journal has no cash or bank account: the narration takes two thirds of the row.
        m_accountRow = new FormView({c->descriptionController});
    } else {
        bindPicker<CustomerDropDownSearch>(c->paymentAccount,
                                           QStringList{u"Bank Accounts"_s, u"Cash-in-hand"_s});
        m_accountRow = new FormView({c->descriptionController, c->paymentAccount});
        m_accountRow->setColumns(2);
    }
    auto *accountRow = sides ? ui::row({ui::Item(m_accountRow).grow(2), ui::stretch(1)}, 0)
                             : ui::row({ui::Item(m_accountRow).grow(1)}, 0);
    // A series chosen leads to the narration, an account chosen to the entry row.
    connect(&c->voucherSeriesId, &FieldBase::valueChanged, this, [this] {
        QWidget *series = m_header ? m_header->inputOf(&m_controller->voucherSeriesId) : nullptr;
        if (series && series->hasFocus())
            if (QWidget *narration = m_accountRow->inputOf(&m_controller->descriptionController))
                narration->setFocus(Qt::TabFocusReason);
    });
    connect(&c->paymentAccount, &FieldBase::valueChanged, this, [this] {
        QWidget *account =
            m_accountRow ? m_accountRow->inputOf(&m_controller->paymentAccount) : nullptr;
        if (account && account->isAncestorOf(focusWidget()))
            focusLater(EntryTableBase::footLine, Column::account);
    });
    auto *headerPanel = ui::widget(
        ui::column({ui::row({ui::Item(m_header).grow(1), newAccountPlace}), accountRow}, 0),
        {0, 0, 0, 4});

    // ---- The lines, and the entry row under them.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = sides ? journalStretchAt[place++] : stretchAt[place++];
        return shape;
    };
    const QPointer<VoucherEntryController> o(c);
    // Enter in an amount: the row's cost-centre step, then on to the row's narration (after its
    // split, when it opened one); the keys stay on the amount when the step refused.
    const auto amountEnter = [this, o](qsizetype line) {
        if (!o || !o->costCentreStep)
            return false;
        startTask(o->costCentreStep(line), this, [this, line](bool moveOn) {
            if (moveOn)
                focusLater(line, Column::narration);
        });
        return true;
    };

    EntryColumns<VoucherLine> rows;
    rows.widget(u"S.No"_s, &serialCell, next());
    if (sides)
        rows.pickerFor<QString>(
            u"C/D"_s, [] { return voucherSidePicker(); },
            [this](qsizetype line, const QString &side) {
                if (!m_controller)
                    return;
                m_controller->setLineSide(line, side);
                focusLater(line, Column::account);
            },
            &VoucherLine::sideName, next());
    rows.pickerFor<AccountModel>(
        u"Account"_s, accountCell(),
        [o](qsizetype line, const AccountModel &account) {
            if (o)
                o->setLineAccount(line, account);
        },
        &VoucherLine::accountName, next({.hint = u"Select Account"_s}));
    rows.figure(c->amountCaption(), 0, &VoucherLine::amount,
                next({.hint = VoucherEntryController::currencySymbol(), .onEnter = amountEnter}));
    rows.text(u"Narration"_s, &VoucherLine::narration,
              next({.hint = u"..."_s, .onEnter = [this](qsizetype line) {
                        if (!m_controller)
                            return true;
                        startTask(m_controller->editLinetHandler(line));
                        focusLater(line + 1 < m_controller->lines.size() ? line + 1
                                                                         : EntryTableBase::footLine,
                                   Column::account);
                        return true;
                    }}));
    rows.widget(
        u"Remove"_s,
        [o](qsizetype line) {
            return entry_screen::removeLineCell([o, line] {
                if (o)
                    o->removeHandler(line);
            });
        },
        next({.headerIcon = u":/assets/icons/close.svg"_s}));

    place = 0;
    EntryColumns<VoucherLine> entry;
    entry.widget(u"S.No"_s, &serialCell, next());
    if (sides)
        entry.pickerFor<QString>(
            u"C/D"_s, [] { return voucherSidePicker(); },
            [this](qsizetype, const QString &side) {
                if (!m_controller)
                    return;
                m_controller->setEntrySide(side);
                focusLater(EntryTableBase::footLine, Column::account);
            },
            &VoucherLine::sideName, next());
    entry.pickerFor<AccountModel>(
        u"Account"_s, accountCell(),
        [o](qsizetype, const AccountModel &account) {
            if (o)
                o->setEntryAccount(account);
        },
        &VoucherLine::accountName, next({.hint = u"Select Account"_s}));
    entry.figure(c->amountCaption(), 0, &VoucherLine::amount,
                 next({.hint = VoucherEntryController::currencySymbol(), .onEnter = amountEnter}));
    entry.text(u"Narration"_s, &VoucherLine::narration,
               next({.hint = u"..."_s, .onEnter = [this](qsizetype) {
                         addEntryLine();
                         return true;
                     }}));
    entry.widget(
        u"Add"_s,
        [this](qsizetype) {
            return entry_screen::addLineCell(u":/assets/icons/done.svg"_s,
                                             [this] { addEntryLine(); });
        },
        next());

    auto *table =
        new EntryTable<VoucherLine>(c->lines, rows, c->entryLine, entry, [o](qsizetype line) {
            if (o)
                o->removeHandler(line);
        });
    table->setObjectName(u"voucherLines"_s);
    table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    m_lines = table;

    // ---- The total, Cancel and Save.
    const auto save = [this] {
        if (m_controller)
            startTask(m_controller->saveHandler());
    };
    m_totals = voucherTotals(*c, save, [this] { goBack(); });
    m_totals->setFixedHeight(totalsHeight);
    entry_screen::bindSaveKeys(this, save);

    setBody(ui::widget(
        ui::column({headerPanel, ui::Item(m_lines).grow(1), m_totals}, ui::space::normal),
        ui::pagePadding(this)));
    bindBusy(c->isLoading);
    ArrowFocus::install(this);
    setDefaultFocus(m_header->inputOf(&c->dateController));
}

int VoucherEntryLargeView::columnOf(Column column) const
{
    const bool sides = m_controller && m_controller->kind().sides;
    return sides && column >= Column::account ? int(column) + 1 : int(column);
}

void VoucherEntryLargeView::focusLater(qsizetype line, Column column)
{
    if (m_lines)
        entry_screen::focusCellLater(m_lines, line, columnOf(column), 0);
}

// Enter in the entry row's narration, or its check button: the line added, and the keys back
// on the entry row's account for the next one.
void VoucherEntryLargeView::addEntryLine()
{
    if (!m_controller)
        return;
    startTask(m_controller->addNewLinetHandler(), this, [this](bool added) {
        if (added)
            focusLater(EntryTableBase::footLine, Column::account);
    });
}
