#pragma once

#include "app/data/models/pending_business_records.h"

#include <QByteArray>

#include <QCoroTask>

#include <optional>

// The global search.
class SearchServices
{
public:
    static QCoro::Task<std::optional<LedgerAioItemModel>> getSearchResult(QByteArray body);
};
