#include "app/data/api/services/customer_services.h"

#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<AccountModel>> CustomerServices::patchCustomer(QByteArray body)
{
    co_return co_await api::sendFor<AccountModel>(u"PATCH"_s, u"customer"_s, std::move(body));
}
