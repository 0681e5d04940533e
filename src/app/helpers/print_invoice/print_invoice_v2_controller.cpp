#include "app/helpers/print_invoice/print_invoice_v2_controller.h"

#include "app/core/app_config.h"
#include "app/core/toast_center.h"
#include "app/helpers/design_studio/template_helper/pdf/page_format.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/template_helper/default_helper.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "app/session/session_state.h"
#include "app/utils/escpos/esc_pos_encoder.h"
#include "platform/printing/system_printer_service.h"

#include <QCoroTimer>
#include <QDebug>
#include <QPageSize>

#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct PrinterSwitches
{
    bool pos = false;
    bool pdf = false;
};

PrinterSwitches printerSwitches()
{
    PrinterSwitches switches;
    if (SessionState *session = SessionState::instance()) {
        if (const auto &printer = session->settings.get().printer) {
            switches.pos = printer->isPosPrinterActive.value_or(false);
            switches.pdf = printer->isPdfPrinterActive.value_or(false);
        }
    }
    return switches;
}

QString businessName()
{
    if (SessionState *session = SessionState::instance()) {
        QString name = session->business.get().name.value_or(QString());
        if (!name.isEmpty())
            return name;
    }
    return u"Orvane"_s;
}

bool hasRole(const PrinterModel &printer, PrintRole role)
{
    switch (role) {
    case PrintRole::Invoice: return printer.isForInvoice;
    case PrintRole::Kot: return printer.isForKot;
    case PrintRole::Barcode: return printer.isForBarcode;
    case PrintRole::Reports: return printer.isForReports;
    }
    return false;
}

// A printer as the user knows it; a network printer saved without a name by its address.
QString displayName(const PrinterModel &printer)
{
    if (!printer.name.isEmpty())
        return printer.name;
    return printer.address.value_or(u"printer"_s);
}

// A failing printer is told at once and the job goes on to the next; the report keeps both
// lists so the caller sees which printers took it.
void noteResult(PrintInvoiceControllerV2::JobReport &report, const PrinterModel &printer,
                const PrintResult &result, const QString &failureMessage)
{
    if (result) {
        report.printed << displayName(printer);
        return;
    }
    report.failed << displayName(printer) + u": "_s + result.error;
    snackbarV2(AlertType::error, failureMessage.arg(displayName(printer), result.error));
}

// The paper of a system print job. A roll is as long as the document's own pages, which the
// print service keeps; A4 height only bounds the sheet it is asked for.
QPageSize paperFor(const QString &pageFormat)
{
    if (pageFormat.isEmpty())
        return QPageSize(QPageSize::A4);
    const pdf::PageFormat format = design_studio::getPageFormat(pageFormat);
    const QPageSize a4(QPageSize::A4);
    const double height = format.isRoll() ? a4.size(QPageSize::Point).height() : format.height;
    return QPageSize(QSizeF(format.width, height), QPageSize::Point, pageFormat,
                     QPageSize::ExactMatch);
}

std::runtime_error printError(const QString &message)
{
    return std::runtime_error(message.toStdString());
}

// No bytes means no receipt template of the kind is set (or it is a page template): the
// receipt printer would otherwise stay silent while the job counts as printed.
QByteArray receiptOrThrow(QByteArray bytes, const QString &kind)
{
    if (bytes.isEmpty())
        throw printError(u"No %1 template is set for the receipt printer"_s.arg(kind));
    return bytes;
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

PrintInvoiceControllerV2::PrintInvoiceControllerV2(QObject *parent)
    : QObject(parent)
    , lastConnectTime(QDateTime::currentDateTime())
{
    SaleModel empty;
    empty.status = u"final"_s;
    empty.paymentStatus = u"due"_s;
    currentSale = empty;
    onInit();
}

PrintInvoiceControllerV2::~PrintInvoiceControllerV2() = default;

PrinterConnectionManager *PrintInvoiceControllerV2::sharedPrinterManager()
{
    // Connections outlive every controller instance: a second sign-in reuses what is open.
    static QPointer<PrinterConnectionManager> shared;
    if (!shared) {
        PrinterConnectionManager::Options options;
        options.networkPort = AppConfig::current().printerPort;
        shared = new PrinterConnectionManager(options, qApp);
    }
    return shared;
}

void PrintInvoiceControllerV2::onInit(PrinterConnectionManager *manager)
{
    printerManager = manager ? manager : sharedPrinterManager();
    qInfo().noquote() << u"POS Print Manager Initialised For Orvane"_s;
}

void PrintInvoiceControllerV2::onClose() {}

// A Bluetooth printer asleep after 11 idle minutes takes a fresh connection; only its own is
// dropped, so printers connected before it in the pass stay connected.
QCoro::Task<PrintResult> PrintInvoiceControllerV2::connectPrinter(PrinterModel printer)
{
    QPointer self(this);
    const std::optional<PrinterType> type = printerTypeFromName(printer.type);
    if (!type || !printerManager)
        co_return PrintResult::failure(u"The printer is not ready"_s);
    QPointer<PrinterConnectionManager> manager = printerManager;
    PrintResult result;
    switch (*type) {
    case PrinterType::Usb:
        result = co_await manager->connectPrinter(*type, printer.name, {});
        break;
    case PrinterType::Bluetooth: {
        const QString address = printer.address.value_or(QString());
        if (address.isEmpty())
            co_return PrintResult::failure(u"No Bluetooth address"_s);
        const auto idle = std::chrono::duration_cast<std::chrono::minutes>(
            std::chrono::milliseconds(lastConnectTime.msecsTo(QDateTime::currentDateTime())));
        if (idle.count() > 10) {
            snackbarV2(AlertType::warning, u"Looks like the printer is sleeping. Waking it up…"_s);
            manager->disconnectPrinter(PrinterType::Bluetooth);
            co_await QCoro::sleepFor(2s);
            if (!self || !manager)
                co_return PrintResult::failure(u"The printer is not ready"_s);
        }
        snackbarV2(AlertType::info, u"Getting your printer ready…"_s);
        result = co_await manager->connectPrinter(*type, printer.name, address);
        if (self)
            lastConnectTime = QDateTime::currentDateTime();
        break;
    }
    case PrinterType::Network:
        // A printer set up on a port of its own is reached there; one saved without a usable
        // port on the configured raw port.
        result = co_await manager->connectPrinter(
            *type, printer.name, printer.address.value_or(QString()),
            printerPortNumber(printer.port.value_or(QString())));
        break;
    }
    co_return result;
}

SerialQueue &PrintInvoiceControllerV2::jobs()
{
    // One queue for the process: instances made for a single job share the one manager.
    static QPointer<SerialQueue> queue;
    if (!queue)
        queue = new SerialQueue(qApp);
    return *queue;
}

// The printer's own connection is made (or kept, when the type's connection already reaches it)
// right before its bytes go. A connection the printer dropped since it was last used fails the
// send: it gets one fresh connection and one more try.
QCoro::Task<PrintResult> PrintInvoiceControllerV2::sendRaw(PrinterModel printer, PrinterType type,
                                                           QByteArray bytes)
{
    QPointer self(this);
    const QString address =
        type == PrinterType::Usb ? QString() : printer.address.value_or(QString());
    const std::optional<quint16> port = type == PrinterType::Network
                                            ? printerPortNumber(printer.port.value_or(QString()))
                                            : std::nullopt;
    const bool reused =
        printerManager && printerManager->isConnectedTo(type, printer.name, address, port);
    PrintResult result = co_await connectPrinter(printer);
    if (!self || !printerManager)
        co_return PrintResult::failure(u"The printer is not ready"_s);
    if (!result)
        co_return result;
    result = co_await printerManager->send(type, bytes);
    if (result || !reused || !self || !printerManager)
        co_return result;
    printerManager->disconnectPrinter(type);
    result = co_await connectPrinter(printer);
    if (!self || !printerManager)
        co_return PrintResult::failure(u"The printer is not ready"_s);
    if (result)
        result = co_await printerManager->send(type, bytes);
    co_return result;
}

QCoro::Task<PrintInvoiceControllerV2::JobReport> PrintInvoiceControllerV2::connectPosPrinter()
{
    QPointer self(this);
    auto turn = co_await jobs().acquire();
    JobReport report;
    if (!self)
        co_return report;
    const QList<PrinterModel> printers = PrinterStore::instance()->printers.get();
    for (const PrinterModel &printer : printers) {
        if (!printerTypeFromName(printer.type))
            continue;
        const PrintResult result = co_await connectPrinter(printer);
        if (!self)
            co_return report;
        noteResult(report, printer, result, u"Could not connect to %1: %2"_s);
    }
    co_return report;
}

QCoro::Task<void> PrintInvoiceControllerV2::disconnectPosPrinter()
{
    QPointer self(this);
    auto turn = co_await jobs().acquire();
    if (!self || !printerManager)
        co_return;
    for (const PrinterModel &printer : PrinterStore::instance()->printers.get()) {
        if (const auto type = printerTypeFromName(printer.type))
            printerManager->disconnectPrinter(*type);
    }
}

// Each printer is connected just before its send (its type's one connection may reach another
// printer by then) and awaited, so a dead printer is named and the next one still prints. A
// reused connection that the printer dropped since gets one fresh try.
QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::sendBytesToPrint(QByteArray bytes, QByteArray pdf, QString jobName,
                                           PrintRole role, bool isForCashDrawer, QString pageFormat,
                                           MissingForms missing)
{
    QPointer self(this);
    auto turn = co_await jobs().acquire();
    JobReport report;
    if (!self)
        co_return report;
    const QList<PrinterModel> printers = PrinterStore::instance()->printers.get();
    const QString business = businessName();
    const PrinterSwitches switches = printerSwitches();

    for (const PrinterModel &printer : printers) {
        if (!hasRole(printer, role))
            continue;
        const std::optional<PrinterType> type = printerTypeFromName(printer.type);
        if (!type)
            continue;
        bool raw = false;
        bool pdfJob = false;
        if (*type == PrinterType::Usb && printer.method == 1) {
            if (!switches.pdf)
                continue;
            // The drawer hangs off the printer, which takes the pulse as bytes whatever its
            // documents are printed as.
            raw = role == PrintRole::Invoice && isForCashDrawer;
            pdfJob = !raw;
        } else if (*type != PrinterType::Usb || printer.method == 0) {
            raw = switches.pos;
        }
        PrintResult result = PrintResult::success();
        // A form that could not be made is that printer's failure, named like any other.
        const QString &whyMissing = raw ? missing.receipt : missing.pdf;
        if ((raw && bytes.isEmpty()) || (pdfJob && pdf.isEmpty())) {
            if (!whyMissing.isEmpty())
                noteResult(report, printer, PrintResult::failure(whyMissing),
                           u"Could not print on %1: %2"_s);
            continue;
        }
        if (raw) {
            result = co_await sendRaw(printer, *type, bytes);
            if (!self)
                co_return report;
        } else if (pdfJob) {
            const QString title =
                role == PrintRole::Barcode ? u"Orvane Labels"_s : business + u' ' + jobName;
            const QPageSize paper =
                role == PrintRole::Invoice ? paperFor(pageFormat) : QPageSize(QPageSize::A4);
            result = co_await SystemPrinterService().printPdf(pdf, printer.name, title, paper);
            if (!self)
                co_return report;
        } else {
            continue;
        }
        if (!result)
            qWarning().noquote() << u"Print Error:"_s << displayName(printer) << result.error;
        noteResult(report, printer, result, u"Could not print on %1: %2"_s);
    }
    Q_EMIT jobFinished(report);
    co_return report;
}

QCoro::Task<PrintInvoiceControllerV2::JobReport> PrintInvoiceControllerV2::openCashDrawer()
{
    EscPosEncoder encoder(PosPaperSize::Mm80);
    // The pulse alone: the reset every receipt opens with would also throw away whatever a
    // receipt still has in the printer's buffer.
    const QByteArray pulse = encoder.openCashDrawer(PosDrawerPin::Pin2).right(5);
    co_return co_await sendBytesToPrint(pulse, {}, {}, PrintRole::Invoice, true);
}

QString PrintInvoiceControllerV2::acceptedInvoiceTemplateId(const QList<TemplateModel> &templates,
                                                            const SaleModel &sale, bool *found)
{
    QStringList accepted{QString()};
    if (sale.isSaleReturn)
        accepted << u"Credit Note"_s;
    const QString &saleType = sale.saleType;
    if (sale.isQuotation || saleType == u"Quotation"_s)
        accepted << u"Quotation"_s;
    if (saleType == u"Sales"_s)
        accepted << (sale.status == u"draft"_s ? u"Draft"_s : u"Final"_s);

    const TemplateModel *first = nullptr;
    for (const TemplateModel &candidate : templates) {
        if (!accepted.contains(candidate.subType.value_or(QString())))
            continue;
        if (candidate.isDefault.value_or(false)) {
            first = &candidate;
            break;
        }
        if (!first)
            first = &candidate;
    }
    if (found)
        *found = first != nullptr;
    return first ? first->id.value_or(QString()) : QString();
}

QCoro::Task<QByteArray>
PrintInvoiceControllerV2::getInvoiceTemplate(QString design, bool isPdf, SaleModel sale,
                                             std::optional<QString> printType)
{
    if (!isPdf) {
        const TemplateModel receipt = getDefaultTemplateHelper(u"InvoicePOS"_s);
        co_return receiptOrThrow(InvoicePosHelper::getInvoicePosTemplate(receipt, std::cref(sale)),
                                 u"receipt"_s);
    }
    const QList<TemplateModel> templates =
        PrintTemplateStore::instance()->invoiceTemplateList.get();
    QString id = design;
    if (id.isEmpty()) {
        bool found = false;
        id = acceptedInvoiceTemplateId(templates, sale, &found);
        if (!found)
            throw printError(u"No invoice template fits this sale"_s);
    }
    const auto chosen = std::find_if(templates.begin(), templates.end(),
                                     [&](const auto &t) { return t.id.value_or(QString()) == id; });
    if (chosen == templates.end())
        throw printError(u"No invoice template %1"_s.arg(id));
    const TemplateHelper::InvoiceDesign result =
        co_await TemplateHelper::getTemplate(*chosen, sale, printType);
    if (!result.ok())
        throw printError(result.error.isEmpty() ? u"The invoice came out empty"_s : result.error);
    co_return result.bytes;
}

QCoro::Task<bool> PrintInvoiceControllerV2::printInvoice(SaleModel sale,
                                                         std::function<void()> callback,
                                                         QString design,
                                                         std::optional<QString> printType)
{
    QPointer self(this);
    currentSale = sale;
    if (!sale.id) {
        snackbarV2(AlertType::error, noDocumentMessage.toString());
        co_return false;
    }
    QByteArray bytes;
    QByteArray pdf;
    QString pageFormat;
    // Each form is made on its own: a receipt that cannot be made (no receipt template) must not
    // keep the invoice off the page printers, nor the other way round.
    MissingForms missing;
    const PrinterSwitches switches = printerSwitches();
    if (switches.pos) {
        try {
            bytes = co_await getInvoiceTemplate(design, false, sale);
        } catch (const std::exception &error) {
            missing.receipt = errorText(error);
        }
        if (!self)
            co_return false;
    }
    if (switches.pdf) {
        try {
            pdf = co_await getInvoiceTemplate(design, true, sale, printType);
        } catch (const std::exception &error) {
            missing.pdf = errorText(error);
        }
        if (!self)
            co_return false;
    }
    for (const QString &why : {missing.receipt, missing.pdf})
        if (!why.isEmpty())
            qWarning().noquote() << u"Print Invoice Error: "_s + why;
    if (bytes.isEmpty() && pdf.isEmpty() &&
        (!missing.receipt.isEmpty() || !missing.pdf.isEmpty())) {
        snackbarV2(AlertType::error, printErrorMessage.toString());
        co_return false;
    }
    if (!design.isEmpty()) {
        for (const TemplateModel &t : PrintTemplateStore::instance()->invoiceTemplateList.get())
            if (t.id.value_or(QString()) == design) {
                pageFormat = t.pageFormat.value_or(QString());
                break;
            }
    }
    const JobReport report =
        co_await sendBytesToPrint(bytes, pdf, sale.invoiceNo.value_or(QString()),
                                  PrintRole::Invoice, false, pageFormat, missing);
    if (!self)
        co_return false;
    if (callback)
        callback();
    co_return report.ok();
}

QCoro::Task<void> PrintInvoiceControllerV2::previewInvoice(SaleModel sale,
                                                           std::function<void()> callback)
{
    QPointer self(this);
    if (!sale.id) {
        snackbarV2(AlertType::error, noDocumentMessage.toString());
        co_return;
    }
    QByteArray pdf;
    try {
        pdf = co_await getInvoiceTemplate({}, true, sale);
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, errorText(error));
        co_return;
    }
    if (!self)
        co_return;
    pushPdfPreview(pdf, sale.invoiceNo.value_or(QString()), true);
    if (callback)
        callback();
}

KotModel PrintInvoiceControllerV2::kotFromOrder(const OrderModel &order)
{
    KotModel kot;
    kot.order = order;
    if (!order.kotNos.isEmpty())
        kot.kotNo = order.kotNos.join(u", "_s);
    kot.date = order.date;
    for (const sale_model::ItemLine &line : order.itemLines) {
        kot_model::OrderItem item;
        item.name = line.product ? line.product->name.value_or(QString()) : QString();
        item.quantity = line.quantity;
        item.isCompleted = false;
        item.isCancelled = false;
        kot.orderItems << item;
    }
    return kot;
}

QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::printKotFromOrder(OrderModel order)
{
    if (!order.id) {
        snackbarV2(AlertType::error, noDocumentMessage.toString());
        co_return JobReport{};
    }
    co_return co_await printKotHandler(kotFromOrder(order));
}

// A ticket that cannot be rendered is told like an invoice: the kitchen must not wait for a
// ticket that never came.
QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::printKotHandler(KotModel kot)
{
    QPointer self(this);
    QByteArray bytes;
    QByteArray pdf;
    try {
        const PrinterSwitches switches = printerSwitches();
        if (switches.pos)
            bytes = co_await getKotTemplate(false, kot);
        if (!self)
            co_return JobReport{};
        if (switches.pdf)
            pdf = co_await getKotTemplate(true, kot);
        if (!self)
            co_return JobReport{};
    } catch (const std::exception &error) {
        qWarning().noquote() << u"Print KOT Error: "_s + errorText(error);
        snackbarV2(AlertType::error, printErrorMessage.toString());
        JobReport report;
        report.failed << errorText(error);
        co_return report;
    }
    co_return co_await sendBytesToPrint(bytes, pdf, u"KOT "_s + kot.kotNo.value_or(QString()),
                                        PrintRole::Kot);
}

QCoro::Task<QByteArray> PrintInvoiceControllerV2::getKotTemplate(bool isPdf, KotModel kot)
{
    if (!isPdf) {
        const TemplateModel ticket = getDefaultTemplateHelper(u"KotPOS"_s);
        co_return receiptOrThrow(InvoicePosHelper::getInvoicePosTemplate(ticket, std::cref(kot)),
                                 u"KOT"_s);
    }
    const TemplateModel ticket = getDefaultTemplateHelper(u"KOT"_s);
    const TemplateHelper::InvoiceDesign result = co_await TemplateHelper::getTemplate(ticket, kot);
    if (!result.ok())
        throw printError(result.error.isEmpty() ? u"The KOT came out empty"_s : result.error);
    co_return result.bytes;
}

QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::printReports(QByteArray bytes, QByteArray pdf,
                                       std::function<void()> callback)
{
    QPointer self(this);
    const JobReport report =
        co_await sendBytesToPrint(bytes, pdf, u"Reports"_s, PrintRole::Reports);
    if (self && callback)
        callback();
    co_return report;
}

QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::printForInvoiceDesignStudio(std::optional<SaleModel> sample,
                                                      QByteArray pdf)
{
    if (!sample) {
        snackbarV2(AlertType::error, noDocumentMessage.toString());
        co_return JobReport{};
    }
    co_return co_await sendBytesToPrint({}, pdf, u"0"_s, PrintRole::Invoice);
}

// A receipt template's test print goes to every invoice printer as bytes, whatever the printer
// prints documents as, so that a page printer with a drawer port still shows the receipt.
QCoro::Task<PrintInvoiceControllerV2::JobReport>
PrintInvoiceControllerV2::printForPosDesignStudio(QByteArray bytes)
{
    QPointer self(this);
    JobReport report;
    if (!printerSwitches().pos || bytes.isEmpty())
        co_return report;
    auto turn = co_await jobs().acquire();
    if (!self)
        co_return report;
    for (const PrinterModel &printer : PrinterStore::instance()->printers.get()) {
        const std::optional<PrinterType> type = printerTypeFromName(printer.type);
        if (!printer.isForInvoice || !type)
            continue;
        const PrintResult result = co_await sendRaw(printer, *type, bytes);
        if (!self)
            co_return report;
        noteResult(report, printer, result, u"Could not print on %1: %2"_s);
    }
    Q_EMIT jobFinished(report);
    co_return report;
}
