#pragma once

// What the quick voucher's tests share: a party's open bills as the server sends them, and the
// accounts a voucher is made of (the entries' own).

#include "../add_payment_voucher/voucher_entry_test_support.h"

#include <QByteArray>
#include <QString>

namespace quick_voucher_test {

// A sale or purchase document, due `due`, made at `created` (ISO text) so the order shows.
inline QByteArray saleDoc(const QString &id, const QString &number, double due,
                          const QString &created)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"invoiceNo\":\"" + number.toUtf8() +
           "\",\"isSaleReturn\":false,\"isQuotation\":false,\"isPaid\":false,\"status\":\"final\","
           "\"paymentStatus\":\"due\",\"saleType\":\"Sales\","
           "\"taxableValue\":0,\"taxValue\":0,\"discount\":0,\"finalTotal\":0,"
           "\"roundOffAmount\":0,\"saleDate\":\"2024-03-02T11:00:00.000\",\"createdAt\":\"" +
           created.toUtf8() + "\",\"dueAmount\":" + QByteArray::number(due, 'g', 17) + "}";
}

inline QByteArray purchaseDoc(const QString &id, const QString &number, double due,
                              const QString &created)
{
    return "{\"_id\":\"" + id.toUtf8() + "\",\"voucherNo\":\"" + number.toUtf8() +
           "\",\"isPurchaseReturn\":false,\"isPaid\":false,"
           "\"purchaseDate\":\"2024-03-01T10:00:00.000\",\"createdAt\":\"" +
           created.toUtf8() + "\",\"dueAmount\":" + QByteArray::number(due, 'g', 17) + "}";
}

} // namespace quick_voucher_test
