#include "app/data/api/services/pos_services.h"

#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

namespace {

// "data" absent or null is the server saying there is no register, not a failed call.
std::optional<DayRegisterModel> posRegisterOrNone(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || data->is_null())
        return std::nullopt;
    return api::detail::readData<DayRegisterModel>(reply);
}

QByteArray posBody(const DayRegisterModel &record)
{
    return QByteArray::fromStdString(dayRegisterModelToJson(record));
}

} // namespace

QCoro::Task<api::Result<std::optional<DayRegisterModel>>> PosServices::getDayRegister()
{
    return api::call<std::optional<DayRegisterModel>>(u"GET"_s, u"dayRegister/get"_s, {},
                                                      &posRegisterOrNone);
}

QCoro::Task<api::Result<QList<DayRegisterModel>>> PosServices::getDayRegisters()
{
    return api::list<DayRegisterModel>(u"dayRegister"_s);
}

QCoro::Task<api::Result<std::optional<DayRegisterModel>>>
PosServices::openDayRegister(const DayRegisterModel &body)
{
    return api::call<std::optional<DayRegisterModel>>(u"POST"_s, u"dayRegister/open"_s,
                                                      posBody(body), &posRegisterOrNone);
}

QCoro::Task<api::Result<boost::json::object>>
PosServices::closeDayRegister(const DayRegisterModel &body)
{
    return api::send(u"POST"_s, u"dayRegister/close"_s, posBody(body));
}

QCoro::Task<api::Result<boost::json::object>>
PosServices::updateDayRegister(const DayRegisterModel &body)
{
    return api::send(u"PATCH"_s, u"dayRegister"_s, posBody(body));
}
