#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry_view.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/awaited_dialog.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/cost_category_dropdown_search.h"
#include "app/widgets/cost_centre_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int shareStretch[] = {1, 2, 2, 2};

CustomText *shareCell(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    return new CustomText(text, CustomText::style(13, 500, align));
}

QString shareCentreName(const transaction_model::CostCentreLine &line)
{
    return line.costCentre ? line.costCentre->name.value_or(QString()) : QString();
}

// A control under its caption, which is followed by a colon.
QWidget *shareCaptioned(const QString &caption, QWidget *control)
{
    return ui::widget(ui::column(
        {shareCell(caption + u':', Qt::AlignLeft | Qt::AlignVCenter), control}, ui::space::tight));
}

} // namespace

CostCentreWiseEntryView::CostCentreWiseEntryView(CostCentreWiseEntryController *state,
                                                 double lineAmount,
                                                 std::function<double()> amountNow, QWidget *parent)
    : ScreenBase(u"Cost Centre Wise Entry"_s, parent)
    , m_state(state)
    , m_lineAmount(lineAmount)
    , m_amountNow(std::move(amountNow))
{
    setObjectName(u"costCentreWiseEntryView"_s);
    CostCentreWiseEntryController *s = m_state;
    // The back arrow leaves as Cancel does.
    setBackHandler([this] { cancel(); });

    // ---- The entry row: a category, one of its cost centres, an amount and "Add".
    m_amount = nullptr;
    CustomInputFormFieldOptions amountLook;
    amountLook.initialValue = s->costCentreAmountText();
    amountLook.hintText = u"Enter Amount"_s;
    amountLook.maxLine = 1;
    amountLook.required = false;
    amountLook.onChanged = [s](const QString &typed) { s->costCentreAmountText = typed; };
    m_amount = new CustomInputFormField(amountLook);
    m_amount->setObjectName(u"costCentreAmount"_s);

    IconButtonV2Options addLook;
    addLook.title = u"Add"_s;
    addLook.icon = u":/assets/icons/plus.svg"_s;
    auto *add = new IconButtonV2(addLook);
    add->setObjectName(u"costCentreAdd"_s);
    m_add = add;
    m_amount->setNextFocus(add);

    m_centre = new CostCentreDropDownSearch(s->selectedCostCategory().id.value_or(QString()),
                                            {.nextFocus = m_amount->input()});
    m_centre->setObjectName(u"costCentrePicker"_s);
    m_centre->setText(s->costCentreText());
    m_centre->onSelected([s](const CostCentreModel &centre) { s->chooseCentre(centre); });

    m_category = new CostCategoryDropDownSearch({.nextFocus = m_centre, .autofocus = true});
    m_category->setObjectName(u"costCategoryPicker"_s);
    m_category->setText(s->costCategoryText());
    m_category->onSelected([this, s](const CostCategoryModel &category) {
        s->chooseCategory(category);
        // A cost centre already chosen stays: Add takes it, whichever category it is of.
        m_centre->setParentCategory(category.id.value_or(QString()));
    });

    connect(add, &IconButtonV2::tapped, this, [this, s] {
        if (s->addCostCentreButtonHandler())
            m_centre->setFocus(Qt::OtherFocusReason);
    });
    // An added share empties the cost centre and the amount for the next one.
    rx::observe(this, {&s->costCentreText, &s->costCentreAmountText}, [this, s] {
        if (m_centre->text() != s->costCentreText() && s->costCentreText().isEmpty())
            m_centre->clearChosen();
        if (m_amount->text() != s->costCentreAmountText())
            m_amount->setText(s->costCentreAmountText());
    });

    auto *entryRow = ui::row(
        {ui::Item(shareCaptioned(u"Select Cost Category"_s, m_category)).grow(2),
         ui::Item(shareCaptioned(u"Select Cost Centre"_s, m_centre)).grow(2),
         ui::Item(shareCaptioned(u"Amount"_s, m_amount)).grow(1), ui::Item(add, Qt::AlignBottom)},
        ui::space::normal);

    // ---- The shares.
    int place = 0;
    const auto next = [&](EntryCell shape = {}) {
        shape.stretch = shareStretch[place++];
        return shape;
    };
    EntryColumns<transaction_model::CostCentreLine> rows;
    rows.widget(
        u"S.No"_s, [](qsizetype line) { return shareCell(QString::number(line + 1)); }, next());
    rows.shown(u"Cost Centre"_s, &shareCentreName, next());
    rows.shown(
        u"Amount"_s,
        [s](const transaction_model::CostCentreLine &line) { return s->amountText(line); }, next());
    rows.widget(
        u"Action"_s,
        [s](qsizetype line) {
            auto *remove = RoundedIconButton::lineAction(
                u":/assets/icons/delete.svg"_s, ThemeHelper::roles().danger,
                u"Remove cost centre"_s, [s, line] { s->removeCostCentreLineHandler(line); });
            return ui::widget(ui::row({ui::stretch(), remove, ui::stretch()}, 0));
        },
        next());
    auto *table = new EntryTable<transaction_model::CostCentreLine>(
        EntryTable<transaction_model::CostCentreLine>::FixedLines{}, s->dialogCostCentreLines,
        rows);
    table->setObjectName(u"costCentreShares"_s);
    m_shares = table;

    // ---- What remains, and the buttons.
    CustomText::Style remainingLook = CustomText::style(16, 700);
    remainingLook.color = ThemeHelper::roles().primary;
    m_remaining = new CustomText(QString(), remainingLook);
    m_remaining->setObjectName(u"costCentreRemaining"_s);
    const auto showRemaining = [this, s] { m_remaining->setText(s->remainingText(m_lineAmount)); };
    rx::observe(this, {&s->dialogCostCentreLines}, showRemaining);
    showRemaining();
    CustomText::Style noteLook = CustomText::style(12, 400);
    noteLook.color = ThemeHelper::roles().muted;
    auto *note = new CustomText(u"Full amount need to be used"_s, noteLook);

    CancelButtonOptions cancelLook;
    cancelLook.onTap = [this] { cancel(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [this] { save(); };
    auto *cancelButton = new CancelButton(cancelLook);
    auto *saveButton = new SaveButton(saveLook);
    cancelButton->setObjectName(u"costCentreCancel"_s);
    saveButton->setObjectName(u"costCentreSave"_s);
    m_cancel = cancelButton;
    m_save = saveButton;
    auto *foot =
        ui::row({ui::Item(ui::widget(ui::column({m_remaining, note}, ui::space::tight))).grow(1),
                 cancelButton, saveButton},
                ui::space::normal);

    auto *card = ui::bordered(
        ui::widget(ui::column({ui::Item(table).grow(1)}, 0),
                   {ui::space::normal, ui::space::normal, ui::space::normal, ui::space::normal}));
    setBody(ui::widget(
        ui::column({entryRow, ui::Item(card).grow(1), ui::widget(foot)}, ui::space::normal),
        ui::pagePadding(this)));

    dialog_keys::onSave(this, [this] { save(); });
    dialog_keys::onEscape(this, [this] { cancel(); });
}

void CostCentreWiseEntryView::save()
{
    std::optional<Split> split =
        m_state->saveCostCentreButtonHandler(m_amountNow ? m_amountNow() : m_lineAmount);
    if (!split)
        return;
    *m_result = std::move(split);
    CustomDialogue::closeWith(this, true);
}

// Closes only: the row keeps its split, and what was chosen shows again at the next opening.
void CostCentreWiseEntryView::cancel()
{
    CustomDialogue::closeWith(this, false);
}

namespace cost_centre_wise {

QCoro::Task<std::optional<QList<transaction_model::CostCentreLine>>>
split(CostCentreWiseEntryController *state, QList<transaction_model::CostCentreLine> split,
      double lineAmount, std::function<double()> amountNow, QWidget *context)
{
    state->open(split);
    auto *view = new CostCentreWiseEntryView(state, lineAmount, std::move(amountNow));
    const auto result = view->result();
    const QPointer<QDialog> dialog =
        DialogFrame::present(view,
                             {.box =
                                  [](QSize window) {
                                      return QSize(std::min(window.width() * 3 / 4, 1000),
                                                   std::min(window.height() - 80, 600));
                                  },
                              .dismissible = false},
                             context);
    co_await awaitDialog(dialog);
    co_return *result;
}

} // namespace cost_centre_wise
