#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/legacy_table_rules.h"
#include "app/session/copied_widget.h"
#include "app/theme/theme_helper.h"

#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;
using namespace invoice_studio;

namespace {

constexpr int refreshMs = 100;

QCoro::Task<design_studio::invoice_v2::InvoiceDesign>
customerCopy(TemplateModel templateModel, TemplateHelper::PrintDocument document)
{
    co_return co_await TemplateHelper::getTemplate(std::move(templateModel), std::move(document),
                                                   u"customer"_s);
}

} // namespace

LegacyDesignController::LegacyDesignController(std::optional<route_args::InvoiceStudio> arguments,
                                               QObject *parent)
    : InvoiceController(parent)
    , DesignerNodes(this, design_studio::newTemplateModel(), design_studio::openingOf(arguments),
                    selectedWidget, isCopied, selectedLibraryIndex)
    , m_renderPdf(&customerCopy)
{
    if (arguments)
        sampleDocument = arguments->sample;
    // A node copied earlier, in either designer and any template, can be pasted at once.
    if (!copied_widget::text().isEmpty())
        isCopied.set(true);
}

void LegacyDesignController::renderFailed(const QString &why)
{
    renderError.set(why.isEmpty() ? u"The template could not be drawn"_s : why);
    snackbarV2(AlertType::error, renderError.get());
}

QCoro::Task<> LegacyDesignController::getData()
{
    QPointer self(this);
    const quint64 serial = ++m_renderSerial;
    const TemplateModel snapshot = templateModel.get();
    if (!sampleDocument) {
        renderFailed(u"There is no sample to draw the template with"_s);
        co_return;
    }
    const TemplateHelper::PrintDocument sample = *sampleDocument;
    if (isReceiptType(snapshot.type.value_or(QString()))) {
        const std::optional<TemplateDocument> document = design_studio::receiptDocumentOf(sample);
        if (!document) {
            renderFailed(u"There is no sample to draw the template with"_s);
            co_return;
        }
        QByteArray bytes;
        TemplateHelper::PreviewDocument preview;
        try {
            bytes = InvoicePosHelper::getInvoicePosTemplate(snapshot, *document);
            preview = InvoicePosHelper::getPreviewInvoicePosTemplate(snapshot, *document);
        } catch (const std::exception &error) {
            renderFailed(QString::fromUtf8(error.what()));
            co_return;
        }
        if (!preview.ok()) {
            renderFailed(preview.error);
            co_return;
        }
        renderError.set(QString());
        posBytes.set(std::move(bytes));
        previewItems.set(std::move(preview.pages));
        co_return;
    }
    templateModel.refresh();
    // A copy: a renderer replaced meanwhile does not end the one this render runs.
    const PdfRenderer render = m_renderPdf;
    const design_studio::invoice_v2::InvoiceDesign pdf = co_await render(snapshot, sample);
    // A later render started while this one drew: its results are the ones that count.
    if (!self || serial != m_renderSerial)
        co_return;
    if (!pdf.ok()) {
        renderFailed(pdf.error);
        co_return;
    }
    TemplateHelper::PreviewDocument preview = TemplateHelper::getPreviewTemplate(snapshot, sample);
    if (!preview.ok()) {
        renderFailed(preview.error);
        co_return;
    }
    renderError.set(QString());
    pdfBytes.set(pdf.bytes);
    previewItems.set(std::move(preview.pages));
}

QCoro::Task<> LegacyDesignController::printTest()
{
    PrintInvoiceControllerV2 *printer = printInvoiceController();
    if (isReceipt()) {
        co_await printer->printForPosDesignStudio(posBytes.get());
        co_return;
    }
    // Only whether there is a sample counts: the PDF of the last render is what prints.
    std::optional<SaleModel> sample;
    if (sampleDocument) {
        const SaleModel *sale = std::get_if<SaleModel>(&*sampleDocument);
        sample = sale ? *sale : SaleModel();
    }
    co_await printer->printForInvoiceDesignStudio(std::move(sample), pdfBytes.get());
}

void LegacyDesignController::getRefresh()
{
    isRefreshing.set(true);
    QTimer::singleShot(refreshMs, this, [this] { isRefreshing.set(false); });
}

void LegacyDesignController::addWidget(qint64 index)
{
    selectedLibraryIndex.set(index);
}

LegacyDesignController::Node LegacyDesignController::getWidget()
{
    bool hsn = false;
    Node node = newPageNode(selectedLibraryIndex.get(), &hsn);
    return madeByPalette(std::move(node), hsn);
}

LegacyDesignController::Node LegacyDesignController::getWidgetPos()
{
    bool hsn = false;
    Node node = newReceiptNode(selectedLibraryIndex.get(), &hsn);
    // Written as shown: the stored format reads a missing printer flag as on.
    settleReceiptFlags(node);
    return madeByPalette(std::move(node), hsn);
}

std::optional<QString> LegacyDesignController::saveRefusal() const
{
    // The receipt encoder prints no table whose widths do not fill its 12-unit line.
    if (!isReceipt())
        return std::nullopt;
    if (const std::optional<qint64> total = receiptWidthMismatch(templateModel.get().widgetLines))
        return receiptWidthWarning(*total);
    return std::nullopt;
}

QColor LegacyDesignController::getOnSelectedColor()
{
    const QColor primary = ThemeHelper::roles().primary;
    return ThemeHelper::isDark() ? primary : ThemeHelper::withOpacity(primary, 0.2);
}
