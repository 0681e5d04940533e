#include "app/data/api/services/customer_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<AccountModel>> CustomerServices::patchCustomer(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::patch(u"customer"_s, std::move(body));
    co_return service_reply::readRecord<AccountModel>(reply, u"Updated customer"_s);
}
