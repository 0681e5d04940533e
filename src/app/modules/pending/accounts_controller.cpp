#include "app/modules/pending/accounts_controller.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"
#include "app/data/api/services/settings_services.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"

#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

AccountsController::AccountsController(QObject *parent)
    : QObject(parent)
{
    loadPaymentAccounts();
}

void AccountsController::getPaymentAccountsHandler()
{
    Q_EMIT reloadRequested(u"getPaymentAccountsHandler"_s);
    loadPaymentAccounts();
}

void AccountsController::loadPaymentAccounts()
{
    const SessionState *session = SessionState::instance();
    const QString location =
        session ? session->selectedLocation().id.value_or(QString()) : QString();
    const quint64 request = ++m_paymentRequest;
    api::Query query{{u"location"_s, location}, {u"type"_s, u"Cash-in-hand,Bank Accounts"_s}};
    startTask(api::page<AccountModel>(u"accounts/search/v2"_s, std::move(query)), this,
              [this, request](api::Result<api::Page<AccountModel>> found) {
                  // A reply a later reload has replaced is dropped, told or not.
                  if (request != m_paymentRequest)
                      return;
                  // A login that may not see the accounts (a portal employee, a role without
                  // them) is refused them: the till then has none to pay into, and nobody asked.
                  if (!found) {
                      if (found.error().kind != api::ErrorKind::forbidden)
                          api::failureToast(found.error());
                      return;
                  }
                  paymentAccounts.assign(std::move(found->records));
              });
}

VoucherSeriesController::VoucherSeriesController(QObject *parent)
    : QObject(parent)
{
    getData();
}

void VoucherSeriesController::getData()
{
    Q_EMIT reloadRequested(QStringLiteral("getData"));
    startTask(SettingsServices::getVoucherSeries(), this,
              [this](api::Result<QList<VoucherSeriesModel>> series) {
                  if (series)
                      voucherSeries.assign(std::move(*series));
                  else
                      api::failureToast(series.error());
              });
}
