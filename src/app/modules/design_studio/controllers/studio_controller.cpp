#include "app/modules/design_studio/controllers/studio_controller.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/design_studio/template_helper/invoice_pos/invoice_pos_helper.h"
#include "app/helpers/design_studio/utils/get_template.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pos_widget_edit_view.h"
#include "app/routes/arguments/printing.h"
#include "app/routes/page_stack.h"
#include "app/session/copied_widget.h"
#include "app/utils/start_task.h"

#include <QPointer>
#include <QTimer>

#include <exception>

using namespace Qt::StringLiterals;
using namespace design_studio;

namespace {

constexpr int refreshMs = 100;

// What a new template starts with; an edited one keeps its own values.
TemplateModel defaultTemplate()
{
    TemplateModel t;
    t.version = 2;
    t.type = u"Invoice"_s;
    t.pageFormat = u"A4"_s;
    t.margin = 15.0;
    t.itemLinePerPage = 15;
    t.noOfItemPerPage = 65;
    t.noOfItemPerRow = 5;
    t.aspectRatio = 1.0;
    t.height = 25.0;
    t.width = 38.0;
    t.pageHeight = 0.0;
    t.pageWidth = 0.0;
    t.horizontalPadding = 5.0;
    t.verticalPadding = 10.0;
    return t;
}

const QList<TemplateValueModel> &catalogueFor(const QString &type)
{
    if (type == u"JobSheet"_s || type == u"JobSheetLabel"_s)
        return jobsheetValueList();
    if (type == u"Barcode"_s)
        return barcodeValueList();
    if (type == u"PurchaseVoucher"_s)
        return purchaseValueList();
    if (type == u"Voucher"_s)
        return voucherValueList();
    if (type == u"KOT"_s || type == u"KotPos"_s)
        return kotValueList();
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

} // namespace

StudioController::StudioController(QObject *parent)
    : StudioController(PageStack::arguments(routes::designStudio), parent)
{}

StudioController::StudioController(std::optional<route_args::DesignStudio> arguments,
                                   QObject *parent)
    : DesignStudioController(parent)
    , templateModel(defaultTemplate())
    , m_arguments(std::move(arguments))
    , m_renderPdf(&design_studio::getTemplate)
{
    if (m_arguments) {
        sampleData = m_arguments->sample;
        isEdit.set(m_arguments->isEdit);
    }
    canPaste.set(!copiedJson().isEmpty());
}

bool StudioController::isReceipt() const
{
    return isReceiptType(templateModel.get().type.value_or(QString()));
}

bool StudioController::hasUnsavedChanges() const
{
    return templateModelV2Body(templateModel.get()) != m_savedBody;
}

void StudioController::markSaved()
{
    m_savedBody = templateModelV2Body(templateModel.get());
}

QCoro::Task<> StudioController::getTemplateInit()
{
    if (m_arguments && m_arguments->isEdit) {
        // The studio's own copy: what is edited reaches the caller's record only through a save.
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
    valueList = catalogueFor(templateModel.get().type.value_or(QString()));
    co_await getData();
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

QCoro::Task<> StudioController::saveButtonHandler()
{
    QPointer self(this);
    // A receipt table whose widths do not make a line cannot print: said, and not saved.
    if (isReceipt()) {
        if (const std::optional<QString> problem = receiptWidthProblem(templateModel.get())) {
            snackbar(false, *problem);
            co_return;
        }
    }
    const QByteArray body = templateModelV2Body(templateModel.get());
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
        if (ok && templateModelV2Body(templateModel.get()) == body)
            m_savedBody = body;
        co_return;
    }
    snackbar(ok, ok ? u"Created Successfully"_s : u"Created Failed"_s);
    if (ok) {
        m_savedBody = body;
        PageStack::back();
    }
}

QCoro::Task<> StudioController::templateDeleteHandler(QString id)
{
    QPointer self(this);
    const api::Result<bool> deleted = co_await DesignStudioServices::deleteTemplate(
        id, templateModel.get().type.value_or(QString()));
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
    if (hsn)
        editTemplate([](TemplateModel &t) { t.isHsnSummary = true; });
    return node;
}

StudioController::Node StudioController::getWidget()
{
    bool hsn = false;
    Node node =
        newPageNode(selectedWidgetIndex.get(), templateModel.get().type.value_or(QString()), &hsn);
    if (hsn)
        editTemplate([](TemplateModel &t) { t.isHsnSummary = true; });
    return node;
}

const StudioController::Node *StudioController::nodeById(const QString &id) const
{
    // findNode walks a mutable list; nothing is changed through it here.
    auto &nodes = const_cast<QList<Node> &>(templateModel.get().widgetLinesV2);
    return findNode(nodes, id);
}

void StudioController::selectNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    const Node copy = *node;
    selectedWidget.update([&copy](Node &selected) { selected = copy; });
    getRefresh();
}

void StudioController::editNode(const QString &id, const std::function<void(Node &)> &edit)
{
    std::optional<Node> changed;
    templateModel.update([&](TemplateModel &t) {
        if (Node *node = findNode(t.widgetLinesV2, id)) {
            edit(*node);
            changed = *node;
        }
    });
    if (changed && selectedWidget.get().id == id)
        selectedWidget.update([&changed](Node &selected) { selected = *changed; });
}

void StudioController::titleHandler(const std::optional<QString> &title)
{
    editNode(selectedWidget.get().id, [&title](Node &node) { node.title = title; });
}

void StudioController::editTemplate(const std::function<void(TemplateModel &)> &edit, bool publish)
{
    if (publish) {
        templateModel.update(edit);
        return;
    }
    // The typed fields change the template without rebuilding the views that show it.
    const QSignalBlocker quiet(&templateModel);
    templateModel.update(edit);
}

bool StudioController::addNode(const QString &parentId, bool render)
{
    const bool receipt = isReceipt();
    const Node *parent = parentId.isEmpty() ? nullptr : nodeById(parentId);
    if (!parentId.isEmpty() && (!parent || !parent->children)) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    Node node = receipt ? getWidgetPos() : getWidget();
    templateModel.update([&](TemplateModel &model) {
        if (QList<Node> *list = childListOf(model.widgetLinesV2, parentId))
            list->append(std::move(node));
    });
    selectedWidgetIndex.set(0);
    if (render)
        startTask(getData());
    return true;
}

QString StudioController::copiedJson() const
{
    return copied_widget::text();
}

void StudioController::copyNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    const QString text = copiedText(*node);
    // The session keeps it, so it can be pasted after the studio was closed, into any template.
    copied_widget::setText(text);
    canPaste.set(true);
    snackbarV2(AlertType::success, u"Copied"_s);
}

bool StudioController::pasteOptionActive(const Node &node) const
{
    return pasteAllowed(node, canPaste.get());
}

bool StudioController::pasteInto(const QString &id)
{
    std::optional<Node> copied = nodeFromCopiedText(copiedJson());
    if (!copied) {
        snackbarV2(AlertType::error, u"The copied widget cannot be pasted"_s);
        return false;
    }
    const Node *target = nodeById(id);
    if (!target || !target->children) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    assignNewId(*copied);
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(t.widgetLinesV2, id))
            list->append(std::move(*copied));
    });
    snackbarV2(AlertType::success, u"Pasted"_s);
    return true;
}

void StudioController::deleteWidget(const QString &id)
{
    templateModel.update([&id](TemplateModel &t) { removeById(t.widgetLinesV2, id); });
    selectedWidget.set(Node());
}

void StudioController::dragIndexHandler(const QString &parentId, qsizetype oldIndex,
                                        qsizetype newIndex)
{
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(t.widgetLinesV2, parentId))
            moveNode(*list, oldIndex, newIndex);
    });
}
