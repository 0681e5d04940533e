#pragma once

#include "app/core/rx.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"
#include "app/data/models/printer_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"
#include "app/helpers/serial_queue.h"
#include "platform/printing/print_result.h"
#include "platform/printing/printer_connection_manager.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <QCoroTask>

#include <functional>
#include <optional>

// The role a job prints in; a printer takes part when it is flagged for the role. Callers name
// exactly one.
enum class PrintRole { Invoice, Kot, Barcode, Reports };

// The one print controller of the application: registered long-lived at sign-in and reached by
// type from every module that prints. It turns a document into ESC/POS bytes for receipt
// printers and a PDF for system printers and hands each to every configured printer of the
// job's role.
//
// Jobs run one at a time, whichever instance started them: the connection manager holds one
// connection per printer type, so two jobs interleaving could send one printer's bytes down
// another's connection. A printer that
// cannot be reached or refuses a job is named in an error toast; the other printers of the job
// still print.
class PrintInvoiceControllerV2 : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"PrintInvoiceControllerV2";

    // The outcome of one job over the printers of its role.
    struct JobReport
    {
        // The printers that took the job, in the configured order, by name.
        QStringList printed;
        // "<printer>: <why>" for each printer that failed.
        QStringList failed;
        bool ok() const { return failed.isEmpty(); }
    };

    explicit PrintInvoiceControllerV2(QObject *parent = nullptr);
    ~PrintInvoiceControllerV2() override;

    // Binds the connection manager (the process-wide one when null). An instance that was never
    // initialised cannot print; the registry initialises every instance it makes.
    void onInit(PrinterConnectionManager *manager = nullptr);
    void onClose();

    // The process-wide manager, made on first use with the configured raw printer port.
    static PrinterConnectionManager *sharedPrinterManager();

    QPointer<PrinterConnectionManager> printerManager;
    // The last Bluetooth connection; a printer idle for 11 minutes or more is woken first.
    QDateTime lastConnectTime;
    Rx<SaleModel> currentSale;

    // Connects every configured printer in turn; a printer that cannot be reached is named in a
    // toast and the pass goes on. The printers settings' "Connect All".
    QCoro::Task<JobReport> connectPosPrinter();
    QCoro::Task<void> disconnectPosPrinter();

    // Hands the job to every configured printer of the role: `bytes` to raw printers, `pdf` to
    // system printers (USB, `method` 1), each awaited. Either form may be empty when its output
    // is off. `pageFormat` is a template's page format name ("A4", "Roll80"); empty is A4.
    // Why a form of the job could not be made; the printers that would have taken it are
    // reported as failed with it.
    struct MissingForms
    {
        QString receipt;
        QString pdf;
    };
    QCoro::Task<JobReport> sendBytesToPrint(QByteArray bytes, QByteArray pdf, QString jobName,
                                            PrintRole role, bool isForCashDrawer = false,
                                            QString pageFormat = {}, MissingForms missing = {});

    QCoro::Task<JobReport> openCashDrawer();

    // True when the invoice was rendered and went to every printer of the invoice role; the
    // callback runs once the document was rendered and handed over (a printer's own failure is
    // its toast), never after a rendering error.
    QCoro::Task<bool> printInvoice(SaleModel sale, std::function<void()> callback = {},
                                   QString design = {}, std::optional<QString> printType = {});
    QCoro::Task<void> previewInvoice(SaleModel sale, std::function<void()> callback = {});
    // The invoice's PDF (`isPdf`) or receipt bytes; throws a std::runtime_error naming why there
    // are none (no accepted template, a renderer's error).
    QCoro::Task<QByteArray> getInvoiceTemplate(QString design, bool isPdf, SaleModel sale,
                                               std::optional<QString> printType = {});
    // The id of the invoice template a sale prints with when none is chosen: among the templates
    // of a sub-type the sale accepts, the first default, else the first. `found` tells an id of
    // "" from no template at all.
    static QString acceptedInvoiceTemplateId(const QList<TemplateModel> &templates,
                                             const SaleModel &sale, bool *found = nullptr);

    QCoro::Task<JobReport> printKotFromOrder(OrderModel order);
    QCoro::Task<JobReport> printKotHandler(KotModel kot);
    QCoro::Task<QByteArray> getKotTemplate(bool isPdf, KotModel kot);
    // The KOT of an order: its items, not completed nor cancelled, and its numbers as "3, 4".
    static KotModel kotFromOrder(const OrderModel &order);

    // A document the caller rendered already, to the report printers.
    QCoro::Task<JobReport> printReports(QByteArray bytes, QByteArray pdf,
                                        std::function<void()> callback = {});
    QCoro::Task<JobReport> printForInvoiceDesignStudio(std::optional<SaleModel> sample,
                                                       QByteArray pdf);
    QCoro::Task<JobReport> printForPosDesignStudio(QByteArray bytes);

    // The texts shown to the user.
    static constexpr QStringView noDocumentMessage = u"Something is wrong ERR:NINVFND";
    static constexpr QStringView printErrorMessage = u"Error Printing, Contact Support";

Q_SIGNALS:
    // A job finished over all its printers (tests and the POS wait on it).
    void jobFinished(const PrintInvoiceControllerV2::JobReport &report);

private:
    QCoro::Task<PrintResult> connectPrinter(PrinterModel printer);
    QCoro::Task<PrintResult> sendRaw(PrinterModel printer, PrinterType type, QByteArray bytes);
    static SerialQueue &jobs();
};
