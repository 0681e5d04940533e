#include "app/modules/add_payment_voucher/shared/bill_wise_entry_view.h"

#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int billStretch[] = {1, 2, 2, 2, 2};
constexpr int billCardHeight = 190;

CustomText *billCell(const QString &text, Qt::Alignment align = Qt::AlignCenter)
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

// A card's row: its caption at the left, its value (text or field) at the right.
QWidget *billCardRow(const QString &caption, QWidget *value)
{
    return ui::widget(
        ui::row({ui::Item(billCell(caption, Qt::AlignLeft | Qt::AlignVCenter)).grow(1),
                 ui::Item(value).grow(1)},
                ui::space::normal));
}

} // namespace

BillWiseEntryViewBase::BillWiseEntryViewBase(BillWiseEntryController *controller, QWidget *parent)
    : ScreenBase(u"Bill Wise Entry (ZOZ)"_s, parent)
    , m_controller(controller)
{
    m_controller->setParent(this);
}

QWidget *BillWiseEntryViewBase::buttons(bool wide)
{
    CancelButtonOptions cancelLook;
    cancelLook.onTap = [this] { cancel(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [this] { save(); };
    if (wide)
        saveLook.onLongPress = [this] { save(true); };
    else {
        cancelLook.isExpanded = true;
        saveLook.isExpanded = true;
    }
    auto *cancelButton = new CancelButton(cancelLook);
    auto *saveButton = new SaveButton(saveLook);
    cancelButton->setObjectName(u"billWiseCancel"_s);
    saveButton->setObjectName(u"billWiseSave"_s);
    m_cancel = cancelButton;
    m_save = saveButton;
    if (wide)
        return ui::widget(ui::row({cancelButton, saveButton}, ui::space::large));
    return ui::widget(
        ui::row({ui::Item(cancelButton).grow(1), ui::Item(saveButton).grow(1)}, ui::space::normal));
}

void BillWiseEntryViewBase::followLoading()
{
    const auto show = [this] {
        if (m_controller->isLoading())
            showLoading();
        else
            showContent();
    };
    rx::observe(this, {&m_controller->isLoading}, show);
    show();
}

void BillWiseEntryViewBase::save(bool ignoreUsageAlert)
{
    std::optional<Allocation> allocation =
        m_controller->saveDueBillsAmountHandler(ignoreUsageAlert);
    if (!allocation)
        return;
    *m_result = std::move(allocation);
    CustomDialogue::closeWith(this, true);
}

void BillWiseEntryViewBase::cancel()
{
    CustomDialogue::closeWith(this, false);
}

void BillWiseEntryViewBase::fetchAgain()
{
    startTask(m_controller->getPendingDuesList());
}

BillWiseEntryView::BillWiseEntryView(BillWiseEntryController *controller, QWidget *parent)
    : BillWiseEntryViewBase(controller, parent)
{
    setObjectName(u"billWiseEntryView"_s);
    BillWiseEntryController *c = m_controller;

    // ---- The "Type" drop-down and "Get List".
    auto *type = new CustomDropDownList(
        u"Type"_s, {{u"Purchases"_s, u"Purchases"_s}, {u"Sales Return"_s, u"Sales Return"_s}},
        [c](const QString &value, QWidget *) { c->dueVoucherType = value; });
    type->setObjectName(u"billWiseType"_s);
    type->setValue(c->dueVoucherType());
    type->setFixedWidth(220);
    IconButtonV2Options getList;
    getList.title = u"Get List"_s;
    getList.icon = u":/assets/icons/refresh.svg"_s;
    auto *getListButton = new IconButtonV2(getList);
    getListButton->setObjectName(u"billWiseGetList"_s);
    connect(getListButton, &IconButtonV2::tapped, this, [this] { fetchAgain(); });

    // ---- The bills.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = billStretch[place++];
        return shape;
    };
    EntryColumns<PendingBill> rows;
    rows.widget(
        u"S.No"_s, [](qsizetype line) { return billCell(QString::number(line + 1)); }, next());
    rows.shown(u"Date"_s, &billDate, next());
    rows.shown(u"Invoice"_s, &billNumber, next());
    rows.shown(
        u"Due"_s, [c](const PendingBill &bill) { return c->dueText(bill); }, next());
    rows.figure(u"Paying"_s, 0, &PendingBill::paying,
                next({.hint = u"0.0"_s, .onEnter = [this](qsizetype line) {
                          // The last bill's amount leads to Save; the others to the next bill.
                          if (line + 1 < m_controller->pendingBills.size())
                              return false;
                          if (saveButton())
                              saveButton()->setFocus(Qt::TabFocusReason);
                          return true;
                      }}));
    auto *table =
        new EntryTable<PendingBill>(EntryTable<PendingBill>::FixedLines{}, c->pendingBills, rows);
    table->setObjectName(u"billWiseBills"_s);
    m_bills = table;
    // The first bill's amount takes the keys once the bills are there.
    auto focusedOnce = std::make_shared<bool>(false);
    rx::observe(this, {&c->pendingBills}, [this, c, focusedOnce] {
        if (*focusedOnce || c->pendingBills.isEmpty())
            return;
        *focusedOnce = true;
        QTimer::singleShot(0, this, [this] {
            if (m_bills)
                m_bills->focusCell(0, int(Column::paying));
        });
    });

    // ---- What remains, the hint and the buttons.
    CustomText::Style look = CustomText::style(16, 700);
    m_remaining = new CustomText(QString(), look);
    m_remaining->setObjectName(u"billWiseRemaining"_s);
    const auto showRemaining = [this, c] { m_remaining->setText(c->remainingText()); };
    rx::observe(this, {&c->pendingBills}, showRemaining);
    showRemaining();
    CustomText::Style hintLook = CustomText::style(12, 400);
    hintLook.color = ThemeHelper::roles().muted;
    auto *hint =
        new CustomText(u" (To bypass the usage alert, press and hold the Save button)"_s, hintLook);
    auto *foot =
        ui::row({ui::Item(ui::widget(ui::column({m_remaining, hint}, ui::space::tight))).grow(1),
                 buttons(true)},
                ui::space::normal);

    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    setBody(ui::widget(ui::column({ui::row({type, getListButton, ui::stretch()}, ui::space::normal),
                                   ui::Item(card).grow(1), ui::widget(foot)},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    followLoading();

    dialog_keys::onSave(this, [this] { save(); });
    dialog_keys::onEscape(this, [this] { cancel(); });
    dialog_keys::onKey(this, QKeySequence(Qt::ALT | Qt::Key_R), [this] { fetchAgain(); });
}

BillWiseEntryMobileView::BillWiseEntryMobileView(BillWiseEntryController *controller,
                                                 QWidget *parent)
    : BillWiseEntryViewBase(controller, parent)
{
    setObjectName(u"billWiseEntryMobileView"_s);
    setTitleAlignment(Qt::AlignCenter);
    setBackVisible(false);
    BillWiseEntryController *c = m_controller;
    addAction(u"Refresh"_s, u"refresh"_s, [this] { fetchAgain(); });

    m_bills = new TileGrid;
    m_bills->setObjectName(u"billWiseCards"_s);
    m_bills->setFrameShape(QFrame::NoFrame);
    m_bills->setColumns(1);
    m_bills->setRowHeight([](qsizetype) { return billCardHeight; });
    // A card follows its own bill: fetching again puts the amounts back without making the
    // cards anew, and typing keeps the field's focus.
    m_bills->follow<PendingBill>(
        c->pendingBills,
        [this, c](const PendingBill &bill, qsizetype index) -> QWidget * {
            CustomInputFormFieldOptions look;
            look.initialValue = bill.paying.text;
            look.hintText = u"0.0"_s;
            look.maxLine = 1;
            look.required = false;
            look.inputformatter =
                new PrefixFilterValidator(EntryTableBase::numberFilter.toString());
            look.onChanged = [c, index](const QString &typed) { c->setPaying(index, typed); };
            auto *field = new CustomInputFormField(look);
            field->setObjectName(u"billPaying"_s);
            auto *dueValue = billCell(c->dueText(bill), Qt::AlignRight | Qt::AlignVCenter);
            rx::observe(field, {&c->pendingBills}, [c, index, field, dueValue] {
                if (index >= c->pendingBills.size())
                    return;
                const PendingBill &now = c->pendingBills.at(index);
                if (field->text() != now.paying.text)
                    field->setText(now.paying.text);
                dueValue->setText(c->dueText(now));
            });
            const auto right = Qt::AlignRight | Qt::AlignVCenter;
            return ui::bordered(ui::widget(
                ui::column({billCardRow(u"Invoice No:"_s, billCell(billNumber(bill), right)),
                            billCardRow(u"Date:"_s, billCell(billDate(bill), right)),
                            billCardRow(u"Due Payment:"_s, dueValue),
                            billCardRow(u"Payment:"_s, field)},
                           ui::space::tight),
                {ui::space::normal, ui::space::tight, ui::space::normal, ui::space::tight}));
        },
        TileGrid::Rebuild::onCountChange);

    const int figureCount = c->kind().receipt ? 2 : 1;
    QList<ui::Item> figureItems;
    for (int i = 0; i < figureCount; ++i) {
        auto *figure = new CustomText(QString(), CustomText::style(15, 700, Qt::AlignCenter));
        figure->setObjectName(u"billWiseFigure"_s);
        m_figures.append(figure);
    }
    const auto showFigures = [this, c] {
        if (c->kind().receipt) {
            m_figures[0]->setText(c->usableText());
            m_figures[1]->setText(c->usedText());
        } else {
            m_figures[0]->setText(c->remainingText());
        }
    };
    rx::observe(this, {&c->pendingBills}, showFigures);
    showFigures();

    auto *figures = ui::widget(ui::column({}, ui::space::tight));
    for (CustomText *figure : m_figures)
        ui::addItems(static_cast<QBoxLayout *>(figures->layout()), {figure});
    setBody(ui::widget(
        ui::column({ui::Item(m_bills).grow(1), figures, buttons(false)}, ui::space::normal),
        ui::pagePadding(this)));
    followLoading();
}

QStringList BillWiseEntryMobileView::figures() const
{
    QStringList texts;
    for (const CustomText *figure : m_figures)
        texts.append(figure->text());
    return texts;
}

namespace bill_wise {

QCoro::Task<std::optional<QList<transaction_model::BbbmLine>>>
split(BillWiseKind kind, VoucherLine line, double lineAmount, QDateTime openedAt, int decimalPoints,
      bool fetch, QWidget *context)
{
    auto *controller =
        new BillWiseEntryController(kind, line, lineAmount, std::move(openedAt), decimalPoints);
    if (!fetch)
        controller->restoreSaved();
    BillWiseEntryViewBase *view =
        isMobileScreen(context)
            ? static_cast<BillWiseEntryViewBase *>(new BillWiseEntryMobileView(controller))
            : new BillWiseEntryView(controller);
    const auto result = view->result();
    const QPointer<QDialog> dialog =
        DialogFrame::present(view,
                             {.box =
                                  [](QSize window) {
                                      return QSize(std::min(window.width() * 3 / 4, 1000),
                                                   std::min(window.height() - 80, 640));
                                  },
                              .sheetWhenSmall = true,
                              .dismissible = false},
                             context);
    // The dialog stands while the first fetch runs: its loading state shows meanwhile.
    if (fetch)
        startTask(controller->getPendingDuesList());
    co_await awaitDialog(dialog);
    co_return *result;
}

} // namespace bill_wise
