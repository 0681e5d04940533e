#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/ledger_aio_item_model.h"

#include <QByteArray>

#include <QCoroTask>

#include <optional>

// The global search.
class SearchServices
{
public:
    static QCoro::Task<api::Result<LedgerAioItemModel>> getSearchResult(QByteArray body);
};
