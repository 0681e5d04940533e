#pragma once

#include "app/modules/add_payment_voucher/shared/bill_wise_entry.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <optional>

class CustomText;
class EntryTableBase;
class QAbstractButton;
class TileGrid;

// What both layouts of the bill-wise split are: the bills of the party, Cancel and Save, and
// the allocation a save hands back to the line.
class BillWiseEntryViewBase : public ScreenBase
{
    Q_OBJECT
public:
    using Allocation = QList<transaction_model::BbbmLine>;

    BillWiseEntryController *controller() const { return m_controller; }
    QAbstractButton *cancelButton() const { return m_cancel; }
    QAbstractButton *saveButton() const { return m_save; }
    // The allocation once saved; none while open or once cancelled.
    std::shared_ptr<std::optional<Allocation>> result() const { return m_result; }

    void save(bool ignoreUsageAlert = false);
    void cancel();
    void fetchAgain();

protected:
    BillWiseEntryViewBase(BillWiseEntryController *controller, QWidget *parent);
    // Cancel and Save: a large window's Save also keeps the amounts as they are on a long press.
    QWidget *buttons(bool wide);
    // Shows the bills, or the loading state while they are being fetched.
    void followLoading();

    BillWiseEntryController *m_controller;

private:
    QAbstractButton *m_cancel = nullptr;
    QAbstractButton *m_save = nullptr;
    std::shared_ptr<std::optional<Allocation>> m_result =
        std::make_shared<std::optional<Allocation>>();
};

// The split in a dialog: the "Type" drop-down and "Get List", a table of the bills with the
// amount paid on each, and what remains of the line. Enter walks the amounts down to Save;
// Alt+Enter saves, Esc cancels, Alt+R fetches the bills again.
class BillWiseEntryView : public BillWiseEntryViewBase
{
    Q_OBJECT
public:
    enum class Column { sn, date, invoice, due, paying };

    explicit BillWiseEntryView(BillWiseEntryController *controller, QWidget *parent = nullptr);

    EntryTableBase *bills() const { return m_bills; }
    CustomText *remaining() const { return m_remaining; }

private:
    EntryTableBase *m_bills = nullptr;
    CustomText *m_remaining = nullptr;
};

// The split in a sheet for touch: a card per bill with its amount field, the figures of the
// line under them (a payment's remaining text, a receipt's usable and used amounts), Cancel and
// Save; "Refresh" fetches the bills again.
class BillWiseEntryMobileView : public BillWiseEntryViewBase
{
    Q_OBJECT
public:
    explicit BillWiseEntryMobileView(BillWiseEntryController *controller,
                                     QWidget *parent = nullptr);

    TileGrid *bills() const { return m_bills; }
    // The figures under the cards: one line for a payment, two for a receipt.
    QStringList figures() const;

private:
    TileGrid *m_bills = nullptr;
    QList<CustomText *> m_figures;
};

namespace bill_wise {

// Opens the split of `line` (of `lineAmount`) above `context`'s window, a dialog or (small) a
// sheet that only its buttons close, and waits until it closes: the allocation once saved, none
// when cancelled. `fetch`: the bills are asked of the server at once; otherwise the dialog shows
// the line's saved allocation until the user fetches.
QCoro::Task<std::optional<QList<transaction_model::BbbmLine>>>
split(BillWiseKind kind, VoucherLine line, double lineAmount, QDateTime openedAt, int decimalPoints,
      bool fetch, QWidget *context);

} // namespace bill_wise
