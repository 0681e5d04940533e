#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/stage_item_model.h"

// The CRM searches the shared pickers use.
class CrmServices
{
public:
    // GET "crm/contact/search?<query>": one page of contacts.
    static QCoro::Task<api::Result<api::Page<CrmContactModel>>> searchContacts(api::Query query);
};
