#include "app/helpers/repair_helper/jobsheet_helper.h"

#include "app/core/rx.h"
#include "app/helpers/design_studio/template_helper/invoice/document_design.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/default_helper.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/helpers/voucher_receipt.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/print_template_store.h"
#include "app/utils/formatting.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QVBoxLayout>

#include <QCoroFuture>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace jobsheet_print {

namespace {

Output &installed()
{
    static Output output;
    return output;
}

Output output()
{
    Output out = installed();
    if (!out.render)
        out.render = &getTemplateData;
    if (!out.print) {
        out.print = [](const QByteArray &pdf) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->sendBytesToPrint({}, pdf, QString(), PrintRole::Invoice));
        };
    }
    if (!out.share) {
        out.share = [](const QByteArray &pdf, const QString &number, bool direct) {
            sharePdfHandler(pdf, number, u"JobCard"_s, direct);
        };
    }
    if (!out.renderLabel) {
        // One label of the sheet, one copy.
        out.renderLabel = [](TemplateModel design, JobSheetModel jobSheet) {
            return design_studio::invoice_v2::getJobSheetLabelTemplate(
                std::move(design), {BarcodeJobSheetModel(1, std::move(jobSheet))});
        };
    }
    if (!out.printLabel) {
        out.printLabel = [](const QByteArray &pdf) {
            PrintInvoiceControllerV2 *controller = printInvoiceController();
            startTask(controller->sendBytesToPrint({}, pdf, QString(), PrintRole::Barcode));
        };
    }
    if (!out.preview) {
        out.preview = [](const QByteArray &pdf, const QString &title) {
            pushPdfPreview(pdf, title, true);
        };
    }
    return out;
}

} // namespace

void setOutput(Output output)
{
    installed() = std::move(output);
}

QString numberOf(const JobSheetModel &jobSheet)
{
    const QString number = jobSheet.jobSheetNo.value_or(QString());
    return number.isEmpty() ? u"NA"_s : number;
}

} // namespace jobsheet_print

QCoro::Task<jobsheet_print::InvoiceDesign> getTemplateData(TemplateModel templateModel,
                                                           JobSheetModel jobSheet)
{
    // The dispatcher sends a template of version 2 or more to the version-2 job-sheet builder
    // and the rest (no version included) to the legacy engine.
    return TemplateHelper::getTemplate(std::move(templateModel), std::move(jobSheet));
}

namespace jobsheet_print {
namespace {

using Render = std::function<QCoro::Task<InvoiceDesign>(TemplateModel, JobSheetModel)>;

// The rendered document, or nothing after the renderer's reason was shown.
QCoro::Task<std::optional<QByteArray>> renderedWith(Render render, TemplateModel design,
                                                    JobSheetModel jobSheet)
{
    const InvoiceDesign result = co_await render(std::move(design), std::move(jobSheet));
    if (!result.ok()) {
        snackbarV2(AlertType::error,
                   result.error.isEmpty() ? u"The document came out empty"_s : result.error);
        co_return std::nullopt;
    }
    co_return result.bytes;
}

// The ticked templates one after another, each handed to the printers once rendered.
QCoro::Task<> printEachWith(Render render, std::function<void(const QByteArray &)> print,
                            QList<TemplateModel> ticked, JobSheetModel jobSheet)
{
    for (const TemplateModel &design : ticked) {
        const std::optional<QByteArray> pdf = co_await renderedWith(render, design, jobSheet);
        if (pdf)
            print(*pdf);
    }
}

// The output dialog over a kind of saved template (job cards, labels): the default one (else the
// first) ticked; "Yes" prints every ticked one in the order ticked, "Open", "Preview" and "Share"
// the first ticked, as "JobCard". Without a saved template the user is told `none` and no dialog
// opens.
CustomDialogue *offerTemplates(const QList<TemplateModel> &templates, const QString &title,
                               const QString &none, Render render,
                               std::function<void(const QByteArray &)> print,
                               const JobSheetModel &jobSheet, QWidget *context)
{
    // A tap on Print that does nothing looks broken: the user is told what is missing.
    if (templates.isEmpty()) {
        snackbarV2(AlertType::warning, none);
        return nullptr;
    }
    auto selected = std::make_shared<RxList<TemplateModel>>();
    const auto byDefault =
        std::find_if(templates.cbegin(), templates.cend(),
                     [](const TemplateModel &t) { return t.isDefault.value_or(false); });
    selected->append(byDefault != templates.cend() ? *byDefault : templates.first());

    // Open, Preview and Share show the first ticked; with none ticked they do nothing.
    const auto withFirst = [jobSheet, selected,
                            render](std::function<void(const QByteArray &)> then) {
        return [jobSheet, selected, render, then = std::move(then)] {
            if (selected->isEmpty())
                return;
            startTask(renderedWith(render, selected->at(0), jobSheet), qApp,
                      [then](const std::optional<QByteArray> &pdf) {
                          if (pdf)
                              then(*pdf);
                      });
        };
    };
    const QString number = numberOf(jobSheet);
    PdfPrintDialogActions actions;
    actions.onYes = [jobSheet, selected, render, print] {
        startTask(printEachWith(render, print, selected->get(), jobSheet));
    };
    actions.onOpen =
        withFirst([number](const QByteArray &pdf) { output().share(pdf, number, true); });
    actions.onPreview =
        withFirst([](const QByteArray &pdf) { output().preview(pdf, u"JobCard"_s); });
    actions.onShare =
        withFirst([number](const QByteArray &pdf) { output().share(pdf, number, false); });
    return showPdfPrintDialog(templates, std::move(actions), selected, title, context);
}

} // namespace
} // namespace jobsheet_print

CustomDialogue *printJobCardPdfHandler(const JobSheetModel &jobSheet, QWidget *context)
{
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    const jobsheet_print::Output out = jobsheet_print::output();
    return jobsheet_print::offerTemplates(
        store ? store->jobsheetTemplateList.get() : QList<TemplateModel>{}, u"Print Job Card"_s,
        u"No job card template is saved. Add one in the templates to print job cards"_s, out.render,
        out.print, jobSheet, context);
}

CustomDialogue *printJobSheetLabelHandler(const JobSheetModel &jobSheet, QWidget *context)
{
    const PrintTemplateStore *store = PrintTemplateStore::instance();
    const jobsheet_print::Output out = jobsheet_print::output();
    return jobsheet_print::offerTemplates(
        store ? store->jobsheetLabelTemplateList.get() : QList<TemplateModel>{}, u"Print Label?"_s,
        u"No job sheet label template is saved. Add one in the templates to print labels"_s,
        out.renderLabel, out.printLabel, jobSheet, context);
}

namespace jobsheet_invoice {

bool isBilled(const SparesUsedModel &spare)
{
    const QString status = spare.currentStatus.value_or(QString());
    return status.isEmpty() || status == u"Used";
}

namespace {

template<typename Line>
Line lineOf(const SparesUsedModel &spare)
{
    Line line;
    line.product = spare.item;
    const double price = spare.salePrice.value_or(0);
    if constexpr (std::is_same_v<Line, sale_model::ItemLine>) {
        line.variationId = spare.variation;
        line.quantity = double(spare.qty.value_or(0));
        line.unitPriceBeforeDiscount = line.unitPrice = line.unitMrp = price;
        line.unitPriceIncTax = line.unitPriceExcTax = price;
        line.unitPurchasePrice = spare.cost;
        line.lineDiscountType = u"fixed"_s;
        line.lineDiscountAmount = 0;
        line.itemTax = 0;
        line.sellLineNote = spare.lineNote.value_or(QString());
    } else {
        line.variation_id = spare.variation;
        line.quantity = double(spare.qty.value_or(0));
        line.unit_price_before_discount = line.unit_price = line.unitMrp = price;
        line.unit_price_inc_tax = line.unit_price_exc_tax = price;
        line.unit_purchase_price = spare.cost;
        line.line_discount_type = u"fixed"_s;
        line.line_discount_amount = 0;
        line.item_tax = 0;
        line.sell_line_note = spare.lineNote.value_or(QString());
        line.product_Name = spare.item ? spare.item->name : std::nullopt;
        line.taxScheme = spare.item ? spare.item->taxScheme : std::nullopt;
    }
    line.isHidden = spare.isHidden.value_or(false);
    return line;
}

template<typename Line>
QList<Line> linesOf(const JobSheetModel &jobSheet)
{
    QList<Line> lines;
    for (const SparesUsedModel &spare : jobSheet.sparesUsed.value_or(QList<SparesUsedModel>{})) {
        if (isBilled(spare))
            lines.append(lineOf<Line>(spare));
    }
    return lines;
}

} // namespace

SaleModel saleOf(const JobSheetModel &jobSheet, const QDateTime &now)
{
    SaleModel sale;
    sale.customer = jobSheet.customer;
    sale.isSaleReturn = false;
    sale.status = QString();
    sale.isQuotation = false;
    sale.paymentStatus = u"due"_s;
    sale.isPaid = false;
    sale.itemLines = linesOf<sale_model::ItemLine>(jobSheet);
    sale.saleType = QString();
    sale.saleDate = DateTimeValue::local(now);
    sale.jobSheetId = jobSheet.id;
    sale.jobSheetNo = jobSheet.jobSheetNo;
    sale.isForRepair = true;
    sale.staff = jobSheet.servicer;
    return sale;
}

QuotationModel quotationOf(const JobSheetModel &jobSheet, const QDateTime &now)
{
    QuotationModel quotation;
    quotation.customer = jobSheet.customer;
    quotation.status = QString();
    quotation.taxableValue = quotation.taxValue = quotation.discount = 0.0;
    quotation.finalTotal = quotation.roundOffAmount = 0.0;
    quotation.dueAmount = 0;
    quotation.itemLines = linesOf<quotation_model::ItemLine>(jobSheet);
    quotation.jobSheetId = jobSheet.id;
    quotation.isForRepair = true;
    quotation.staff = jobSheet.servicer;
    quotation.date = DateTimeValue::local(now);
    quotation.jobSheetNo = jobSheet.jobSheetNo;
    return quotation;
}

} // namespace jobsheet_invoice

QString jobsheet_invoice::invoiceIdOf(const JobSheetModel &jobSheet)
{
    if (!jobSheet.invoice)
        return {};
    if (const SaleModel *sale = jobSheet.invoice->record())
        return sale->id.value_or(QString());
    if (const QString *id = jobSheet.invoice->idText())
        return *id;
    return {};
}

namespace {

bool isInvoiced(const JobSheetModel &jobSheet)
{
    return !jobsheet_invoice::invoiceIdOf(jobSheet).isEmpty();
}

} // namespace

bool createInvoiceButtonHandler(const JobSheetModel &jobSheet, bool posV2)
{
    if (!jobSheet.isInvoicable.value_or(true)) {
        snackbarV2(AlertType::error,
                   u"Job Sheet Is Not Ready For Invoicing, Please Check Status"_s);
        return false;
    }
    if (isInvoiced(jobSheet) || jobSheet.isInvoiced.value_or(false)) {
        snackbarV2(AlertType::error, u"Job Sheet Is Already Invoiced"_s);
        return false;
    }
    const SaleModel sale = jobsheet_invoice::saleOf(jobSheet, QDateTime::currentDateTime());
    if (posV2) {
        route_args::PosV2 arguments;
        arguments.sale = sale;
        return PageStack::push(routes::posV2, arguments);
    }
    return PageStack::push(routes::pos, route_args::Pos{false, sale});
}

bool createEstimateButtonHandler(const JobSheetModel &jobSheet)
{
    if (isInvoiced(jobSheet)) {
        snackbarV2(AlertType::error, u"Job Sheet Is Already Invoiced"_s);
        return false;
    }
    route_args::AddQuotation arguments;
    arguments.quotation = jobsheet_invoice::quotationOf(jobSheet, QDateTime::currentDateTime());
    return PageStack::push(routes::addQuotation, arguments);
}

// ---------------------------------------------------------------------------------------------
// The bundle's document

namespace bundle_pdf {
namespace {

constexpr int firstTableRows = 20;
constexpr int laterTableRows = 25;

pdf::TextStyle plain(double size, bool bold = false)
{
    pdf::TextStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

pdf::TextStyle questrial(const QString &family, double size, bool bold = false)
{
    pdf::TextStyle style = plain(size, bold);
    style.family = family;
    return style;
}

pdf::ElementPtr bordered(pdf::ElementPtr child, double width)
{
    auto box = pdf::padded(std::move(child), QMarginsF(10, 10, 10, 10));
    box->decoration = pdf::Decoration::allSides(pdf::BorderSide{width, Qt::black});
    box->width = pdf::infinity;
    return box;
}

pdf::ElementPtr fact(const QString &label, const QString &value)
{
    return pdf::column({pdf::text(label, plain(9, true), pdf::TextAlign::left),
                        pdf::text(value, plain(9), pdf::TextAlign::left)},
                       pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start);
}

// GS1-128 where the number is GS1 data; a number that is not (no application identifiers)
// cannot be carried by it, so it goes as plain Code 128, which any scanner still reads.
pdf::ElementPtr bundleBarcode(const QString &number)
{
    auto gs1 = pdf::barcode(pdf::BarcodeKind::gs1_128, number, std::nullopt, 30, true);
    gs1->layout(pdf::Constraints{0, 200, 0, 30});
    if (gs1->error().isEmpty())
        return pdf::barcode(pdf::BarcodeKind::gs1_128, number, std::nullopt, 30, true);
    return pdf::barcode(pdf::BarcodeKind::code128, number.isEmpty() ? u" "_s : number, std::nullopt,
                        30, true);
}

pdf::TableCell cell(pdf::ElementPtr child)
{
    return pdf::TableCell(std::move(child), QMarginsF(5, 5, 5, 5));
}

std::shared_ptr<pdf::Table> deviceTable(const QList<JobSheetModel> &sheets, qsizetype first,
                                        qsizetype count)
{
    auto table = std::make_shared<pdf::Table>();
    table->lines = pdf::BorderSide{0.5, Qt::black};
    table->columnWidths = {pdf::ColumnWidth::relative(0.8), pdf::ColumnWidth::relative(3),
                           pdf::ColumnWidth::relative(2),   pdf::ColumnWidth::relative(2),
                           pdf::ColumnWidth::relative(2),   pdf::ColumnWidth::relative(2)};
    table->headerRows = 1;
    pdf::TableRow header;
    for (const QString &title :
         {u"S.No"_s, u"Device"_s, u"Model"_s, u"Complaint"_s, u"Condition"_s, u"Servicer"_s})
        header.cells.push_back(cell(pdf::text(title, plain(9, true), pdf::TextAlign::left)));
    table->rows.push_back(std::move(header));
    for (qsizetype i = first; i < std::min(first + count, sheets.size()); ++i) {
        const JobSheetModel &sheet = sheets.at(i);
        std::vector<pdf::ElementPtr> device{
            pdf::text(sheet.device ? sheet.device->name.value_or(QString()) : QString(), plain(9),
                      pdf::TextAlign::left)};
        const QString serial = sheet.serialNumber.value_or(QString());
        if (!serial.isEmpty())
            device.push_back(pdf::text(serial, plain(8), pdf::TextAlign::left));
        pdf::TableRow row;
        row.cells = {
            cell(pdf::text(QString::number(i + 1), plain(9), pdf::TextAlign::left)),
            cell(
                pdf::column(device, pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start)),
            cell(pdf::text(sheet.deviceModel ? sheet.deviceModel->name.value_or(QString())
                                             : QString(),
                           plain(9), pdf::TextAlign::left)),
            cell(pdf::text(sheet.problemReportedByTheCustomer.value_or(QString()), plain(9),
                           pdf::TextAlign::left)),
            cell(pdf::text(sheet.conditionOfTheProduct.value_or(QString()), plain(9),
                           pdf::TextAlign::left)),
            cell(pdf::text(sheet.servicer ? sheet.servicer->name.value_or(QString()) : QString(),
                           plain(9), pdf::TextAlign::left)),
        };
        table->rows.push_back(std::move(row));
    }
    return table;
}

std::shared_ptr<pdf::Table> sparesTable(const QList<JobSheetModel> &sheets, const QString &family)
{
    auto table = std::make_shared<pdf::Table>();
    table->lines = pdf::BorderSide{0.5, Qt::black};
    table->columnWidths = {pdf::ColumnWidth::relative(1), pdf::ColumnWidth::relative(3),
                           pdf::ColumnWidth::relative(1)};
    table->headerRows = 1;
    pdf::TableRow header;
    for (const QString &title : {u"Job Sheet No"_s, u"Part Name"_s, u"Quantity"_s})
        header.cells.push_back(
            cell(pdf::text(title, questrial(family, 9, true), pdf::TextAlign::left)));
    table->rows.push_back(std::move(header));
    for (const JobSheetModel &sheet : sheets) {
        for (const SparesUsedModel &spare : sheet.sparesUsed.value_or(QList<SparesUsedModel>{})) {
            pdf::TableRow row;
            row.cells = {
                cell(pdf::text(sheet.jobSheetNo.value_or(QString()), questrial(family, 9),
                               pdf::TextAlign::left)),
                cell(pdf::text(spare.item ? spare.item->name.value_or(QString()) : QString(),
                               questrial(family, 9), pdf::TextAlign::left)),
                cell(pdf::text(spare.qty ? QString::number(*spare.qty) : QString(),
                               questrial(family, 9), pdf::TextAlign::left)),
            };
            table->rows.push_back(std::move(row));
        }
    }
    return table;
}

} // namespace
} // namespace bundle_pdf

QList<std::pair<qsizetype, qsizetype>> CreateJobSheetPdf::tableRanges(qsizetype sheets)
{
    // The first table stands even for an empty bundle: its header says what would be listed.
    QList<std::pair<qsizetype, qsizetype>> ranges{
        {1, std::min<qsizetype>(sheets, bundle_pdf::firstTableRows)}};
    for (qsizetype first = bundle_pdf::firstTableRows; first < sheets;
         first += bundle_pdf::laterTableRows)
        ranges.append({first + 1, std::min(sheets, first + bundle_pdf::laterTableRows)});
    return ranges;
}

bool CreateJobSheetPdf::isGs1(const QString &bundleNo)
{
    if (!bundleNo.startsWith(u'[') && !bundleNo.startsWith(u'('))
        return false;
    pdf::Barcode probe(pdf::BarcodeKind::gs1_128, bundleNo);
    probe.layout(pdf::Constraints{0, 400, 0, 40});
    return probe.error().isEmpty();
}

QString CreateJobSheetPdf::questrialFamily()
{
    static QMutex lock;
    static QString family;
    const QMutexLocker locked(&lock);
    if (family.isEmpty()) {
        QFile font(u":/assets/fonts/Questrial-Regular.ttf"_s);
        if (font.open(QIODevice::ReadOnly))
            family = pdf::Fonts::add(font.readAll());
    }
    return family;
}

pdf::Document CreateJobSheetPdf::document(const JobSheetBundleModel &bundle,
                                          const VoucherReceiptHeader &header, const QString &family,
                                          const QDateTime &now)
{
    using namespace bundle_pdf;
    const location_model::Address address = header.address.value_or(location_model::Address{});
    const auto part = [](const std::optional<QString> &text) { return text.value_or(QString()); };
    // Each part followed by its comma, a missing part leaving its separators standing.
    const QString addressLine = part(address.buildingNo) + u", "_s + part(address.address1) +
                                u", "_s + part(address.address2) + u", "_s +
                                part(address.landmark) + u", "_s + part(address.state) + u", "_s +
                                (address.pincode ? QString::number(*address.pincode) : QString());
    const QString made =
        bundle.createdAt && bundle.createdAt->isValid()
            ? formatting::date(bundle.createdAt->dateTime().toLocalTime(), u"dd-MM-yyyy  hh:mm a")
            : QString();
    const AccountModel customer = bundle.customer.value_or(AccountModel{});
    const QString phone = customer.phone ? QString::number(*customer.phone) : QString();
    const QString built = formatting::date(now, u"d EEEE MMMM y - hh:mm a");
    const QList<JobSheetModel> &sheets = bundle.itemLines;

    std::vector<pdf::ElementPtr> body;
    body.push_back(bordered(
        pdf::column(
            {pdf::text(header.businessName, plain(14, true), pdf::TextAlign::center),
             pdf::text(addressLine, plain(9), pdf::TextAlign::center),
             pdf::text(u"Mobile: "_s +
                           (header.contactNo ? QString::number(*header.contactNo) : QString()),
                       plain(9), pdf::TextAlign::center)},
            pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::center),
        0.4));
    const QString number = bundle.bundleNo.value_or(QString());
    body.push_back(bordered(
        pdf::column(
            {pdf::row({pdf::expanded(fact(u"Date:"_s, made)),
                       pdf::expanded(fact(u"Service Type:"_s, u"Carry in"_s)),
                       pdf::expanded(fact(u"Bundle No:  "_s, number)),
                       pdf::expanded(bundleBarcode(number))},
                      pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start),
             pdf::sizedBox(std::nullopt, 5),
             pdf::row({pdf::expanded(fact(u"Customer Name:"_s, customer.name.value_or(QString()))),
                       pdf::expanded(fact(u"Customer Phone No:"_s, phone)),
                       pdf::expanded(pdf::sizedBox(std::nullopt, 0)),
                       pdf::expanded(pdf::sizedBox(std::nullopt, 0))},
                      pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::start)},
            pdf::MainAxisAlignment::start, pdf::CrossAxisAlignment::stretch),
        0.4));
    for (const auto &[first, last] : tableRanges(sheets.size()))
        body.push_back(deviceTable(sheets, first - 1, last - first + 1));
    // Every bundle gets its spares, however few its sheets: a short bundle's parts are as much
    // the customer's business as a long one's.
    body.push_back(pdf::sizedBox(std::nullopt, 5));
    body.push_back(pdf::text(u"Spares"_s, questrial(family, 10), pdf::TextAlign::left));
    body.push_back(pdf::sizedBox(std::nullopt, 5));
    body.push_back(sparesTable(sheets, family));

    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(QMarginsF(20, 20, 20, 20));
    pages.body = std::move(body);
    pages.footer = [family, built](int pageIndex, int) -> pdf::ElementPtr {
        return pdf::padded(
            pdf::row(
                {pdf::expanded(
                     pdf::text(u"Orvane"_s, questrial(family, 8), pdf::TextAlign::center)),
                 pdf::expanded(pdf::text(u"Page No: "_s + QString::number(pageIndex + 1),
                                         questrial(family, 8), pdf::TextAlign::center)),
                 pdf::expanded(pdf::text(built, questrial(family, 8), pdf::TextAlign::center))}),
            QMarginsF(0, 6, 0, 0));
    };
    pdf::Document document;
    document.title = u"Jobsheet Bundle #"_s + number;
    document.addMultiPage(std::move(pages));
    return document;
}

QCoro::Task<std::optional<QByteArray>> CreateJobSheetPdf::generatePdf(JobSheetBundleModel bundle)
{
    const QString family = questrialFamily();
    if (family.isEmpty())
        co_return std::nullopt;
    QByteArray bytes = co_await pdf::Document::writeInBackground(document(
        bundle, VoucherReceiptHeader::fromSession(), family, QDateTime::currentDateTime()));
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

JobSheetPdfPage::JobSheetPdfPage(QString title, Make make, QWidget *parent)
    : ScreenBase(title, parent)
    , m_make(std::move(make))
    , m_host(new QWidget(this))
{
    setObjectName(u"jobSheetPdfPage"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    setBody(m_host);
    startTask(build());
}

QCoro::Task<> JobSheetPdfPage::build()
{
    QPointer self(this);
    showLoading();
    const Make make = m_make;
    const std::optional<QByteArray> pdf = co_await make();
    if (!self)
        co_return;
    if (!pdf) {
        showError(u"The document could not be made"_s);
        Q_EMIT pdfReady(false);
        co_return;
    }
    m_preview = new PdfPreviewCommon(*pdf, title(), false, m_host);
    m_host->layout()->addWidget(m_preview);
    showContent();
    Q_EMIT pdfReady(true);
}

namespace {

// A coroutine of its own, the sheet held by value in its frame: a capturing lambda's captures
// live in the lambda, which the page may drop while the render is awaited.
QCoro::Task<std::optional<QByteArray>> jobCardBytes(JobSheetModel sheet)
{
    const TemplateModel design = getDefaultTemplateHelper(u"JobSheet"_s);
    // Without a default template the engine has nothing to lay out: the page says so rather
    // than showing a blank sheet.
    if (!design.id) {
        snackbarV2(AlertType::warning, u"No default job card template is saved"_s);
        co_return std::nullopt;
    }
    const jobsheet_print::InvoiceDesign result = co_await getTemplateData(design, sheet);
    if (!result.ok())
        co_return std::nullopt;
    co_return result.bytes;
}

constexpr Route<JobSheetModel> jobSheetPage{u"PrintJobSheet"};
constexpr Route<JobSheetBundleModel> bundlePage{u"PrintJobSheetBundle"};

} // namespace

bool PrintJobSheet(const JobSheetModel &jobSheet)
{
    PageStack::provide(jobSheetPage, [](const JobSheetModel *given) -> QWidget * {
        const JobSheetModel sheet = given ? *given : JobSheetModel{};
        return new JobSheetPdfPage(u"Jobsheet #"_s + sheet.jobSheetNo.value_or(QString()),
                                   [sheet] { return jobCardBytes(sheet); });
    });
    return PageStack::push(jobSheetPage, jobSheet);
}

QCoro::Task<bool> printJobSheetWithDefaultTemplate(JobSheetModel jobSheet)
{
    const std::optional<QByteArray> pdf = co_await jobCardBytes(std::move(jobSheet));
    if (!pdf)
        co_return false;
    jobsheet_print::output().print(*pdf);
    co_return true;
}

bool PrintJobSheetBundle(const JobSheetBundleModel &bundle)
{
    PageStack::provide(bundlePage, [](const JobSheetBundleModel *given) -> QWidget * {
        const JobSheetBundleModel held = given ? *given : JobSheetBundleModel{};
        return new JobSheetPdfPage(u"Jobsheet Bundle #"_s + held.bundleNo.value_or(QString()),
                                   [held] { return CreateJobSheetPdf::generatePdf(held); });
    });
    return PageStack::push(bundlePage, bundle);
}
