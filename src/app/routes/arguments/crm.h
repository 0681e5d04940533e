#pragma once

// What the routes of the CRM are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/lead-detail": the lead, by its id.
struct LeadDetail
{
    QString id;
};

// "/crm-contact-details": the contact, by its id (empty for a lead without one).
struct CrmContactDetails
{
    QString id;
};

} // namespace route_args
