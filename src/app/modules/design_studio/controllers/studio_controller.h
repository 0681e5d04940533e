#pragma once

#include "app/core/rx.h"
#include "app/data/models/invoice_value_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/template_helper/print_document.h"
#include "app/routes/arguments/printing.h"
#include "app/utils/pdf/pdf_layout.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The design studio's state: its own copy of the template being designed, the selected node,
// the rendered PDF, receipt bytes and preview pages, and what renders, saves and deletes the
// template. Every edit goes to the node of that copy with the id asked for, so the PDF, the
// preview and the saved body all read what was edited, and the record the studio was opened
// with changes only on the server. Registered under DesignStudioController while the screen is
// open, so the previews select and light nodes through it.
class StudioController : public DesignStudioController
{
    Q_OBJECT
public:
    using Node = TemplateWidgetModelV2;

    explicit StudioController(QObject *parent = nullptr);
    // Opened with `arguments`; none opens a new "Invoice" on "A4" with no sample.
    explicit StudioController(std::optional<route_args::DesignStudio> arguments,
                              QObject *parent = nullptr);

    Rx<TemplateModel> templateModel;
    Rx<QByteArray> pdfBytes;
    Rx<QByteArray> posTemplateBytes;
    // The preview pages, one under another.
    Rx<std::vector<pdf::ElementPtr>> previewWidgets;
    QList<TemplateValueModel> valueList;
    TemplateHelper::PrintDocument sampleData;
    Rx<bool> isEdit{false};
    Rx<bool> canPaste{false};
    // 0 the PDF, 1 the editable preview.
    Rx<qint64> selectedTab{0};
    Rx<bool> isRefreshing{false};
    Rx<QString> editorRefresh;
    RxList<MultiSelectItem> locationItems;
    // The error of the latest render that failed; empty after one that succeeded.
    Rx<QString> renderError;

    bool isReceipt() const;
    // The template as last saved (or as opened): leaving with anything else asks first.
    bool hasUnsavedChanges() const;

    // Fixes the template from the arguments, picks the placeholder catalogue and renders.
    QCoro::Task<> getTemplateInit();
    // Renders the template as it stands; only the latest of overlapping renders is kept, and a
    // failure keeps what was shown and says why once.
    QCoro::Task<> getData();
    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> templateDeleteHandler(QString id);

    void getRefresh() override;
    void addWidget(qint64 id) override;
    Node getWidgetPos() override;
    Node getWidget() override;

    // The template's node of `id`, or null.
    const Node *nodeById(const QString &id) const;
    // Makes the node of `id` the selected one and rebuilds the panel.
    void selectNode(const QString &id);
    // Changes the node of `id` in the template and, when it is the selected one, the selection.
    void editNode(const QString &id, const std::function<void(Node &)> &edit);
    // The panel's title edit: the tree shows it at once.
    void titleHandler(const std::optional<QString> &title);
    // Changes the template's own settings (the save dialog); `publish` rebuilds its views.
    void editTemplate(const std::function<void(TemplateModel &)> &edit, bool publish = false);

    // Adds a node of the selected palette index to the children of `parentId` (the root for the
    // empty id), renders when `render`, and resets the index. False, with the reason told, when
    // that node takes no children.
    bool addNode(const QString &parentId, bool render = true);
    void copyNode(const QString &id);
    bool pasteOptionActive(const Node &node) const;
    // Pastes the copied node, with new ids throughout, at the end of `id`'s children.
    bool pasteInto(const QString &id);
    // Removes the node of `id` with its subtree and clears the selection.
    void deleteWidget(const QString &id);
    // Moves a child of `parentId` (the root for the empty id) by the tree's drop rule.
    void dragIndexHandler(const QString &parentId, qsizetype oldIndex, qsizetype newIndex);

    // What draws a page template to its PDF (design_studio::getTemplate unless replaced): a
    // stand-in can end two renders in either order.
    using PdfRenderer = std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>(
        TemplateModel, TemplateHelper::PrintDocument)>;
    void setPdfRenderer(PdfRenderer renderer) { m_renderPdf = std::move(renderer); }

private:
    void markSaved();
    QString copiedJson() const;

    std::optional<route_args::DesignStudio> m_arguments;
    QByteArray m_savedBody;
    quint64 m_renderSerial = 0;
    PdfRenderer m_renderPdf;
};
