#pragma once

#include "app/data/models/template_model.h"
#include "app/data/models/voucher_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <functional>

class CustomDialogue;
class QWidget;

// "Cash" when the voucher's money went through a cash account, "Bank" through a bank account,
// "N/A" otherwise: a payment is told by its first line's paying account, a receipt by its first
// line's receiving account; a journal, a voucher without lines or of another account is "N/A".
QString getVoucherMode(const VoucherModel &voucher);

// Every accounting voucher (payment, receipt, journal) printed, opened, previewed or shared
// through the business's payment-voucher templates.
namespace voucher_print {

using design_studio::invoice_v2::InvoiceDesign;

// Where a voucher's PDF goes. The program's own unless a test installs others; an empty member
// falls back to the program's.
struct Output
{
    std::function<QCoro::Task<InvoiceDesign>(TemplateModel, VoucherModel)> render;
    // One job for the printers of the invoice role.
    std::function<void(const QByteArray &pdf)> print;
    // `direct` opens the file in the PDF viewer instead of sharing it.
    std::function<void(const QByteArray &pdf, const QString &number, const QString &type,
                       bool direct)>
        share;
    std::function<void(const QByteArray &pdf, const QString &title)> preview;
};
void setOutput(Output output);

// The voucher's number and type as its file is named ("NA" for either when missing), and the
// preview's title (its type, "Voucher" without one).
QString numberOf(const VoucherModel &voucher);
QString typeOf(const VoucherModel &voucher);
QString previewTitleOf(const VoucherModel &voucher);

} // namespace voucher_print

// "Print Voucher?": the saved payment-voucher templates as ticks, the default one (else the
// first) ticked; "Yes" prints every ticked one in the order ticked, "Open", "Preview" and
// "Share" the first ticked. Without a saved template the user is told so and no dialog opens
// (null). Returns once the dialog is shown; the dialog deletes itself.
CustomDialogue *printPaymentVoucherHandler(const VoucherModel &voucher, QWidget *context = nullptr);
