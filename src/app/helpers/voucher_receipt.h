#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/voucher_model.h"
#include "app/routes/route.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/widgets/screen_base.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

class IconButtonV2;
class PdfPreviewCommon;

// What the receipt's letterhead shows, taken from the signed-in session when the PDF is built.
struct VoucherReceiptHeader
{
    QString businessName;
    std::optional<location_model::Address> address;
    std::optional<qint64> contactNo;
    QString currencyShortName;

    static VoucherReceiptHeader fromSession();
};

// The pieces every document printed on the 80 mm roll is laid out with (this receipt, a
// purchase voucher): the whole roll's width with 25 points kept free at the right, as tall as
// its content.
namespace roll_print {

// A whole-width box with its child at one side (-1 left, 1 right).
pdf::ElementPtr against(pdf::ElementPtr child, double side);
// A rule of hyphens laid against the right edge. It is longer than the roll is wide, so it runs
// off the paper on the left as on the printed receipts.
pdf::ElementPtr separator();
// A one-page document of `content` down the roll, centred.
pdf::Document document(const QString &title, std::vector<pdf::ElementPtr> content);

} // namespace roll_print

// A payment, receipt or journal voucher as a small receipt on 80 mm roll paper: the one-page
// PDF in a preview, and under it Share, Print (the system's print dialog), Print to printers
// (every printer that takes reports) and Close. Every way out goes back to the page it was
// opened from.
class VoucherReceipt : public ScreenBase
{
    Q_OBJECT
public:
    // Its name on the page stack (the page has no route).
    static constexpr Route<VoucherModel> page{u"VoucherReceipt"};

    explicit VoucherReceipt(VoucherModel voucher, QWidget *parent = nullptr);

    // Why this voucher cannot be laid out as a receipt (no date, no total, no lines, a line
    // without an amount), or the empty text when it can.
    static QString unprintableReason(const VoucherModel &voucher);
    // The receipt's document; the voucher must be printable.
    static pdf::Document receiptDocument(const VoucherModel &voucher,
                                         const VoucherReceiptHeader &header);
    // The PDF, laid out and written off the UI thread with the session's business and location
    // as they are now; nothing (after an error toast) when the voucher is not printable.
    static QCoro::Task<std::optional<QByteArray>> generatePdf(VoucherModel voucher);

    const VoucherModel &voucher() const { return m_voucher; }
    // The document on show; empty until it is built.
    const QByteArray &pdf() const { return m_pdf; }
    PdfPreviewCommon *preview() const;
    IconButtonV2 *shareButton() const { return m_share; }
    IconButtonV2 *printButton() const { return m_print; }
    IconButtonV2 *printToPrintersButton() const { return m_printToPrinters; }
    IconButtonV2 *closeButton() const { return m_close; }

    QCoro::Task<> shareHandler();
    QCoro::Task<> printHandler();
    QCoro::Task<> printToPrintersHandler();

    // Replaces where "Print to printers" sends the PDF (tests); unset, the application's print
    // controller sends it to every printer that takes reports.
    using ReportPrinter = void (*)(const QByteArray &pdf);
    static inline ReportPrinter reportPrinter = nullptr;

    void refresh() override;

Q_SIGNALS:
    // The document is on show (or could not be built: `ok` false).
    void pdfReady(bool ok);

private:
    QCoro::Task<> build();

    VoucherModel m_voucher;
    QByteArray m_pdf;
    QWidget *m_previewHost = nullptr;
    QPointer<PdfPreviewCommon> m_preview;
    IconButtonV2 *m_share = nullptr;
    IconButtonV2 *m_print = nullptr;
    IconButtonV2 *m_printToPrinters = nullptr;
    IconButtonV2 *m_close = nullptr;
};

// Opens the receipt of the voucher over the current page.
bool pushVoucherReceipt(const VoucherModel &voucher);
