#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/barcode_item_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/template_helper/print_document.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Which page builder prints a page template, and which document it needs. The print entry
// hands the template and the document to the builder named here; the document is checked
// first, so a record of the wrong kind stops the print before anything is drawn.
namespace TemplateHelper {

enum class TemplateBuilder {
    InvoiceV1,
    InvoiceV2,
    JobSheetV1,
    JobSheetV2,
    LabelV1,
    LabelV2,
    PurchaseV1,
    PurchaseV2,
    VoucherV1,
    VoucherV2,
    KotV1,
    KotV2,
};

// A job-sheet label is printed by the label engine; no page template takes it.
enum class DocumentKind { Sale, JobSheet, LabelItem, Purchase, Voucher, Kot, JobSheetLabel };

struct TemplateRoute
{
    TemplateBuilder builder = TemplateBuilder::InvoiceV1;
    DocumentKind document = DocumentKind::Sale;
    // Only an "Invoice" template shows the caller's print type ("$printType"); every other
    // route prints it empty.
    bool takesPrintType = false;

    bool operator==(const TemplateRoute &) const = default;
};

// The route of a template by its exact, case-sensitive `type` and its version (absent counts
// as 1). A template of version 2 or more goes to the version-2 builder of its kind: a
// version-1 builder reads `widgetLines`, which such a template does not fill, and would print
// blank pages. An unknown or absent type prints a sale with the version-1 invoice builder.
TemplateRoute templateRoute(const TemplateModel &templateModel);

DocumentKind documentKindOf(const PrintDocument &document);

// Why the document cannot go the route (the template type and the kind it needs), or the empty
// text when it can.
QString wrongDocumentError(const TemplateRoute &route, const QString &templateType,
                           const PrintDocument &document);

using design_studio::invoice_v2::InvoiceDesign;

// The PDF of a document through its template's builder, or why there is none: a document of
// the wrong kind gives an error and no bytes, and so does a builder's failure.
QCoro::Task<InvoiceDesign> getTemplate(TemplateModel templateModel, PrintDocument document,
                                       std::optional<QString> printType = std::nullopt);

} // namespace TemplateHelper
