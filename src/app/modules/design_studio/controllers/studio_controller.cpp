#include "app/modules/design_studio/controllers/studio_controller.h"

#include "app/core/toast_center.h"
#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/design_studio/utils/get_template.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pos_widget_edit_view.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/copied_widget.h"

#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

constexpr int refreshMs = 100;

// What a new template starts with: the designers' defaults, of version 2 and without a page
// size of its own.
TemplateModel defaultTemplate()
{
    TemplateModel t = newTemplateModel();
    t.version = 2;
    t.pageHeight = 0.0;
    t.pageWidth = 0.0;
    return t;
}

} // namespace

StudioController::StudioController(QObject *parent)
    : StudioController(PageStack::arguments(routes::designStudio), parent)
{}

StudioController::StudioController(std::optional<route_args::DesignStudio> arguments,
                                   QObject *parent)
    : DesignStudioController(parent)
    , DesignerNodes(this, defaultTemplate(), openingOf(arguments), selectedWidget, canPaste,
                    selectedWidgetIndex)
    , m_renderPdf(&design_studio::getTemplate)
{
    if (arguments)
        sampleData = arguments->sample;
    canPaste.set(!copied_widget::text().isEmpty());
}

QCoro::Task<> StudioController::getData()
{
    QPointer self(this);
    const quint64 serial = ++m_renderSerial;
    const TemplateModel snapshot = templateModel.get();
    const auto fail = [this](const QString &why) {
        renderError.set(why.isEmpty() ? u"The template could not be drawn"_s : why);
        snackbarV2(AlertType::error, renderError.get());
    };
    if (isReceiptType(snapshot.type.value_or(QString()))) {
        const std::optional<TemplateDocument> document = receiptDocumentOf(sampleData);
        if (!document) {
            fail(u"There is no sample to draw the template with"_s);
            co_return;
        }
        QByteArray bytes;
        PreviewPages pages;
        try {
            bytes = InvoicePosHelper::getInvoicePosTemplate(snapshot, *document);
            pages = InvoicePosHelper::getScreenInvoicePosTemplate(snapshot, *document);
        } catch (const std::exception &error) {
            fail(QString::fromUtf8(error.what()));
            co_return;
        }
        renderError.set(QString());
        posTemplateBytes.set(std::move(bytes));
        previewWidgets.set(std::move(pages));
        co_return;
    }
    // A copy: a renderer replaced meanwhile does not end the one this render runs.
    const PdfRenderer render = m_renderPdf;
    const invoice_v2::InvoiceDesign pdf = co_await render(snapshot, sampleData);
    // A later render started while this one drew: its results are the ones that count.
    if (!self || serial != m_renderSerial)
        co_return;
    if (!pdf.ok()) {
        fail(pdf.error);
        co_return;
    }
    renderError.set(QString());
    pdfBytes.set(pdf.bytes);
    previewWidgets.set(getScreenTemplate(snapshot, sampleData));
}

std::optional<QString> StudioController::saveRefusal() const
{
    return isReceipt() ? receiptWidthProblem(templateModel.get()) : std::nullopt;
}

void StudioController::getRefresh()
{
    isRefreshing.set(true);
    QTimer::singleShot(refreshMs, this, [this] { isRefreshing.set(false); });
}

void StudioController::addWidget(qint64 id)
{
    selectedWidgetIndex.set(id);
}

StudioController::Node StudioController::getWidgetPos()
{
    bool hsn = false;
    Node node = newReceiptNode(selectedWidgetIndex.get(), &hsn);
    return madeByPalette(std::move(node), hsn);
}

StudioController::Node StudioController::getWidget()
{
    bool hsn = false;
    Node node = newPageNode(selectedWidgetIndex.get(), templateType(), &hsn);
    return madeByPalette(std::move(node), hsn);
}

void StudioController::titleHandler(const std::optional<QString> &title)
{
    editNode(selectedWidget.get().id, [&title](Node &node) { node.title = title; });
}

bool StudioController::addNode(const QString &parentId, bool render)
{
    return DesignerNodes::addNode(parentId, isReceipt(), render);
}
