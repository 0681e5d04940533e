#pragma once

#include <QString>
#include <QStringList>

// What sets one voucher list apart from the other two: the server's type of its vouchers, its
// titles, the rights it is seen and deleted with, and how its rows read. The payment, receipt and
// journal lists are one controller and one pair of screens over another kind.
struct VoucherListKind
{
    enum class Of { payment, receipt, journal };
    Of of = Of::payment;
    QString voucherType; // the server's "voucherType": "payment", "receipt", "journal"
    QString title;       // the screens' and the exports' title
    QString bulkType;    // the bulk delete's "type": "Payment", "Receipt", "Journal"
    QString deletePermission;
    QStringList viewPermissions;
    QString addTitle;

    bool isJournal() const { return of == Of::journal; }
    bool isReceipt() const { return of == Of::receipt; }

    static const VoucherListKind &payments();
    static const VoucherListKind &receipts();
    static const VoucherListKind &journals();
    // The list a voucher of this stored type belongs to: "payment" and "receipt" exactly, any
    // other type (or none) the journals.
    static const VoucherListKind &ofType(const QString &type);
};

// The right every list's delete accepts besides its own.
inline constexpr QStringView deleteAllVouchers = u"Delete All Vouchers";
