#pragma once

#include "app/core/rx.h"
#include "app/data/models/invoice_value_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/template_model.h"
#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/design_studio/designer_nodes.h"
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

// The design studio's state: its own copy of the template being designed (the designers'
// shared part, designer_nodes.h: every edit goes to the node of that copy with the id asked
// for), the selected node, the rendered PDF, receipt bytes and preview pages, and what renders
// the template. Registered under DesignStudioController while the screen is open, so the
// previews select and light nodes through it.
class StudioController
    : public DesignStudioController
    , public design_studio::DesignerNodes<TemplateWidgetModelV2>
{
    Q_OBJECT
public:
    using Node = TemplateWidgetModelV2;

    explicit StudioController(QObject *parent = nullptr);
    // Opened with `arguments`; none opens a new "Invoice" on "A4" with no sample.
    explicit StudioController(std::optional<route_args::DesignStudio> arguments,
                              QObject *parent = nullptr);

    Rx<QByteArray> pdfBytes;
    Rx<QByteArray> posTemplateBytes;
    // The preview pages, one under another.
    Rx<std::vector<pdf::ElementPtr>> previewWidgets;
    TemplateHelper::PrintDocument sampleData;
    Rx<bool> canPaste{false};
    // 0 the PDF, 1 the editable preview.
    Rx<qint64> selectedTab{0};
    Rx<bool> isRefreshing{false};
    Rx<QString> editorRefresh;
    RxList<MultiSelectItem> locationItems;
    // The error of the latest render that failed; empty after one that succeeded.
    Rx<QString> renderError;

    // Renders the template as it stands; only the latest of overlapping renders is kept, and a
    // failure keeps what was shown and says why once.
    QCoro::Task<> getData() override;

    void getRefresh() override;
    void addWidget(qint64 id) override;
    Node getWidgetPos() override;
    Node getWidget() override;

    // The panel's title edit: the tree shows it at once.
    void titleHandler(const std::optional<QString> &title);

    // Adds a node of the selected palette index (a receipt's on a receipt template) to the
    // children of `parentId`, as the shared addNode does.
    bool addNode(const QString &parentId, bool render = true);

    // What draws a page template to its PDF (design_studio::getTemplate unless replaced): a
    // stand-in can end two renders in either order.
    using PdfRenderer = std::function<QCoro::Task<design_studio::invoice_v2::InvoiceDesign>(
        TemplateModel, TemplateHelper::PrintDocument)>;
    void setPdfRenderer(PdfRenderer renderer) { m_renderPdf = std::move(renderer); }

protected:
    // A receipt table whose widths do not make a line cannot print.
    std::optional<QString> saveRefusal() const override;

private:
    quint64 m_renderSerial = 0;
    PdfRenderer m_renderPdf;
};
