#pragma once

#include "app/data/models/job_sheet_bundle_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/quotation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/widgets/screen_base.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomDialogue;
struct VoucherReceiptHeader;
namespace pdf {
class Document;
}
class PdfPreviewCommon;
class QWidget;

// What a job sheet becomes on paper and in the till: the job card printed from the business's
// saved job-sheet templates, the sale and the estimate made from its spares, and the A4 document
// of a bundle of sheets handed in together.
namespace jobsheet_print {

using design_studio::invoice_v2::InvoiceDesign;

// Where a job card's PDF goes. The program's own unless a test installs others; an empty member
// falls back to the program's.
struct Output
{
    std::function<QCoro::Task<InvoiceDesign>(TemplateModel, JobSheetModel)> render;
    // One job for the printers of the invoice role.
    std::function<void(const QByteArray &pdf)> print;
    // `direct` opens the file in the PDF viewer instead of sharing it.
    std::function<void(const QByteArray &pdf, const QString &number, bool direct)> share;
    std::function<void(const QByteArray &pdf, const QString &title)> preview;
    // A label of the sheet through a label template, and one job for the label printers.
    std::function<QCoro::Task<InvoiceDesign>(TemplateModel, JobSheetModel)> renderLabel;
    std::function<void(const QByteArray &pdf)> printLabel;
};
void setOutput(Output output);

// The sheet's number as its file is named: "NA" when it has none.
QString numberOf(const JobSheetModel &jobSheet);

} // namespace jobsheet_print

// The job sheet through one template, by the template's version (none counts as 1).
QCoro::Task<jobsheet_print::InvoiceDesign> getTemplateData(TemplateModel templateModel,
                                                           JobSheetModel jobSheet);

// "Print Job Card": the saved job-sheet templates as ticks, the default one (else the first)
// ticked; "Yes" prints every ticked one in the order ticked, "Open", "Preview" and "Share" the
// first ticked. Without a saved template the user is told so and no dialog opens (null).
CustomDialogue *printJobCardPdfHandler(const JobSheetModel &jobSheet, QWidget *context = nullptr);
// "Print Label?": the same over the saved job-sheet label templates, one label of the sheet each;
// "Yes" sends them to the label printers. Without a saved label template the user is told so.
CustomDialogue *printJobSheetLabelHandler(const JobSheetModel &jobSheet,
                                          QWidget *context = nullptr);

namespace jobsheet_invoice {

// Only what was used on the job is billed: a spare line "Used" or without a status.
bool isBilled(const SparesUsedModel &spare);
// The id of the sale made from the sheet, whether it came as a record or as its bare id; empty
// while it has none.
QString invoiceIdOf(const JobSheetModel &jobSheet);
// The unsaved sale and estimate of a job sheet, made at `now`.
SaleModel saleOf(const JobSheetModel &jobSheet, const QDateTime &now);
QuotationModel quotationOf(const JobSheetModel &jobSheet, const QDateTime &now);

} // namespace jobsheet_invoice

// The till with the sheet's new sale ("/pos-v2" when `posV2`, else "/pos"). Refused with a
// message for a sheet not ready to invoice, and for one invoiced already (a second sale of
// the same job would bill it twice).
bool createInvoiceButtonHandler(const JobSheetModel &jobSheet, bool posV2);
// The quotation entry with the sheet's estimate; refused for a sheet invoiced already.
bool createEstimateButtonHandler(const JobSheetModel &jobSheet);

// The A4 document of a bundle: the business, the bundle's facts and barcode, the customer, the
// devices in tables of 20 then 25, the spares used, and on every page the product's name, the
// page's number and when the document was made.
class CreateJobSheetPdf
{
public:
    // The rows of each device table, counted from 1: the first 20, then 25 a table.
    static QList<std::pair<qsizetype, qsizetype>> tableRanges(qsizetype sheets);
    // The bundle's number as its barcode carries it: GS1-128 when it is GS1 data (application
    // identifiers in brackets or parentheses), else Code 128, so any number scans.
    static bool isGs1(const QString &bundleNo);
    // Laid out from what is given; `family` is the shipped Questrial face's family.
    static pdf::Document document(const JobSheetBundleModel &bundle,
                                  const VoucherReceiptHeader &header, const QString &family,
                                  const QDateTime &now);
    // The PDF, laid out and written off the UI thread with the session's business and
    // location; nothing when it could not be made.
    static QCoro::Task<std::optional<QByteArray>> generatePdf(JobSheetBundleModel bundle);
    // The family of the shipped Questrial face, added once; empty when it cannot be read.
    static QString questrialFamily();
};

// A job sheet's or a bundle's PDF on a page of its own: the title, the pages once made (the
// loading state meanwhile, an error text when it could not be made), and the preview's share,
// print and close.
class JobSheetPdfPage : public ScreenBase
{
    Q_OBJECT
public:
    using Make = std::function<QCoro::Task<std::optional<QByteArray>>()>;
    JobSheetPdfPage(QString title, Make make, QWidget *parent = nullptr);

    PdfPreviewCommon *preview() const { return m_preview; }

Q_SIGNALS:
    void pdfReady(bool ok);

private:
    QCoro::Task<> build();

    Make m_make;
    QWidget *m_host;
    PdfPreviewCommon *m_preview = nullptr;
};

// "Jobsheet #<no>": the sheet through the business's default job-sheet template.
bool PrintJobSheet(const JobSheetModel &jobSheet);
// The sheet through the business's default job-sheet template, straight to the invoice printers.
// Without a default template the user is told none is saved and nothing is printed (false).
QCoro::Task<bool> printJobSheetWithDefaultTemplate(JobSheetModel jobSheet);
// "Jobsheet Bundle #<no>": the bundle's document.
bool PrintJobSheetBundle(const JobSheetBundleModel &bundle);
