#pragma once

#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry.h"
#include "app/widgets/screen_base.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class CostCategoryDropDownSearch;
class CostCentreDropDownSearch;
class CustomInputFormField;
class CustomText;
class EntryTableBase;
class QAbstractButton;

// The split of a row's amount over cost centres, in a dialog: a category, one of its cost
// centres and an amount make a share; the shares' table; what remains; Cancel and Save, Save
// only once the shares add up to the row's amount as it reads then. Alt+Enter saves, Esc and
// the back arrow cancel.
class CostCentreWiseEntryView : public ScreenBase
{
    Q_OBJECT
public:
    using Split = QList<transaction_model::CostCentreLine>;
    enum class Column { sn, costCentre, amount, action };

    // `amountNow` reads the row's amount at the save (it may differ from `lineAmount`, which the
    // remaining text counts from).
    CostCentreWiseEntryView(CostCentreWiseEntryController *state, double lineAmount,
                            std::function<double()> amountNow, QWidget *parent = nullptr);

    CostCentreWiseEntryController *state() const { return m_state; }
    CostCategoryDropDownSearch *categoryPicker() const { return m_category; }
    CostCentreDropDownSearch *centrePicker() const { return m_centre; }
    CustomInputFormField *amountField() const { return m_amount; }
    QAbstractButton *addButton() const { return m_add; }
    EntryTableBase *shares() const { return m_shares; }
    CustomText *remaining() const { return m_remaining; }
    QAbstractButton *cancelButton() const { return m_cancel; }
    QAbstractButton *saveButton() const { return m_save; }
    // The split once saved; none while open or once cancelled.
    std::shared_ptr<std::optional<Split>> result() const { return m_result; }

    void save();
    void cancel();

private:
    CostCentreWiseEntryController *m_state;
    double m_lineAmount;
    std::function<double()> m_amountNow;
    CostCategoryDropDownSearch *m_category = nullptr;
    CostCentreDropDownSearch *m_centre = nullptr;
    CustomInputFormField *m_amount = nullptr;
    QAbstractButton *m_add = nullptr;
    EntryTableBase *m_shares = nullptr;
    CustomText *m_remaining = nullptr;
    QAbstractButton *m_cancel = nullptr;
    QAbstractButton *m_save = nullptr;
    std::shared_ptr<std::optional<Split>> m_result = std::make_shared<std::optional<Split>>();
};

namespace cost_centre_wise {

// Opens the split over `state`'s copy of `split` above `context`'s window and waits until it
// closes: the new split once saved, none when cancelled.
QCoro::Task<std::optional<QList<transaction_model::CostCentreLine>>>
split(CostCentreWiseEntryController *state, QList<transaction_model::CostCentreLine> split,
      double lineAmount, std::function<double()> amountNow, QWidget *context);

} // namespace cost_centre_wise
