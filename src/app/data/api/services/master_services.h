#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/account_model.h"

// The account search of the masters.
class MasterServices
{
public:
    // GET "accounts/search/v2?location=<location>&<query>": one page of accounts.
    static QCoro::Task<api::Result<api::Page<AccountModel>>> searchAccounts(QString location,
                                                                            api::Query query);
};
