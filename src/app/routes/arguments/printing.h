#pragma once

// What the routes of the printed documents' templates are opened with (app/routes/route.h says how
// route arguments work). An area that opens one of them includes this header, never the feature
// that shows it.

#include "app/routes/route_names.h"

namespace route_args {

// "/invoice-gallery": the gallery of version-2 templates (opened in the design studio) when
// `isV2`, else of version-1 templates (opened in the invoice studio); opened without arguments
// it is the version-1 gallery.
struct InvoiceGallery
{
    bool isV2 = false;
};

} // namespace route_args
