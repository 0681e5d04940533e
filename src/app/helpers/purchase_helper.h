#pragma once

#include "app/data/models/purchase_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>

class CustomDialogue;
class QWidget;

// A purchase or purchase return printed, opened, previewed or shared from the business's
// purchase-voucher templates.
namespace purchase_print {

using design_studio::invoice_v2::InvoiceDesign;

// Where the voucher's PDF goes. The program's own unless a test installs others; an empty
// member falls back to the program's.
struct Output
{
    std::function<QCoro::Task<InvoiceDesign>(TemplateModel, PurchaseModel)> render;
    // One job for the printers of the invoice role.
    std::function<void(const QByteArray &pdf)> print;
    // `direct` opens the file in the PDF viewer instead of sharing it.
    std::function<void(const QByteArray &pdf, const QString &number, bool direct)> share;
    std::function<void(const QByteArray &pdf)> preview;
};
void setOutput(Output output);

// The template sub-types a document prints with: always none, "Debit Note" for a return,
// "Final" for a document of type "Purchase" (an expense purchase too).
QStringList templateSubTypes(const PurchaseModel &purchase);
// The saved purchase-voucher templates of those sub-types, in their saved order.
QList<TemplateModel> templatesFor(const PurchaseModel &purchase);

} // namespace purchase_print

// "Print Purchase Voucher?": the fitting templates as ticks, the default one (else the first)
// ticked; "Yes" prints every ticked one, "Open", "Preview" and "Share" the first ticked. Returns
// once the dialog is shown; the dialog deletes itself.
CustomDialogue *printPurchasePdfHandler(const PurchaseModel &purchase, QWidget *context = nullptr);
