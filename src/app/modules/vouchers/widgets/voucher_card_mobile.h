#pragma once

#include "app/data/models/voucher_model.h"

#include <QStringList>
#include <QWidget>

// One payment, receipt or journal voucher of a list on a small window: its date, number, type,
// mode and location, the amount paid and the narration, over a strip of view, print, edit,
// delete and the sheet that repeats them. It acts by the voucher's own type, whichever list it
// stands in: a receipt is edited on the receipt entry and deleted through the receipt list,
// which loads again when the entry closes.
class VoucherCardMobile : public QWidget
{
    Q_OBJECT
public:
    explicit VoucherCardMobile(VoucherModel voucher, QWidget *parent = nullptr);

    const VoucherModel &voucher() const { return m_voucher; }
    // " ₹1500.00": the amount in the session's currency, two decimals, not grouped.
    static QString amountText(const VoucherModel &voucher);
    // "PAYMENT", the mode ("Cash", "Bank"; none when "N/A"), the location's name.
    static QStringList badgeTexts(const VoucherModel &voucher);

    void view() const;
    void print();
    void edit() const;
    void remove() const;
    void openSheet();

private:
    VoucherModel m_voucher;
};
