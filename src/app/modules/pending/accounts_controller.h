#pragma once

// Stand-ins for the accounts controller and the voucher-series controller until the accounts
// feature lands; that feature replaces this file with its own controllers of the same names.
// Only what the location switch uses is here. The reloads of the real controllers talk to the
// server; the stand-ins only announce that they were asked to reload.

#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"

#include <QObject>
#include <QString>

class AccountsController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"AccountsController";
    using QObject::QObject;

    // The locations whose accounts are listed (key the location's name, value its id).
    RxList<MultiSelectItem> selectedLocations;

    void getAccounts() { Q_EMIT reloadRequested(QStringLiteral("getAccounts")); }
    void getPaymentAccountsHandler()
    {
        Q_EMIT reloadRequested(QStringLiteral("getPaymentAccountsHandler"));
    }

Q_SIGNALS:
    void reloadRequested(const QString &handler);
};

class VoucherSeriesController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"VoucherSeriesController";
    using QObject::QObject;

    void getData() { Q_EMIT reloadRequested(QStringLiteral("getData")); }

Q_SIGNALS:
    void reloadRequested(const QString &handler);
};
