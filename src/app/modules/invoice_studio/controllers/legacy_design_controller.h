#pragma once

#include "app/core/rx.h"
#include "app/data/models/invoice_value_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/helpers/design_studio/template_helper/screen/screen_pages.h"
#include "app/helpers/template_helper/invoice_controller.h"
#include "app/helpers/template_helper/print_document.h"
#include "app/routes/arguments/printing.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The version-1 designer's state: its own copy of the template being designed, the selected
// node, the rendered PDF, receipt bytes and preview, and what renders, saves and deletes the
// template. Every edit goes to the node of that copy with the id asked for, so the PDF, the
// preview and the saved body read what was edited, and the gallery's record changes only on the
// server. Registered under InvoiceController while the studio is open, so the previews select
// and light nodes through it.
class LegacyDesignController : public InvoiceController
{
    Q_OBJECT
public:
    using Node = TemplateWidgetModel;

    // Opened with `arguments`; none opens a new "Invoice" on "A4" with no sample.
    explicit LegacyDesignController(std::optional<route_args::InvoiceStudio> arguments,
                                    QObject *parent = nullptr);

    Rx<bool> isEdit{false};
    RxList<MultiSelectItem> selectedLocations;
    // Always empty; the colour rows append it to their captions, so refreshing it redraws them.
    Rx<QString> colorRefresh;
    Rx<TemplateModel> templateModel;
    std::optional<TemplateHelper::PrintDocument> sampleDocument;
    Rx<QByteArray> posBytes;
    Rx<QByteArray> pdfBytes{QByteArray(8, '\0')};
    Rx<bool> isPdfView{true};
    Rx<bool> isCopied{false};
    Rx<design_studio::PreviewPages> previewItems;
    Rx<qint64> selectedLibraryIndex{0};
    // The error of the latest render that failed; empty after one that succeeded.
    Rx<QString> renderError;
    QList<TemplateValueModel> valueList;
    const QStringList barcodeTypes{QStringLiteral("Code39"), QStringLiteral("Code128"),
                                   QStringLiteral("GS128"), QStringLiteral("DataMatrix")};

    bool isReceipt() const;
    QString templateType() const;
    // The template as last saved (or as opened): leaving with anything else asks first.
    bool hasUnsavedChanges() const;

    // Takes the template from the arguments, picks the placeholder catalogue and renders.
    QCoro::Task<> getTemplateInit();
    // Renders the template as it stands; only the latest of overlapping renders is kept, and a
    // failure keeps what was shown and says why once.
    QCoro::Task<> getData();
    QCoro::Task<> saveButtonHandler();
    QCoro::Task<> templateDeleteHandler(QString id);
    // The test print of the last render on the printers marked for invoices.
    QCoro::Task<> printTest();

    void getRefresh() override;
    void addWidget(qint64 index);
    Node getWidget();
    Node getWidgetPos();

    // The template's node of `id`, or null.
    const Node *nodeById(const QString &id) const;
    // Makes the node of `id` the selected one and rebuilds the panel.
    void selectNode(const QString &id);
    // Changes the node of `id` in the template and, when it is the selected one, the selection.
    void editNode(const QString &id, const std::function<void(Node &)> &edit);
    // Changes the template's own settings (the page settings); `publish` rebuilds its views.
    void editTemplate(const std::function<void(TemplateModel &)> &edit, bool publish = false);

    // Adds a node of the selected palette index to the children of `parentId` (the root for the
    // empty id) with the receipt defaults when `receiptNode`, renders when `render`, and resets
    // the index. False, with the reason told, when that node takes no children.
    bool addNode(const QString &parentId, bool receiptNode, bool render);
    void copyNode(const QString &id);
    bool pasteOptionActive(const Node &node) const;
    // Pastes the copied node, with new ids throughout, at the end of `id`'s children.
    bool pasteInto(const QString &id);
    // Removes every node of `id` with its subtree and clears the selection.
    void deleteWidget(const QString &id);
    // Moves a child of `parentId` (the root for the empty id) by the outline's drop rule.
    void dragIndexHandler(const QString &parentId, qsizetype oldIndex, qsizetype newIndex);
    // The card colour of the selected node: the primary colour, at 20 % in the light theme.
    static QColor getOnSelectedColor();

    // What draws a page template to its PDF (TemplateHelper::getTemplate unless replaced): a
    // stand-in can end two renders in either order.
    using PdfRenderer = std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>(
        TemplateModel, TemplateHelper::PrintDocument)>;
    void setPdfRenderer(PdfRenderer renderer) { m_renderPdf = std::move(renderer); }

private:
    void markSaved();
    void renderFailed(const QString &why);

    std::optional<route_args::InvoiceStudio> m_arguments;
    QByteArray m_savedBody;
    quint64 m_renderSerial = 0;
    PdfRenderer m_renderPdf;
};
