#include "app/data/api/services/search_services.h"

#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<LedgerAioItemModel> readEntry(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    if (!data || !data->is_object())
        return std::nullopt;
    try {
        return codec::read<LedgerAioItemModel>(data->get_object());
    } catch (const codec::ReadError &) {
        // What is no ledger entry is no result the page could show.
        return std::nullopt;
    }
}

} // namespace

QCoro::Task<api::Result<std::optional<LedgerAioItemModel>>>
SearchServices::getSearchResult(QByteArray body)
{
    co_return co_await api::call<std::optional<LedgerAioItemModel>>(u"POST"_s, u"search"_s,
                                                                    std::move(body), &readEntry);
}
