// The bill's customer: an account chosen or found by phone, copied into the customer fields, and
// the bill's tax treatment that follows from it.

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/modules/pos/controllers/pos_controller.h"
#include "app/modules/pos/controllers/pos_support.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace pos_support;

void PosController::handleCustomerSelecion(const AccountModel &account)
{
    contact.take(account);
    saleModel.taxData = entry_screen::taxDataFor(&account);
    refreshTrigger.refresh();
    selectedCustomer = account;
    selectedCustomer.refresh();
}

QCoro::Task<> PosController::handlePhoneNumberSearch()
{
    const QString phone = contact.phoneController().trimmed();
    if (phone.isEmpty()) {
        refuse(u"Please enter customer phone first"_s);
        co_return;
    }
    contact.customerNameController.setValue(QString());
    selectedCustomer = noCustomer();
    QPointer self(this);
    api::Query query{{u"search"_s, phone}, {u"type"_s, u"sundry-debtors,sundry-creditors"_s}};
    BusyGuard busy(isLoading);
    api::Result<api::Page<AccountModel>> found =
        co_await MasterServices::searchAccounts(sessionLocationId(), std::move(query));
    if (!found)
        api::failureToast(found.error());
    if (!self)
        co_return;
    busy.release();
    if (!found)
        co_return;
    if (found->records.isEmpty()) {
        // Nobody has this phone yet: the name of a new customer is typed next.
        Q_EMIT focusRequested({Focus::customerName});
        co_return;
    }
    const AccountModel &first = found->records.first();
    if (!first.id)
        co_return;
    handleCustomerSelecion(first);
    Q_EMIT focusRequested({Focus::customerTreatment});
}

void PosController::setCustomerTreatment(const QString &treatment)
{
    if (!saleModel.taxData)
        saleModel.taxData = sale_model::TaxData{};
    saleModel.taxData->customerTreatment = treatment;
    refreshTrigger.refresh();
    Q_EMIT focusRequested({Focus::address1});
}

QString PosController::customerTreatment() const
{
    return saleModel.taxData ? textOf(saleModel.taxData->customerTreatment) : QString();
}
