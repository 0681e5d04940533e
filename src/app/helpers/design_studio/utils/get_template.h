#pragma once

#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/template_helper/template_dispatch.h"

#include <QCoro/QCoroTask>

// The design studio's two views of the template being edited, chosen by the template's type:
// the PDF it prints and its on-screen preview. The receipt types go to the receipt engine and
// its preview instead (design_studio::InvoicePosHelper).
namespace design_studio {

using TemplateHelper::PrintDocument;

// "Invoice" prints with the print type "customer"; "JobSheet", "Barcode", "PurchaseVoucher",
// "Voucher", "KOT" and "JobSheetLabel" go to their version-2 builders; any other type prints the
// sale through the invoice builder without a print type. A document of another kind than the
// type needs gives an error and no bytes.
QCoro::Task<invoice_v2::InvoiceDesign> getTemplate(TemplateModel templateModel,
                                                   PrintDocument document);

// The preview pages of the same types; any other type, or a document of another kind than the
// type needs, has none.
PreviewPages getScreenTemplate(const TemplateModel &templateModel, const PrintDocument &document);

} // namespace design_studio
