#include "app/session/day_register_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/json/codec.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<DayRegisterModel>> DayRegisterServices::getDayRegister()
{
    const ApiReq::Result reply = api::failureToast(co_await ApiReq::get(u"dayRegister/get"_s));
    if (!reply)
        co_return std::nullopt;
    std::optional<boost::json::object> data = service_reply::dataObject(*reply);
    if (!data)
        co_return std::nullopt;
    try {
        co_return DayRegisterModel::fromJson(*data);
    } catch (const codec::ReadError &error) {
        service_reply::logUnreadable(u"Day register"_s, error.key(), error.reason());
        co_return std::nullopt;
    }
}
