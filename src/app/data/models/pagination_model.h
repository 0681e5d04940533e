#pragma once

#include <QList>

#include <boost/json/value.hpp>

#include <optional>
#include <string_view>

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

    bool operator==(const PaginationModel &) const = default;
};

// Throws codec::ReadError when the text is not a JSON object or a count is not a whole number.
PaginationModel paginationModelFromJson(std::string_view text);
