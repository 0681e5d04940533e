#pragma once

// What the routes of the printed documents' templates are opened with (app/routes/route.h says how
// route arguments work). An area that opens one of them includes this header, never the feature
// that shows it.

#include "app/data/models/template_model.h"
#include "app/helpers/template_helper/print_document.h"
#include "app/routes/route_names.h"

#include <QString>

#include <optional>

namespace route_args {

// "/invoice-gallery": the gallery of version-2 templates (opened in the design studio) when
// `isV2`, else of version-1 templates (opened in the invoice studio); opened without arguments
// it is the version-1 gallery.
struct InvoiceGallery
{
    bool isV2 = false;
};

// "/design-studio": an existing template edited (`isEdit`, the template in `templateModel`) or a
// new one made of `type` on `pageFormat`; `sample` is the document every render fills it from
// (a sale for invoices and receipts, a ticket for kitchen tickets, ...).
struct DesignStudio
{
    bool isEdit = false;
    TemplateModel templateModel;
    TemplateHelper::PrintDocument sample;
    QString type;
    QString pageFormat;
};

// "/invoice-studio": the version-1 designer, opened as "/design-studio" is; a job sheet's design
// is opened without a page format (none: its list of arguments ends after the type).
struct InvoiceStudio
{
    bool isEdit = false;
    TemplateModel templateModel;
    TemplateHelper::PrintDocument sample;
    QString type;
    std::optional<QString> pageFormat;
};

} // namespace route_args
