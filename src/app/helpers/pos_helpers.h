#pragma once

#include "app/data/models/sale_model.h"
#include "app/data/models/template_model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

class BottomSheetMobile;
class CustomDialogue;
class PrintInvoiceControllerV2;
class QWidget;

// The application's print controller; one is made (and bound to the printers) when none is
// registered yet.
PrintInvoiceControllerV2 *printInvoiceController();

// How PosHelpers::sharePdfHandler hands the PDF on; the first flag set wins, in this order. At
// namespace scope so that it can be a default argument inside the class.
struct PosShareModes
{
    bool isReturnPdfMode = false;
    bool isReturnImageMode = false;
    bool isDirectMode = false;
    bool isDownloadMode = false;
    bool isImageShareMode = false;
};

// What a saved sale becomes: the print dialogue, its PDF opened, saved, shared or handed back,
// the customer's WhatsApp text and the public invoice link. Every sales flow ends here.
class PosHelpers
{
public:
    using ShareModes = PosShareModes;
    // The written PDF file in return-PDF mode; the JPEG bytes of each page in return-image mode.
    struct ShareResult
    {
        std::optional<QString> pdfFile;
        QList<QByteArray> images;
    };

    // The print dialogue, opened over `context` (the active window when null); returns at once.
    // The dialog is handed back for tests; callers need not keep it.
    static CustomDialogue *showPrintDialogue(const SaleModel &sale, QWidget *context = nullptr);
    static QCoro::Task<ShareResult> sharePdfHandler(SaleModel sale, QString templateId,
                                                    ShareModes modes = {});
    static QCoro::Task<> sendLocalWhatsAppMessage(std::optional<qint64> phone, QString invoiceNo,
                                                  QString customerName, std::optional<QString> uId,
                                                  double totalAmount, double discount,
                                                  double subTotal, bool isDirect = false,
                                                  std::optional<SaleModel> saleData = {});
    static void copyInvoiceUrl(const QString &uId);
    // The price of a POS product card: the currency symbol, a blank and the last variation
    // line's sale price with two decimals. A product without lines, or whose last line has no
    // sale price, gives the symbol and " 0", which the cards show in green as no price set.
    static QString getItemSalePrice(const ProductModel &product);
    static bool hasItemSalePrice(const ProductModel &product);
    // The sale on the invoice printers with the default templates, not awaited; a failure is
    // told by the print controller.
    static void printInvoice(const SaleModel &sale);
    // The sale's invoice PDF in the preview page.
    static void previewInvoice(const SaleModel &sale);

    // The template sub-types a sale may be printed with: "" always, then "Credit Note",
    // "Quotation", and "Draft" or "Final", as the sale is.
    static QStringList allowedSubTypes(const SaleModel &sale);
    // The saved invoice templates whose sub-type fits the sale, in their saved order.
    static QList<TemplateModel> printTemplatesFor(const SaleModel &sale);
    // The business's WhatsApp text filled for one sale.
    static QString fillWhatsAppTemplate(const QString &text, qint64 phone, const QString &invoiceNo,
                                        const QString &customerName,
                                        const std::optional<QString> &uId, double totalAmount,
                                        double discount, double subTotal);

    // Where sale output goes: the application's print controller by default; tests replace it.
    // An empty member keeps the default.
    struct InvoiceOutput
    {
        // Prints the sale with one template (`design`, "" to let the controller choose) and
        // calls `onSent` once the job went out.
        std::function<void(const SaleModel &sale, const QString &design,
                           std::function<void()> onSent)>
            printInvoice;
        std::function<void(const SaleModel &sale)> previewInvoice;
        // The sale's invoice PDF with that template, or nothing when it cannot be made (the
        // reason has been shown).
        std::function<QCoro::Task<std::optional<QByteArray>>(SaleModel sale, QString templateId)>
            invoicePdf;
    };
    static void setInvoiceOutput(InvoiceOutput output);
};

// Reads one barcode or QR code with the camera: the code, the one the user picks when a frame
// held several, or the empty text when nothing was taken (then "No Results Found, Please Try
// Again" has been shown). `context` is the caller's page: the sheet of choices opens over it.
QCoro::Task<QString> scanBarcodeHelper(QWidget *context);

namespace pos_helpers {

// Sends the cash drawer its pulse through the registered print controller and says
// "CashDrawer Open" only once a printer took it; a missing printer or a failing one is told
// instead, since a drawer reported open that stayed shut sends the cashier looking for money in
// the wrong place.
QCoro::Task<> openCashDrawer();

// The code to hand back for what one scan reported, asking with a sheet when there are several.
QCoro::Task<QString> chooseScannedCode(QWidget *context, QStringList codes);

// The sheet of a scan that read several codes, as the user sees it: window wide, 65 % of its
// height, "Select One Value To Continue" with a close button, and one tile per code in the
// scanner's order. Tests reach its parts by these object names.
inline constexpr char scanChoiceSheetName[] = "scanChoiceSheet";
// The scanner page's name on the page stack.
inline constexpr QStringView scanPageName = u"ScanQrCodeView";
inline constexpr char scanChoiceCloseName[] = "scanChoiceClose";
inline constexpr char scanChoiceTileName[] = "scanChoiceTile";

} // namespace pos_helpers
