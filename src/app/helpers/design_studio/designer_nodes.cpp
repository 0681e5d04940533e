#include "app/helpers/design_studio/designer_nodes.h"

#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/helpers/design_studio/utils/node_tree.h"
#include "app/helpers/template_values/template_value_lists.h"
#include "app/routes/page_stack.h"
#include "app/session/copied_widget.h"
#include "app/utils/start_task.h"

#include <QPointer>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

// What a designer's template differs in by the version of its nodes: the list that holds them,
// the body a save sends, the placeholder catalogue of a job-sheet label, and what a paste of the
// other designer's node says.
template<typename Node>
struct DesignerVersion;

template<>
struct DesignerVersion<TemplateWidgetModel>
{
    static constexpr auto nodes = &TemplateModel::widgetLines;
    static QByteArray body(const TemplateModel &t) { return templateModelV1Body(t); }
    static constexpr bool labelsReadJobSheets = false;
    static QString foreignCopy()
    {
        return u"A widget copied in the new design studio cannot be pasted here"_s;
    }
};

template<>
struct DesignerVersion<TemplateWidgetModelV2>
{
    static constexpr auto nodes = &TemplateModel::widgetLinesV2;
    static QByteArray body(const TemplateModel &t) { return templateModelV2Body(t); }
    static constexpr bool labelsReadJobSheets = true;
    static QString foreignCopy() { return u"The copied widget cannot be pasted"_s; }
};

const QList<TemplateValueModel> &catalogueFor(const QString &type, bool labelsReadJobSheets)
{
    if (type == u"JobSheet"_s || (labelsReadJobSheets && type == u"JobSheetLabel"_s))
        return jobsheetValueList();
    if (type == u"Barcode"_s)
        return barcodeValueList();
    if (type == u"PurchaseVoucher"_s)
        return purchaseValueList();
    if (type == u"Voucher"_s)
        return voucherValueList();
    if (type == u"KOT"_s || type == u"KotPos"_s)
        return kotValueList();
    // "Invoice", "InvoicePos" and any other.
    return invoiceValueList();
}

} // namespace

TemplateModel newTemplateModel()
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

template<typename Node>
DesignerNodes<Node>::DesignerNodes(QObject *owner, TemplateModel initial,
                                   std::optional<DesignerOpening> opening, Rx<Node> &selected,
                                   Rx<bool> &copied, Rx<qint64> &paletteIndex)
    : templateModel(std::move(initial))
    , m_owner(owner)
    , m_opening(std::move(opening))
    , m_selected(selected)
    , m_copied(copied)
    , m_paletteIndex(paletteIndex)
{
    if (m_opening)
        isEdit.set(m_opening->isEdit);
}

template<typename Node>
QList<Node> &DesignerNodes<Node>::nodes(TemplateModel &t) const
{
    return t.*DesignerVersion<Node>::nodes;
}

template<typename Node>
const QList<Node> &DesignerNodes<Node>::nodes(const TemplateModel &t) const
{
    return t.*DesignerVersion<Node>::nodes;
}

template<typename Node>
QByteArray DesignerNodes<Node>::body() const
{
    return DesignerVersion<Node>::body(templateModel.get());
}

template<typename Node>
QString DesignerNodes<Node>::templateType() const
{
    return templateModel.get().type.value_or(QString());
}

template<typename Node>
bool DesignerNodes<Node>::isReceipt() const
{
    return isReceiptType(templateType());
}

template<typename Node>
bool DesignerNodes<Node>::hasUnsavedChanges() const
{
    return body() != m_savedBody;
}

template<typename Node>
void DesignerNodes<Node>::markSaved()
{
    m_savedBody = body();
}

template<typename Node>
QCoro::Task<> DesignerNodes<Node>::getTemplateInit()
{
    if (m_opening && m_opening->isEdit) {
        // The designer's own copy: what is edited reaches the caller's record only by a save.
        templateModel.set(m_opening->templateModel);
    } else {
        templateModel.update([this](TemplateModel &t) {
            if (m_opening) {
                t.type = m_opening->type;
                t.pageFormat = m_opening->pageFormat;
            }
        });
    }
    markSaved();
    valueList = catalogueFor(templateType(), DesignerVersion<Node>::labelsReadJobSheets);
    co_await getData();
}

template<typename Node>
QCoro::Task<> DesignerNodes<Node>::saveButtonHandler()
{
    QPointer self(m_owner);
    if (const std::optional<QString> refused = saveRefusal()) {
        snackbar(false, *refused);
        co_return;
    }
    const QByteArray sent = body();
    const bool editing = isEdit.get();
    // One co_await per statement: GCC 12 destroys the result of a conditional's co_await twice.
    std::optional<api::Result<bool>> answer;
    if (editing)
        answer.emplace(co_await DesignStudioServices::saveTemplate(sent));
    else
        answer.emplace(co_await DesignStudioServices::addTemplate(sent));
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
            m_savedBody = sent;
        co_return;
    }
    snackbar(ok, ok ? u"Created Successfully"_s : u"Created Failed"_s);
    if (ok) {
        m_savedBody = sent;
        PageStack::back();
    }
}

template<typename Node>
QCoro::Task<> DesignerNodes<Node>::templateDeleteHandler(QString id)
{
    QPointer self(m_owner);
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

template<typename Node>
Node DesignerNodes<Node>::madeByPalette(Node node, bool isHsnSummary)
{
    if (isHsnSummary)
        editTemplate([](TemplateModel &t) { t.isHsnSummary = true; });
    return node;
}

template<typename Node>
const Node *DesignerNodes<Node>::nodeById(const QString &id) const
{
    // findNode walks a mutable list; nothing is changed through it here.
    auto &held = const_cast<QList<Node> &>(nodes(templateModel.get()));
    return findNode(held, id);
}

template<typename Node>
void DesignerNodes<Node>::selectNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    const Node copy = *node;
    m_selected.update([&copy](Node &selected) { selected = copy; });
    getRefresh();
}

template<typename Node>
void DesignerNodes<Node>::editNode(const QString &id, const std::function<void(Node &)> &edit)
{
    std::optional<Node> changed;
    templateModel.update([&](TemplateModel &t) {
        if (Node *node = findNode(nodes(t), id)) {
            edit(*node);
            changed = *node;
        }
    });
    if (changed && m_selected.get().id == id)
        m_selected.update([&changed](Node &selected) { selected = *changed; });
}

template<typename Node>
void DesignerNodes<Node>::editTemplate(const std::function<void(TemplateModel &)> &edit,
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

template<typename Node>
bool DesignerNodes<Node>::addNode(const QString &parentId, bool receiptNode, bool render)
{
    const Node *parent = parentId.isEmpty() ? nullptr : nodeById(parentId);
    if (!parentId.isEmpty() && (!parent || !takesChildren(*parent))) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    Node node = receiptNode ? getWidgetPos() : getWidget();
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(nodes(t), parentId))
            list->append(std::move(node));
    });
    m_paletteIndex.set(0);
    if (render)
        startTask(getData());
    return true;
}

template<typename Node>
void DesignerNodes<Node>::copyNode(const QString &id)
{
    const Node *node = nodeById(id);
    if (!node)
        return;
    copied_widget::setText(copiedText(*node));
    m_copied.set(true);
    m_copied.refresh();
    snackbarV2(AlertType::success, u"Copied"_s);
}

template<typename Node>
bool DesignerNodes<Node>::pasteOptionActive(const Node &node) const
{
    return pasteAllowed(node, m_copied.get());
}

template<typename Node>
bool DesignerNodes<Node>::pasteInto(const QString &id)
{
    std::optional<Node> copied = readCopiedNode<Node>(copied_widget::text());
    if (!copied) {
        snackbarV2(AlertType::error, DesignerVersion<Node>::foreignCopy());
        return false;
    }
    const Node *target = nodeById(id);
    if (!target || !takesChildren(*target)) {
        snackbarV2(AlertType::error, u"This widget takes no other widget"_s);
        return false;
    }
    assignNewId(*copied);
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(nodes(t), id))
            list->append(std::move(*copied));
    });
    snackbarV2(AlertType::success, u"Pasted"_s);
    return true;
}

template<typename Node>
void DesignerNodes<Node>::deleteWidget(const QString &id)
{
    templateModel.update([&](TemplateModel &t) { removeById(nodes(t), id); });
    m_selected.set(Node());
}

template<typename Node>
void DesignerNodes<Node>::dragIndexHandler(const QString &parentId, qsizetype oldIndex,
                                           qsizetype newIndex)
{
    templateModel.update([&](TemplateModel &t) {
        if (QList<Node> *list = childListOf(nodes(t), parentId))
            moveNode(*list, oldIndex, newIndex);
    });
}

template class DesignerNodes<TemplateWidgetModel>;
template class DesignerNodes<TemplateWidgetModelV2>;

} // namespace design_studio
