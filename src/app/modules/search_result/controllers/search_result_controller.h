#pragma once

#include "app/core/rx.h"
#include "app/data/models/ledger_aio_item_model.h"

#include <QObject>

// "/search-result": the entry the search found, the one element of the list the page shows.
class SearchResultController : public QObject
{
    Q_OBJECT
public:
    explicit SearchResultController(QObject *parent = nullptr);

    RxList<LedgerAioItemModel> results;
};
