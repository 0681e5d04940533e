#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/template_helper/preview_documents.h"
#include "app/helpers/template_helper/template_dispatch.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/legacy_table_rules.h"
#include "app/routes/page_stack.h"
#include "app/session/copied_widget.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"

#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;
using namespace invoice_studio;

namespace {

constexpr int refreshMs = 100;

// What a new template starts with; an edited one keeps its own values.
TemplateModel defaultTemplate()
{
    TemplateModel t;
    t.pageFormat = u"A4"_s;
    t.type = u"Invoice"_s;
    t.margin = 15.0;
    t.itemLinePerPage = 15;
    t.noOfItemPerPage = 65;
    t.noOfItemPerRow = 5;
    t.aspectRatio = 1.0;
    t.height = 25.0;
    t.width = 38.0;
    t.horizontalPadding = 5.0;
    t.verticalPadding = 10.0;
    return t;
}

const QList<TemplateValueModel> &catalogueFor(const QString &type)
{
    if (type == u"JobSheet"_s)
        return jobsheetValueList();
    if (type == u"Barcode"_s)
        return barcodeValueList();
    if (type == u"PurchaseVoucher"_s)
        return purchaseValueList();
    if (type == u"Voucher"_s)
        return voucherValueList();
    if (type == u"KOT"_s || type == u"KotPos"_s)
        return kotValueList();
    // "Invoice", "InvoicePos", "JobSheetLabel" and any other.
    return invoiceValueList();
}

// The receipt engine reads the sample in place; a list of labels lends its first label.
std::optional<TemplateDocument> receiptDocumentOf(const TemplateHelper::PrintDocument &sample)
{
    return std::visit(
        [](const auto &held) -> std::optional<TemplateDocument> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, QList<BarcodeItemModel>> ||
                          std::is_same_v<T, QList<BarcodeJobSheetModel>>) {
                if (held.isEmpty())
                    return std::nullopt;
                return TemplateDocument(std::cref(held.first()));
            } else {
                return TemplateDocument(std::cref(held));
            }
        },
        sample);
}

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
    , templateModel(defaultTemplate())
    , m_arguments(std::move(arguments))
    , m_renderPdf(&customerCopy)
{
    if (m_arguments) {
        sampleDocument = m_arguments->sample;
        isEdit.set(m_arguments->isEdit);
    }
    // A node copied earlier, in either designer and any template, can be pasted at once.
    if (!copied_widget::text().isEmpty())
        isCopied.set(true);
}

QString LegacyDesignController::templateType() const
{
    return templateModel.get().type.value_or(QString());
}

bool LegacyDesignController::isReceipt() const
{
    return isReceiptType(templateType());
}

bool LegacyDesignController::hasUnsavedChanges() const
{
    return templateModelV1Body(templateModel.get()) != m_savedBody;
}

void LegacyDesignController::markSaved()
{
    m_savedBody = templateModelV1Body(templateModel.get());
}

QCoro::Task<> LegacyDesignController::getTemplateInit()
{
    if (m_arguments && m_arguments->isEdit) {
        // The designer's own copy: what is edited reaches the gallery's record only by a save.
        templateModel.set(m_arguments->templateModel);
    } else {
        templateModel.update([this](TemplateModel &t) {
            if (m_arguments) {
                t.type = m_arguments->type;
                t.pageFormat = m_arguments->pageFormat;
            }
        });
    }
    markSaved();
    valueList = catalogueFor(templateType());
    co_await getData();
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
        const std::optional<TemplateDocument> document = receiptDocumentOf(sample);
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

QCoro::Task<> LegacyDesignController::saveButtonHandler()
{
    QPointer self(this);
    // The receipt encoder prints no table whose widths do not fill its 12-unit line.
    if (isReceipt()) {
        if (const std::optional<qint64> total =
                receiptWidthMismatch(templateModel.get().widgetLines)) {
            snackbarV2(AlertType::error, receiptWidthWarning(*total));
            co_return;
        }
    }
    const QByteArray body = templateModelV1Body(templateModel.get());
    const bool editing = isEdit.get();
    // One co_await per statement: GCC 12 destroys the result of a conditional's co_await twice.
    std::optional<api::Result<bool>> answer;
    if (editing)
        answer.emplace(co_await DesignStudioServices::saveTemplate(body));
    else
        answer.emplace(co_await DesignStudioServices::addTemplate(body));
    const api::Result<bool> &saved = *answer;
    if (!self)
        co_return;
    if (!saved.ok())
        api::failureToast(saved.error());
    const bool ok = saved.ok() && saved.value();
    if (editing) {
        snackbar(ok, ok ? u"Saved Successfully"_s : u"Saved Failed"_s);
        // Edits made while the save was on its way are still unsaved.
        if (ok)
            m_savedBody = body;
        co_return;
    }
    snackbar(ok, ok ? u"Created Successfully"_s : u"Created Failed"_s);
    if (ok) {
        m_savedBody = body;
        PageStack::back();
    }
}

QCoro::Task<> LegacyDesignController::templateDeleteHandler(QString id)
{
    QPointer self(this);
    const api::Result<bool> deleted =
        co_await DesignStudioServices::deleteTemplate(id, templateType());
    if (!self)
        co_return;
    if (!deleted.ok())
        api::failureToast(deleted.error());
    const bool ok = deleted.ok() && deleted.value();
    snackbar(ok, ok ? u"Delete Successfully"_s : u"Delete Failed"_s);
    if (ok) {
        // Nothing is left to lose: the template is gone.
        markSaved();
        PageStack::back();
    }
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
    if (hsn)
        editTemplate([](TemplateModel &t) { t.isHsnSummary = true; });
    return node;
}

LegacyDesignController::Node LegacyDesignController::getWidgetPos()
{
    bool hsn = false;
    Node node = newReceiptNode(selectedLibraryIndex.get(), &hsn);
    // Written as shown: the stored format reads a missing printer flag as on.
    settleReceiptFlags(node);
    if (hsn)
        editTemplate([](TemplateModel &t) { t.isHsnSummary = true; });
    return node;
}

const LegacyDesignController::Node *LegacyDesignController::nodeById(const QString &id) const
{
    // findNode walks a mutable list; nothing is changed through it here.
    auto &nodes = const_cast<QList<Node> &>(templateModel.get().widgetLines);
    return findNode(nodes, id);
}

void LegacyDesignController::selectNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    const Node copy = *node;
    selectedWidget.update([&copy](Node &selected) { selected = copy; });
    getRefresh();
}

void LegacyDesignController::editNode(const QString &id, const std::function<void(Node &)> &edit)
{
    std::optional<Node> changed;
    templateModel.update([&](TemplateModel &t) {
        if (Node *node = findNode(t.widgetLines, id)) {
            edit(*node);
            changed = *node;
        }
    });
    if (changed && selectedWidget.get().id == id)
        selectedWidget.update([&changed](Node &selected) { selected = *changed; });
}

void LegacyDesignController::editTemplate(const std::function<void(TemplateModel &)> &edit,
                                          bool publish)
{
    if (publish) {
        templateModel.update(edit);
        return;
    }
    // The typed fields change the template without rebuilding the views that show it.
    const QSignalBlocker quiet(&templateModel);
    templateModel.update(edit);
}

bool LegacyDesignController::addNode(const QString &parentId, bool receiptNode, bool render)
{
    if (!parentId.isEmpty() && !nodeById(parentId)) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    Node node = receiptNode ? getWidgetPos() : getWidget();
    templateModel.update([&](TemplateModel &model) {
        if (QList<Node> *list = childListOf(model.widgetLines, parentId))
            list->append(std::move(node));
    });
    selectedLibraryIndex.set(0);
    if (render)
        startTask(getData());
    return true;
}

void LegacyDesignController::copyNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    // The session keeps it, so it can be pasted after the studio was closed, into any template.
    copied_widget::setText(copiedText(*node));
    isCopied.set(true);
    isCopied.refresh();
    snackbarV2(AlertType::success, u"Copied"_s);
}

bool LegacyDesignController::pasteOptionActive(const Node &node) const
{
    return pasteAllowed(node, isCopied.get());
}

bool LegacyDesignController::pasteInto(const QString &id)
{
    std::optional<Node> copied = nodeFromCopiedText(copied_widget::text());
    if (!copied) {
        snackbarV2(AlertType::error,
                   u"A widget copied in the new design studio cannot be pasted here"_s);
        return false;
    }
    if (!nodeById(id)) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    assignNewId(*copied);
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(t.widgetLines, id))
            list->append(std::move(*copied));
    });
    snackbarV2(AlertType::success, u"Pasted"_s);
    return true;
}

void LegacyDesignController::deleteWidget(const QString &id)
{
    templateModel.update([&id](TemplateModel &t) { removeById(t.widgetLines, id); });
    selectedWidget.set(Node());
}

void LegacyDesignController::dragIndexHandler(const QString &parentId, qsizetype oldIndex,
                                              qsizetype newIndex)
{
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(t.widgetLines, parentId))
            moveNode(*list, oldIndex, newIndex);
    });
}

QColor LegacyDesignController::getOnSelectedColor()
{
    const QColor primary = ThemeHelper::roles().primary;
    return ThemeHelper::isDark() ? primary : ThemeHelper::withOpacity(primary, 0.2);
}
