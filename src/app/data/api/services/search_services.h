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
    // The one entry the server found for the body's "type" and "query"; nothing when it found
    // none ("data" null) or sent what is no ledger entry. A failed request is returned untold:
    // the search over it tells it.
    static QCoro::Task<api::Result<std::optional<LedgerAioItemModel>>>
    getSearchResult(QByteArray body);
};
