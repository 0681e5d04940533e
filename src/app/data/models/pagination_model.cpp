#include "app/data/models/pagination_model.h"

#include "app/data/json/codec.h"

PaginationModel paginationModelFromJson(std::string_view text)
{
    const boost::json::object object = codec::parseObject(text);
    const codec::Reader r(object);
    PaginationModel m;
    m.totalPages = r.whole("totalPages");
    m.totalDocs = r.whole("totalDocs");
    m.limit = r.whole("limit");
    m.pageNo = r.whole("pageNo");
    m.from = r.whole("from");
    m.to = r.whole("to");
    if (const std::optional<boost::json::array> docs = r.array("docs")) {
        m.docs.reserve(qsizetype(docs->size()));
        for (const boost::json::value &doc : *docs)
            m.docs.append(doc);
    }
    return m;
}
