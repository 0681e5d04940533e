#pragma once

#include "app/data/models/purchase_model.h"
// Before the receipt's header: its inline getter hands out the preview it holds.
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/voucher_receipt.h"
#include "app/routes/route.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/widgets/screen_base.h"

#include <QByteArray>
#include <QPointer>

#include <QCoroTask>

#include <optional>

// A purchase or purchase return as a voucher on an 80 mm roll, laid out in code (no template):
// the page titled "Voucher #<number>" shows the one-page PDF in the preview frame, which prints,
// downloads and shares it. The roll's width holds whatever page format a printer offers.
class PrintPurchasePdf80 : public ScreenBase
{
    Q_OBJECT
public:
    // Its name on the page stack (the page has no route).
    static constexpr Route<PurchaseModel> page{u"PrintPurchasePdf80"};

    explicit PrintPurchasePdf80(PurchaseModel purchase, QWidget *parent = nullptr);

    // "Voucher #PUR-0001": the page's title, the print job's and the shared file's name.
    static QString documentName(const PurchaseModel &purchase);
    // The document, its texts in the bundled Questrial face `family` (the writer's default
    // when empty).
    static pdf::Document document(const PurchaseModel &purchase, const VoucherReceiptHeader &header,
                                  const QString &family);
    // The bundled face, registered with the PDF writer once; empty when it cannot be read.
    static QString questrialFamily();
    // The PDF with the session's business and location as they are now, written off the UI
    // thread; nothing when it could not be written.
    static QCoro::Task<std::optional<QByteArray>> generatePdf(PurchaseModel purchase);

    const QByteArray &pdf() const { return m_pdf; }
    PdfPreviewCommon *preview() const { return m_preview; }

    void refresh() override;

Q_SIGNALS:
    void pdfReady(bool ok);

private:
    QCoro::Task<> build();

    PurchaseModel m_purchase;
    QByteArray m_pdf;
    QWidget *m_host = nullptr;
    QPointer<PdfPreviewCommon> m_preview;
};

// Opens the 80 mm voucher of `purchase` over the current page.
bool pushPrintPurchasePdf80(const PurchaseModel &purchase);
