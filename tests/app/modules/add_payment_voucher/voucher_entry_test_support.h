#pragma once

// What the payment and receipt entries' tests share: a session at "Main Shop" (L1, rupees), the
// business's voucher series of both kinds, and the accounts a voucher is made of.

#include "app/data/models/account_model.h"
#include "app/data/models/voucher_series_model.h"
#include "support/shop_session.h"
#include "support/voucher_series_fake.h"

#include <QString>

namespace voucher_entry_test {

inline AccountModel account(const QString &id, const QString &name, const QString &type)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    a.type = type;
    return a;
}

inline AccountModel cash()
{
    return account(QStringLiteral("C1"), QStringLiteral("Cash"), QStringLiteral("Cash-in-hand"));
}
inline AccountModel bank()
{
    return account(QStringLiteral("B1"), QStringLiteral("Bank"), QStringLiteral("Bank Accounts"));
}
inline AccountModel supplier()
{
    return account(QStringLiteral("S1"), QStringLiteral("Rice Mills"),
                   QStringLiteral("sundry-creditors"));
}
inline AccountModel customer()
{
    return account(QStringLiteral("P1"), QStringLiteral("Anjali"),
                   QStringLiteral("sundry-debtors"));
}

inline VoucherSeriesModel series(const QString &id, const QString &type, bool isDefault)
{
    VoucherSeriesModel s;
    s.id = id;
    s.name = id;
    s.type = type;
    s.location = QStringLiteral("L1");
    s.isDefault = isDefault;
    return s;
}

// Series A (the default) and B of payments and of receipts, at L1.
inline QList<VoucherSeriesModel> bothKinds()
{
    return {series(QStringLiteral("PA"), QStringLiteral("Payment Voucher"), true),
            series(QStringLiteral("PB"), QStringLiteral("Payment Voucher"), false),
            series(QStringLiteral("RA"), QStringLiteral("Receipt Voucher"), true),
            series(QStringLiteral("RB"), QStringLiteral("Receipt Voucher"), false)};
}

} // namespace voucher_entry_test
