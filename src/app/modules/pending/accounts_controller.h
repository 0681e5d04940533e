#pragma once

// Stand-ins for the accounts controller and the voucher-series controller until the accounts
// feature lands; that feature replaces this file with its own controllers, providing the same
// interfaces. Only what the location switch, the voucher-series field and the POS payments use is
// here: the accounts stand-in announces that it was asked to reload and loads the payment accounts;
// the voucher series are loaded.

#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/helpers/picker_sources.h"

#include <QObject>
#include <QString>

class AccountsController
    : public QObject
    , public PaymentAccountListSource
{
    Q_OBJECT
public:
    // Starts the payment accounts' load.
    explicit AccountsController(QObject *parent = nullptr);

    // The locations whose accounts are listed (key the location's name, value its id).
    RxList<MultiSelectItem> selectedLocations;
    // The cash and bank accounts of the selected location.
    RxList<AccountModel> paymentAccounts;
    const RxList<AccountModel> &paymentAccountList() const override { return paymentAccounts; }

    void getAccounts() { Q_EMIT reloadRequested(QStringLiteral("getAccounts")); }
    // Reloads `paymentAccounts` for the selected location (started, not awaited); a failed load
    // is told once (a refusal of the login's rights, 403, is not) and keeps the list, and a
    // reply that a later reload has replaced is dropped.
    void getPaymentAccountsHandler();

Q_SIGNALS:
    void reloadRequested(const QString &handler);

private:
    void loadPaymentAccounts();

    quint64 m_paymentRequest = 0;
};

// The voucher series of the selected location, loaded when the session registers it at sign-in
// and again by getData after a location switch.
class VoucherSeriesController
    : public QObject
    , public VoucherSeriesListSource
{
    Q_OBJECT
public:
    explicit VoucherSeriesController(QObject *parent = nullptr);

    RxList<VoucherSeriesModel> voucherSeries;
    const RxList<VoucherSeriesModel> &voucherSeriesList() const override { return voucherSeries; }

    // Reloads the list (started, not awaited); a failed load keeps the list as it was.
    void getData();

Q_SIGNALS:
    void reloadRequested(const QString &handler);
};
