#pragma once

#include "app/data/json/codec.h"

// One page of a paged list reply. The page's documents stay raw JSON: each caller reads them
// with the record it expects.
struct PaginationModel
{
    std::optional<qint64> totalPages;
    std::optional<qint64> totalDocs;
    std::optional<qint64> limit;
    std::optional<qint64> pageNo;
    std::optional<qint64> from;
    std::optional<qint64> to;
    QList<boost::json::value> docs; // empty when the reply has none

    template<typename M = PaginationModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalPages", &M::totalPages), field("totalDocs", &M::totalDocs),
                             field("limit", &M::limit), field("pageNo", &M::pageNo),
                             field("from", &M::from), field("to", &M::to),
                             field("docs", &M::docs, codec::emptyWhenAbsent));
    }
    bool operator==(const PaginationModel &) const = default;
};

// Throws codec::ReadError when the text is not a JSON object or a count is not a whole number.
inline PaginationModel paginationModelFromJson(std::string_view text)
{
    return codec::read<PaginationModel>(codec::parseObject(text));
}
