#pragma once

// What the voucher lists' tests stand on: vouchers as the server writes them, a page of them,
// and a query read back as the server decodes it.

#include "app/data/models/voucher_model.h"
#include "support/page_reply.h"

#include <QByteArrayList>
#include <QStringList>
#include <QUrl>

namespace voucher_test {

inline AccountModel ledgerAccount(const QString &id, const QString &name, const QString &type = {})
{
    AccountModel a;
    a.id = id;
    a.name = name;
    if (!type.isEmpty())
        a.type = type;
    return a;
}

inline TransactionModel line(const QString &kind, AccountModel from, AccountModel to, double amount)
{
    TransactionModel t;
    t.type = kind;
    t.from = std::move(from);
    t.to = std::move(to);
    t.amount = amount;
    return t;
}

// Payment `n` ("PAY-n") of 100 × n from Cash to Rent, with a narration.
inline VoucherModel payment(int n)
{
    VoucherModel v;
    v.id = QStringLiteral("p%1").arg(n);
    v.voucherNo = QStringLiteral("PAY-%1").arg(n);
    v.type = QStringLiteral("payment");
    v.location = QStringLiteral("L1");
    v.description = QStringLiteral("Rent for month %1").arg(n);
    v.date = DateTimeValue::local(QDateTime(QDate(2026, 4, n), QTime(10, 30)));
    v.finalTotal = 100.0 * n;
    v.transactionLines = QList<TransactionModel>{
        line(QStringLiteral("payment"),
             ledgerAccount(QStringLiteral("cash"), QStringLiteral("Cash"),
                           QStringLiteral("Cash-in-hand")),
             ledgerAccount(QStringLiteral("rent"), QStringLiteral("Rent")), 100.0 * n)};
    return v;
}

inline QByteArray pageOf(const QList<VoucherModel> &vouchers, int total = -1, int pageNo = 0,
                         int limit = 25)
{
    QByteArrayList docs;
    for (const VoucherModel &v : vouchers)
        docs.append(QByteArray::fromStdString(voucherModelToJson(v)));
    return page_reply::of(docs, total < 0 ? int(vouchers.size()) : total, pageNo, limit);
}

inline QList<VoucherModel> payments(int count)
{
    QList<VoucherModel> out;
    for (int n = 1; n <= count; ++n)
        out.append(payment(n));
    return out;
}

// The query's pairs as the server reads them: each key and value percent-decoded, the pairs
// joined by "&" (so "a&b" inside a value shows as it arrives).
inline QStringList decoded(const QString &raw)
{
    QStringList pairs;
    for (const QString &pair : raw.split(u'&', Qt::SkipEmptyParts))
        pairs.append(QUrl::fromPercentEncoding(pair.toUtf8()));
    return pairs;
}

} // namespace voucher_test
