#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/account_model.h"

#include <QByteArray>

// The account search and the account form's save.
class MasterServices
{
public:
    // GET "accounts/search/v2?location=<location>&<query>": one page of accounts.
    static QCoro::Task<api::Result<api::Page<AccountModel>>> searchAccounts(QString location,
                                                                            api::Query query);
    // POST "accounts" with the account's JSON: the saved account (with its `_id`), or the
    // failure, already shown.
    static QCoro::Task<api::Result<AccountModel>> createAccount(QByteArray body);
};
