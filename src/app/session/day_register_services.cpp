#include "app/session/day_register_services.h"

#include "app/data/api/base_api.h"
#include "app/data/json/codec.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<DayRegisterModel> readOpenRegister(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        return std::nullopt;
    try {
        return codec::read<DayRegisterModel>(data->get_object());
    } catch (const codec::ReadError &e) {
        throw e.nestedIn(u"data"_s);
    }
}

} // namespace

QCoro::Task<api::Result<std::optional<DayRegisterModel>>> DayRegisterServices::getDayRegister()
{
    return api::call<std::optional<DayRegisterModel>>(u"GET"_s, u"dayRegister/get"_s, QByteArray(),
                                                      &readOpenRegister);
}
